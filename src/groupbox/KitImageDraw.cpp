/*
 * Places, tiles and draws a picture on a TKitCanvas, with optional clipping and transparency.
 * DrawImageRect is the core: it picks one drawing routine from the transparency flags into a
 * std::function, then runs it once on the rectangle that placement computes, or once per visible
 * tile through forEachTile. DrawCanvasRectClipped wraps that call in a KitClipScope when dbClip is
 * set, and the bitmap variants pass the whole image as the source rectangle. MakeTransparencyMask
 * builds the image and mask pair that the dbTransparent path draws with.
 */
#include "KitImageDraw.h"

#include "KitArithmetic.h"
#include "KitBlit.h"
#include "KitRectSteps.h"
#include "KitSystemColors.h"
#include "TKitCanvas.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Where the picture goes, one target or the tiles of the whole rectangle.
TRect placement(const TRect& rect, std::int32_t sw, std::int32_t sh, std::uint16_t flags)
{
    const std::int32_t w = RectWidth(rect);
    const std::int32_t h = RectHeight(rect);
    // dbStretch takes priority, so dbCenter only matters for a picture that is not stretched.
    if (flags & dbStretch) {
        const bool fitWidth = flags & dbFitWidth;
        const bool fitHeight = flags & dbFitHeight;
        if (fitWidth && fitHeight)
            return ScaleRectToFit(Rect(0, 0, sw, sh), rect);
        if (fitWidth)
            return Bounds(rect.Left, rect.Top, w, RoundHalfToEven(double(w) / sw * sh));
        if (fitHeight)
            return Bounds(rect.Left, rect.Top, RoundHalfToEven(double(h) / sh * sw), h);
        // Without a fit flag the picture fills Rect and its aspect ratio is not kept.
        return rect;
    }
    if (flags & dbCenter)
        return Bounds(WrapAdd(rect.Left, WrapSub(w, sw) / 2), WrapAdd(rect.Top, WrapSub(h, sh) / 2), sw, sh);
    return Bounds(rect.Left, rect.Top, sw, sh);
}

// Calls Draw for every tile that can show: columns (W div sw) + 1 and rows
// (H div sh) + 1 from Rect's top-left, those outside the visible area left out.
void forEachTile(const TKitCanvas& canvas, const TRect& rect, std::int32_t sw, std::int32_t sh,
                 const std::function<void(const TRect&)>& draw)
{
    // There is always one tile more than the whole tiles. A 250-wide rectangle with sw = 100 gets
    // 3 columns, at 0, 100 and 200; a 200-wide one also gets 3, the last starting on Rect's right
    // edge. The arithmetic is 64-bit so large coordinates can't overflow.
    const std::int64_t columns = std::int64_t(RectWidth(rect)) / sw + 1;
    const std::int64_t rows = std::int64_t(RectHeight(rect)) / sh + 1;
    const TRect visible = canvas.VisibleBounds();
    // first gives the first tile index that reaches the visible start, never below 0. last gives
    // one past the last tile that reaches the visible end, never above count. With Left 0, sw =
    // 100 and a visible span of 150..320, columns run from 1 to (320 + 99) / 100 = 4, capped at
    // columns.
    const auto first = [](std::int64_t from, std::int64_t origin, std::int64_t size) {
        return std::max<std::int64_t>(0, (from - origin) / size);
    };
    const auto last = [](std::int64_t to, std::int64_t origin, std::int64_t size, std::int64_t count) {
        return std::min<std::int64_t>(count, (to - origin + size - 1) / size);
    };
    const std::int64_t row0 = first(visible.Top, rect.Top, sh);
    const std::int64_t row1 = last(visible.Bottom, rect.Top, sh, rows);
    const std::int64_t column0 = first(visible.Left, rect.Left, sw);
    const std::int64_t column1 = last(visible.Right, rect.Left, sw, columns);
    for (std::int64_t row = row0; row < row1; ++row)
        for (std::int64_t column = column0; column < column1; ++column)
            draw(Bounds(std::int32_t(rect.Left + column * sw), std::int32_t(rect.Top + row * sh), sw, sh));
}

} // namespace

TColor TransparentColorOf(const QImage& bitmap)
{
    // A null image has no pixel to read, so clWhite is used instead.
    if (bitmap.isNull())
        return clWhite;
    // The bottom-left pixel: column 0, last row.
    return RGBOf(bitmap.pixel(0, bitmap.height() - 1));
}

void FillBitmapSolid(QImage* bitmap, const TRect& rect, TColor color)
{
    if (!bitmap || IsRectEmpty(rect))
        return;
    // The format of an existing bitmap is kept, and a null one becomes RGB32. The old contents are
    // replaced, not resized.
    const QImage::Format format = bitmap->isNull() ? QImage::Format_RGB32 : bitmap->format();
    *bitmap = QImage(RectWidth(rect), RectHeight(rect), format);
    bitmap->fill(ToQColor(color));
}

TRect DrawImageRect(TKitCanvas& canvas, const TRect& rect, const QImage* source, const QImage* mask, TColor color,
                    std::uint16_t flags, const TRect& sourceRect)
{
    const std::int32_t sw = RectWidth(sourceRect);
    const std::int32_t sh = RectHeight(sourceRect);
    // An empty picture has no size to place, fit or tile by.
    if (!source || IsRectEmpty(rect) || sw <= 0 || sh <= 0)
        return {};

    // The lambdas capture these locals and the arguments by reference, which works because every
    // call to draw happens before this function returns.
    std::function<void(const TRect&)> draw;
    QImage maskImage;
    QImage image;
    // The order sets the precedence: dbBrushCopy wins over dbMasked, and dbMasked without a mask
    // falls through to dbTransparent or to a plain copy. The canvas brush keeps Color after the
    // call.
    if (flags & dbBrushCopy) {
        canvas.Brush.Color = color;
        draw = [&](const TRect& target) {
            BrushCopy(canvas, target, *source, sourceRect, TransparentColorOf(*source), color);
        };
    } else if ((flags & dbMasked) && mask) {
        draw = [&](const TRect& target) { MaskedCopy(canvas, target, *source, *mask, sourceRect); };
    } else if (flags & dbTransparent) {
        // The mask is built once, not per tile. Image holds only the sourceRect part, so the copy
        // below reads from Rect(0, 0, sw, sh).
        MakeTransparencyMask(*source, sourceRect, &maskImage, color, &image);
        draw = [&](const TRect& target) { MaskedCopy(canvas, target, image, maskImage, Rect(0, 0, sw, sh)); };
    } else {
        draw = [&](const TRect& target) { StretchCopy(canvas, target, *source, sourceRect); };
    }

    if (flags & dbTile) {
        forEachTile(canvas, rect, sw, sh, draw);
        // Tiling answers the whole rectangle, although the last tiles may reach past it.
        return rect;
    }
    const TRect target = placement(rect, sw, sh, flags);
    draw(target);
    return target;
}

void DrawCanvasRectClipped(TKitCanvas& canvas, const TRect& rect, const QImage* source, const QImage* mask,
                           TColor color, std::uint32_t clipOffset, std::uint16_t flags, const TRect& sourceRect)
{
    std::optional<KitClipScope> clip;
    // The optional keeps the clip scope alive until the function ends, which covers the draw;
    // without dbClip none is made.
    if (flags & dbClip) {
        // Both halves are signed: 0x0003FFFB moves the area by X = -5 and Y = 3.
        const TRect area = clipOffset != 0
            ? OffsetRect(rect, std::int16_t(clipOffset & 0xFFFF), std::int16_t(clipOffset >> 16))
            : rect;
        clip.emplace(canvas, QRegion(DeviceRect(area)));
    }
    DrawImageRect(canvas, rect, source, mask, color, flags, sourceRect);
}

void DrawBitmapRectClipped(TKitCanvas& canvas, const TRect& rect, const QImage& bitmap, TColor color,
                           std::uint32_t clipOffset, std::uint16_t flags)
{
    DrawCanvasRectClipped(canvas, rect, &bitmap, nullptr, color, clipOffset, flags,
                          Rect(0, 0, bitmap.width(), bitmap.height()));
}

TRect DrawBitmapRect(TKitCanvas& canvas, const TRect& rect, const QImage& bitmap, TColor color, std::uint16_t flags)
{
    return DrawImageRect(canvas, rect, &bitmap, nullptr, color, flags, Rect(0, 0, bitmap.width(), bitmap.height()));
}

void MakeTransparencyMask(const QImage& source, const TRect& sourceRect, QImage* mask, TColor transparentColor,
                          QImage* image)
{
    if (!mask || !image)
        return;
    const TColor transparent = ColorToRGB(transparentColor);
    *image = source.copy(DeviceRect(sourceRect)).convertToFormat(QImage::Format_RGB32);
    *mask = QImage(image->size(), QImage::Format_RGB32);
    for (int y = 0; y < image->height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
        auto* maskRow = reinterpret_cast<QRgb*>(mask->scanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            // Only an exact RGB match with the transparent colour counts as clear.
            const bool clear = RGBOf(row[x]) == transparent;
            maskRow[x] = clear ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            if (clear)
                row[x] = qRgb(0, 0, 0);
        }
    }
}
