/*
 * Carries out the card layout's drawing on a QPainter active on a paged device: the device gives
 * the resolution, the printable height and new pages, and the painter measures and draws. The
 * brush colour is kept here as an optional; frames and text backgrounds use it, and until one is
 * set frames are skipped and text has no background. Text and pictures are clipped to the caller's
 * rectangle, with the painter's state saved and restored around each.
 */
#include "PainterCardCanvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace namecards {

PainterCardCanvas::PainterCardCanvas(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter)
    , device_(device)
{
    QFont font = painter_.font();
    font.setBold(true);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.setBrush(Qt::NoBrush);
}

int PainterCardCanvas::dotsPerInch() const
{
    return device_.logicalDpiX();
}

int PainterCardCanvas::pageHeight() const
{
    return device_.height();
}

void PainterCardCanvas::newPage()
{
    device_.newPage();
}

void PainterCardCanvas::setFontSize(int points)
{
    QFont font = painter_.font();
    font.setPointSize(points);
    painter_.setFont(font);
}

QSize PainterCardCanvas::textExtent(const QString& text)
{
    const QFontMetrics metrics = painter_.fontMetrics();
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void PainterCardCanvas::setBrushColor(const QColor& color)
{
    brush_ = color;
}

void PainterCardCanvas::frameRect(const QRect& rect)
{
    if (!brush_ || rect.isEmpty())
        return;
    const QColor c = *brush_;
    // Four one-dot strips filled in the brush colour, so the frame ignores the black pen; bottom()
    // and right() are the last row and column inside the rectangle.
    painter_.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), c);
    painter_.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), c);
    painter_.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), c);
    painter_.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), c);
}

void PainterCardCanvas::textOut(int x, int y, const QString& text, const QRect& clip)
{
    const QFontMetrics metrics = painter_.fontMetrics();
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    painter_.save();
    painter_.setClipRect(clip);
    if (brush_)
        painter_.fillRect(cell, *brush_);
    // drawText takes the baseline, so adding the ascent puts the text's top at y, over the filled
    // cell.
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
    painter_.restore();
}

void PainterCardCanvas::stretchDraw(const QRect& target, const QImage& picture, const QRect& clip)
{
    painter_.save();
    painter_.setClipRect(clip);
    painter_.drawImage(target, picture);
    painter_.restore();
}

} // namespace namecards
