#pragma once

#include "link/ExchangeEngine.h"
#include "link/SettingFields.h"
#include "link/TransferState.h"
#include "link/ActivityLamp.h"

// The door-phone transfer window's work: the exchanges with the door unit, an
// identification ('V'), a read of the image ('R' 'P') or a write of it
// ('W' 'P', then the image). Its window colours the main window's activity
// lamp, and its drain reopens the adapter itself.
class TransferEngine final : public ExchangeEngine
{
public:
    // The next window's first tick after the drain could not reopen the adapter.
    static constexpr int RetryInterval = 100;

    TransferEngine(TransferState& state, AdapterLink& link, SettingFields& fields, TransferClock& clock,
                   ExchangeView& view, ActivityLamp& lamp);

private:
    void showActivity(Activity activity) override;
    bool parseIdentification() override;
    ImageRead parseImage() override;
    bool buildImage() override;
    int imageByte(int index) const override;
    // Reopens the adapter; when that fails the window ends with "Chyba
    // komunikace Rdd" (unless quiet) and the next window's first tick comes late.
    void drainOverrun() override;

    TransferState& doorState_;
    SettingFields& fields_;
    ActivityLamp& lamp_;
};
