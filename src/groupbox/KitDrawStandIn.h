#pragma once

// Temporary: the two drawing routines the resource lists draw through, until
// the kit's drawing routines are in; then this file and its source go and
// TKitCustomImageList.cpp includes the real ones.

#include "KitColor.h"
#include "KitRects.h"

#include <QImage>
#include <QList>
#include <QPainter>

#include <cstdint>

inline constexpr std::uint16_t dbClip = 0x0001;
inline constexpr std::uint16_t dbStretch = 0x0010;
inline constexpr std::uint16_t dbTransparent = 0x0040;
inline constexpr std::uint16_t dbMasked = 0x0100;

// SourceRect of SourceCanvas onto Rect: plain at Rect's top-left corner or
// stretched over Rect; through the mask SourceBitmap (dbMasked) or without
// the pixels of Color (dbTransparent). DrawnRect: where it went.
void DrawImageRect(QPainter& canvas, const TRect& rect, const QImage* sourceCanvas, TRect& drawnRect,
                   const QImage* sourceBitmap, const QList<QRgb>& palette, TColor color, std::uint16_t flags,
                   const TRect& sourceRect);

// DrawImageRect, with dbClip clipped to Rect moved by ClipOffset (x in the
// low 16 bits, y in the high 16 bits).
void DrawCanvasRectClipped(QPainter& canvas, const TRect& rect, const QImage* sourceCanvas,
                           const QImage* sourceBitmap, TColor color, std::uint32_t clipOffset, std::uint16_t flags,
                           const TRect& sourceRect);
