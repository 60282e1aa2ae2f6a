#pragma once

#include <QString>

// What the kit asks about the machine.

// Bits per pixel of the primary screen; 0 without one.
int DisplayColorDepth();

// The name of the user the process runs as; "(Unknown)" when the system
// can't tell.
QString CurrentUserName();
