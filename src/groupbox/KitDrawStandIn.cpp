#include "KitDrawStandIn.h"

void DrawImageRect(QPainter& canvas, const TRect& rect, const QImage* sourceCanvas, TRect& drawnRect,
                   const QImage* sourceBitmap, const QList<QRgb>& /*palette*/, TColor color, std::uint16_t flags,
                   const TRect& sourceRect)
{
    drawnRect = {};
    if (!sourceCanvas || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    const QRect source = ToQRect(sourceRect);
    const QRect target = flags & dbStretch ? ToQRect(rect) : QRect(QPoint(rect.Left, rect.Top), source.size());
    drawnRect = FromQRect(target);
    if ((flags & dbMasked) && sourceBitmap) {
        const QPainter::CompositionMode mode = canvas.compositionMode();
        canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        canvas.drawImage(target, *sourceBitmap, source);
        canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        canvas.drawImage(target, *sourceCanvas, source);
        canvas.setCompositionMode(mode);
    } else if (flags & dbTransparent) {
        QImage part = sourceCanvas->copy(source).convertToFormat(QImage::Format_ARGB32);
        const QRgb key = qRgb(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x) {
                if (line[x] == key)
                    line[x] = 0;
            }
        }
        canvas.drawImage(target, part);
    } else {
        canvas.drawImage(target, *sourceCanvas, source);
    }
}

void DrawCanvasRectClipped(QPainter& canvas, const TRect& rect, const QImage* sourceCanvas,
                           const QImage* sourceBitmap, TColor color, std::uint32_t clipOffset, std::uint16_t flags,
                           const TRect& sourceRect)
{
    canvas.save();
    if (flags & dbClip) {
        canvas.setClipRect(ToQRect(rect).translated(std::int16_t(clipOffset), std::int16_t(clipOffset >> 16)),
                           Qt::IntersectClip);
    }
    TRect drawn;
    DrawImageRect(canvas, rect, sourceCanvas, drawn, sourceBitmap, {}, color, flags, sourceRect);
    canvas.restore();
}
