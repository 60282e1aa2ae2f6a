/*
 * Checks the colour ramp helpers and FillGradientRect. sixteen() builds a ramp of distinct
 * colours; each test fills a Paper with it and maps every pixel back to its ramp index, so band
 * edges, nesting order and coverage can be checked exactly against MulDiv. Filling with and
 * without GradientOffscreen must agree inside the rectangle, and GradientClip limits drawing to
 * the rectangle moved by a packed offset. Empty lists, empty rectangles and unknown styles draw
 * nothing.
 */
#include "KitPaper.h"

#include "groupbox/KitArithmetic.h"
#include "groupbox/KitColorRamps.h"
#include "groupbox/KitGradientFill.h"
#include "groupbox/KitSystemColors.h"

#include <gtest/gtest.h>

namespace {

// The paper's untouched colour. It is not one of the ramp's greys, so an untouched pixel has index
// -1.
constexpr QRgb Background = 0xFF00FF00;

// Sixteen colours, all different, none of them the background.
TKitColorList sixteen()
{
    TKitColorList list;
    // Sixteen steps over 0xF0 per channel fall exactly on multiples of 0x10, so the ramp runs
    // 0x000000, 0x101010 up to 0xF0F0F0 with no rounding.
    AppendColorRange(0x000000, 0xF0F0F0, 16, true, list);
    return list;
}

// Index of Pixel's colour in List, -1 when it is none of them.
int indexOf(const TKitColorList& list, QRgb pixel)
{
    return int(list.indexOf(RGBOf(pixel)));
}

} // namespace

TEST(KitColorRamps, BlendColorsTruncatesEachChannel)
{
    const ClassicColors colors;
    // Each channel comes out as a + (b − a) × step / total, truncated: white to black at 1/3 gives
    // 255 − 85 = 170. Past either end the value is held within 0 to 255, so white to black at
    // −4/2, which gives 255 + 510, is kept at 255.
    const struct {
        TColor a, b;
        int step, total;
        TColor result;
    } cases[] = {
        {0x000000, 0xFFFFFF, 1, 2, 0x7F7F7F},   // 127.5 truncated
        {0xFFFFFF, 0x000000, 1, 3, 0xAAAAAA},   // 170
        {0x0000FF, 0xFF0000, 0, 5, 0x0000FF},
        {0x0000FF, 0xFF0000, 5, 5, 0xFF0000},
        {clBtnShadow, clBtnHighlight, 1, 2, 0xBFBFBF}, // system colours by value: 128 + 63.5
        {0x102030, 0x405060, 3, 0, 0x102030},   // no steps: the first colour
        {0x000000, 0xFFFFFF, 9, 2, 0xFFFFFF},   // past the end: kept within 255
        {0xFFFFFF, 0x000000, -4, 2, 0xFFFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlendColors(c.a, c.b, c.step, c.total), c.result) << c.step << "/" << c.total;
}

TEST(KitColorRamps, AppendColorRangeRoundsAsMulDiv)
{
    // Passing true replaces the list, so the start value 0x123456 is dropped. Three colours from
    // black to white put the middle at 255 / 2 = 127.5, which is rounded to 0x80, unlike
    // BlendColors, which truncates. With false the start colour is left out and the other two are
    // appended. A count of 0 changes nothing.
    TKitColorList list{0x123456};
    AppendColorRange(clBlack, clWhite, 3, true, list);
    EXPECT_EQ(list, (TKitColorList{0x000000, 0x808080, 0xFFFFFF}));
    AppendColorRange(clBlack, clWhite, 3, false, list);
    EXPECT_EQ(list, (TKitColorList{0x000000, 0x808080, 0xFFFFFF, 0x808080, 0xFFFFFF}));
    AppendColorRange(clBlack, clWhite, 0, true, list);
    EXPECT_EQ(list.size(), 5);
}

TEST(KitColorRamps, ARangeOfOneColourIsItsStartColour)
{
    TKitColorList list;
    // A range of one colour is just its start colour. With false, which leaves the start out,
    // nothing is added.
    AppendColorRange(0x0000FF, 0x00FF00, 1, true, list);
    EXPECT_EQ(list, (TKitColorList{0x0000FF}));
    AppendColorRange(0x0000FF, 0x00FF00, 1, false, list);
    EXPECT_EQ(list, (TKitColorList{0x0000FF}));
}

TEST(KitColorRamps, PaletteHasOneEntryPerColour)
{
    // An empty list gives no palette. The entries come out as QRgb, so kit 0x0000FF becomes
    // qRgb(255, 0, 0).
    EXPECT_FALSE(CreateListPalette({}).has_value());
    const auto palette = CreateListPalette({0x0000FF, 0xFF0000});
    ASSERT_TRUE(palette.has_value());
    EXPECT_EQ(*palette, (TKitPalette{qRgb(255, 0, 0), qRgb(0, 0, 255)}));
}

TEST(KitGradientFill, HorizontalAndVerticalBandEdges)
{
    const TKitColorList colors = sixteen();
    // Band i covers MulDiv(i, W, 16) up to MulDiv(i + 1, W, 16), with or without off-screen
    // drawing. For example, 37 rows over 16 colours gives bands of two or three rows; band 0 is
    // rows 0 and 1, since MulDiv(1, 37, 16) is 2.
    for (const bool offscreen : {false, true}) {
        Paper across(100, 3);
        FillGradientRect(across.canvas(), Rect(0, 0, 100, 3), TKitGradientStyle::gstHorizontal, 0,
                         offscreen ? GradientOffscreen : 0, colors);
        const QImage& a = across.image();
        for (int i = 0; i < 16; ++i)
            for (int x = MulDiv(i, 100, 16); x < MulDiv(i + 1, 100, 16); ++x)
                ASSERT_EQ(indexOf(colors, a.pixel(x, 1)), i) << "x " << x;

        Paper down(3, 37);
        FillGradientRect(down.canvas(), Rect(0, 0, 3, 37), TKitGradientStyle::gstVertical, 0,
                         offscreen ? GradientOffscreen : 0, colors);
        const QImage& d = down.image();
        for (int i = 0; i < 16; ++i)
            for (int y = MulDiv(i, 37, 16); y < MulDiv(i + 1, 37, 16); ++y)
                ASSERT_EQ(indexOf(colors, d.pixel(1, y)), i) << "y " << y;
    }
}

TEST(KitGradientFill, NestedShapesPaintTheFirstColourInnermost)
{
    using enum TKitGradientStyle;
    const TKitColorList colors = sixteen();
    const struct {
        TKitGradientStyle style;
        QPoint first;  // a pixel of colour 0
        QPoint last;   // a pixel of colour 15
    } cases[] = {
        {gstSquare, {40, 20}, {0, 0}},       {gstElliptic, {40, 20}, {0, 0}},
        {gstTopLeft, {0, 0}, {79, 39}},      {gstTopRight, {79, 0}, {0, 39}},
        {gstBottomLeft, {0, 39}, {79, 0}},   {gstBottomRight, {79, 39}, {0, 0}},
        {gstTopLeftDiagonal, {0, 0}, {79, 39}}, {gstTopRightDiagonal, {79, 0}, {0, 39}},
    };
    // Colour 0 sits at the centre or at the named corner, and colour 15 at the far side. Off
    // screen, every pixel must get a ramp colour.
    for (const auto& c : cases) {
        Paper paper(80, 40);
        FillGradientRect(paper.canvas(), Rect(0, 0, 80, 40), c.style, 0, GradientOffscreen, colors);
        const QImage& image = paper.image();
        EXPECT_EQ(indexOf(colors, image.pixel(c.first)), 0) << int(c.style);
        EXPECT_EQ(indexOf(colors, image.pixel(c.last)), 15) << int(c.style);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_GE(indexOf(colors, image.pixel(x, y)), 0) << int(c.style) << " leaves " << x << "," << y;
    }
}

TEST(KitGradientFill, CornerShapesMatchTheirBandEdges)
{
    // Colour i covers the corner rectangle MulDiv(i + 1, W, n) wide and
    // MulDiv(i + 1, H, n) high, under the smaller ones.
    const TKitColorList colors = sixteen();
    Paper paper(50, 30);
    FillGradientRect(paper.canvas(), Rect(0, 0, 50, 30), TKitGradientStyle::gstTopLeft, 0, 0, colors);
    const QImage& image = paper.image();
    // Take pixel (5, 0): MulDiv(1, 50, 16) is 3 and MulDiv(2, 50, 16) is 6, and y 0 lies within
    // every height, so the smallest corner rectangle holding the pixel is colour 1.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) {
            int expected = 0;
            while (!(x < MulDiv(expected + 1, 50, 16) && y < MulDiv(expected + 1, 30, 16)))
                ++expected;
            ASSERT_EQ(indexOf(colors, image.pixel(x, y)), expected) << x << "," << y;
        }
}

TEST(KitGradientFill, OffScreenAndDirectDrawingGiveTheSamePixelsInsideTheRectangle)
{
    const TKitColorList colors = sixteen();
    for (int style = 0; style < GradientStyleCount; ++style) {
        Paper direct(60, 40);
        FillGradientRect(direct.canvas(), Rect(7, 5, 47, 33), TKitGradientStyle(style), 0, 0, colors);
        Paper offscreen(60, 40);
        FillGradientRect(offscreen.canvas(), Rect(7, 5, 47, 33), TKitGradientStyle(style), 0, GradientOffscreen,
                         colors);
        const QImage& a = direct.image();
        const QImage& b = offscreen.image();
        // Pixels may differ only where direct drawing leaves the background and off-screen drawing
        // fills in colour 15. That happens for the elliptic style alone, whose corners lie outside
        // its shapes.
        int uncovered = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                // No shape reached it: off screen it has the outermost colour.
                ++uncovered;
                ASSERT_EQ(a.pixel(x, y), Background) << style << " at " << x << "," << y;
                ASSERT_EQ(indexOf(colors, b.pixel(x, y)), 15) << style << " at " << x << "," << y;
            }
        EXPECT_EQ(uncovered > 0, style == int(TKitGradientStyle::gstElliptic)) << style;
        // Rect(7, 5, 47, 33) is given as left, top, right, bottom, so the matching QRect is 40 ×
        // 28. Off-screen drawing fills all of it, and direct drawing stays within it.
        QRect ink;
        offscreen.inked(Background, &ink);
        EXPECT_EQ(ink, QRect(7, 5, 40, 28)) << style << ": nothing outside the rectangle";
        direct.inked(Background, &ink);
        EXPECT_TRUE(QRect(7, 5, 40, 28).contains(ink)) << style << ": nothing outside the rectangle";
    }
}

TEST(KitGradientFill, ClipOffsetMovesTheClipRectangle)
{
    const TKitColorList colors = sixteen();
    Paper paper(40, 20);
    // The clip is the 20 × 20 rectangle moved by (10, −5), giving (10, −5, 30, 15). Only its
    // overlap with the fill, x 10 to 20 and y 0 to 15, gets ink.
    FillGradientRect(paper.canvas(), Rect(0, 0, 20, 20), TKitGradientStyle::gstHorizontal, PackClipOffset(10, -5),
                     GradientClip, colors);
    QRect ink;
    paper.inked(Background, &ink);
    EXPECT_EQ(ink, QRect(10, 0, 10, 15));
}

TEST(KitGradientFill, NothingForAnEmptyListRectangleOrUnknownStyle)
{
    Paper paper(20, 20);
    // A list with no colours, a rectangle whose right lies before its left, and style 10 must each
    // draw nothing.
    FillGradientRect(paper.canvas(), Rect(0, 0, 20, 20), TKitGradientStyle::gstVertical, 0, 0, {});
    FillGradientRect(paper.canvas(), Rect(10, 10, 0, 20), TKitGradientStyle::gstVertical, 0, 0, sixteen());
    FillGradientRect(paper.canvas(), Rect(0, 0, 20, 20), TKitGradientStyle(10), 0, 0, sixteen());
    EXPECT_EQ(paper.inked(), 0);
}

TEST(KitGradientFill, HugeRectanglesFillWhatShows)
{
    const TKitColorList colors = sixteen();
    for (int style = 0; style < GradientStyleCount; ++style) {
        // Every style, on both drawing paths, must still put ink on the visible 16 × 16 area when
        // the rectangle runs a billion pixels past every side.
        for (const std::uint16_t flags : {std::uint16_t(0), GradientOffscreen}) {
            Paper paper(16, 16);
            FillGradientRect(paper.canvas(), Rect(-1'000'000'000, -1'000'000'000, 1'000'000'000, 1'000'000'000),
                             TKitGradientStyle(style), 0, flags, colors);
            EXPECT_GT(paper.inked(), 0) << style;
        }
    }
}
