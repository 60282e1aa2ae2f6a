/*
 * Sets the shared ExchangeState flags for each step, then runs the exchange modally through the
 * transfer window. ReadImage and IdentifyBeforeWrite both check TransferStopped and otherDevice
 * after their identification, once pending events are processed, to decide whether the next step
 * may run.
 */
#include "DeviceCommandSteps.h"

#include "TransferWindow.h"
#include "link/ExchangeState.h"
#include "platform/Dialogs.h"

#include <QApplication>

namespace devicecommand {

namespace {
// The adapter name the window reports when no adapter was opened.
const QString NoAdapter = QStringLiteral("------------");
} // namespace

bool ConnectAdapter(TransferWindow& window, const QString& commErrorText)
{
    window.pripojporty();
    if (window.AdapterName() == NoAdapter) {
        dialogs::ShowMessage(commErrorText);
        return false;
    }
    return true;
}

bool Reconnect(TransferWindow& window, ExchangeState& state)
{
    window.pripojporty();
    if (!window.Connected())
        return false;
    state.QuietErrors = false;
    state.IdentRequested = true;
    return true;
}

void ReadImage(ExchangeState& state, bool& otherDevice, TransferWindow& window,
               const std::function<void()>& mainTimerTick)
{
    // Only the start-up's own identification is quiet; a command the user
    // started within the first seconds reports its errors too.
    state.QuietErrors = false;
    state.ExpectedReplyLength = 8;
    otherDevice = false;
    state.TransferStopped = false;
    state.IdentRequested = true;
    // The identification runs within this one tick, and processEvents lets its results land before
    // the flags are read.
    mainTimerTick();
    QApplication::processEvents();
    if (state.TransferStopped || otherDevice) {
        // Nothing failed here is left requested for a later tick.
        state.IdentRequested = false;
        return;
    }
    state.TransferStopped = false;
    // The reply length switches from the identification's to the image's before the modal exchange
    // starts.
    state.ExpectedReplyLength = 128;
    state.CurrentCommand = QStringLiteral("PC");
    state.ReplyTicks = 0;
    state.TransferActive = true;
    window.exec();
}

bool IdentifyBeforeWrite(ExchangeState& state, bool& otherDevice, TransferWindow& window)
{
    state.QuietErrors = false;
    otherDevice = false;
    state.TransferStopped = false;
    state.ExpectedReplyLength = 8;
    state.ReplyTicks = 0;
    state.TransferActive = true;
    state.IdentBeforeWrite = true;
    window.exec();
    QApplication::processEvents();
    if (state.TransferStopped || otherDevice)
        return false;
    // These flags are cleared only on success; on failure they stay as the exchange left them.
    state.IdentBeforeWrite = false;
    state.IdentRequested = false;
    state.TransferStopped = false;
    return true;
}

void WriteImage(ExchangeState& state, TransferWindow& window)
{
    state.QuietErrors = false;
    state.ExpectedReplyLength = 128;
    state.CurrentCommand = QStringLiteral("PZ");
    state.ReplyTicks = 0;
    // The write starts from the first byte, with no byte pending until the unit acknowledges.
    state.WriteIndex = 0;
    state.TransferActive = true;
    state.SendNextByte = false;
    window.exec();
}

} // namespace devicecommand
