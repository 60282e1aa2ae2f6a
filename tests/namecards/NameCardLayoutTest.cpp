#include "RecordingCanvas.h"

#include "namecards/NameCardLayout.h"

#include <gtest/gtest.h>

using namecards::CardSize;
using namecards::NameCardLayout;
using namecards::NameCards;
using namecards::PlacePictures;

namespace {

// Cards whose panels hold the given lines (line 1 first); other lines empty.
NameCards cardsOf(CardSize size, std::initializer_list<QStringList> panels)
{
    NameCards cards;
    cards.size = size;
    int p = 0;
    for (const QStringList& lines : panels) {
        for (int i = 0; i < lines.size(); ++i)
            cards.lines[std::size_t(p * 6 + i)] = lines.at(i);
        ++p;
    }
    return cards;
}

class Layout : public ::testing::Test
{
protected:
    void print(const NameCards& cards, std::array<bool, 4> hasPicture = {}, const PlacePictures& pictures = {})
    {
        NameCardLayout(canvas).printCards(cards, hasPicture, pictures);
    }

    QList<QRect> frameRects() const
    {
        QList<QRect> rects;
        for (const auto& f : canvas.frames)
            rects.append(f.rect);
        return rects;
    }

    // Where each text went, in the order it was printed.
    struct Placed
    {
        const char* text;
        int x;
        int y;
    };
    void expectTexts(std::initializer_list<Placed> expected) const
    {
        ASSERT_EQ(canvas.texts.size(), qsizetype(expected.size()));
        int i = 0;
        for (const Placed& p : expected) {
            const RecordingCanvas::Text& t = canvas.texts[i++];
            EXPECT_EQ(t.text, QString::fromLatin1(p.text)) << i;
            EXPECT_EQ(QPoint(t.x, t.y), QPoint(p.x, p.y)) << p.text;
        }
    }

    RecordingCanvas canvas;
};

// Left, top, right and bottom of a card in dots (10 a millimetre).
QRect card(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

TEST_F(Layout, FourCardsOfEachSizeLieTwoInARow)
{
    const struct
    {
        CardSize size;
        int rowTop;    // top of the second row, mm
        int height;    // mm
    } sizes[] = {
        {CardSize::Size22x62, 40, 22},
        {CardSize::Size28x62, 45, 28},
        {CardSize::Size41x62, 60, 41},
        {CardSize::Size56x62, 80, 56},
    };
    for (const auto& s : sizes) {
        canvas = RecordingCanvas();
        print(cardsOf(s.size, {{"A"}, {"B"}, {"C"}, {"D"}}));
        const int h = s.height * 10;
        const int top2 = s.rowTop * 10;
        EXPECT_EQ(frameRects(), (QList<QRect>{card(100, 100, 720, 100 + h), card(850, 100, 1470, 100 + h),
                                              card(100, top2, 720, top2 + h), card(850, top2, 1470, top2 + h)}))
            << int(s.size);
        EXPECT_EQ(canvas.pages, 1);
        for (const auto& f : canvas.frames)
            EXPECT_EQ(f.color, QColor(0, 0, 255));
        for (const auto& t : canvas.texts)
            EXPECT_EQ(t.brush, QColor(255, 255, 255)); // opaque white cells
    }
}

TEST_F(Layout, AnEmptyPanelMovesTheFollowingCardsForward)
{
    print(cardsOf(CardSize::Size22x62, {{}, {"druhý"}, {"", ""}, {"", "čtvrtý"}}));
    EXPECT_EQ(frameRects(), (QList<QRect>{card(100, 100, 720, 320), card(850, 100, 1470, 320)}));
    EXPECT_EQ(canvas.textOf("druhý")->x, (620 - 5 * 40) / 2 + 100);
    EXPECT_EQ(canvas.textOf("čtvrtý")->x, (620 - 6 * 40) / 2 + 850);
}

TEST_F(Layout, LinesOfASmallCardShareTheirGapsEqually)
{
    // 20 pt: 60 dots high. One line sits in the middle of the 19 mm text
    // area 3 mm below the top; two lines leave three equal gaps.
    print(cardsOf(CardSize::Size22x62, {{"", "AB"}, {"AB", "CD"}}));
    ASSERT_EQ(canvas.texts.size(), 3);
    EXPECT_EQ(canvas.texts[0].y, 100 + 30 + (190 - 60) / 2);
    EXPECT_EQ(canvas.texts[0].x, (620 - 80) / 2 + 100);
    const double gap = (190.0 - 120) / 3;
    EXPECT_EQ(canvas.texts[1].y, int(130 + gap));
    EXPECT_EQ(canvas.texts[2].y, int(130 + 2 * gap + 60));
    EXPECT_EQ(canvas.texts[2].x, (620 - 80) / 2 + 850);
}

TEST_F(Layout, TheMiddleSizeSpreadsOnlyTheLinesWithText)
{
    print(cardsOf(CardSize::Size28x62, {{"A", "", "C"}, {"A", "B", "C"}}));
    const double two = (250.0 - 120) / 3;
    EXPECT_EQ(canvas.texts[0].y, int(130 + two));
    EXPECT_EQ(canvas.texts[1].y, int(130 + 2 * two + 60));
    const double three = (250.0 - 180) / 4;
    EXPECT_EQ(canvas.texts[4].y, int(130 + 3 * three + 120));
}

TEST_F(Layout, TheLargeSizesKeepAPlaceForEveryLine)
{
    // 56 x 62 mm: 30 pt, 90 dots a line; an empty line counts 0 high.
    print(cardsOf(CardSize::Size56x62, {{"A", "", "", "", "", "F"}}));
    const double gap = (520.0 - 180) / 7;
    ASSERT_EQ(canvas.texts.size(), 2);
    EXPECT_EQ(canvas.texts[0].y, int(130 + gap));
    EXPECT_EQ(canvas.texts[1].y, int(130 + 6 * gap + 90));
}

TEST_F(Layout, AWideLineShrinksAloneOnePointAtATime)
{
    // 20 characters are 40 dots a point: 14 pt is the first to fit 560 dots.
    print(cardsOf(CardSize::Size22x62, {{QString(20, u'W'), "krátký"}}));
    EXPECT_EQ(canvas.textOf(QString(20, u'W'))->fontSize, 14);
    EXPECT_EQ(canvas.textOf("krátký")->fontSize, 20);
}

TEST_F(Layout, TooTallLinesOfALargeCardShrinkTogether)
{
    // Five lines at 25 pt are 375 dots, over the 37 mm limit; at 24 pt 360.
    // Four lines are 300 dots and keep their size.
    print(cardsOf(CardSize::Size41x62, {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4"}}));
    ASSERT_EQ(canvas.texts.size(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(canvas.texts[i].fontSize, i < 5 ? 24 : 25) << i;
}

TEST_F(Layout, ALineTooWideEvenAtTheLowestSizeStillPrints)
{
    print(cardsOf(CardSize::Size41x62, {{QString(2000, u'x')}}));
    ASSERT_EQ(canvas.texts.size(), 1);
    EXPECT_EQ(canvas.texts[0].fontSize, NameCardLayout::LowestFontSize);
}

TEST_F(Layout, ACardBelowThePageFootStartsANewPage)
{
    // 56 mm cards on a 150 mm page: the second row ends at 136 mm, past
    // 150 - 50 mm.
    canvas.pageHeightMm = 150;
    print(cardsOf(CardSize::Size56x62, {{"A"}, {"B"}, {"C"}, {"D"}}));
    EXPECT_EQ(canvas.pages, 2);
    ASSERT_EQ(canvas.frames.size(), 4);
    EXPECT_EQ(canvas.frames[2].page, 2);
    EXPECT_EQ(canvas.frames[2].rect, card(100, 100, 720, 660));
    EXPECT_EQ(canvas.frames[3].rect, card(850, 100, 1470, 660));
}

TEST_F(Layout, SkippedCardsPastThePageFootLeaveNoEmptyPage)
{
    canvas.pageHeightMm = 150;
    print(cardsOf(CardSize::Size56x62, {{"A"}, {"B"}, {}, {}}));
    EXPECT_EQ(canvas.pages, 1);
    EXPECT_EQ(canvas.frames.size(), 2);
}

TEST_F(Layout, APageTooShortForTheFirstRowStillEnds)
{
    canvas.pageHeightMm = 40;
    print(cardsOf(CardSize::Size22x62, {{"A"}, {"B"}, {"C"}, {"D"}}));
    EXPECT_EQ(canvas.frames.size(), 4);
    EXPECT_EQ(canvas.pages, 2);
}

TEST_F(Layout, APictureTakesThePlaceOfTheFirstFourLines)
{
    // 40 x 20 pixels at 5 dots a pixel and 10 dots a millimetre: 20 x 10 mm,
    // centred 4 mm below the card top.
    PlacePictures pictures;
    pictures[0] = QImage(40, 20, QImage::Format_RGB32);
    print(cardsOf(CardSize::Size41x62, {{"1", "2", "3", "4", "pátý"}}), {}, pictures);
    ASSERT_EQ(canvas.pictures.size(), 1);
    EXPECT_EQ(canvas.pictures[0].target, card(310, 140, 510, 240));
    ASSERT_EQ(canvas.texts.size(), 1);
    EXPECT_EQ(canvas.texts[0].text, "pátý");
    // The hidden lines still count for the fitting: all five shrink to
    // 24 pt, 72 dots. The picture is 100 dots high.
    EXPECT_EQ(canvas.texts[0].fontSize, 24);
    EXPECT_EQ(canvas.texts[0].y, int(40 + 100 + (380.0 - 100 - 72) / 3 * 2 + 100));
}

TEST_F(Layout, PicturesGoByPlaceAndPrintLargerInTheSecondRow)
{
    PlacePictures pictures;
    pictures[0] = QImage(40, 20, QImage::Format_RGB32);
    pictures[2] = QImage(40, 20, QImage::Format_RGB32);
    // Panel 1 is empty: panel 2 takes place 1 and its picture.
    print(cardsOf(CardSize::Size41x62, {{}, {"B"}, {"C"}, {"D"}}), {}, pictures);
    ASSERT_EQ(canvas.pictures.size(), 2);
    EXPECT_EQ(canvas.pictures[0].target, card(310, 140, 510, 240));
    // Row 1: 6 dots a pixel and one more millimetre, 25 x 13 mm.
    EXPECT_EQ(canvas.pictures[1].target, card(285, 640, 535, 770));
    EXPECT_EQ(canvas.textOf("B"), nullptr);
    EXPECT_NE(canvas.textOf("C"), nullptr); // place 1 has no picture
}

TEST_F(Layout, ACardWithoutTextPrintsWhenItsPanelHasAPicture)
{
    PlacePictures pictures;
    pictures[1] = QImage(40, 20, QImage::Format_RGB32);
    print(cardsOf(CardSize::Size56x62, {{"A"}, {}}), {false, true, false, false}, pictures);
    EXPECT_EQ(canvas.frames.size(), 2);
    ASSERT_EQ(canvas.pictures.size(), 1);
    EXPECT_EQ(canvas.pictures[0].target.left(), int((21 + 10 + 75) * 10.0));

    // The small sizes print no card without text, whatever the panel says.
    canvas = RecordingCanvas();
    print(cardsOf(CardSize::Size28x62, {{"A"}, {}}), {true, true, true, true}, pictures);
    EXPECT_EQ(canvas.frames.size(), 1);
    EXPECT_TRUE(canvas.pictures.isEmpty());
}

TEST_F(Layout, AFullSizePictureAt600DotsPerInchIs46By16Millimetres)
{
    canvas.dpi = 600;
    PlacePictures pictures;
    pictures[0] = QImage(220, 80, QImage::Format_RGB32);
    print(cardsOf(CardSize::Size56x62, {{"", "", "", "", "pátý", "šestý"}}), {}, pictures);
    ASSERT_EQ(canvas.pictures.size(), 1);
    const double D = 600 * 10.0 / 254;
    const QRect r = canvas.pictures[0].target;
    EXPECT_EQ(r.left(), int((8 + 10) * D));
    EXPECT_EQ(r.left() + r.width(), int((8 + 10 + 46) * D));
    EXPECT_EQ(r.top() + r.height(), int((16 + 14) * D));
    // Lines 5 and 6 under it; the canvas measures 30 pt as 90 dots.
    const double HP = 16 * D;
    const int y1 = int(10 * D);
    const double gap = (52 * D - HP - 90 - 90) / 4;
    EXPECT_EQ(canvas.textOf("pátý")->y, int(4 * D + y1 + 2 * gap + HP));
    EXPECT_EQ(canvas.textOf("šestý")->y, int(4 * D + y1 + 3 * gap + HP + 90));
}

// At 300 dots per inch a millimetre is 11.811... dots, and every conversion
// truncates on its own: the dots below were worked out by hand, so a
// rounding, a real left edge or a truncated width shows. 62 mm are 732.28
// dots, 3 mm 35.43; the canvas measures 2 dots a character and point wide
// and 3 dots a point high.
TEST_F(Layout, SmallCardsAt300DotsPerInch)
{
    canvas.dpi = 300;
    print(cardsOf(CardSize::Size22x62, {{"AB"}, {"AB", "CDE"}, {"", "WXYZ"}, {"A", "BC"}}));
    // Edges at 10, 72, 85 and 147 mm across, 10, 32, 40 and 62 mm down.
    EXPECT_EQ(frameRects(), (QList<QRect>{card(118, 118, 850, 377), card(1003, 118, 1736, 377),
                                          card(118, 472, 850, 732), card(1003, 472, 1736, 732)}));
    // "AB" alone: x = (732.28 - 80) / 2 + 118 = 444.14; y = 35.43 + 118 +
    // (224.41 - 60) / 2 = 235.64. Two lines: gap (224.41 - 120) / 3 = 34.80.
    expectTexts({{"AB", 444, 235},
                 {"AB", 1329, 188}, {"CDE", 1309, 283},
                 {"WXYZ", 404, 589},
                 {"A", 1349, 542}, {"BC", 1329, 637}});

    canvas = RecordingCanvas();
    canvas.dpi = 300;
    print(cardsOf(CardSize::Size28x62, {{"A", "", "CD"}, {"AB", "C", "DEF"}, {"", "PQR"}}));
    EXPECT_EQ(frameRects(), (QList<QRect>{card(118, 118, 850, 448), card(1003, 118, 1736, 448),
                                          card(118, 531, 850, 862)}));
    // Two lines with one empty between: gap (295.28 - 120) / 3; three
    // lines: (295.28 - 180) / 4.
    expectTexts({{"A", 464, 211}, {"CD", 444, 330},
                 {"AB", 1329, 182}, {"C", 1349, 271}, {"DEF", 1309, 359},
                 {"PQR", 424, 684}});
}

TEST_F(Layout, LargeCardsAt300DotsPerInch)
{
    canvas.dpi = 300;
    // 41 x 62 mm at 25 pt, every line keeps its place: gap (448.82 - h) / 6.
    print(cardsOf(CardSize::Size41x62, {{"A", "", "CDE"}, {"", "", "", "", "XY"}}));
    EXPECT_EQ(frameRects(), (QList<QRect>{card(118, 118, 850, 602), card(1003, 118, 1736, 602)}));
    expectTexts({{"A", 459, 203}, {"CDE", 409, 377}, {"XY", 1319, 464}});

    canvas = RecordingCanvas();
    canvas.dpi = 300;
    // 56 x 62 mm at 30 pt: gap (614.17 - h) / 7.
    print(cardsOf(CardSize::Size56x62, {{"AB", "", "", "", "", "F"}, {"", "G"}, {"", "", "H"}}));
    EXPECT_EQ(frameRects(), (QList<QRect>{card(118, 118, 850, 779), card(1003, 118, 1736, 779),
                                          card(118, 944, 850, 1606)}));
    expectTexts({{"AB", 424, 215}, {"F", 454, 615}, {"G", 1339, 303}, {"H", 454, 1204}});
}

TEST_F(Layout, PicturesAt300DotsPerInch)
{
    canvas.dpi = 300;
    // 98 x 40 pixels: in row 0 Trunc(490 / 11.81) = 41 by Trunc(16.93) = 16
    // mm, centred from (62 - 41) / 2 = 10.5 mm; in row 1 Trunc(49.78 + 1) =
    // 50 by Trunc(20.32 + 1) = 21 mm.
    PlacePictures pictures;
    pictures.fill(QImage(98, 40, QImage::Format_RGB32));
    print(cardsOf(CardSize::Size41x62, {{"", "", "", "", "pet"}, {"", "", "", "", "QQ"}, {"", "", "", "", "R"},
                                        {"", "", "", "", "ST"}}),
          {}, pictures);
    ASSERT_EQ(canvas.pictures.size(), 4);
    EXPECT_EQ(canvas.pictures[0].target, card(242, 165, 726, 354));
    EXPECT_EQ(canvas.pictures[1].target, card(1127, 165, 1612, 354));
    EXPECT_EQ(canvas.pictures[2].target, card(188, 755, 779, 1003));
    EXPECT_EQ(canvas.pictures[3].target, card(1074, 755, 1665, 1003));
    // Line 5 under the picture: 4D + y1 + (448.82 - HP - 75) / 3 × 2 + HP.
    expectTexts({{"pet", 409, 477}, {"QQ", 1319, 477}, {"R", 459, 1087}, {"ST", 1319, 1087}});

    canvas = RecordingCanvas();
    canvas.dpi = 300;
    PlacePictures corners;
    corners[0] = QImage(98, 40, QImage::Format_RGB32);
    corners[3] = QImage(98, 40, QImage::Format_RGB32);
    print(cardsOf(CardSize::Size56x62, {{"", "", "", "", "pet", "six"}, {"B"}, {"C"},
                                        {"", "", "", "", "pet", "six"}}),
          {}, corners);
    ASSERT_EQ(canvas.pictures.size(), 2);
    EXPECT_EQ(canvas.pictures[0].target, card(242, 165, 726, 354));
    EXPECT_EQ(canvas.pictures[1].target, card(1074, 992, 1665, 1240));
    // Lines 5 and 6 with gap (614.17 - HP - 180) / 4.
    expectTexts({{"pet", 394, 476}, {"six", 394, 628},
                 {"B", 1339, 228},
                 {"C", 454, 1054},
                 {"pet", 1279, 1332}, {"six", 1279, 1468}});
}

TEST_F(Layout, EveryLineStaysInsideItsCard)
{
    // Lines too wide even at the lowest size are cut at the card's inside,
    // which leaves the frame whole; a line that fits is not cut.
    const QString wide(2000, u'x');
    PlacePictures pictures;
    pictures[0] = QImage(40, 20, QImage::Format_RGB32);
    for (const CardSize size : {CardSize::Size22x62, CardSize::Size28x62, CardSize::Size41x62, CardSize::Size56x62}) {
        SCOPED_TRACE(int(size));
        canvas = RecordingCanvas();
        print(cardsOf(size, {{wide, wide, wide, wide, wide, wide}, {"krátký", wide}}), {}, pictures);
        ASSERT_EQ(canvas.frames.size(), 2);
        for (const auto& t : canvas.texts) {
            const QRect cell(t.x, t.y, int(t.text.size()) * t.fontSize * 2, t.fontSize * 3);
            // A line is centred on its card, the left card's middle at 41 mm.
            const QRect card = canvas.frames[cell.center().x() < 785 ? 0 : 1].rect;
            EXPECT_FALSE(t.ink().isEmpty());
            EXPECT_TRUE(card.adjusted(1, 1, -1, -1).contains(t.ink())) << t.ink().x() << ' ' << t.ink().width();
            if (t.text.size() < 10) {
                EXPECT_EQ(t.ink(), cell);
            }
        }
    }
}

TEST_F(Layout, EveryPictureStaysInsideItsCardAt300DotsPerInch)
{
    // The largest picture the window takes, 220 x 80 pixels, keeps its scale
    // and place: 93 x 33 mm from 5.5 mm left of the page's printable edge in
    // the first row, 112 x 41 mm in the second. What passes the card's
    // inside is cut off, so the frame, the neighbouring card and the lines
    // stay clear of it; a picture that fits is not cut.
    const struct
    {
        CardSize size;
        std::array<QRect, 4> targets; // by place
    } cases[] = {
        {CardSize::Size41x62,
         {card(-64, 165, 1033, 555), card(820, 165, 1919, 555), card(-177, 755, 1145, 1240),
          card(708, 755, 2031, 1240)}},
        {CardSize::Size56x62,
         {card(-64, 165, 1033, 555), card(820, 165, 1919, 555), card(-177, 992, 1145, 1476),
          card(708, 992, 2031, 1476)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.size));
        for (const QSize pixels : {QSize(220, 80), QSize(40, 20)}) {
            canvas = RecordingCanvas();
            canvas.dpi = 300;
            PlacePictures pictures;
            pictures.fill(QImage(pixels, QImage::Format_RGB32));
            print(cardsOf(c.size, {{"A"}, {"B"}, {"C"}, {"D"}}), {}, pictures);
            ASSERT_EQ(canvas.pictures.size(), 4);
            ASSERT_EQ(canvas.frames.size(), 4);
            for (int k = 0; k < 4; ++k) {
                const RecordingCanvas::Picture& drawn = canvas.pictures[k];
                const QRect inside = canvas.frames[k].rect.adjusted(1, 1, -1, -1);
                if (pixels == QSize(220, 80)) {
                    EXPECT_EQ(drawn.target, c.targets[std::size_t(k)]) << k;
                }
                EXPECT_FALSE(drawn.ink().isEmpty()) << k;
                EXPECT_TRUE(inside.contains(drawn.ink())) << k;
                if (pixels == QSize(40, 20)) {
                    EXPECT_EQ(drawn.ink(), drawn.target) << k;
                }
            }
        }
    }
}

TEST_F(Layout, OnlyThePicturesOfPrintedCardsInTheFirstTwoRowsAreDrawn)
{
    const QString path = QStringLiteral("/obr/a.bmp");
    const struct
    {
        const char* name;
        CardSize size;
        std::initializer_list<QStringList> panels;
        std::array<bool, 4> hasPicture;
        std::array<QString, 4> paths;
        int pageHeightMm;
        std::array<bool, 4> drawn;
    } cases[] = {
        {"small sizes show none", CardSize::Size28x62, {{"A"}, {"B"}, {"C"}, {"D"}}, {true, true, true, true},
         {path, path, path, path}, 297, {}},
        {"every card printed", CardSize::Size41x62, {{"A"}, {"B"}, {"C"}, {"D"}}, {}, {path, path, path, path},
         297, {true, true, true, true}},
        {"an empty panel moves the cards on", CardSize::Size41x62, {{}, {"B"}, {"C"}, {"D"}}, {},
         {path, path, path, path}, 297, {true, true, true, false}},
        {"an empty panel with a picture prints", CardSize::Size56x62, {{}, {"B"}}, {true, false, false, false},
         {path, path, path, path}, 297, {true, true, false, false}},
        {"hidden lines count as text", CardSize::Size41x62, {{"", "", "", "", "pátý"}}, {},
         {path, path, path, path}, 297, {true, false, false, false}},
        {"a line beyond the size does not", CardSize::Size41x62, {{"", "", "", "", "", "šestý"}}, {},
         {path, path, path, path}, 297, {}},
        {"a short path is none", CardSize::Size41x62, {{"A"}, {"B"}}, {}, {"a.b", path, "", path}, 297,
         {false, true, false, false}},
        {"a new page starts at the first place", CardSize::Size56x62, {{"A"}, {"B"}, {"C"}, {"D"}}, {},
         {path, path, path, path}, 150, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NameCards cards = cardsOf(c.size, c.panels);
        cards.pictureFiles = c.paths;
        canvas = RecordingCanvas();
        canvas.pageHeightMm = c.pageHeightMm;
        const std::array<bool, 4> drawn =
            NameCardLayout::drawnPicturePlaces(cards, c.hasPicture, canvas.dotsPerInch(), canvas.pageHeight());
        EXPECT_EQ(drawn, c.drawn);

        // The print draws just these, given a picture for every place with
        // a path; each place's picture is told by its width.
        PlacePictures pictures;
        for (int k = 0; k < 4; ++k) {
            if (c.paths[std::size_t(k)].size() > 3)
                pictures[std::size_t(k)] = QImage(10 + k, 10, QImage::Format_RGB32);
        }
        print(cards, c.hasPicture, pictures);
        std::array<bool, 4> printed{};
        for (const auto& picture : canvas.pictures)
            printed[std::size_t(picture.size.width() - 10)] = true;
        EXPECT_EQ(printed, c.drawn);
    }
}
