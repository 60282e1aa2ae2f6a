#pragma once

#include "KitRects.h"

#include <cstdint>

// Nine places of a rectangle inside another: rows top, centre, bottom; in
// each row left, centre, right.
enum class TKitAlignment : std::uint8_t {
    agTopLeft,
    agTopCenter,
    agTopRight,
    agCenterLeft,
    agCenter,
    agCenterRight,
    agBottomLeft,
    agBottomCenter,
    agBottomRight,
};
inline constexpr int AlignmentCount = 9;

// A rectangle of Inner's size placed in Outer at Alignment; a centred odd
// pixel goes to the right and bottom. An unknown alignment places it at the
// top left.
TRect AlignRectIn(TKitAlignment alignment, const TRect& inner, const TRect& outer);
