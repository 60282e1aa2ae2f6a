/*
 * Runs the main window's read and write commands on a TransferState without a real window. Each
 * step sets the state fields the engine reads and then calls show(), which blocks in the timed
 * view's exec until the engine closes the window or the time limit expires. Afterwards, the
 * outcome is judged only by the flags the engine left, TransferStopped and KeypadAttached.
 */
#include "DeviceCommands.h"

#include "link/DoorPhoneImage.h"
#include "link/testing/TimedTransferView.h"

#include <QCoreApplication>

DeviceCommands::DeviceCommands(TransferState& state, AdapterLink& link, TimedTransferView& view,
                               int windowLimitMs)
    : state_(state)
    , link_(link)
    , view_(view)
    , windowLimitMs_(windowLimitMs)
{
}

// The connect call gets the TransferStopped flag. An AdapterName equal to the row of dashes counts
// as no adapter: the error is shown and the command goes no further.
bool DeviceCommands::connect()
{
    link_.pripojporty(state_.TransferStopped);
    if (link_.AdapterName == QStringLiteral("------------")) {
        view_.showMessage(view_.text(TransferText::CommunicationError));
        return false;
    }
    return true;
}

// The exec result is ignored; a window that overran its limit is only counted in the view. Pending
// events are then handled before the caller reads the state.
void DeviceCommands::show()
{
    view_.exec(windowLimitMs_);
    QCoreApplication::processEvents();
}

// Runs no connect step of its own; the caller is expected to have connected.
void DeviceCommands::identify(bool quiet)
{
    state_.QuietErrors = quiet;
    state_.IdentRequested = true;
    state_.TransferActive = true;
    state_.ExpectedReplyLength = IdentReplySize;
    show();
}

bool DeviceCommands::readEverything()
{
    if (!connect())
        return false;
    state_.KeypadAttached = false;
    state_.TransferStopped = false;
    identify(false);
    // A stopped window or an attached keypad ends the command before any read.
    if (state_.TransferStopped || state_.KeypadAttached) {
        state_.IdentRequested = false;
        return false;
    }
    // The read window starts from a clear stop flag and a zero tick count and expects a full image
    // reply to "PC".
    state_.TransferStopped = false;
    state_.ExpectedReplyLength = DoorPhoneImageSize;
    state_.CurrentCommand = QStringLiteral("PC");
    state_.ReplyTicks = 0;
    state_.TransferActive = true;
    show();
    return !state_.TransferStopped;
}

bool DeviceCommands::writeEverything()
{
    if (!connect())
        return false;
    state_.KeypadAttached = false;
    state_.TransferStopped = false;
    state_.ExpectedReplyLength = IdentReplySize;
    state_.ReplyTicks = 0;
    state_.TransferActive = true;
    // This identification runs with IdentBeforeWrite set, not IdentRequested, and keeps whatever
    // QuietErrors was last set to.
    state_.IdentBeforeWrite = true;
    show();
    if (state_.TransferStopped || state_.KeypadAttached)
        return false;
    // Both identification flags are cleared so the next window sends the image, starting at index
    // 0 with SendNextByte cleared.
    state_.IdentBeforeWrite = false;
    state_.IdentRequested = false;
    state_.TransferStopped = false;

    state_.QuietErrors = false;
    state_.ExpectedReplyLength = DoorPhoneImageSize;
    state_.CurrentCommand = QStringLiteral("PZ");
    state_.ReplyTicks = 0;
    state_.WriteIndex = 0;
    state_.TransferActive = true;
    state_.SendNextByte = false;
    show();
    return !state_.TransferStopped;
}
