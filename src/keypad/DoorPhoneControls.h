#pragma once

class KeypadFields;

namespace keypad {

// Enables the settings that need a door unit (its on-time and delay, the
// outgoing button's control of its switch, the door unit's PINs) only while
// the keypad is connected to one; while the outgoing button drives the door
// unit's switch, the keypad's own on-time for that button is off. Only the
// enabling changes: no value is cleared.
void UpdateDoorPhoneControls(KeypadFields& fields);

} // namespace keypad
