/*
 * Fills a rectangle with a stepped gradient: one solid shape per colour, sized in proportion to
 * its index, with the largest shapes painted first so smaller ones cover them. baseRect places the
 * first shape for each style, and paintShapes draws the series on a canvas. FillGradientRect
 * either paints straight into the canvas under a clip, or paints into an off-screen image of just
 * the visible part and copies that in. The canvas's brush is saved before drawing and restored
 * afterwards.
 */
#include "KitGradientFill.h"

#include "KitArithmetic.h"
#include "KitRectSteps.h"
#include "KitSystemColors.h"
#include "TKitCanvas.h"

#include <QPainter>

#include <optional>

namespace {

// The first shape's rectangle of each style, for a W × H area at (0, 0).
TRect baseRect(TKitGradientStyle style, std::int32_t w, std::int32_t h)
{
    switch (style) {
    case TKitGradientStyle::gstSquare:
    case TKitGradientStyle::gstElliptic:
        return Rect(w / 2, h / 2, w / 2, h / 2);
    case TKitGradientStyle::gstTopLeft:
    case TKitGradientStyle::gstTopLeftDiagonal:
        return Rect(0, 0, 1, 1);
    case TKitGradientStyle::gstTopRight:
        return Rect(w, 1, WrapAdd(w, 1), 0);
    case TKitGradientStyle::gstBottomLeft:
        return Rect(1, h, 0, WrapAdd(h, 1));
    case TKitGradientStyle::gstBottomRight:
        return Rect(w, h, WrapAdd(w, 1), WrapAdd(h, 1));
    case TKitGradientStyle::gstTopRightDiagonal:
        return Rect(w, 0, WrapAdd(w, 1), 0);
    default:
        return Rect(0, 0, w, h);
    }
}

void paintShapes(TKitCanvas& canvas, TKitGradientStyle style, const TRect& base, std::int32_t w, std::int32_t h,
                 const TKitColorList& colors)
{
    const int n = int(colors.size());
    const auto [x0, y0, x1, y1] = base;
    canvas.Brush.Style = TKitBrushStyle::bsSolid;
    // Horizontal steps split the width into n adjacent stripes with boundaries at i × w / n, the
    // first colour on the left.
    if (style == TKitGradientStyle::gstHorizontal) {
        for (int i = 0; i < n; ++i) {
            canvas.Brush.Color = colors[i];
            canvas.FillRect(Rect(WrapAdd(x0, MulDiv(i, w, n)), y0, WrapAdd(x0, MulDiv(i + 1, w, n)), y1));
        }
        return;
    }
    // Vertical stripes don't overlap. For the growing shapes, painting from the last colour to the
    // first leaves colour 0 on top as the smallest shape, at the point the style starts from.
    for (int i = n - 1; i >= 0; --i) {
        // a and b are the extent of step i; at the last step they reach the full width and height.
        const std::int32_t a = MulDiv(i + 1, w, n);
        const std::int32_t b = MulDiv(i + 1, h, n);
        canvas.Brush.Color = colors[i];
        switch (style) {
        case TKitGradientStyle::gstVertical:
            canvas.FillRect(Rect(x0, WrapAdd(y0, MulDiv(i, h, n)), x1, WrapAdd(y0, b)));
            break;
        case TKitGradientStyle::gstSquare:
            canvas.Rectangle(
                Rect(WrapSub(x0, a / 2), WrapSub(y0, b / 2), WrapAdd(x0, a / 2 + 2), WrapAdd(y0, b / 2 + 2)));
            break;
        case TKitGradientStyle::gstElliptic: {
            const std::int32_t rx = RoundHalfToEven(a / 1.4);
            const std::int32_t ry = RoundHalfToEven(b / 1.4);
            canvas.Ellipse(Rect(WrapSub(x0, rx), WrapSub(y0, ry), WrapAdd(x0, rx), WrapAdd(y0, ry)));
            break;
        }
        case TKitGradientStyle::gstTopLeft:
            canvas.Rectangle(Rect(x0, y0, WrapAdd(x1, a), WrapAdd(y1, b)));
            break;
        case TKitGradientStyle::gstTopRight:
            canvas.Rectangle(Rect(WrapSub(x0, a), WrapAdd(y0, b), x1, y1));
            break;
        case TKitGradientStyle::gstBottomLeft:
            canvas.Rectangle(Rect(WrapAdd(x0, a), WrapSub(y0, b), x1, y1));
            break;
        case TKitGradientStyle::gstBottomRight:
            canvas.Rectangle(Rect(WrapSub(x0, a), WrapSub(y0, b), x1, y1));
            break;
        case TKitGradientStyle::gstTopLeftDiagonal: {
            // Each diagonal band is a parallelogram running from the top edge down to 2b below the
            // base, slanting sideways by 2a.
            const std::int32_t below = WrapAdd(y1, WrapAdd(b, b));
            const QPoint band[]
                = {{x0, y0}, {WrapAdd(x0, WrapAdd(a, a)), y0}, {x0, below}, {WrapSub(x0, WrapAdd(a, a)), below}};
            canvas.Polygon(band);
            break;
        }
        case TKitGradientStyle::gstTopRightDiagonal: {
            const std::int32_t below = WrapAdd(y1, WrapAdd(b, b));
            const QPoint band[]
                = {{x1, y0}, {WrapSub(x1, WrapAdd(a, a)), y0}, {x1, below}, {WrapAdd(x1, WrapAdd(a, a)), below}};
            canvas.Polygon(band);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

void FillGradientRect(TKitCanvas& canvas, const TRect& rect, TKitGradientStyle style, std::uint32_t clipOffset,
                      std::uint16_t flags, const TKitColorList& colorList)
{
    // An empty colour list, an empty rectangle or a style value beyond the known ones draws
    // nothing and leaves the brush untouched.
    if (colorList.isEmpty() || IsRectEmpty(rect) || std::uint8_t(style) >= GradientStyleCount)
        return;
    const std::int32_t w = RectWidth(rect);
    const std::int32_t h = RectHeight(rect);
    // paintShapes changes the brush colour and style, and this copy is put back at the end.
    const TKitBrush brush = canvas.Brush;
    if (flags & GradientOffscreen) {
        // Only the visible part of the rectangle needs an off-screen copy.
        const QRect visible = DeviceRect(rect) & DeviceRect(canvas.VisibleBounds());
        if (visible.isEmpty())
            return;
        // Where no shape reaches (the corners outside the largest ellipse)
        // the gradient goes on in its outermost colour.
        QImage offscreen(visible.size(), QImage::Format_RGB32);
        offscreen.fill(ToQColor(colorList.last()));
        {
            // The painter lives in its own block so it has finished with the image before the
            // image is drawn onto the canvas.
            QPainter painter(&offscreen);
            // The translation maps the rectangle's coordinates into the image. Shapes are
            // therefore painted from the (0,0)-based rectangle, and only the visible slice lands
            // in the image.
            painter.translate(double(rect.Left) - visible.left(), double(rect.Top) - visible.top());
            TKitCanvas off(painter);
            paintShapes(off, style, baseRect(style, w, h), w, h, colorList);
        }
        canvas.Painter().drawImage(visible.topLeft(), offscreen);
    } else {
        TRect clip = rect;
        // ClipOffset packs a signed 16-bit x shift in its low half and a y shift in its high half:
        // 0xFFFE0003 moves the clip 3 right and 2 up.
        if ((flags & GradientClip) && clipOffset != 0)
            clip = OffsetRect(rect, std::int16_t(clipOffset & 0xFFFF), std::int16_t(clipOffset >> 16));
        const KitClipScope scope(canvas, QRegion(DeviceRect(clip)));
        // On this path the shapes are shifted to the rectangle's place on the canvas instead of
        // relying on a translation.
        paintShapes(canvas, style, OffsetRect(baseRect(style, w, h), rect.Left, rect.Top), w, h, colorList);
    }
    canvas.Brush = brush;
}
