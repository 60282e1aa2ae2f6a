/*
 * Tests TKitBevel, a border description with four kinds: custom rings, a standard style, an edge,
 * and the windows client edge. The tests exercise its setters, the room it takes (Extent,
 * ClientExtent, ClientRect) and what Draw paints on a Paper. KitHeard's count and last check that
 * each setter notifies once, and only on a real change. Paper's map turns pixels into letters, so
 * a drawn border can be compared row by row. Shadow rings tie the inner and outer styles together,
 * and Assign copies every property with a single notification.
 */
#include "KitHeard.h"
#include "KitPaper.h"

#include "groupbox/KitError.h"
#include "groupbox/TKitBevel.h"
#include "groupbox/TKitGradient.h"

#include <gtest/gtest.h>

#include <functional>

using Rows = std::vector<std::string>;

TEST(KitBevel, Defaults)
{
    TKitBevel bevel;
    EXPECT_EQ(bevel.StyleInner(), TKitBevelStyle::bvNone);
    EXPECT_EQ(bevel.StyleOuter(), TKitBevelStyle::bvNone);
    EXPECT_EQ(bevel.WidthInner(), 1);
    EXPECT_EQ(bevel.WidthOuter(), 1);
    EXPECT_EQ(bevel.BorderColor(), -16777201);
    EXPECT_EQ(bevel.BorderInnerWidth(), 0);
    EXPECT_EQ(bevel.BorderWidth(), 0);
    EXPECT_EQ(bevel.BorderSides(), fsAllSides);
    EXPECT_EQ(bevel.EdgeStyle(), TKitEdgeStyle::etEtched);
    EXPECT_EQ(bevel.LightColor(), -16777196);
    EXPECT_EQ(bevel.Mode(), TKitBevelMode::bmCustom);
    EXPECT_EQ(bevel.ShadowColor(), -16777200);
    EXPECT_EQ(bevel.StandardStyle(), TKitBorderStyle::lsSingleLowered);
    EXPECT_FALSE(bevel.WindowBorder);
    EXPECT_EQ(bevel.GetDescription(), QStringLiteral("{Custom style}"));
}

// With no rings and no lines, both ClientRect and Draw return the rectangle unchanged and no pixel
// is inked.
TEST(KitBevel, ANewBevelTakesNoRoomAndDrawsNothing)
{
    TKitBevel bevel;
    EXPECT_EQ(bevel.Extent(), 0);
    EXPECT_EQ(bevel.ClientRect(Rect(0, 0, 50, 30)), Rect(0, 0, 50, 30));
    Paper paper(50, 30);
    EXPECT_EQ(bevel.Draw(paper.canvas(), Rect(0, 0, 50, 30), false), Rect(0, 0, 50, 30));
    EXPECT_EQ(paper.inked(), 0);
}

// Each setter runs twice on a fresh bevel. The second call sets the same value again and must not
// notify, and the notification names the bevel itself.
TEST(KitBevel, EachSetterNotifiesOnceAndOnlyOnAChange)
{
    const std::function<void(TKitBevel&)> setters[] = {
        [](TKitBevel& b) { b.SetStyleInner(TKitBevelStyle::bvRaised); },
        [](TKitBevel& b) { b.SetStyleOuter(TKitBevelStyle::bvFrameLowered); },
        [](TKitBevel& b) { b.SetWidthInner(4); },
        [](TKitBevel& b) { b.SetWidthOuter(5); },
        [](TKitBevel& b) { b.SetBorderColor(0x123456); },
        [](TKitBevel& b) { b.SetBorderInnerWidth(2); },
        [](TKitBevel& b) { b.SetBorderWidth(3); },
        [](TKitBevel& b) { b.SetBorderSides(fsTop | fsLeft); },
        [](TKitBevel& b) { b.SetEdgeStyle(TKitEdgeStyle::etBump); },
        [](TKitBevel& b) { b.SetLightColor(0xFFFFFF); },
        [](TKitBevel& b) { b.SetMode(TKitBevelMode::bmWindows); },
        [](TKitBevel& b) { b.SetShadowColor(0x000000); },
    };
    for (const auto& set : setters) {
        TKitBevel bevel;
        KitHeard heard(bevel);
        set(bevel);
        EXPECT_EQ(heard.count, 1);
        EXPECT_EQ(heard.last, &bevel);
        set(bevel);
        EXPECT_EQ(heard.count, 1);
    }
}

// A standard style set outside standard mode is stored without notifying. In standard mode it
// notifies, and lsSingle takes 1 pixel.
TEST(KitBevel, StandardStyleNotifiesOnlyInStandardMode)
{
    TKitBevel bevel;
    KitHeard heard(bevel);
    bevel.SetStandardStyle(TKitBorderStyle::lsRaised);
    EXPECT_EQ(bevel.StandardStyle(), TKitBorderStyle::lsRaised);
    EXPECT_EQ(heard.count, 0);
    bevel.SetMode(TKitBevelMode::bmStandard);
    EXPECT_EQ(heard.count, 1);
    bevel.SetStandardStyle(TKitBorderStyle::lsSingle);
    EXPECT_EQ(heard.count, 2);
    EXPECT_EQ(bevel.Extent(), 1);
}

// Setting either ring to shadow makes the other a shadow too, and leaving shadow on one sets the
// other to none. That is one notification per call, four in all, though each call changes two
// styles.
TEST(KitBevel, AShadowRingIsBothRingsOrNeither)
{
    TKitBevel bevel;
    KitHeard heard(bevel);
    bevel.SetStyleOuter(TKitBevelStyle::bvShadow);
    EXPECT_EQ(bevel.StyleInner(), TKitBevelStyle::bvShadow);
    bevel.SetStyleInner(TKitBevelStyle::bvRaised);
    EXPECT_EQ(bevel.StyleOuter(), TKitBevelStyle::bvNone);
    bevel.SetStyleInner(TKitBevelStyle::bvShadow);
    EXPECT_EQ(bevel.StyleOuter(), TKitBevelStyle::bvShadow);
    bevel.SetStyleOuter(TKitBevelStyle::bvLowered);
    EXPECT_EQ(bevel.StyleInner(), TKitBevelStyle::bvNone);
    EXPECT_EQ(heard.count, 4);
}

TEST(KitBevel, ExtentAndClientRectOfEachKind)
{
    using enum TKitBevelStyle;
    const struct {
        const char* name;
        std::function<void(TKitBevel&)> setUp;
        int extent;
        int clientExtent;
        TRect client;
    } cases[] = {
        {"windows", [](TKitBevel& b) { b.SetMode(TKitBevelMode::bmWindows); }, 2, 2, Rect(2, 2, 98, 48)},
        {"windows, inner lines",
         [](TKitBevel& b) {
             b.SetMode(TKitBevelMode::bmWindows);
             b.SetBorderInnerWidth(3);
         },
         5, 5, Rect(5, 5, 95, 45)},
        {"windows border",
         [](TKitBevel& b) {
             b.SetMode(TKitBevelMode::bmWindows);
             b.SetBorderInnerWidth(3);
             b.WindowBorder = true;
         },
         0, 0, Rect(0, 0, 100, 50)},
        {"frame raised outer",
         [](TKitBevel& b) {
             b.SetStyleOuter(bvFrameRaised);
             b.SetWidthOuter(2);
         },
         3, 3, Rect(3, 3, 97, 47)},
        {"two rings and lines",
         [](TKitBevel& b) {
             b.SetStyleOuter(bvRaised);
             b.SetWidthOuter(2);
             b.SetStyleInner(bvFrameLowered);
             b.SetBorderWidth(1);
             b.SetBorderInnerWidth(1);
         },
         6, 6, Rect(6, 6, 94, 44)},
        {"lines without rings", [](TKitBevel& b) { b.SetBorderWidth(4); }, 4, 4, Rect(4, 4, 96, 46)},
        {"shadow",
         [](TKitBevel& b) {
             // A shadow insets the top-left by the inner width plus the inner lines, 2 + 1 = 3.
             // The right and bottom also give up the outer width, 3 + 3 = 6, hence
             // Rect(3,3,94,44).
             b.SetStyleOuter(bvShadow);
             b.SetWidthInner(2);
             b.SetWidthOuter(3);
             b.SetBorderInnerWidth(1);
         },
         3, 6, Rect(3, 3, 94, 44)},
        {"standard etched",
         [](TKitBevel& b) {
             b.SetMode(TKitBevelMode::bmStandard);
             b.SetStandardStyle(TKitBorderStyle::lsEtched);
         },
         2, 2, Rect(2, 2, 98, 48)},
        {"edge on no side",
         [](TKitBevel& b) {
             b.SetMode(TKitBevelMode::bmEdge);
             b.SetBorderSides(0);
         },
         0, 0, Rect(0, 0, 100, 50)},
        {"edge on the top",
         [](TKitBevel& b) {
             // Only the top edge is drawn, yet ClientRect still insets every side by 2.
             b.SetMode(TKitBevelMode::bmEdge);
             b.SetBorderSides(fsTop);
         },
         2, 2, Rect(2, 2, 98, 48)},
    };
    for (const auto& c : cases) {
        TKitBevel bevel;
        c.setUp(bevel);
        EXPECT_EQ(bevel.Extent(), c.extent) << c.name;
        EXPECT_EQ(bevel.ClientExtent(), c.clientExtent) << c.name;
        EXPECT_EQ(bevel.ClientRect(Rect(0, 0, 100, 50)), c.client) << c.name;
    }
}

TEST(KitBevel, WindowsKindDrawsTheSunkenClientEdgeAndInnerLines)
{
    const ClassicColors colors;
    TKitBevel bevel;
    bevel.SetMode(TKitBevelMode::bmWindows);
    bevel.SetBorderInnerWidth(2);
    bevel.SetBorderColor(0x0000FF);
    Paper paper(8, 8);
    // A client edge of 2 plus inner lines of 2 on an 8x8 area leaves the empty Rect(4,4,4,4).
    EXPECT_EQ(bevel.Draw(paper.canvas(), Rect(0, 0, 8, 8), false), Rect(4, 4, 4, 4));
    auto legend = EdgeLegend;
    // The kit colour 0x0000FF is read back as QRgb 0xFFFF0000.
    legend[0xFFFF0000] = 'b';
    // Shadow and highlight outside, the dark shadow inside on the top and
    // left only; the client edge then gives up its last column and row.
    EXPECT_EQ(paper.map(legend), (Rows{
                                     "SSSSSSSH",
                                     "SDDDDDDH",
                                     "SDbbbb.H",
                                     "SDbbbb.H",
                                     "SDbbbb.H",
                                     "SDbbbb.H",
                                     "SD.....H",
                                     "HHHHHHHH",
                                 }));
    // Transparent: the lines' room is taken, nothing painted there.
    Paper clear(8, 8);
    // The returned rectangle is the same, but row 2 now has no line pixels.
    EXPECT_EQ(bevel.Draw(clear.canvas(), Rect(0, 0, 8, 8), true), Rect(4, 4, 4, 4));
    EXPECT_EQ(clear.map(legend)[2], "SD.....H");
}

TEST(KitBevel, EdgeKindDrawsOnlyTheChosenSides)
{
    const ClassicColors colors;
    TKitBevel bevel;
    bevel.SetMode(TKitBevelMode::bmEdge);
    bevel.SetBorderSides(fsTop);
    Paper paper(6, 6);
    paper.canvas().Brush = TKitBrush{clBlack, TKitBrushStyle::bsSolid};
    // Only the top is inset here, unlike ClientRect.
    EXPECT_EQ(bevel.Draw(paper.canvas(), Rect(0, 0, 6, 6), false), Rect(0, 2, 6, 6));
    auto legend = EdgeLegend;
    legend[0xFF000000] = '#';
    // The etched top edge, then a band of the canvas brush along the other
    // sides, over the ends of the edge.
    EXPECT_EQ(paper.map(legend), (Rows{"##SS##", "##HH##", "##..##", "##..##", "######", "######"}));

    Paper clear(6, 6);
    // Transparent drawing leaves out the brush band and paints only the edge.
    bevel.Draw(clear.canvas(), Rect(0, 0, 6, 6), true);
    EXPECT_EQ(clear.map(legend), (Rows{"SSSSSS", "HHHHHH", "......", "......", "......", "......"}));
}

TEST(KitBevel, CustomKindDrawsItsRingsAndShadow)
{
    TKitBevel bevel;
    bevel.SetStyleOuter(TKitBevelStyle::bvRaised);
    bevel.SetStyleInner(TKitBevelStyle::bvLowered);
    bevel.SetBorderWidth(1);
    bevel.SetLightColor(0xFFFFFF);
    bevel.SetShadowColor(0x000000);
    bevel.SetBorderColor(0x0000FF);
    Paper paper(8, 8);
    EXPECT_EQ(bevel.Draw(paper.canvas(), Rect(0, 0, 8, 8), false), Rect(3, 3, 5, 5));
    EXPECT_EQ(paper.map({{0xFFFFFFFF, 'L'}, {0xFF000000, 'D'}, {0xFFFF0000, 'b'}}), (Rows{
                                                                                      "LLLLLLLD",
                                                                                      "LbbbbbbD",
                                                                                      "LbDDDLbD",
                                                                                      "LbD..LbD",
                                                                                      "LbD..LbD",
                                                                                      "LbDLLLbD",
                                                                                      "LbbbbbbD",
                                                                                      "LDDDDDDD",
                                                                                  }));

    TKitBevel shadow;
    shadow.SetStyleOuter(TKitBevelStyle::bvShadow);
    shadow.SetWidthInner(1);
    shadow.SetWidthOuter(1);
    shadow.SetLightColor(0xFFFFFF);
    shadow.SetShadowColor(0x000000);
    Paper shaded(5, 5);
    EXPECT_EQ(shadow.Draw(shaded.canvas(), Rect(0, 0, 5, 5), true), Rect(1, 1, 3, 3));
    // The shadow lies one pixel to the bottom-right, and the top-right and bottom-left corners
    // stay untouched.
    EXPECT_EQ(shaded.map({{0xFFFFFFFF, 'L'}, {0xFF000000, 'D'}}), (Rows{"LLLL.", "L..LD", "L..LD", "LLLLD", ".DDDD"}));
}

TEST(KitBevel, ValuesOutsideTheirRangeAreNotTaken)
{
    TKitBevel bevel;
    KitHeard heard(bevel);
    // Out-of-range enum values are ignored without notifying.
    bevel.SetMode(TKitBevelMode(9));
    bevel.SetEdgeStyle(TKitEdgeStyle(20));
    bevel.SetStyleInner(TKitBevelStyle(30));
    bevel.SetStyleOuter(TKitBevelStyle(7));
    bevel.SetStandardStyle(TKitBorderStyle(40));
    EXPECT_EQ(heard.count, 0);
    EXPECT_EQ(bevel.GetDescription(), QStringLiteral("{Custom style}"));
    // Widths are clamped to 0..50 rather than refused. An out-of-range side mask leaves
    // BorderSides at fsAllSides.
    bevel.SetWidthInner(51);
    bevel.SetWidthOuter(-3);
    bevel.SetBorderSides(0xFF);
    EXPECT_EQ(bevel.WidthInner(), 50);
    EXPECT_EQ(bevel.WidthOuter(), 0);
    EXPECT_EQ(bevel.BorderSides(), fsAllSides);
}

TEST(KitBevel, DescriptionNamesTheKind)
{
    const struct {
        TKitBevelMode mode;
        const char* text;
    } cases[] = {{TKitBevelMode::bmCustom, "{Custom style}"},
                 {TKitBevelMode::bmStandard, "{Standard style}"},
                 {TKitBevelMode::bmEdge, "{Edged style}"},
                 {TKitBevelMode::bmWindows, "{Windows style}"}};
    for (const auto& c : cases) {
        TKitBevel bevel;
        bevel.SetMode(c.mode);
        EXPECT_EQ(bevel.GetDescription().toStdString(), c.text);
    }
}

TEST(KitBevel, AssignCopiesEverythingAndNotifiesOnce)
{
    TKitBevel source;
    source.SetStyleInner(TKitBevelStyle::bvFrameRaised);
    source.SetStyleOuter(TKitBevelStyle::bvNormal);
    source.SetWidthInner(7);
    source.SetWidthOuter(8);
    source.SetBorderColor(1);
    source.SetBorderInnerWidth(2);
    source.SetBorderWidth(3);
    source.SetBorderSides(fsBottom);
    source.SetEdgeStyle(TKitEdgeStyle::etSunkenInner);
    source.SetLightColor(4);
    source.SetMode(TKitBevelMode::bmEdge);
    source.SetShadowColor(5);
    source.SetStandardStyle(TKitBorderStyle::lsDoubleRaised);
    source.WindowBorder = true;
    TKitBevel target;
    KitHeard heard(target);
    // Assign copies every property, WindowBorder included, with one notification. Assigning from
    // another type throws KitError.
    target.Assign(source);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(target.StyleInner(), source.StyleInner());
    EXPECT_EQ(target.StyleOuter(), source.StyleOuter());
    EXPECT_EQ(target.WidthInner(), 7);
    EXPECT_EQ(target.WidthOuter(), 8);
    EXPECT_EQ(target.BorderColor(), 1);
    EXPECT_EQ(target.BorderInnerWidth(), 2);
    EXPECT_EQ(target.BorderWidth(), 3);
    EXPECT_EQ(target.BorderSides(), fsBottom);
    EXPECT_EQ(target.EdgeStyle(), TKitEdgeStyle::etSunkenInner);
    EXPECT_EQ(target.LightColor(), 4);
    EXPECT_EQ(target.Mode(), TKitBevelMode::bmEdge);
    EXPECT_EQ(target.ShadowColor(), 5);
    EXPECT_EQ(target.StandardStyle(), TKitBorderStyle::lsDoubleRaised);
    EXPECT_TRUE(target.WindowBorder);

    TKitGradient other;
    EXPECT_THROW(target.Assign(other), KitError);
}
