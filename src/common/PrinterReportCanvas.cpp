/*
 * Implements ReportCanvas over a QPrinter. The PrintJob member owns the painter that every drawing
 * call uses. The font is kept as a copy, so each size or style change is applied to it and the
 * whole font is set on the painter again. The brush is solid once setBrushColor has been called.
 * From then on textOut fills each text cell before drawing, and frameRect outlines in that colour.
 */
#include "PrinterReportCanvas.h"

#include "platform/ErrorEdge.h"

#include <QFontMetrics>
#include <QPrinter>

namespace {

// A report line is one line: a caption that breaks its line prints a blank.
QString oneLine(const QString& text)
{
    QString line = text;
    // "a\r\nb" becomes "a  b", with two spaces; textWidth uses the same conversion, so measured
    // and drawn widths agree.
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line;
}

} // namespace

// Members start in declaration order, so job_ exists before painter_ binds to job_.painter().
PrinterReportCanvas::PrinterReportCanvas(QPrinter& printer, const QString& jobTitle)
    : printer_(printer)
    , job_(printer, jobTitle)
    , painter_(job_.painter())
    , font_(QStringLiteral("Arial"))
{
    font_.setStyleHint(QFont::SansSerif);
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
}

void PrinterReportCanvas::finish()
{
    job_.finish();
}

int PrinterReportCanvas::pageWidth() const
{
    return printer_.width();
}

int PrinterReportCanvas::pageHeight() const
{
    return printer_.height();
}

int PrinterReportCanvas::dotsPerInchX() const
{
    return printer_.logicalDpiX();
}

void PrinterReportCanvas::textOut(int x, int y, const QString& text)
{
    const QString line = oneLine(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    if (solidBrush_)
        painter_.fillRect(x, y, metrics.horizontalAdvance(line), metrics.height(), brush_);
    // Adding the ascent turns the line's top y into the baseline that drawText expects.
    painter_.drawText(x, y + metrics.ascent(), line);
}

int PrinterReportCanvas::textWidth(const QString& text) const
{
    return painter_.fontMetrics().horizontalAdvance(oneLine(text));
}

void PrinterReportCanvas::setFontSize(int points)
{
    font_.setPointSize(points);
    painter_.setFont(font_);
}

void PrinterReportCanvas::setFontStyle(ReportFontStyles style)
{
    font_.setBold(style.testFlag(ReportFontStyle::Bold));
    font_.setItalic(style.testFlag(ReportFontStyle::Italic));
    font_.setUnderline(style.testFlag(ReportFontStyle::Underline));
    painter_.setFont(font_);
}

void PrinterReportCanvas::setBrushColor(const QColor& color)
{
    brush_ = color;
    // Nothing here clears the solid brush, so after the first colour every textOut paints its
    // cell.
    solidBrush_ = true;
}

void PrinterReportCanvas::frameRect(int left, int top, int right, int bottom)
{
    // An empty or inverted rectangle draws nothing.
    if (right <= left || bottom <= top)
        return;
    // Saving and restoring keeps the black text pen and the fill brush unchanged for later text.
    painter_.save();
    painter_.setPen(QPen(brush_, 0)); // one device dot
    painter_.setBrush(Qt::NoBrush);
    // With a zero-width pen, drawRect reaches x + width, so a width of right - left - 1 ends the
    // outline at right - 1.
    painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    painter_.restore();
}

void PrinterReportCanvas::newPage()
{
    // A page the printer refuses becomes an AppError, which ends the report.
    if (!printer_.newPage())
        throw AppError(QStringLiteral("Printing failed"));
}
