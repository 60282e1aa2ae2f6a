#include "KeypadTransferEngine.h"

#include "KeypadImage.h"
#include "KeypadVersion.h"

namespace keypad {

KeypadTransferEngine::KeypadTransferEngine(KeypadTransferState& state, AdapterLink& link, KeypadFields& fields,
                                           TransferClock& clock, ExchangeView& view)
    : ExchangeEngine(state, link, clock, view, {"B", "SM", "DM"})
    , keypadState_(state)
    , fields_(fields)
{
}

// The keypad program's windows have no activity lamp.
void KeypadTransferEngine::showActivity(Activity) {}

bool KeypadTransferEngine::parseIdentification()
{
    ParseVersionReply(keypadState_);
    return keypadState_.NotKeypad;
}

ExchangeEngine::ImageRead KeypadTransferEngine::parseImage()
{
    const KeypadImageRead result = ParseKeypadImage(keypadState_.ReplyText, fields_);
    return {result.MarkerOk, result.Complete};
}

bool KeypadTransferEngine::buildImage()
{
    BuildKeypadImage(keypadState_, fields_);
    return true;
}

int KeypadTransferEngine::imageByte(int index) const
{
    return keypadState_.ImageBytes[std::size_t(index)];
}

void KeypadTransferEngine::drainOverrun()
{
    // The connect step closes the old link first; when it fails, there is
    // no link and the next tick closes the window.
    link_.pripojporty(keypadState_.TransferStopped);
}

} // namespace keypad
