/*
 * Checks the kit's frame painters on small Paper canvases: DrawStandardFrame for each border
 * style, DrawEdge for its edge parts and BF_ flags, DrawBevelRing and DrawShadowFrame. Each
 * painter takes the rectangle by reference, draws inside it and may move it inward (DrawEdge does
 * so only with BF_ADJUST). The tests compare the rectangle left over, the exact pixels through a
 * letter map, and the count of inked pixels. The last test drives every style over empty, inverted
 * and overflowing rectangles to show that the painters stay inside the picture and return.
 */
#include "KitPaper.h"

#include "groupbox/KitDrawEdge.h"
#include "groupbox/KitFrames.h"

#include <gtest/gtest.h>

#include <limits>

using Rows = std::vector<std::string>;

TEST(KitFrames, EachStandardStyleHasItsWidthAndLeavesItsRectangle)
{
    using enum TKitBorderStyle;
    // left is the rectangle after drawing on a 100 × 50 start. Most styles take their width from
    // all four sides: lsLowered, for example, leaves (2, 2, 98, 48). The spb styles take 1 from
    // one corner's two sides and 2 from the other corner's.
    const struct {
        TKitBorderStyle style;
        int width;
        TRect left;
    } cases[] = {
        {lsNone, 0, Rect(0, 0, 100, 50)},
        // The single frame's bottom-right line is drawn without moving the rectangle.
        {lsSingle, 1, Rect(1, 1, 100, 50)},
        {lsLowered, 2, Rect(2, 2, 98, 48)},
        {lsRaised, 2, Rect(2, 2, 98, 48)},
        {lsRaisedspb, 2, Rect(1, 1, 98, 48)},
        {lsLoweredspb, 2, Rect(2, 2, 99, 49)},
        {lsRaisedExt, 2, Rect(2, 2, 98, 48)},
        {lsLoweredExt, 2, Rect(2, 2, 98, 48)},
        {lsEtched, 2, Rect(2, 2, 98, 48)},
        {lsFrameOffset, 2, Rect(2, 2, 98, 48)},
        {lsWindowBorder, 2, Rect(2, 2, 98, 48)},
        {lsSingleRaised, 1, Rect(1, 1, 99, 49)},
        {lsSingleLowered, 1, Rect(1, 1, 99, 49)},
        {lsDoubleRaised, 2, Rect(2, 2, 98, 48)},
        {lsDoubleLowered, 2, Rect(2, 2, 98, 48)},
        // Values beyond the fifteen, as a damaged description could give.
        {TKitBorderStyle(15), 0, Rect(0, 0, 100, 50)},
        {TKitBorderStyle(200), 0, Rect(0, 0, 100, 50)},
    };
    const ClassicColors colors;
    // A fresh paper for each style keeps the inked count to that style alone. Every style, even an
    // unknown value, must report true, and a width of zero must mean nothing was drawn.
    for (const auto& c : cases) {
        Paper paper(100, 50);
        TRect r = Rect(0, 0, 100, 50);
        EXPECT_TRUE(DrawStandardFrame(paper.canvas(), r, c.style, 0));
        EXPECT_EQ(r, c.left) << int(c.style);
        EXPECT_EQ(StandardFrameWidth(c.style), c.width) << int(c.style);
        EXPECT_EQ(paper.inked() == 0, c.width == 0) << int(c.style);
    }
}

TEST(KitFrames, EtchedFrameOfTheGroupBox)
{
    const ClassicColors colors;
    Paper paper(6, 5);
    TRect r = Rect(0, 0, 6, 5);
    // On a 6 × 5 paper the two rings leave a 2 × 1 interior, (2, 2, 4, 3): the two dots in the
    // third row.
    DrawStandardFrame(paper.canvas(), r, TKitBorderStyle::lsEtched, 0);
    EXPECT_EQ(r, Rect(2, 2, 4, 3));
    // Shadow then highlight on the top and left, highlight then shadow on the
    // bottom and right; the bottom-right colour owns the top-right and
    // bottom-left corners of each ring.
    EXPECT_EQ(paper.map(EdgeLegend), (Rows{
                                         "SSSSSH",
                                         "SHHHSH",
                                         "SH..SH",
                                         "SSSSSH",
                                         "HHHHHH",
                                     }));
}

TEST(KitFrames, EtchedFrameOnAGroupBoxSizedRectangle)
{
    const ClassicColors colors;
    Paper paper(100, 50);
    TRect r = Rect(0, 0, 100, 50);
    DrawStandardFrame(paper.canvas(), r, TKitBorderStyle::lsEtched, 0);
    EXPECT_EQ(r, Rect(2, 2, 98, 48));
    // The sampled points show that the top and left read shadow outside and highlight inside,
    // while the right and bottom read the reverse. The top-right corner (99, 0) takes highlight
    // from the bottom-right colour. (2, 2), the first pixel inside the frame, keeps the paper's
    // untouched colour.
    const QImage& image = paper.image();
    EXPECT_EQ(image.pixel(0, 0), ClassicColors::Shadow);
    EXPECT_EQ(image.pixel(50, 0), ClassicColors::Shadow);
    EXPECT_EQ(image.pixel(50, 1), ClassicColors::Highlight);
    EXPECT_EQ(image.pixel(99, 0), ClassicColors::Highlight);
    EXPECT_EQ(image.pixel(98, 25), ClassicColors::Shadow);
    EXPECT_EQ(image.pixel(99, 25), ClassicColors::Highlight);
    EXPECT_EQ(image.pixel(50, 48), ClassicColors::Shadow);
    EXPECT_EQ(image.pixel(50, 49), ClassicColors::Highlight);
    EXPECT_EQ(image.pixel(2, 2), 0xFF00FF00u);
}

TEST(KitFrames, EdgePartsTakeTheClassicColours)
{
    const ClassicColors colors;
    // With BF_SOFT the two top-left letters trade places: EDGE_RAISED's outer L and inner H become
    // H and L. The bottom-right stays as it was, and the same holds for EDGE_SUNKEN.
    const struct {
        std::uint32_t edge;
        std::uint32_t flags;
        Rows pixels;
    } cases[] = {
        {EDGE_RAISED, BF_RECT, {"LLLD", "LHSD", "LSSD", "DDDD"}},
        {EDGE_RAISED, BF_RECT | BF_SOFT, {"HHHD", "HLSD", "HSSD", "DDDD"}},
        {EDGE_SUNKEN, BF_RECT, {"SSSH", "SDLH", "SLLH", "HHHH"}},
        {EDGE_SUNKEN, BF_RECT | BF_SOFT, {"DDDH", "DSLH", "DLLH", "HHHH"}},
        // A lone inner part takes the outermost pixels.
        {BDR_RAISEDINNER, BF_RECT, {"HHHS", "H..S", "H..S", "SSSS"}},
        {EDGE_BUMP, BF_TOP, {"LLLL", "DDDD", "....", "...."}},
        {EDGE_ETCHED, BF_BOTTOMRIGHT, {"..SH", "..SH", "SSSH", "HHHH"}},
    };
    for (const auto& c : cases) {
        Paper paper(4, 4);
        TRect r = Rect(0, 0, 4, 4);
        DrawEdge(paper.canvas(), r, c.edge, c.flags);
        EXPECT_EQ(r, Rect(0, 0, 4, 4)) << "moved without BF_ADJUST";
        EXPECT_EQ(paper.map(EdgeLegend), c.pixels) << c.edge << " " << c.flags;
    }
}

TEST(KitFrames, AdjustMovesOnlyTheDrawnSides)
{
    const ClassicColors colors;
    Paper paper(10, 10);
    TRect r = Rect(0, 0, 10, 10);
    // EDGE_SUNKEN has two parts, so the left and top sides move by 2. The one-part BDR_RAISEDOUTER
    // on the bottom then takes 1, from 10 to 9, and the other sides stay where they were.
    DrawEdge(paper.canvas(), r, EDGE_SUNKEN, BF_TOPLEFT | BF_ADJUST);
    EXPECT_EQ(r, Rect(2, 2, 10, 10));
    DrawEdge(paper.canvas(), r, BDR_RAISEDOUTER, BF_BOTTOM | BF_ADJUST);
    EXPECT_EQ(r, Rect(2, 2, 10, 9));
}

TEST(KitFrames, RaisedBevelRingOfOnePixel)
{
    Paper paper(10, 10);
    TRect r = Rect(0, 0, 10, 10);
    // The colours are kit values with red in the low byte, so 0x0000FF shows as 0xFFFF0000. With
    // bvRaised the second colour takes the top and left.
    EXPECT_TRUE(DrawBevelRing(paper.canvas(), r, TKitBevelStyle::bvRaised, 1, 0x0000FF, 0xFFFFFF));
    EXPECT_EQ(r, Rect(1, 1, 9, 9));
    // Unlike the etched frame, the top-left colour keeps the bottom-left corner, and the
    // bottom-right colour owns only the top-right corner.
    EXPECT_EQ(paper.map({{0xFFFFFFFF, 'L'}, {0xFFFF0000, 'S'}}), (Rows{
                                                                     "LLLLLLLLLS",
                                                                     "L........S",
                                                                     "L........S",
                                                                     "L........S",
                                                                     "L........S",
                                                                     "L........S",
                                                                     "L........S",
                                                                     "L........S",
                                                                     "L........S",
                                                                     "LSSSSSSSSS",
                                                                 }));
}

TEST(KitFrames, BevelRingColoursAndExtents)
{
    using enum TKitBevelStyle;
    // Only the outermost pixels are sampled. bvLowered puts the first colour (0xFF0000, which is
    // blue on the picture) at the top-left, bvRaised puts the second there, and bvNormal draws
    // both sides in black. The frame styles move the rectangle one pixel more than their width, so
    // bvFrameLowered at width 1 leaves (2, 2, 18, 18). A width of zero or less, bvNone, bvShadow
    // and unknown values all draw nothing, return false and leave the rectangle as it was.
    const struct {
        TKitBevelStyle style;
        int width;
        bool drawn;
        TRect left;
        QRgb topLeft;
        QRgb bottomRight;
    } cases[] = {
        {bvLowered, 1, true, Rect(1, 1, 19, 19), 0xFF0000FF, 0xFFFFFFFF},
        {bvRaised, 3, true, Rect(3, 3, 17, 17), 0xFFFFFFFF, 0xFF0000FF},
        {bvNormal, 2, true, Rect(2, 2, 18, 18), 0xFF000000, 0xFF000000},
        {bvFrameLowered, 1, true, Rect(2, 2, 18, 18), 0xFF0000FF, 0xFFFFFFFF},
        {bvFrameRaised, 2, true, Rect(3, 3, 17, 17), 0xFFFFFFFF, 0xFF0000FF},
        {bvRaised, 0, false, Rect(0, 0, 20, 20), 0xFF00FF00, 0xFF00FF00},
        {bvRaised, -4, false, Rect(0, 0, 20, 20), 0xFF00FF00, 0xFF00FF00},
        {bvNone, 2, false, Rect(0, 0, 20, 20), 0xFF00FF00, 0xFF00FF00},
        {bvShadow, 2, false, Rect(0, 0, 20, 20), 0xFF00FF00, 0xFF00FF00},
        {TKitBevelStyle(99), 2, false, Rect(0, 0, 20, 20), 0xFF00FF00, 0xFF00FF00},
    };
    for (const auto& c : cases) {
        Paper paper(20, 20);
        TRect r = Rect(0, 0, 20, 20);
        EXPECT_EQ(DrawBevelRing(paper.canvas(), r, c.style, c.width, 0xFF0000, 0xFFFFFF), c.drawn) << int(c.style);
        EXPECT_EQ(r, c.left) << int(c.style) << " " << c.width;
        const QImage& image = paper.image();
        EXPECT_EQ(image.pixel(0, 5), c.topLeft) << int(c.style);
        EXPECT_EQ(image.pixel(5, 0), c.topLeft) << int(c.style);
        EXPECT_EQ(image.pixel(19, 5), c.bottomRight) << int(c.style);
        EXPECT_EQ(image.pixel(5, 19), c.bottomRight) << int(c.style);
    }
}

TEST(KitFrames, ShadowFrame)
{
    const struct {
        bool transparent;
        Rows pixels;
    } cases[] = {
        {false, {"FFFFCC", "F..FCC", "F..FDD", "FFFFDD", "CCDDDD", "CCDDDD"}},
        {true, {"FFFF..", "F..F..", "F..FDD", "FFFFDD", "..DDDD", "..DDDD"}},
    };
    for (const auto& c : cases) {
        Paper paper(6, 6);
        TRect r = Rect(0, 0, 6, 6);
        // The results show a 4 × 4 frame with a one-pixel ring in the first colour and a two-pixel
        // band on the right and bottom in the last colour, which leaves (1, 1, 3, 3). The 2 × 2
        // corners outside both get the third colour only when transparent is false.
        EXPECT_TRUE(DrawShadowFrame(paper.canvas(), r, 0xFF0000, c.transparent, 1, 2, 0x00FFFF, 0x000000));
        EXPECT_EQ(r, Rect(1, 1, 3, 3));
        EXPECT_EQ(paper.map({{0xFF0000FF, 'F'}, {0xFFFFFF00, 'C'}, {0xFF000000, 'D'}}), c.pixels);
    }
}

TEST(KitFrames, EmptyAndHugeRectanglesDrawNothingWrong)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const ClassicColors colors;
    // The cases are an empty rectangle, an inverted one, one spanning the whole 32-bit range
    // (whose width overflows), and one far wider than the paper.
    const TRect rects[] = {Rect(0, 0, 0, 0), Rect(10, 10, 5, 5), Rect(Min, Min, Max, Max),
                           Rect(-5, -5, 1'000'000'000, 3)};
    for (const TRect& start : rects) {
        Paper paper(16, 16);
        for (int style = 0; style < BorderStyleCount; ++style) {
            TRect r = start;
            DrawStandardFrame(paper.canvas(), r, TKitBorderStyle(style), 0);
        }
        for (int style = 0; style < BevelStyleCount; ++style) {
            TRect r = start;
            DrawBevelRing(paper.canvas(), r, TKitBevelStyle(style), 50, 0, 0xFFFFFF);
        }
        TRect r = start;
        DrawShadowFrame(paper.canvas(), r, 0, false, 255, 255, 0, 0);
        // Whatever the rectangle, nothing lands outside the picture (the
        // painter would report it) and the calls return.
        SUCCEED();
    }
    // A rectangle with no area must leave the paper blank, even for styles that draw.
    Paper empty(8, 8);
    TRect r = Rect(3, 3, 3, 3);
    DrawStandardFrame(empty.canvas(), r, TKitBorderStyle::lsEtched, 0);
    DrawBevelRing(empty.canvas(), r, TKitBevelStyle::bvFrameRaised, 3, 0, 0xFFFFFF);
    EXPECT_EQ(empty.inked(), 0);
}
