/*
 * Drawing helpers over a QPainter. ToQColor maps kit colours to QColor. DrawImageRect paints part
 * of an image in one of three ways: plainly, through a mask, or with one colour keyed out.
 * DrawCanvasRectClipped wraps that in a saved painter state with an optional clip.
 */
#include "KitDrawStandIn.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color)
{
    if ((std::uint32_t(color) >> 24) != 0xFF)
        return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
    const QPalette palette = QGuiApplication::palette();
    // Only indexes 16 and 20 have their own palette role; any other index gives the Button colour.
    switch (color & 0xFF) {
    case 16:
        return palette.color(QPalette::Dark);
    case 20:
        return palette.color(QPalette::Light);
    default:
        return palette.color(QPalette::Button);
    }
}

TRect DrawImageRect(QPainter& canvas, const TRect& rect, const QImage* source, const QImage* mask, TColor color,
                    std::uint16_t flags, const TRect& sourceRect)
{
    if (!source || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return {};
    const QRect from = ToQRect(sourceRect);
    // Without dbStretch the target keeps the source rectangle's size at Rect's top-left, so it may
    // reach beyond Rect.
    const QRect target = flags & dbStretch ? ToQRect(rect) : QRect(QPoint(rect.Left, rect.Top), from.size());
    // A mask takes precedence over dbTransparent. The mask is ANDed onto the destination, the
    // source is then ORed in, and the previous composition mode is put back.
    if ((flags & dbMasked) && mask) {
        const QPainter::CompositionMode mode = canvas.compositionMode();
        canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        canvas.drawImage(target, *mask, from);
        canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        canvas.drawImage(target, *source, from);
        canvas.setCompositionMode(mode);
    } else if (flags & dbTransparent) {
        QImage part = source->copy(from).convertToFormat(QImage::Format_ARGB32);
        // rgb() is fully opaque, so only fully opaque pixels of exactly this colour become
        // transparent.
        const QRgb key = ToQColor(color).rgb();
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x) {
                if (line[x] == key)
                    line[x] = 0;
            }
        }
        canvas.drawImage(target, part);
    } else {
        canvas.drawImage(target, *source, from);
    }
    return FromQRect(target);
}

void DrawCanvasRectClipped(QPainter& canvas, const TRect& rect, const QImage* source, const QImage* mask,
                           TColor color, std::uint32_t clipOffset, std::uint16_t flags, const TRect& sourceRect)
{
    canvas.save();
    if (flags & dbClip) {
        // Each half is read as a signed 16-bit value, so 0xFFFF0001 moves the clip by x 1, y -1.
        canvas.setClipRect(ToQRect(rect).translated(std::int16_t(clipOffset), std::int16_t(clipOffset >> 16)),
                           Qt::IntersectClip);
    }
    DrawImageRect(canvas, rect, source, mask, color, flags, sourceRect);
    canvas.restore();
}
