#pragma once

#include "KitRects.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <cstdint>

class TKitCanvas;

// Text format flags.
inline constexpr std::uint32_t DT_LEFT = 0x0;
inline constexpr std::uint32_t DT_CENTER = 0x1;
inline constexpr std::uint32_t DT_RIGHT = 0x2;
inline constexpr std::uint32_t DT_VCENTER = 0x4;
inline constexpr std::uint32_t DT_BOTTOM = 0x8;
inline constexpr std::uint32_t DT_WORDBREAK = 0x10;
inline constexpr std::uint32_t DT_SINGLELINE = 0x20;
inline constexpr std::uint32_t DT_EXPANDTABS = 0x40;
inline constexpr std::uint32_t DT_NOCLIP = 0x100;
inline constexpr std::uint32_t DT_CALCRECT = 0x400;
inline constexpr std::uint32_t DT_NOPREFIX = 0x800;

// Font with CharacterExtra pixels after every character.
QFont FontWithExtra(const QFont& font, int characterExtra);

// The room Text needs in Font, as the platform's text drawing measures it
// with the same Flags: Left and Top of Rect kept, Right and Bottom set to the
// widest line and the height of all lines. Rect's width limits lines only
// with DT_WORDBREAK.
TRect MeasureText(const QFont& font, int characterExtra, const QString& text, const TRect& rect, std::uint32_t flags);

// Writes Text into Rect in the canvas's font, font colour and character
// extra, aligned by Flags (vertical alignment only with DT_SINGLELINE),
// clipped to Rect unless DT_NOCLIP. Without DT_NOPREFIX an ampersand
// underlines the next character and "&&" is one ampersand. With DT_CALCRECT it
// draws nothing and sets Rect as MeasureText does. Answers the height of the
// text. Inside a path the letters join the canvas's path instead. Other flags
// change nothing (right-to-left text is ordered by the text layout itself).
int DrawTextEx(TKitCanvas& canvas, const QString& text, TRect& rect, std::uint32_t flags);

// Writes Text with its top-left corner at (X, Y), turned about that corner by
// the canvas's font escapement; nothing is clipped and no prefix is read.
void ExtTextOut(TKitCanvas& canvas, std::int32_t x, std::int32_t y, const QString& text);

// Width and height of Text written in one line, every character as it is.
QSize TextExtent(const QFont& font, int characterExtra, const QString& text);
