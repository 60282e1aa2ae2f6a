#pragma once

#include "KeypadTransferState.h"

namespace keypad {

// Decodes the keypad's identification reply in ReplyText: four pairs of a
// tag and its value. 'V' gives the firmware version ("1.2" for 12); a pair
// tagged 'X' says a keypad answered, and without one NotKeypad is set. Other
// tags are passed over; only the pairs the reply holds are read.
void ParseVersionReply(KeypadTransferState& state);

} // namespace keypad
