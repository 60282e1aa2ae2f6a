#pragma once

#include "KitColor.h"
#include "KitRects.h"

#include <QImage>

#include <cstdint>

class TKitCanvas;

// Flags of the picture routines (they combine).
inline constexpr std::uint16_t dbClip = 0x0001;
inline constexpr std::uint16_t dbCenter = 0x0008;
inline constexpr std::uint16_t dbStretch = 0x0010;
inline constexpr std::uint16_t dbTile = 0x0020;
inline constexpr std::uint16_t dbTransparent = 0x0040;
inline constexpr std::uint16_t dbBrushCopy = 0x0080;
inline constexpr std::uint16_t dbMasked = 0x0100;
inline constexpr std::uint16_t dbFitHeight = 0x0200;
inline constexpr std::uint16_t dbFitWidth = 0x0400;
// Realize the picture's palette; a true-colour target needs none, so the
// picture comes out the same either way.
inline constexpr std::uint16_t dbPalette = 0x1000;

// A picture's own transparent colour: its bottom-left pixel.
TColor TransparentColorOf(const QImage& bitmap);

// Makes Bitmap the size of Rect, filled with Color; nothing for no bitmap or
// an empty rectangle.
void FillBitmapSolid(QImage* bitmap, const TRect& rect, TColor color);

// Draws SourceRect of Source into Rect and answers where it went (empty when
// nothing was drawn):
// - placement: at Rect's top-left in its own size; dbCenter centred;
//   dbStretch stretched to Rect (with dbFitWidth or dbFitHeight keeping the
//   aspect along the other side, with both the largest size that fits, at
//   the top-left); dbTile repeated over Rect from its top-left, the last row
//   and column reaching past Rect unless clipped (the answer is then Rect);
// - transparency, the first that applies: dbBrushCopy shows Source's own
//   transparent colour in Color; dbMasked (with a Mask read from the same
//   place as Source) leaves the canvas where the mask is white; dbTransparent
//   leaves it where Source has Color; otherwise a plain copy.
// Nothing is drawn for no source, an empty Rect or an empty SourceRect.
TRect DrawImageRect(TKitCanvas& canvas, const TRect& rect, const QImage* source, const QImage* mask, TColor color,
                    std::uint16_t flags, const TRect& sourceRect);

// DrawImageRect, with dbClip limited to Rect moved by ClipOffset (X in the
// low, Y in the high 16 bits) when that is not 0, else to Rect.
void DrawCanvasRectClipped(TKitCanvas& canvas, const TRect& rect, const QImage* source, const QImage* mask,
                           TColor color, std::uint32_t clipOffset, std::uint16_t flags, const TRect& sourceRect);

// The whole Bitmap by DrawCanvasRectClipped.
void DrawBitmapRectClipped(TKitCanvas& canvas, const TRect& rect, const QImage& bitmap, TColor color,
                           std::uint32_t clipOffset, std::uint16_t flags);

// The whole Bitmap by DrawImageRect, never clipped.
TRect DrawBitmapRect(TKitCanvas& canvas, const TRect& rect, const QImage& bitmap, TColor color, std::uint16_t flags);

// Image becomes a copy of SourceRect of Source with TransparentColor turned
// black; Mask the same size, white where Source has TransparentColor and
// black elsewhere. Nothing when either is missing.
void MakeTransparencyMask(const QImage& source, const TRect& sourceRect, QImage* mask, TColor transparentColor,
                          QImage* image);
