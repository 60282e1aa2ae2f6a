/*
 * Checks the group-box fill classes through their public behaviour: how TKitGradient builds its
 * colour list from its settings, how TKitShapeFill and TKitFillObject notify observers and copy
 * one another through Assign, and what TKitFillObject::Fill paints. Painting cases fill a small
 * Paper canvas and compare its pixels, read through a legend, as rows of characters. KitHeard
 * objects observe one fill object each, and the tests read their count and last fields. Kit colour
 * values keep red in the low byte, so a fill in 0x0000FF reads as 'r'.
 */
#include "KitHeard.h"
#include "KitPaper.h"

#include "groupbox/KitError.h"
#include "groupbox/TKitBevel.h"
#include "groupbox/TKitFillObject.h"
#include "groupbox/TKitGradient.h"
#include "groupbox/TKitShapeFill.h"

#include <gtest/gtest.h>

#include <functional>

using Rows = std::vector<std::string>;

namespace {

constexpr QRgb Background = 0xFF00FF00;

// Builds an opaque RGB32 image of one colour, used as fill bitmaps and brush patterns.
QImage picture(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

const std::map<QRgb, char> legend = {{0xFFFF0000, 'r'}, {0xFF0000FF, 'b'}, {0xFFFFFFFF, 'w'}, {0xFF000000, '#'}};

} // namespace

TEST(KitGradient, ANewGradientRunsFromBlueToBlackInSixteenColours)
{
    TKitGradient gradient;
    EXPECT_EQ(gradient.ColorCount(), 16);
    EXPECT_EQ(gradient.Color(), 16711680);
    EXPECT_EQ(gradient.EndColor(), 0);
    EXPECT_EQ(gradient.Style(), TKitGradientStyle::gstVertical);
    EXPECT_TRUE(gradient.TwoColors());
    EXPECT_FALSE(gradient.PaletteRealize());
    EXPECT_TRUE(gradient.CustomColors().isEmpty());
    ASSERT_EQ(gradient.Colors().size(), 16);
    EXPECT_EQ(gradient.Colors().first(), 0xFF0000);
    EXPECT_EQ(gradient.Colors().last(), 0x000000);
    // Sixteen colours from 0xFF0000 to 0 step by 255 / 15 = 17 in the high byte, so the second
    // entry is 255 - 17 = 238, that is 0xEE0000.
    EXPECT_EQ(gradient.Colors()[1], 0xEE0000);
    // No palette while PaletteRealize is off; the setter test shows that one with ColorCount
    // entries appears once it is on.
    EXPECT_FALSE(gradient.Palette().has_value());
    EXPECT_EQ(gradient.GetDescription(), QStringLiteral("vertical, Col: 16, 2 col mode"));
}

TEST(KitGradient, KeyColourModeSharesTheCountAmongTheRanges)
{
    TKitGradient gradient;
    gradient.SetCustomColors({0x0000FF, 0x00FF00, 0xFF0000});
    gradient.SetTwoColors(false);
    // 16 div 3 = 5 colours a range; each further range leaves out its first.
    EXPECT_EQ(gradient.Colors().size(), 9);
    // Three key colours give two ranges of 5: blue to green, then green to red without its first
    // entry, so 5 + 4 = 9, and index 4 is the end of the first range.
    EXPECT_EQ(gradient.Colors().first(), 0x0000FF);
    EXPECT_EQ(gradient.Colors()[4], 0x00FF00);
    EXPECT_EQ(gradient.Colors().last(), 0xFF0000);
    EXPECT_EQ(gradient.GetDescription(), QStringLiteral("vertical, Col: 16, mult. col mode"));

    // Ranges of one colour: the first range's start is all there is.
    gradient.SetColorCount(4);
    EXPECT_EQ(gradient.Colors(), (TKitColorList{0x0000FF}));
    // Fewer colours than key colours: no range at all.
    gradient.SetColorCount(2);
    // Here 2 div 3 = 0 colours a range.
    EXPECT_TRUE(gradient.Colors().isEmpty());

    gradient.SetCustomColors({0x0000FF});
    EXPECT_TRUE(gradient.Colors().isEmpty());
    Paper paper(10, 10);
    // A single key colour leaves no range either, and FillGradientRect given the empty list paints
    // nothing.
    FillGradientRect(paper.canvas(), Rect(0, 0, 10, 10), gradient.Style(), 0, 0, gradient.Colors());
    EXPECT_EQ(paper.inked(), 0);
}

TEST(KitGradient, EachSetterRebuildsAndNotifiesOnce)
{
    const std::function<void(TKitGradient&)> setters[] = {
        [](TKitGradient& g) { g.SetColorCount(3); },
        [](TKitGradient& g) { g.SetColor(0x00FF00); },
        [](TKitGradient& g) { g.SetEndColor(0xFFFFFF); },
        [](TKitGradient& g) { g.SetPaletteRealize(true); },
        [](TKitGradient& g) { g.SetStyle(TKitGradientStyle::gstElliptic); },
        [](TKitGradient& g) { g.SetTwoColors(false); },
        [](TKitGradient& g) { g.SetCustomColors({1, 2}); },
    };
    // Every setter is tried on a fresh gradient: the first call with a new value notifies once,
    // and a repeat with the same value adds no notification.
    for (const auto& set : setters) {
        TKitGradient gradient;
        KitHeard heard(gradient);
        set(gradient);
        EXPECT_EQ(heard.count, 1);
        set(gradient);
        EXPECT_EQ(heard.count, 1);
    }
    TKitGradient gradient;
    gradient.SetColor(0x00FF00);
    EXPECT_EQ(gradient.Colors().first(), 0x00FF00);
    // Three colours step by half of 255: 127.5 becomes 128, and 255 - 128 = 127 gives the middle
    // entry 0x007F00.
    gradient.SetColorCount(3);
    // 255 - 127.5, the half rounded away from zero.
    EXPECT_EQ(gradient.Colors(), (TKitColorList{0x00FF00, 0x007F00, 0x000000}));
    gradient.SetPaletteRealize(true);
    ASSERT_TRUE(gradient.Palette().has_value());
    EXPECT_EQ(gradient.Palette()->size(), 3);
    // ColorCount is held within 2 to 236: 1 is raised to 2 and 1000 is lowered to 236.
    gradient.SetColorCount(1);
    EXPECT_EQ(gradient.ColorCount(), 2);
    gradient.SetColorCount(1000);
    EXPECT_EQ(gradient.ColorCount(), 236);
    // An out-of-range style value falls back to gstVertical, the default.
    gradient.SetStyle(TKitGradientStyle(10));
    EXPECT_EQ(gradient.Style(), TKitGradientStyle::gstVertical);
}

TEST(KitGradient, AssignCopiesTheKeyColoursAndNotifiesOnce)
{
    TKitGradient source;
    source.SetCustomColors({0x0000FF, 0x00FF00});
    source.SetTwoColors(false);
    source.SetStyle(TKitGradientStyle::gstTopRightDiagonal);
    source.SetColorCount(20);
    TKitGradient target;
    target.SetCustomColors({5, 6, 7});
    KitHeard heard(target);
    // Assign replaces the target's three custom colours with the source's two and reports the
    // whole copy as a single change.
    target.Assign(source);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(target.CustomColors(), source.CustomColors());
    EXPECT_EQ(target.Colors(), source.Colors());
    EXPECT_EQ(target.GetDescription(), QStringLiteral("top right diag, Col: 20, mult. col mode"));
    TKitBevel bevel;
    // Assigning from an unrelated kit type throws KitError rather than copying.
    EXPECT_THROW(target.Assign(bevel), KitError);
}

TEST(KitShapeFill, DefaultsDescriptionsAndNotifications)
{
    TKitShapeFill fill;
    EXPECT_EQ(fill.Style(), TKitFillStyle::sfBrush);
    EXPECT_EQ(fill.TileMode(), TKitTileMode::tmTile);
    EXPECT_TRUE(fill.Bitmap().isNull());
    // Descriptions follow TKitFillStyle order 0 to 5, so names[style] is the expected text for
    // each value.
    const char* names[] = {"{Disabled}", "{BitmapBrush}", "{Brush}", "{Bitmap}", "{BitmapList}", "{Gradient}"};
    for (int style = 0; style < 6; ++style) {
        fill.SetStyle(TKitFillStyle(style));
        EXPECT_EQ(fill.GetDescription().toStdString(), names[style]);
    }
    // Style 6 lies past the last value and comes back as sfGradient.
    fill.SetStyle(TKitFillStyle(6));
    EXPECT_EQ(fill.Style(), TKitFillStyle::sfGradient);

    KitHeard heard(fill);
    // The fill hears its embedded gradient and passes the change on with itself as the sender.
    fill.Gradient().SetColor(0x00FF00);
    EXPECT_EQ(heard.count, 1) << "a change of the gradient is a change of the fill";
    EXPECT_EQ(heard.last, &fill);
    fill.SetBitmap(picture(2, 2, 0xFFFF0000));
    EXPECT_EQ(heard.count, 2);
    // An equal image counts as no change, so the count stays at 2.
    fill.SetBitmap(picture(2, 2, 0xFFFF0000));
    EXPECT_EQ(heard.count, 2);
    // Setting the list bitmap raises no notification here, yet Assign below still copies it.
    fill.SetListBitmap(picture(3, 3, 0xFFFF0000));
    EXPECT_EQ(heard.count, 2);
    fill.SetTileMode(TKitTileMode::tmStretch);
    EXPECT_EQ(heard.count, 3);

    TKitShapeFill copy;
    KitHeard copied(copy);
    // Assign copies style, tile mode, both bitmaps and the gradient's settings with one
    // notification.
    copy.Assign(fill);
    EXPECT_EQ(copied.count, 1);
    EXPECT_EQ(copy.Style(), TKitFillStyle::sfGradient);
    EXPECT_EQ(copy.TileMode(), TKitTileMode::tmStretch);
    EXPECT_EQ(copy.Bitmap(), fill.Bitmap());
    EXPECT_EQ(copy.ListBitmap().size(), QSize(3, 3));
    EXPECT_EQ(copy.Gradient().Color(), 0x00FF00);
}

TEST(KitFillObject, ANewFillObjectFillsNothing)
{
    TKitFillObject fill;
    EXPECT_EQ(fill.Style(), TKitFillStyle::sfNone);
    EXPECT_EQ(fill.Options(), foFillInner | foGrUseBitmap);
    EXPECT_EQ(fill.Alignment(), TKitAlignment::agTopLeft);
    EXPECT_EQ(fill.Brush(), (TKitBrush{clWhite, TKitBrushStyle::bsSolid}));
    Paper paper(10, 10);
    // The defaults fill the inner area and let gradients use a bitmap; with sfNone, Fill returns
    // false and paints nothing.
    EXPECT_FALSE(fill.Fill(paper.canvas(), Rect(0, 0, 10, 10), clWhite));
    EXPECT_EQ(paper.inked(), 0);
}

TEST(KitFillObject, PlacementNotifiesOnlyWhileAnUntiledPictureShowsIt)
{
    TKitFillObject fill;
    fill.SetStyle(TKitFillStyle::sfBrush);
    KitHeard heard(fill);
    // While the style is sfBrush, the placement settings are stored but raise no notification.
    fill.SetAlignment(TKitAlignment::agCenter);
    fill.SetOffsetX(4);
    fill.SetOffsetY(-2);
    EXPECT_EQ(heard.count, 0);
    EXPECT_EQ(fill.Alignment(), TKitAlignment::agCenter);
    EXPECT_EQ(fill.OffsetX(), 4);
    EXPECT_EQ(fill.OffsetY(), -2);
    // Switching to sfBitmapList and to the untiled tmNone notifies twice; from then on placement
    // changes notify, and the repeated SetOffsetX(5) adds nothing, so the count goes 2, 3, 4.
    fill.SetStyle(TKitFillStyle::sfBitmapList);
    fill.SetTileMode(TKitTileMode::tmNone);
    EXPECT_EQ(heard.count, 2);
    fill.SetAlignment(TKitAlignment::agBottomRight);
    fill.SetOffsetX(5);
    fill.SetOffsetX(5);
    EXPECT_EQ(heard.count, 4);
    // Options and brush notify whatever the style.
    fill.SetOptions(foQuickDraw);
    fill.SetBrush(TKitBrush{clBlack, TKitBrushStyle::bsCross});
    EXPECT_EQ(heard.count, 6);
}

TEST(KitFillObject, BrushFills)
{
    TKitFillObject fill;
    fill.SetStyle(TKitFillStyle::sfBrush);
    fill.SetBrush(TKitBrush{0x0000FF, TKitBrushStyle::bsSolid});
    Paper solid(4, 3);
    // Rect takes right and bottom corners, so Rect(1, 1, 3, 3) covers a 2 by 2 block and the
    // paper's border stays untouched.
    EXPECT_TRUE(fill.Fill(solid.canvas(), Rect(1, 1, 3, 3), clWhite));
    EXPECT_EQ(solid.map(legend), (Rows{"....", ".rr.", ".rr."}));

    // A hatched brush has the given colour in its gaps.
    fill.SetBrush(TKitBrush{0x0000FF, TKitBrushStyle::bsVertical});
    Paper hatched(8, 1);
    // The last argument fills the hatch gaps, here in blue, so no pixel is left unpainted and only
    // one of the eight shows the red hatch line.
    EXPECT_TRUE(fill.Fill(hatched.canvas(), Rect(0, 0, 8, 1), 0xFF0000));
    const std::string row = hatched.map(legend)[0];
    EXPECT_EQ(row.find('.'), std::string::npos);
    EXPECT_EQ(std::count(row.begin(), row.end(), 'r'), 1);

    // The bitmap as the brush's pattern.
    fill.SetStyle(TKitFillStyle::sfBrushBitmap);
    QImage pattern = picture(2, 1, 0xFFFFFFFF);
    pattern.setPixel(0, 0, 0xFF000000);
    // A 2 by 1 black-and-white pattern repeats across the 4-pixel row as #w#w.
    fill.SetBitmap(pattern);
    Paper patterned(4, 1);
    EXPECT_TRUE(fill.Fill(patterned.canvas(), Rect(0, 0, 4, 1), clWhite));
    EXPECT_EQ(patterned.map(legend), (Rows{"#w#w"}));
    // Fill leaves no bitmap on the canvas brush after painting.
    EXPECT_TRUE(patterned.canvas().BrushBitmap.isNull());
}

TEST(KitFillObject, PictureStylesWithoutAPicture)
{
    for (const TKitFillStyle style : {TKitFillStyle::sfBitmap, TKitFillStyle::sfBitmapList}) {
        TKitFillObject fill;
        fill.SetStyle(style);
        Paper inner(3, 3);
        // Without a picture, Fill reports false but, with foFillInner among the default options,
        // still paints the rectangle in the given colour, red here.
        EXPECT_FALSE(fill.Fill(inner.canvas(), Rect(0, 0, 2, 2), 0x0000FF));
        EXPECT_EQ(inner.map(legend), (Rows{"rr.", "rr.", "..."}));
        // With foFillInner dropped, the same call paints nothing at all.
        fill.SetOptions(foGrUseBitmap);
        Paper none(3, 3);
        EXPECT_FALSE(fill.Fill(none.canvas(), Rect(0, 0, 2, 2), 0x0000FF));
        EXPECT_EQ(none.inked(), 0);
    }
}

TEST(KitFillObject, PicturePlacementsStayInsideTheRectangle)
{
    using enum TKitTileMode;
    using enum TKitAlignment;
    // A 2 by 2 blue picture against a red inner fill shows where each mode puts it inside Rect(1,
    // 1, 5, 5).
    const QImage blue = picture(2, 2, 0xFF0000FF);
    const struct {
        TKitTileMode mode;
        TKitAlignment alignment;
        int offsetX;
        Rows pixels;
    } cases[] = {
        {tmNone, agBottomRight, 0, {"......", ".rrrr.", ".rrrr.", ".rrbb.", ".rrbb.", "......"}},
        {tmNone, agTopLeft, -1, {"......", ".brrr.", ".brrr.", ".rrrr.", ".rrrr.", "......"}},
        {tmCenter, agTopLeft, 0, {"......", ".rrrr.", ".rbbr.", ".rbbr.", ".rrrr.", "......"}},
        {tmStretch, agTopLeft, 0, {"......", ".bbbb.", ".bbbb.", ".bbbb.", ".bbbb.", "......"}},
        {tmTile, agTopLeft, 0, {"......", ".bbbb.", ".bbbb.", ".bbbb.", ".bbbb.", "......"}},
    };
    for (const auto& c : cases) {
        TKitFillObject fill;
        fill.SetStyle(TKitFillStyle::sfBitmap);
        fill.SetBitmap(blue);
        fill.SetTileMode(c.mode);
        fill.SetAlignment(c.alignment);
        // tmNone places the picture by alignment; an offset of -1 shifts it left, so only its
        // right column remains, clipped at the rectangle's left edge.
        fill.SetOffsetX(c.offsetX);
        Paper paper(6, 6);
        EXPECT_TRUE(fill.Fill(paper.canvas(), Rect(1, 1, 5, 5), 0x0000FF));
        EXPECT_EQ(paper.map(legend), c.pixels) << int(c.mode);
    }
    // A list picture for sfBitmapList, tiles clipped to the rectangle.
    TKitFillObject fill;
    fill.SetStyle(TKitFillStyle::sfBitmapList);
    fill.SetListBitmap(picture(3, 3, 0xFF000000));
    Paper paper(6, 6);
    // A 3 by 3 black list picture tiled over a 4 by 4 rectangle must leave ink only inside it, so
    // the ink bounds equal the rectangle.
    EXPECT_TRUE(fill.Fill(paper.canvas(), Rect(0, 0, 4, 4), clWhite));
    QRect ink;
    paper.inked(Background, &ink);
    EXPECT_EQ(ink, QRect(0, 0, 4, 4));
}

TEST(KitFillObject, GradientFill)
{
    TKitFillObject fill;
    fill.SetStyle(TKitFillStyle::sfGradient);
    fill.Gradient().SetStyle(TKitGradientStyle::gstHorizontal);
    fill.Gradient().SetColorCount(2);
    fill.Gradient().SetColor(0x0000FF);
    fill.Gradient().SetEndColor(0xFF0000);
    // Two colours from red to blue split the 4-pixel run into halves, with the same result with
    // and without foGrUseBitmap.
    for (const TKitFillOptions options : {TKitFillOptions(foGrUseBitmap), TKitFillOptions(0)}) {
        fill.SetOptions(options);
        Paper paper(6, 1);
        EXPECT_TRUE(fill.Fill(paper.canvas(), Rect(1, 0, 5, 1), clWhite));
        EXPECT_EQ(paper.map(legend), (Rows{".rrbb."}));
    }
}

TEST(KitFillObject, AssignCopiesEverythingAndNotifiesOnce)
{
    TKitFillObject source;
    source.SetStyle(TKitFillStyle::sfBitmap);
    source.SetTileMode(TKitTileMode::tmNone);
    source.SetAlignment(TKitAlignment::agCenter);
    source.SetOffsetX(3);
    source.SetOffsetY(4);
    source.SetOptions(foQuickDraw);
    source.SetBrush(TKitBrush{0x123456, TKitBrushStyle::bsCross});
    source.SetBitmap(picture(2, 2, 0xFFFF0000));
    source.SetListBitmap(picture(1, 1, 0xFFFF0000));
    source.Gradient().SetColorCount(5);
    TKitFillObject target;
    KitHeard heard(target);
    // Every setting, both bitmaps and the gradient arrive with one notification.
    target.Assign(source);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(target.Style(), TKitFillStyle::sfBitmap);
    EXPECT_EQ(target.TileMode(), TKitTileMode::tmNone);
    EXPECT_EQ(target.Alignment(), TKitAlignment::agCenter);
    EXPECT_EQ(target.OffsetX(), 3);
    EXPECT_EQ(target.OffsetY(), 4);
    EXPECT_EQ(target.Options(), foQuickDraw);
    EXPECT_EQ(target.Brush(), source.Brush());
    EXPECT_EQ(target.Bitmap(), source.Bitmap());
    EXPECT_EQ(target.ListBitmap(), source.ListBitmap());
    EXPECT_EQ(target.Gradient().ColorCount(), 5);

    // From a plain shape fill: only its part.
    TKitShapeFill shape;
    shape.SetStyle(TKitFillStyle::sfGradient);
    // Assigning a plain TKitShapeFill changes style and bitmap, while alignment keeps agCenter.
    target.Assign(shape);
    EXPECT_EQ(heard.count, 2);
    EXPECT_EQ(target.Style(), TKitFillStyle::sfGradient);
    EXPECT_EQ(target.Alignment(), TKitAlignment::agCenter);
    EXPECT_TRUE(target.Bitmap().isNull());

    TKitBevel bevel;
    // As for TKitGradient, assigning a TKitBevel throws KitError.
    EXPECT_THROW(target.Assign(bevel), KitError);
}
