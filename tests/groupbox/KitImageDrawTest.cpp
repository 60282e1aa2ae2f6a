/*
 * Checks the kit's picture drawing. DrawBitmapRect and DrawBitmapRectClipped place a picture at
 * its own size, centred, stretched, fitted or tiled, and return the rectangle they covered.
 * DrawImageRect applies the transparency kinds, and MakeTransparencyMask, FillBitmapSolid and
 * TransparentColorOf build the pictures those kinds use. Pictures are built from rows of letters,
 * and the paper is read back through the same legend.
 */
#include "KitPaper.h"

#include "groupbox/KitImageDraw.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::string>;

namespace {

constexpr QRgb Marker = 0xFFFF0000;
// Kit colours keep red in the low byte, so the kit value 0x0000FF draws Marker and 0xFF0000 draws
// blue.
const std::map<QRgb, char> legend = {{Marker, 'r'}, {0xFFFFFFFF, 'w'}, {0xFF0000FF, 'b'}, {0xFF000000, '#'}};

// A white picture with a red top-left pixel.
QImage marked(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    image.setPixel(0, 0, Marker);
    return image;
}

// Any letter other than r, b and # becomes white, so '.' and 'w' give the same pixel.
QImage fromRows(const Rows& rows)
{
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[std::size_t(y)][std::size_t(x)];
            image.setPixel(x, y, c == 'r' ? Marker : c == 'b' ? 0xFF0000FF : c == '#' ? 0xFF000000 : 0xFFFFFFFF);
        }
    return image;
}

} // namespace

TEST(KitImageDraw, PlacementOfEachGeometry)
{
    const QImage picture = marked(40, 20);
    const TRect destination = Rect(10, 10, 110, 60);
    // The destination is 100 × 50 at (10, 10) and the picture is 40 × 20. Without flags the
    // picture sits at the top-left at its own size. Centred, it starts at 10 + (100 − 40) / 2 = 40
    // and 10 + (50 − 20) / 2 = 25. dbTile wins over stretching and centring.
    const struct {
        std::uint16_t flags;
        TRect drawn;
    } cases[] = {
        {0, Rect(10, 10, 50, 30)},
        {dbCenter, Rect(40, 25, 80, 45)},
        {dbStretch, Rect(10, 10, 110, 60)},
        {dbStretch | dbCenter, Rect(10, 10, 110, 60)},
        {dbStretch | dbFitWidth, Rect(10, 10, 110, 60)},   // height 100 / 40 × 20 = 50
        {dbStretch | dbFitHeight, Rect(10, 10, 110, 60)},  // width 50 / 20 × 40 = 100
        {dbStretch | dbFitWidth | dbFitHeight, Rect(10, 10, 110, 60)},
        {dbTile, Rect(10, 10, 110, 60)},
        {dbTile | dbStretch | dbCenter, Rect(10, 10, 110, 60)},
    };
    for (const auto& c : cases) {
        Paper paper(120, 70);
        EXPECT_EQ(DrawBitmapRect(paper.canvas(), destination, picture, clWhite, c.flags), c.drawn) << c.flags;
    }
    const QImage tall = marked(20, 40);
    // A 20 × 40 picture fitted to the width needs a height of 200 and runs past the destination;
    // fitted to the height it is 25 wide. With both fits it takes the one that stays inside.
    const struct {
        std::uint16_t flags;
        TRect drawn;
    } fits[] = {
        {dbStretch | dbFitWidth, Rect(10, 10, 110, 210)},
        {dbStretch | dbFitHeight, Rect(10, 10, 35, 60)},
        {dbStretch | dbFitWidth | dbFitHeight, Rect(10, 10, 35, 60)},
    };
    for (const auto& c : fits) {
        Paper paper(120, 70);
        EXPECT_EQ(DrawBitmapRect(paper.canvas(), destination, tall, clWhite, c.flags), c.drawn) << c.flags;
    }
}

TEST(KitImageDraw, TilesCoverTheDestinationAndReachPastIt)
{
    const QImage picture = marked(30, 30);
    Paper paper(130, 130, 0xFF00FF00);
    // Tiles of 30 start at 0, 30, 60 and 90, so four per axis give 16 markers. The last row and
    // column of tiles reach 120, past the 100 asked for.
    EXPECT_EQ(DrawBitmapRect(paper.canvas(), Rect(0, 0, 100, 100), picture, clWhite, dbTile), Rect(0, 0, 100, 100));
    const QImage& image = paper.image();
    int markers = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x)
            if (image.pixel(x, y) == Marker) {
                ++markers;
                EXPECT_EQ(x % 30, 0);
                EXPECT_EQ(y % 30, 0);
            }
    EXPECT_EQ(markers, 16);
    EXPECT_EQ(image.pixel(119, 119), 0xFFFFFFFFu) << "the last tiles reach past the destination";
    EXPECT_EQ(image.pixel(120, 120), 0xFF00FF00u);

    Paper clipped(130, 130, 0xFF00FF00);
    // With dbClip, the same tiles end at the destination's edge.
    DrawBitmapRectClipped(clipped.canvas(), Rect(0, 0, 100, 100), picture, clWhite, 0, dbTile | dbClip);
    QRect ink;
    clipped.inked(0xFF00FF00, &ink);
    EXPECT_EQ(ink, QRect(0, 0, 100, 100));

    Paper moved(130, 130, 0xFF00FF00);
    // The offset packs x into the low 16 bits and y into the high ones, and the whole drawn area
    // moves by it.
    DrawBitmapRectClipped(moved.canvas(), Rect(0, 0, 100, 100), picture, clWhite, 10 | 20 << 16, dbTile | dbClip);
    moved.inked(0xFF00FF00, &ink);
    EXPECT_EQ(ink, QRect(10, 20, 100, 100));
}

TEST(KitImageDraw, StretchingTakesTheNearestPixel)
{
    Paper paper(4, 2);
    // Each of the two source pixels becomes a 2 × 2 block.
    DrawBitmapRect(paper.canvas(), Rect(0, 0, 4, 2), fromRows({"rb"}), clWhite, dbStretch);
    EXPECT_EQ(paper.map(legend), (Rows{"rrbb", "rrbb"}));
}

TEST(KitImageDraw, TransparencyKinds)
{
    const QImage picture = fromRows({"rb", "wr"});
    const QImage mask = fromRows({"#w", "w#"});
    // dbBrushCopy fills the picture's bottom-left colour, white here, with Color, which is black.
    // With dbMasked the picture is copied where the mask is black, and the paper stays where it is
    // white. When dbBrushCopy is set together with the other kinds, it alone decides the result.
    const struct {
        std::uint16_t flags;
        TColor color;
        const QImage* mask;
        Rows pixels;
    } cases[] = {
        {0, clWhite, nullptr, {"rb", "wr"}},
        // Pixels of the given colour (red as the kit writes it) stay away.
        {dbTransparent, 0x0000FF, nullptr, {".b", "w."}},
        // The picture's own transparent colour (its bottom-left pixel) in Color.
        {dbBrushCopy, clBlack, nullptr, {"rb", "#r"}},
        {dbMasked, clWhite, &mask, {"r.", ".r"}},
        // Without a mask the masked kind falls through to a plain copy.
        {dbMasked, clWhite, nullptr, {"rb", "wr"}},
        {dbBrushCopy | dbTransparent | dbMasked, clBlack, &mask, {"rb", "#r"}},
    };
    for (const auto& c : cases) {
        Paper paper(2, 2);
        DrawImageRect(paper.canvas(), Rect(0, 0, 2, 2), &picture, c.mask, c.color, c.flags, Rect(0, 0, 2, 2));
        EXPECT_EQ(paper.map(legend), c.pixels) << c.flags;
    }
}

TEST(KitImageDraw, EmptyPicturesAndDestinationsDrawNothing)
{
    const QImage picture = marked(10, 10);
    const struct {
        const QImage* source;
        TRect destination;
        TRect sourceRect;
        std::uint16_t flags;
    } cases[] = {
        {nullptr, Rect(0, 0, 20, 20), Rect(0, 0, 10, 10), 0},
        {&picture, Rect(5, 5, 5, 20), Rect(0, 0, 10, 10), dbStretch},
        {&picture, Rect(0, 0, 20, 20), Rect(0, 0, 0, 10), dbTile},
        {&picture, Rect(0, 0, 20, 20), Rect(0, 0, 10, 0), dbStretch | dbFitHeight},
        {&picture, Rect(0, 0, 20, 20), Rect(3, 3, 1, 1), dbStretch | dbFitWidth | dbFitHeight},
        {&picture, Rect(0, 0, 20, 20), Rect(0, 0, 0, 0), dbCenter},
    };
    for (const auto& c : cases) {
        // Each case has nothing to draw: no source, a destination with no width, or a source
        // rectangle with no width, no height, or right and bottom before left and top. Each must
        // give an empty TRect and no ink.
        Paper paper(20, 20);
        EXPECT_EQ(DrawImageRect(paper.canvas(), c.destination, c.source, nullptr, clWhite, c.flags, c.sourceRect),
                  TRect{});
        EXPECT_EQ(paper.inked(), 0);
    }
    Paper paper(20, 20);
    EXPECT_EQ(DrawBitmapRect(paper.canvas(), Rect(0, 0, 20, 20), QImage(), clWhite, dbStretch | dbFitWidth), TRect{});
    EXPECT_EQ(paper.inked(), 0);
}

TEST(KitImageDraw, TilingAHugeDestinationDrawsOnlyWhatShows)
{
    Paper paper(16, 16);
    const TRect huge = Rect(-1'000'000'000, -1'000'000'000, 1'000'000'000, 1'000'000'000);
    // One tile per visible pixel covers all 256 pixels, and the returned rectangle is the whole
    // destination, not just the part that shows.
    EXPECT_EQ(DrawBitmapRect(paper.canvas(), huge, marked(1, 1), clWhite, dbTile), huge);
    EXPECT_EQ(paper.inked(), 256);
}

TEST(KitImageDraw, TransparencyMaskAndImage)
{
    const QImage source = fromRows({"rbw", "bbr"});
    QImage mask;
    QImage image;
    // Only columns 1 and 2 of the source are used, and 0xFF0000 is blue on the picture. The mask
    // is white where a pixel has that colour and black elsewhere; the image gets black in those
    // places and keeps the rest.
    MakeTransparencyMask(source, Rect(1, 0, 3, 2), &mask, 0xFF0000, &image);
    EXPECT_EQ(mask, fromRows({"w#", "w#"}).convertToFormat(mask.format()));
    EXPECT_EQ(image, fromRows({"#w", "#r"}).convertToFormat(image.format()));
    MakeTransparencyMask(source, Rect(0, 0, 3, 2), nullptr, 0xFF0000, &image);
    // With no mask to write, the image is left as the previous call made it.
    EXPECT_EQ(image.width(), 2) << "unchanged without a mask";
}

TEST(KitImageDraw, FillBitmapSolid)
{
    QImage bitmap;
    // The bitmap takes the rectangle's size, 8 − 5 by 7 − 5, and is filled with the colour, which
    // shows as Marker.
    FillBitmapSolid(&bitmap, Rect(5, 5, 8, 7), 0x0000FF);
    ASSERT_EQ(bitmap.size(), QSize(3, 2));
    EXPECT_EQ(bitmap.pixel(2, 1), Marker);
    // An empty rectangle leaves the bitmap as it was, and a null bitmap is accepted.
    FillBitmapSolid(&bitmap, Rect(5, 5, 5, 7), 0xFFFFFF);
    EXPECT_EQ(bitmap.size(), QSize(3, 2));
    FillBitmapSolid(nullptr, Rect(0, 0, 3, 3), 0);
    // The bottom-left pixel gives the transparent colour; blue there gives the kit value 0xFF0000.
    EXPECT_EQ(TransparentColorOf(fromRows({"rr", "br"})), 0xFF0000);
}
