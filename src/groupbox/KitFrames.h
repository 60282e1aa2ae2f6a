#pragma once

#include "KitColor.h"
#include "KitRects.h"

#include <cstdint>

class TKitCanvas;

// The fifteen standard frames; lsEtched (8) is the etched frame of the group
// box.
enum class TKitBorderStyle : std::uint8_t {
    lsNone,
    lsSingle,
    lsLowered,
    lsRaised,
    lsRaisedspb,
    lsLoweredspb,
    lsRaisedExt,
    lsLoweredExt,
    lsEtched,
    lsFrameOffset,
    lsWindowBorder,
    lsSingleRaised,
    lsSingleLowered,
    lsDoubleRaised,
    lsDoubleLowered,
};
inline constexpr int BorderStyleCount = 15;

enum class TKitBevelStyle : std::uint8_t {
    bvNone,
    bvLowered,
    bvRaised,
    bvFrameLowered,
    bvFrameRaised,
    bvNormal,
    bvShadow
};
inline constexpr int BevelStyleCount = 7;

// Draws Style's frame of platform edges into Rect and moves Rect inward past
// the lines drawn; ExtraFlags join the edge options of each call. A style
// outside the fifteen draws nothing. Always True.
bool DrawStandardFrame(TKitCanvas& canvas, TRect& rect, TKitBorderStyle style, std::uint16_t extraFlags);

// Pixels a standard frame takes: 0 for lsNone (and unknown styles), 1 for the
// single ones, 2 for the others.
int StandardFrameWidth(TKitBorderStyle style);

// One bevel ring Width pixels wide: solid bands (lowered, raised, normal) or
// two offset frames (frame lowered, frame raised). Nothing for width 0 or
// less, bvNone or bvShadow (False); otherwise True, Rect moved inward past it.
bool DrawBevelRing(TKitCanvas& canvas, TRect& rect, TKitBevelStyle style, int width, TColor shadowColor,
                   TColor lightColor);

// A drop shadow Depth pixels deep along the right and bottom (its two outer
// corners in CornerColor unless Transparent), then LineCount frame lines in
// FrameColor inside what is left. Rect becomes the area inside. Always True.
bool DrawShadowFrame(TKitCanvas& canvas, TRect& rect, TColor frameColor, bool transparent, std::uint8_t lineCount,
                     std::uint8_t depth, TColor cornerColor, TColor shadowColor);
