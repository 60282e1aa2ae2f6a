#pragma once

#include "KeypadTransferState.h"
#include "link/ExchangeEngine.h"

class KeypadFields;

namespace keypad {

// The keypad transfer window's work: an identification ('B'), a read of the
// image ('S' 'M') or a write of it ('D' 'M', then the image). The window
// colours no activity lamp, and its drain runs the ordinary connect step
// again when bytes keep coming.
class KeypadTransferEngine final : public ExchangeEngine
{
public:
    KeypadTransferEngine(KeypadTransferState& state, AdapterLink& link, KeypadFields& fields, TransferClock& clock,
                         ExchangeView& view);

private:
    void showActivity(Activity activity) override;
    bool parseIdentification() override;
    ImageRead parseImage() override;
    bool buildImage() override;
    int imageByte(int index) const override;
    void drainOverrun() override;

    KeypadTransferState& keypadState_;
    KeypadFields& fields_;
};

} // namespace keypad
