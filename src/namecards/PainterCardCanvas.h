#pragma once

#include "CardCanvas.h"

#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace namecards {

// The card canvas on a painter that is active on a printer (or any paged
// device): bold black text in the painter's default face, no brush at first.
class PainterCardCanvas final : public CardCanvas
{
public:
    PainterCardCanvas(QPainter& painter, QPagedPaintDevice& device);

    int dotsPerInch() const override;
    int pageHeight() const override;
    void newPage() override;
    void setFontSize(int points) override;
    QSize textExtent(const QString& text) override;
    void setBrushColor(const QColor& color) override;
    void frameRect(const QRect& rect) override;
    void textOut(int x, int y, const QString& text, const QRect& clip) override;
    void stretchDraw(const QRect& target, const QImage& picture, const QRect& clip) override;

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
    std::optional<QColor> brush_;
};

} // namespace namecards
