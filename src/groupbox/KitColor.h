#pragma once

#include <cstdint>

// A colour as the kit stores it: an RGB value (red in the low byte), or a
// system colour (high byte 0xFF, the system colour's index in the low byte).
using TColor = std::int32_t;

inline constexpr TColor clBtnShadow = TColor(0xFF000010);
inline constexpr TColor clBtnHighlight = TColor(0xFF000014);
