#pragma once

#include "link/ExchangeState.h"

#include <array>

// Tastora's main window's transfer state: the exchange, and what the keypad's
// image codec reads and fills.
struct KeypadTransferState : ExchangeState
{
    bool NotKeypad = false;            // the last identification carried no 'X'
    std::array<int, 128> ImageBytes{}; // image bytes 1 to 127 to write (0 unused)
};
