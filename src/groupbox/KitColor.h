#pragma once

#include <cstdint>

// A colour as the kit stores it: an RGB value (red in the low byte), or a
// system colour (high byte 0xFF, the system colour's index in the low byte).
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBackground = TColor(0xFF000001);
inline constexpr TColor clWindowFrame = TColor(0xFF000006);
inline constexpr TColor clWindowText = TColor(0xFF000008);
inline constexpr TColor clBtnFace = TColor(0xFF00000F);
inline constexpr TColor clBtnShadow = TColor(0xFF000010);
inline constexpr TColor clGrayText = TColor(0xFF000011);
inline constexpr TColor clBtnHighlight = TColor(0xFF000014);

// The RGB value of red, green and blue (each kept in 8 bits).
constexpr TColor ColorRGB(int red, int green, int blue)
{
    return TColor((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int GetRValue(TColor rgb)
{
    return rgb & 0xFF;
}
constexpr int GetGValue(TColor rgb)
{
    return (rgb >> 8) & 0xFF;
}
constexpr int GetBValue(TColor rgb)
{
    return (rgb >> 16) & 0xFF;
}
