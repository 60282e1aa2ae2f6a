#pragma once

class KeypadFields;

namespace keypad {

// Every keypad setting to its default: the choices at their default items,
// the outgoing button reacting to closing, no door unit, acoustic and LED
// signalling on, every PIN empty. Unticking a door-unit box runs its click
// handler, so the door-unit controls follow.
void SetDefaultSettings(KeypadFields& fields);

} // namespace keypad
