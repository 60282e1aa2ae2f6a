/*
 * Checks the report page routine against a canvas that records every text, frame and page drawn.
 * ReportBegin fills a ReportState whose columns and line position come from the canvas size and
 * its dots per millimetre. ReportLineFeed advances the line and, once it reaches the bound, frames
 * the finished page and heads a new one. ReportEnd frames the last page. The fixture begins a 600
 * dpi report in SetUp, so each of its tests starts on the first line, and the expected positions
 * use the same truncation the routine uses.
 */
#include "common/ReportLineFeed.h"
#include "support/RecordingReportCanvas.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

using Canvas = RecordingReportCanvas;

// The header's date is the system locale's short form of today, so the expected text is built the
// same way rather than fixed.
QString today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// A report begun on an A4 page at 600 dpi, the print menu's caption "&Tisk".
class PageRoutine : public ::testing::Test
{
protected:
    // d = 600 × 10 / 254 ≈ 23.62 dots per mm, so 5 mm is 118.1, truncated to 118.
    static constexpr int Step = 118;      // Trunc(5 × d) at 600 dpi
    // 15 mm is 354.3, truncated to 354, so the bound is 7016 − 354 − 118 = 6544; a feed that
    // brings the line to it or past it starts a new page.
    static constexpr int Bound = 7016 - 354 - Step; // H − Trunc(15 × d) − Trunc(5 × d)

    // Runs before every test, so each one starts on page 1 with the line at 354 and nothing drawn.
    void SetUp() override { ReportBegin(state, canvas, caption); }
    // The caption goes to every feed because a feed that breaks the page uses it as the new page's
    // title.
    void feed() { ReportLineFeed(state, canvas, caption); }

    Canvas canvas{4961, 7016, 600};
    ReportState state;
    const QString caption = QStringLiteral("&Tisk");
};

} // namespace

// At 254 dpi the routine gets exactly 10 dots per mm, so the first line sits at 100 + 50 = 150; at
// 600 dpi it is 236 + 118 = 354.
TEST(ReportColumns, FollowThePageWidthAndResolution)
{
    const struct
    {
        int dpi, width, height;
        int valueX, numberX1, numberX2, labelX, sectionX, firstLineY;
    } cases[] = {
        {254, 2100, 2970, 1130, 783, 1466, 200, 140, 150},
        {600, 4961, 7016, 2669, 1850, 3464, 472, 330, 354},
        {300, 2480, 3508, 1334, 925, 1732, 236, 165, 177},
        {1200, 9921, 14031, 5338, 3700, 6928, 944, 661, 708},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        Canvas canvas(c.width, c.height, c.dpi);
        ReportState state;
        ReportBegin(state, canvas, QStringLiteral("Tisk"));
        EXPECT_DOUBLE_EQ(state.ReportDotsPerMm, c.dpi * 10.0 / 254);
        EXPECT_EQ(state.ReportPageNumber, 1);
        EXPECT_EQ(state.ReportValueX, c.valueX);
        EXPECT_EQ(state.ReportNumberX1, c.numberX1);
        EXPECT_EQ(state.ReportNumberX2, c.numberX2);
        EXPECT_EQ(state.ReportLabelX, c.labelX);
        EXPECT_EQ(state.ReportSectionX, c.sectionX);
        EXPECT_EQ(state.ReportLineY, c.firstLineY); // 10 mm + 5 mm, each truncated
        // ReportBegin only measures: it draws no header and no frame.
        EXPECT_TRUE(canvas.texts.isEmpty());
        EXPECT_TRUE(canvas.frames.isEmpty());
    }
}

// The length follows the page width in millimetres, not in dots: 2100 dots at 254 dpi and 4961 at
// 600 dpi are both about 210 mm and both give 55.
TEST(ReportLabelLength, KeepsWhatFitsBeforeTheValueColumn)
{
    const struct
    {
        int dpi, width, length;
    } cases[] = {{254, 2100, 55}, {600, 4961, 55}, {254, 2000, 52}, {254, 3000, 82}};
    for (const auto& c : cases) {
        Canvas canvas(c.width, 2970, c.dpi);
        ReportState state;
        state.ReportDotsPerMm = c.dpi * 10.0 / 254;
        EXPECT_EQ(ReportLabelLength(state, canvas), c.length) << c.dpi << " dpi, " << c.width << " dots";
    }
    // The first n characters are kept, a shorter label stays whole, and a negative length gives an
    // empty label.
    EXPECT_EQ(ReportCutLabel(QStringLiteral("Doba sepnutí"), 4), "Doba");
    EXPECT_EQ(ReportCutLabel(QStringLiteral("Doba"), 55), "Doba");
    EXPECT_EQ(ReportCutLabel(QStringLiteral("Doba"), -3), ""); // a page too narrow for any label
}

// A single & is dropped, && stands for one &, and a caption of only & leaves an empty title.
TEST(ReportTitle, IsTheCaptionWithoutItsHotKeyMarker)
{
    const struct
    {
        const char16_t* caption;
        const char16_t* title;
    } cases[] = {
        {u"Tisk nastavení", u"Tisk nastavení"},
        {u"&Tisk nastavení", u"Tisk nastavení"},
        {u"Ti&sk", u"Tisk"},
        {u"Tisk && kopie", u"Tisk & kopie"},
        {u"T", u"T"},
        {u"&", u""},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportTitle(QString::fromUtf16(c.caption)), QString::fromUtf16(c.title));
}

// ReportBegin leaves the line at 236 + 118; two feeds add two more steps, ending at 236 + 3 × 118
// = 590.
TEST_F(PageRoutine, EveryLineAdvancesFiveMillimetres)
{
    EXPECT_EQ(state.ReportLineY, 236 + Step);
    feed();
    feed();
    EXPECT_EQ(state.ReportLineY, 236 + 3 * Step);
}

// The break depends on where the advanced line ends: at Bound − 1 the page stays, exactly at Bound
// page 1 is framed and page 2 begins.
TEST_F(PageRoutine, ALineStaysOnThePageOnlyBelowTheBound)
{
    state.ReportLineY = Bound - Step - 1;
    feed();
    EXPECT_EQ(state.ReportLineY, Bound - 1);
    EXPECT_EQ(canvas.pages, 1);
    EXPECT_TRUE(canvas.frames.isEmpty());

    state.ReportLineY = Bound - Step;
    feed(); // reaches the bound exactly
    EXPECT_EQ(canvas.pages, 2);
    EXPECT_EQ(state.ReportPageNumber, 2);
    ASSERT_EQ(canvas.frames.size(), 1);
    EXPECT_EQ(canvas.frames.at(0).page, 1);
}

TEST_F(PageRoutine, ANewPageIsFramedHeadedAndContinuedBelowTheHeader)
{
    // From the bound any feed breaks; the frame goes to the page being left and the header texts
    // to the new one.
    state.ReportLineY = Bound;
    feed();

    ASSERT_EQ(canvas.frames.size(), 1);
    const Canvas::Frame& frame = canvas.frames.at(0);
    EXPECT_EQ(frame.page, 1);
    EXPECT_EQ(frame.left, 236);
    EXPECT_EQ(frame.top, 236);
    EXPECT_EQ(frame.right, 4724);
    EXPECT_EQ(frame.bottom, 6779);
    EXPECT_EQ(frame.color, QColor(Qt::blue));

    ASSERT_EQ(canvas.texts.size(), 3);
    const Canvas::Text& date = canvas.texts.at(0);
    EXPECT_EQ(date.page, 2);
    EXPECT_EQ(date.text, today());
    EXPECT_EQ(date.x, 330);
    EXPECT_EQ(date.y, 354);
    EXPECT_EQ(date.fontSize, 9);
    EXPECT_EQ(date.style, ReportFontStyles());

    const Canvas::Text& title = canvas.texts.at(1);
    EXPECT_EQ(title.text, "Tisk");
    EXPECT_EQ(title.x, 2669 - 4 * 12 * Canvas::Width / 2); // centred on the value column
    EXPECT_EQ(title.y, 354);
    EXPECT_EQ(title.fontSize, 12);
    EXPECT_EQ(title.style, ReportFontStyles(ReportFontStyle::Bold));

    const Canvas::Text& pageText = canvas.texts.at(2);
    // The padded page text is kept in ReportPageText as well as drawn; the expected x measures its
    // 11 characters at size 10 on the recording canvas.
    EXPECT_EQ(pageText.text, "   Pg.- 2 -");
    EXPECT_EQ(state.ReportPageText, "   Pg.- 2 -");
    EXPECT_EQ(pageText.x, int(4961 - 15 * 600 * 10.0 / 254 - 11 * 10 * Canvas::Width)); // ends 15 mm from the edge
    EXPECT_EQ(pageText.fontSize, 10);
    EXPECT_EQ(pageText.style, ReportFontStyles(ReportFontStyle::Bold));
    // Text cells are painted white once the frame is drawn.
    EXPECT_EQ(pageText.background, QColor(Qt::white));

    // Trunc(15 × d) + Trunc(5 × d) + Trunc(3 × d), not Trunc(23 × d) = 543.
    EXPECT_EQ(state.ReportLineY, 354 + Step + 70);
    // The canvas ends plain at size 9, the date's font, so the caller's next line is not drawn
    // bold.
    EXPECT_EQ(canvas.fontSize, 9);
    EXPECT_EQ(canvas.fontStyle, ReportFontStyles());
}

// A feed that stays on the page, then ReportEnd: the single page is framed and no header is drawn,
// since no page is added.
TEST_F(PageRoutine, TheClosingCallFramesTheLastPageAndStartsNoOther)
{
    feed();
    ReportEnd(state, canvas);
    EXPECT_EQ(canvas.pages, 1);
    ASSERT_EQ(canvas.frames.size(), 1);
    EXPECT_EQ(canvas.frames.at(0).page, 1);
    EXPECT_TRUE(canvas.texts.isEmpty());
}

// The break already headed page 2, so ReportEnd only frames it and adds no third page.
TEST_F(PageRoutine, AReportEndingAtAPageBreakHasNoBlankPageAfterIt)
{
    state.ReportLineY = Bound;
    feed();
    ReportEnd(state, canvas);
    EXPECT_EQ(canvas.pages, 2);
    ASSERT_EQ(canvas.frames.size(), 2);
    EXPECT_EQ(canvas.frames.at(1).page, 2);
}

TEST(ReportHeader, CentresTheTitleAsPrinted)
{
    Canvas canvas(2100, 2970, 254);
    ReportState state;
    ReportBegin(state, canvas, QString());
    ReportHeader(state, canvas, QStringLiteral("&Tisk nastavení VelaDoorPhone"));
    const Canvas::Text* title = canvas.find(QStringLiteral("Tisk nastavení VelaDoorPhone"));
    ASSERT_NE(title, nullptr);
    // 28 characters at size 12: the marker takes no width of its own.
    EXPECT_EQ(title->x, 1130 - 28 * 12 * Canvas::Width / 2);
    EXPECT_EQ(title->y, state.ReportLineY);
    EXPECT_EQ(canvas.find(QStringLiteral("   Pg.- 1 -"))->fontSize, 10);
    // The header leaves the style bold for the caller's next line.
    EXPECT_EQ(canvas.fontSize, 10);
    EXPECT_EQ(canvas.fontStyle, ReportFontStyles(ReportFontStyle::Bold));
}

TEST(ReportHeader, AnEmptyTitleSitsOnTheValueColumn)
{
    Canvas canvas(2100, 2970, 254);
    ReportState state;
    ReportBegin(state, canvas, QString());
    // A title of only the marker has no width, so it starts right at ReportValueX, 1130 at 254
    // dpi.
    ReportHeader(state, canvas, QStringLiteral("&"));
    EXPECT_EQ(canvas.texts.at(1).text, "");
    EXPECT_EQ(canvas.texts.at(1).x, 1130);
}
