/*
 * Reads the identification reply, capped at IdentReplySize bytes, as tag/value byte pairs. A 'V'
 * pair sets the firmware text, and an 'X' pair clears NotKeypad.
 */
#include "KeypadVersion.h"

#include "link/IdentReply.h"
#include "link/KeyCodes.h"

#include <QByteArrayView>

#include <algorithm>

namespace keypad {

void ParseVersionReply(KeypadTransferState& state)
{
    const QByteArrayView reply = QByteArrayView(state.ReplyText).first(
        std::min<qsizetype>(state.ReplyText.size(), IdentReplySize));
    // Starting as true means an empty reply, or one without 'X', marks another device. An odd
    // trailing byte is skipped by the i + 1 check.
    state.NotKeypad = true;
    for (qsizetype i = 0; i + 1 < reply.size(); i += 2) {
        if (reply[i] == 'V')
            state.FirmwareText = FirmwareTextOf(CharToCodeText(reply.sliced(i + 1, 1)));
        else if (reply[i] == 'X')
            state.NotKeypad = false;
    }
}

} // namespace keypad
