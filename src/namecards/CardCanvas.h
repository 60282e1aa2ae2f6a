#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace namecards {

// The printer canvas the name cards are laid out on, in printer dots from
// the top left of the printable area. The font is bold and black in the
// canvas's default face; the brush starts clear (text on no background).
class CardCanvas
{
public:
    virtual ~CardCanvas() = default;

    virtual int dotsPerInch() const = 0; // horizontal resolution
    virtual int pageHeight() const = 0;  // printable height in dots
    virtual void newPage() = 0;

    virtual void setFontSize(int points) = 0;
    // Width and height of a text at the current font, in dots.
    virtual QSize textExtent(const QString& text) = 0;

    // A solid brush: frames are drawn with it and text cells filled with it.
    virtual void setBrushColor(const QColor& color) = 0;
    // A one-dot outline of `rect` in the brush colour.
    virtual void frameRect(const QRect& rect) = 0;
    // Text with its cell's top left at (x, y), cut to `clip`: nothing of it,
    // cell or ink, reaches outside.
    virtual void textOut(int x, int y, const QString& text, const QRect& clip) = 0;
    // The picture stretched to `target`, cut to `clip`: nothing of it
    // reaches outside, however large the target.
    virtual void stretchDraw(const QRect& target, const QImage& picture, const QRect& clip) = 0;
};

} // namespace namecards
