/*
 * Lays out the settings reports' pages on a ReportCanvas. ReportBegin sets the scale and the first
 * line, then runs a line feed. The caller calls ReportLineFeed after each printed line, and
 * ReportEnd frames the last page. Each line feed recomputes the columns from the page width and
 * moves ReportLineY down 5 mm. Near the bottom it frames the page in blue, starts a new page and
 * prints that page's header through ReportHeader.
 */
#include "ReportLineFeed.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace {

// ReportEnd puts the line here, so the next feed passes the page limit and frames the page.
// ClosingLineY + step then tells it to stop there.
constexpr int ClosingLineY = 1000000;

int Trunc(double value)
{
    return static_cast<int>(value); // toward zero
}

double pageWidthMm(const ReportState& state, const ReportCanvas& canvas)
{
    return canvas.pageWidth() / state.ReportDotsPerMm;
}

} // namespace

int ReportDots(double millimetres, double dotsPerMm)
{
    // At 600 dpi, or 23.622 dots/mm, 5 mm gives Trunc(118.11) = 118 and 15 mm gives 354.
    return Trunc(millimetres * dotsPerMm);
}

QString ReportTitle(const QString& menuCaption)
{
    QString title;
    title.reserve(menuCaption.size());
    for (qsizetype i = 0; i < menuCaption.size(); ++i) {
        // "&Print" gives "Print" and "A&&B" gives "A&B"; an "&" at the very end is dropped by the
        // break.
        if (menuCaption.at(i) == u'&') {
            ++i;
            if (i == menuCaption.size())
                break;
        }
        title.append(menuCaption.at(i));
    }
    return title;
}

void ReportBegin(ReportState& state, ReportCanvas& canvas, const QString& menuCaption)
{
    // This is dpi / 25.4, so 600 dpi gives about 23.622 dots per mm.
    state.ReportDotsPerMm = canvas.dotsPerInchX() * 10.0 / 254;
    state.ReportPageNumber = 1;
    state.ReportLineY = ReportDots(10, state.ReportDotsPerMm);
    // The first feed moves the line from 10 mm to 15 mm and fills in the column positions, which
    // are zero until then.
    ReportLineFeed(state, canvas, menuCaption);
}

void ReportHeader(ReportState& state, ReportCanvas& canvas, const QString& caption)
{
    const double d = state.ReportDotsPerMm;
    canvas.setFontSize(9);
    canvas.setFontStyle({});
    canvas.textOut(state.ReportSectionX, state.ReportLineY,
                   QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));

    canvas.setFontSize(12);
    canvas.setFontStyle(ReportFontStyle::Bold);
    const QString title = ReportTitle(caption);
    // Subtracting half the title's bold size-12 width puts its middle on ReportValueX.
    canvas.textOut(Trunc(state.ReportValueX - canvas.textWidth(title) / 2.0), state.ReportLineY, title);

    canvas.setFontSize(10);
    state.ReportPageText = QStringLiteral("   Pg.- %1 -").arg(state.ReportPageNumber);
    canvas.textOut(Trunc(canvas.pageWidth() - 15 * d - canvas.textWidth(state.ReportPageText)), state.ReportLineY,
                   state.ReportPageText);
}

void ReportLineFeed(ReportState& state, ReportCanvas& canvas, const QString& menuCaption)
{
    const double d = state.ReportDotsPerMm;
    const int pageWidth = canvas.pageWidth();
    const int pageHeight = canvas.pageHeight();
    const double w = pageWidth / d;
    // This works out to half the page plus 8 mm: 4800 dots at 23.622 dots/mm gives 2400 + 188.98,
    // truncated to 2588.
    state.ReportValueX = Trunc(d * ((w - 20) / 2 + 18));
    state.ReportNumberX1 = Trunc(d * ((w - 20) / 3 + 10) + 5 * d);
    state.ReportNumberX2 = 2 * Trunc(d * ((w - 20) / 3 + 10));
    state.ReportLabelX = ReportDots(20, d);
    state.ReportSectionX = ReportDots(14, d);

    const int step = ReportDots(5, d);
    state.ReportLineY += step;
    // The limit is the height less 15 mm less one step; a height of 7000 at 600 dpi gives 7000 -
    // 354 - 118 = 6528.
    if (state.ReportLineY < pageHeight - ReportDots(15, d) - step)
        return;

    // A page is framed when it is left, after its lines.
    canvas.setBrushColor(Qt::blue);
    canvas.frameRect(ReportDots(10, d), ReportDots(10, d), Trunc(d * (pageWidth / d - 10)),
                     Trunc(d * (pageHeight / d - 10)));
    // White keeps the brush solid, so later text cells are painted white.
    canvas.setBrushColor(Qt::white);
    // Only ReportEnd's line lands exactly on ClosingLineY + step, so that page gets its frame but
    // no page after it.
    if (state.ReportLineY == ClosingLineY + step)
        return;

    canvas.newPage();
    state.ReportLineY = ReportDots(15, d);
    ++state.ReportPageNumber;
    ReportHeader(state, canvas, menuCaption);
    canvas.setFontSize(9);
    canvas.setFontStyle({});
    // The next page's first line sits 15 mm + 5 mm + 3 mm down, below the header.
    state.ReportLineY += step + ReportDots(3, d);
}

void ReportEnd(ReportState& state, ReportCanvas& canvas)
{
    state.ReportLineY = ClosingLineY;
    ReportLineFeed(state, canvas, QString());
}

int ReportLabelLength(const ReportState& state, const ReportCanvas& canvas)
{
    // Takes half the width inside 30 mm of margins, at 46 characters per 75 mm: 203.2 mm gives
    // Trunc(86.6 / 75 * 46) = 53.
    return Trunc(((pageWidthMm(state, canvas) - 30) / 2) / 75 * 46);
}

QString ReportCutLabel(const QString& label, int length)
{
    // A negative length gives an empty label, since left() with a negative count returns the whole
    // string.
    return label.left(std::max(length, 0));
}
