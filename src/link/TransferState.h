#pragma once

#include "link/ExchangeState.h"

#include <QString>

#include <array>

// The door-phone main window's transfer state: the exchange, what the image
// codec reads and fills, and the unit's values read before a write.
struct TransferState : ExchangeState
{
    bool KeypadAttached = false;
    std::array<int, 128> ImageSlots{}; // image bytes 1 to 127 (slot 0 unused)

    QString PanelButtons;           // the window's button count "1", "2", "4"
    QString DeviceButtons;          // the unit's values, read before a write
    QString DeviceMode;
    QString DevicePowerOnCount;
};
