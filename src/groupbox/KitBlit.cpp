/*
 * Draws a region of an image into a canvas rectangle. visiblePiece clips the source region to the
 * image and scales the clipped offset into the target. Each copy then prepares its own pixel
 * buffer. draw paints that buffer with smoothing off and restores the painter's hint afterwards.
 */
#include "KitBlit.h"

#include "KitRectSteps.h"
#include "KitSystemColors.h"
#include "TKitCanvas.h"

#include <QPainter>

#include <optional>

namespace {

// The part of SourceRect that lies in Source, and where it lands in Target.
struct Piece
{
    QRect source;
    QRectF target;
};

std::optional<Piece> visiblePiece(const QImage& source, const TRect& sourceRect, const TRect& target)
{
    // Sizes are taken as double so the scale factors below keep their fractions. A zero or
    // negative width or height yields no piece.
    const double sw = double(sourceRect.Right) - sourceRect.Left;
    const double sh = double(sourceRect.Bottom) - sourceRect.Top;
    const QRect wanted = DeviceRect(sourceRect);
    const QRect have = wanted & source.rect();
    const QRect to = DeviceRect(target);
    if (sw <= 0 || sh <= 0 || have.isEmpty() || to.isEmpty())
        return std::nullopt;
    const double fx = to.width() / sw;
    const double fy = to.height() / sh;
    // Clipping shifts the target by the same proportion. For example, a source wanted at -2..8
    // into a 20-wide target has fx 2. It loses 2 source pixels, so the target starts 4 pixels in
    // and is 16 wide.
    return Piece{have,
                 QRectF(to.left() + (have.left() - wanted.left()) * fx, to.top() + (have.top() - wanted.top()) * fy,
                        have.width() * fx, have.height() * fy)};
}

void draw(TKitCanvas& canvas, const QRectF& target, const QImage& image)
{
    QPainter& painter = canvas.Painter();
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

} // namespace

void StretchCopy(TKitCanvas& canvas, const TRect& target, const QImage& source, const TRect& sourceRect)
{
    if (const auto piece = visiblePiece(source, sourceRect, target))
        draw(canvas, piece->target, source.copy(piece->source).convertToFormat(QImage::Format_RGB32));
}

void MaskedCopy(TKitCanvas& canvas, const TRect& target, const QImage& source, const QImage& mask,
                const TRect& sourceRect)
{
    const auto piece = visiblePiece(source, sourceRect, target);
    if (!piece)
        return;
    QImage part = source.copy(piece->source).convertToFormat(QImage::Format_ARGB32);
    const QImage maskPart = mask.copy(piece->source).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
        const auto* maskRow = reinterpret_cast<const QRgb*>(maskPart.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if ((maskRow[x] & 0xFFFFFF) == 0xFFFFFF)
                row[x] = 0;
    }
    draw(canvas, piece->target, part);
}

void BrushCopy(TKitCanvas& canvas, const TRect& target, const QImage& source, const TRect& sourceRect,
               TColor transparent, TColor brush)
{
    const auto piece = visiblePiece(source, sourceRect, target);
    if (!piece)
        return;
    QImage part = source.copy(piece->source).convertToFormat(QImage::Format_RGB32);
    // Only pixels whose RGBOf value exactly equals ColorToRGB of Transparent are replaced. No
    // tolerance is applied.
    const TColor from = ColorToRGB(transparent);
    const QRgb to = ToQColor(brush).rgb();
    for (int y = 0; y < part.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if (RGBOf(row[x]) == from)
                row[x] = to;
    }
    draw(canvas, piece->target, part);
}
