#pragma once

#include <QString>

#include <functional>

class TransferWindow;
struct ExchangeState;

// The steps both main windows' device commands are made of. Each program's
// command strings them together with what only it does between them (the
// door phone's write confirmation) and passes its own flag for an
// identification that came from the other device.
namespace devicecommand {

// The connect step; false, after the message, when no adapter could be opened.
bool ConnectAdapter(TransferWindow& window, const QString& commErrorText);

// The status-bar click: reconnects and, when the adapter is there, asks an
// identification that reports its errors at the next main-timer tick. True
// when connected.
bool Reconnect(TransferWindow& window, ExchangeState& state);

// Read all once connected: the identification through one main-timer tick at
// once, then, unless it failed or found the other device, the image.
void ReadImage(ExchangeState& state, bool& otherDevice, TransferWindow& window,
               const std::function<void()>& mainTimerTick);

// Write all's identification once connected; true when it succeeded and the
// write may go on.
bool IdentifyBeforeWrite(ExchangeState& state, bool& otherDevice, TransferWindow& window);

// Write all's image exchange: the lead byte and the image, one byte per
// acknowledgement.
void WriteImage(ExchangeState& state, TransferWindow& window);

} // namespace devicecommand
