#pragma once

#include <QColor>
#include <QFlags>
#include <QString>

enum class ReportFontStyle { Bold = 1, Italic = 2, Underline = 4 };
Q_DECLARE_FLAGS(ReportFontStyles, ReportFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(ReportFontStyles)

// What the settings reports draw on: a printer's pages, or a recording in
// tests. Positions and sizes are the printer's dots, the origin the top-left
// corner of the printable area; text is placed by the top-left corner of its
// line.
class ReportCanvas
{
public:
    virtual ~ReportCanvas() = default;

    // The printable area and the horizontal resolution, as the printer gives them.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int dotsPerInchX() const = 0;

    // One line of text in the current font; while the brush is solid the
    // text's cell is painted in the brush colour first.
    virtual void textOut(int x, int y, const QString& text) = 0;
    virtual int textWidth(const QString& text) const = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontStyle(ReportFontStyles style) = 0;

    // Makes the brush solid in `color`.
    virtual void setBrushColor(const QColor& color) = 0;
    // A one-dot outline in the brush colour along the inside of the rectangle
    // from (left, top) to (right, bottom), the right and bottom edges excluded.
    virtual void frameRect(int left, int top, int right, int bottom) = 0;
    virtual void newPage() = 0;
};
