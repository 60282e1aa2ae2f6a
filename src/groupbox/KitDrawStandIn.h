#pragma once

// Temporary: what the resource lists use of the kit's drawing routines and
// colours, until those are in. Then this file and its source go, and
// TKitCustomImageList.h includes KitImageDraw.h and KitSystemColors.h
// instead; TKitCustomImageList.cpp hands the routines a TKitCanvas over the
// painter.

#include "KitColor.h"
#include "KitRects.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdint>

inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr std::uint16_t dbClip = 0x0001;
inline constexpr std::uint16_t dbStretch = 0x0010;
inline constexpr std::uint16_t dbTransparent = 0x0040;
inline constexpr std::uint16_t dbMasked = 0x0100;

// The colour to paint: a system colour from the application's palette, any
// other value its low 24 bits.
QColor ToQColor(TColor color);

// SourceRect of Source into Rect, at Rect's top-left or stretched over it,
// through Mask (dbMasked) or without the pixels of Color (dbTransparent);
// answers where it went.
TRect DrawImageRect(QPainter& canvas, const TRect& rect, const QImage* source, const QImage* mask, TColor color,
                    std::uint16_t flags, const TRect& sourceRect);

// DrawImageRect, with dbClip clipped to Rect moved by ClipOffset (x in the
// low 16 bits, y in the high 16 bits).
void DrawCanvasRectClipped(QPainter& canvas, const TRect& rect, const QImage* source, const QImage* mask,
                           TColor color, std::uint32_t clipOffset, std::uint16_t flags, const TRect& sourceRect);
