/*
 * Pixel tests for TKitCanvas drawing rules and for the blit helpers MaskedCopy, BrushCopy and
 * StretchCopy. Each test draws on a Paper and compares map(legend), one character per pixel, with
 * expected rows. In the expected rows, colours missing from the legend show as '.'.
 */
#include "KitPaper.h"

#include "groupbox/KitBlit.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::string>;

namespace {

// Legend for opaque black and white.
const std::map<QRgb, char> ink = {{0xFF000000, '#'}, {0xFFFFFFFF, 'w'}};

} // namespace

TEST(KitCanvas, ShapesLeaveOutTheirRightAndBottomEdges)
{
    Paper paper(6, 5);
    TKitCanvas& canvas = paper.canvas();
    canvas.Brush = TKitBrush{clBlack, TKitBrushStyle::bsSolid};
    // Right and bottom are exclusive: Rect(0, 0, 2, 2) fills columns 0–1 of rows 0–1.
    canvas.FillRect(Rect(0, 0, 2, 2));
    // Without an outline a rectangle is a pixel smaller, whichever way its
    // corners are given.
    canvas.Rectangle(Rect(6, 5, 3, 2));
    canvas.PenColor = clWhite;
    const QPoint line[] = {{0, 4}, {0, 2}, {2, 2}};
    // Goes (0, 4) up to (0, 2), then right to (2, 2). The start point is drawn and the final point
    // (2, 2) is not.
    canvas.Polyline(line);
    EXPECT_EQ(paper.map(ink), (Rows{
                                  "##....",
                                  "##....",
                                  "ww.##.",
                                  "w..##.",
                                  "w.....",
                              }));
}

TEST(KitCanvas, SlantedLinesLeaveOutTheirEndPoint)
{
    Paper paper(5, 5);
    paper.canvas().PenColor = clBlack;
    const QPoint line[] = {{0, 0}, {4, 4}};
    // Four pixels are drawn, and (4, 4) is left out.
    paper.canvas().Polyline(line);
    EXPECT_EQ(paper.map(ink), (Rows{"#....", ".#...", "..#..", "...#.", "....."}));
}

TEST(KitCanvas, PolygonsFillTheirIntegerPointsLeftAndTopEdgesIncluded)
{
    Paper paper(6, 6);
    paper.canvas().Brush = TKitBrush{clBlack, TKitBrushStyle::bsSolid};
    const QPoint triangle[] = {{0, 0}, {6, 0}, {0, 6}};
    // A pixel is filled when x + y < 6: row 0 gets 6 pixels and row 5 gets 1, so the hypotenuse is
    // excluded.
    paper.canvas().Polygon(triangle);
    EXPECT_EQ(paper.map(ink), (Rows{"######", "#####.", "####..", "###...", "##....", "#....."}));
}

TEST(KitCanvas, BrushStylesAndPatterns)
{
    Paper clear(4, 4);
    clear.canvas().Brush = TKitBrush{clBlack, TKitBrushStyle::bsClear};
    clear.canvas().FillRect(Rect(0, 0, 4, 4));
    // bsClear fills nothing.
    EXPECT_EQ(clear.inked(), 0);

    // A hatched brush: lines in its colour, the gaps in the background colour.
    Paper hatched(8, 8);
    hatched.canvas().Brush = TKitBrush{clBlack, TKitBrushStyle::bsHorizontal};
    hatched.canvas().HatchBackground = clWhite;
    hatched.canvas().FillRect(Rect(0, 0, 8, 8));
    const Rows rows = hatched.map(ink);
    // The horizontal hatch puts one black line in the 8 rows, and the other 7 take
    // HatchBackground.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "########"), 1);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "wwwwwwww"), 7);

    // A picture as the brush repeats from the canvas's origin.
    QImage pattern(2, 1, QImage::Format_RGB32);
    pattern.setPixel(0, 0, 0xFF000000);
    pattern.setPixel(1, 0, 0xFFFFFFFF);
    Paper patterned(4, 2);
    patterned.canvas().BrushBitmap = pattern;
    patterned.canvas().FillRect(Rect(1, 0, 4, 2));
    // The pattern is aligned to the canvas origin, not to the rectangle, so column 1 (odd) is
    // white even though the fill starts there.
    EXPECT_EQ(patterned.map(ink), (Rows{".w#w", ".w#w"}));
}

TEST(KitCanvas, ClipScopesNarrowAndEndCleanly)
{
    Paper paper(6, 1);
    TKitCanvas& canvas = paper.canvas();
    canvas.Brush = TKitBrush{clBlack, TKitBrushStyle::bsSolid};
    {
        const KitClipScope outer(canvas, QRegion(0, 0, 4, 1));
        const KitClipScope inner(canvas, QRegion(2, 0, 4, 1));
        // The clips intersect: columns 0–3 and 2–5 leave only columns 2 and 3.
        canvas.FillRect(Rect(0, 0, 6, 1));
    }
    canvas.Brush.Color = clWhite;
    // After the scopes end, the full area is drawable again, so column 5 takes the white fill.
    canvas.FillRect(Rect(5, 0, 6, 1));
    EXPECT_EQ(paper.map(ink), (Rows{"..##.w"}));
    EXPECT_EQ(paper.canvas().VisibleBounds(), Rect(0, 0, 6, 1));
}

TEST(KitCanvas, HugeCoordinatesArePulledIn)
{
    Paper paper(4, 4);
    paper.canvas().Brush = TKitBrush{clBlack, TKitBrushStyle::bsSolid};
    paper.canvas().FillRect(Rect(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000));
    paper.canvas().Ellipse(Rect(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000));
    const QPoint huge[] = {{-2'000'000'000, 0}, {2'000'000'000, 0}, {0, 2'000'000'000}};
    paper.canvas().Polygon(huge);
    // Coordinates near ±2e9 are pulled in before drawing, and all 16 pixels come out inked.
    EXPECT_EQ(paper.inked(), 16);
}

TEST(KitBlit, MaskAndBrushCopies)
{
    QImage source(2, 2, QImage::Format_RGB32);
    source.setPixel(0, 0, 0xFF000000);
    source.setPixel(1, 0, 0xFFFF0000);
    source.setPixel(0, 1, 0xFFFF0000);
    source.setPixel(1, 1, 0xFF000000);
    QImage mask(2, 2, QImage::Format_RGB32);
    mask.fill(0xFF000000);
    mask.setPixel(1, 0, 0xFFFFFFFF);
    const std::map<QRgb, char> legend = {{0xFF000000, '#'}, {0xFFFF0000, 'r'}, {0xFFFFFFFF, 'w'}};

    Paper masked(4, 2);
    MaskedCopy(masked.canvas(), Rect(0, 0, 4, 2), source, mask, Rect(0, 0, 2, 2));
    // The 2 × 2 source is stretched to 4 × 2. The white mask pixel at (1, 0) leaves its two
    // destination pixels untouched, and the black mask pixels copy the source.
    EXPECT_EQ(masked.map(legend), (Rows{"##..", "rr##"}));

    Paper brushed(2, 2);
    // Blue: no pixel has it.
    BrushCopy(brushed.canvas(), Rect(0, 0, 2, 2), source, Rect(0, 0, 2, 2), clBlue, clWhite);
    EXPECT_EQ(brushed.map(legend), (Rows{"#r", "r#"}));
    Paper replaced(2, 2);
    // Red, as the kit writes it (red in the low byte).
    BrushCopy(replaced.canvas(), Rect(0, 0, 2, 2), source, Rect(0, 0, 2, 2), 0x0000FF, clWhite);
    // Red source pixels are replaced by the white brush colour.
    EXPECT_EQ(replaced.map(legend), (Rows{"#w", "w#"}));

    // A source area partly outside the picture draws only the part inside.
    Paper partly(4, 4);
    StretchCopy(partly.canvas(), Rect(0, 0, 4, 4), source, Rect(1, 1, 3, 3));
    // Of source area (1, 1)–(3, 3), only pixel (1, 1) lies inside the 2 × 2 picture. At the 2×
    // scale it covers destination columns 0–1 and rows 0–1.
    EXPECT_EQ(partly.map(legend), (Rows{"##..", "##..", "....", "...."}));
}
