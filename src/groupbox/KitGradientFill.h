#pragma once

#include "KitColorRamps.h"
#include "KitRects.h"

#include <cstdint>

class TKitCanvas;

enum class TKitGradientStyle : std::uint8_t {
    gstHorizontal,
    gstVertical,
    gstSquare,
    gstElliptic,
    gstTopLeft,
    gstTopRight,
    gstBottomLeft,
    gstBottomRight,
    gstTopLeftDiagonal,
    gstTopRightDiagonal,
};
inline constexpr int GradientStyleCount = 10;

// Flags of FillGradientRect.
inline constexpr std::uint16_t GradientClip = 0x0001;
inline constexpr std::uint16_t GradientOffscreen = 0x0004;
// Realize the gradient's palette; a true-colour target needs none, so the
// colours come out the same either way.
inline constexpr std::uint16_t GradientPalette = 0x1000;

// Packs a clip offset: X in the low 16 bits, Y in the high 16 bits.
constexpr std::uint32_t PackClipOffset(std::int16_t x, std::int16_t y)
{
    return std::uint32_t(std::uint16_t(x)) | std::uint32_t(std::uint16_t(y)) << 16;
}

// Fills Rect with the colours of ColorList in Style: bands across or down,
// nested squares or ellipses about the centre, nested corners or slanted
// bands, each smaller shape painted over the larger. With GradientOffscreen
// the shapes are drawn off screen and copied in one step; without it they
// are drawn directly, clipped to Rect, or with GradientClip to Rect moved by
// ClipOffset when that is not 0. Nothing for an empty list or rectangle or an
// unknown style.
void FillGradientRect(TKitCanvas& canvas, const TRect& rect, TKitGradientStyle style, std::uint32_t clipOffset,
                      std::uint16_t flags, const TKitColorList& colorList);
