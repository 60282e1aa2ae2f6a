/*
 * Tests the caption text layer: AlignRectIn placement, the sizes CaptionTextHeight and
 * Measure3DText give for each 3D style, PlaceTurnedText for turned captions, and what Draw3DText
 * paints. The drawing tests paint on a Paper and compare its image with a reference built by
 * plain, which draws each expected pass through DrawTextEx at its offset and colour; a 3D style is
 * therefore checked as an ordered stack of plain text passes. Expected sizes come from
 * QFontMetrics of the same font, so the measuring tests do not rest on the exact glyph shapes.
 */
#include "KitPaper.h"

#include "groupbox/Kit3DText.h"
#include "groupbox/KitDrawText.h"
#include "groupbox/KitRectSteps.h"
#include "groupbox/TKitFxCaption.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The colour of pixels nothing has drawn on; the outline test expects every pixel other than the
// stroke to equal it, and inked counts against it.
constexpr QRgb Background = 0xFF00FF00;

QFont captionFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A fixed pixel size and no antialiasing keep glyph pixels in the font colour alone, so the
    // drawn and reference images can be compared pixel for pixel.
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A plain text drawn straight through the text layer, for comparison.
void plain(Paper& paper, const QString& text, const TRect& rect, TColor color, std::uint32_t flags = DT_SINGLELINE)
{
    paper.canvas().Font = captionFont();
    paper.canvas().FontColor = color;
    // DrawTextEx takes the rectangle by reference, so it works on a copy.
    TRect r = rect;
    DrawTextEx(paper.canvas(), text, r, flags);
}

} // namespace

TEST(KitAlignRectIn, NinePlacements)
{
    using enum TKitAlignment;
    // Inner is 30 × 10 and outer 100 × 20 at (5, 5), leaving 70 pixels across and 10 down:
    // centring puts the left edge at 5 + 35 = 40 and the top at 5 + 5 = 10.
    const TRect inner = Rect(0, 0, 30, 10);
    const TRect outer = Rect(5, 5, 105, 25);
    const struct {
        TKitAlignment alignment;
        TRect placed;
    } cases[] = {
        {agTopLeft, Rect(5, 5, 35, 15)},       {agTopCenter, Rect(40, 5, 70, 15)},
        {agTopRight, Rect(75, 5, 105, 15)},    {agCenterLeft, Rect(5, 10, 35, 20)},
        {agCenter, Rect(40, 10, 70, 20)},      {agCenterRight, Rect(75, 10, 105, 20)},
        {agBottomLeft, Rect(5, 15, 35, 25)},   {agBottomCenter, Rect(40, 15, 70, 25)},
        {agBottomRight, Rect(75, 15, 105, 25)}, {TKitAlignment(42), Rect(5, 5, 35, 15)},
    };
    // The last case, an alignment value outside the enumeration, falls back to the top-left
    // placement.
    for (const auto& c : cases)
        EXPECT_EQ(AlignRectIn(c.alignment, inner, outer), c.placed) << int(c.alignment);
}

TEST(KitAlignRectIn, TheOddPixelGoesRightAndDown)
{
    // Here the slack is 1: the inner rectangle stays at 0, and the spare pixel lands on its right
    // and bottom.
    EXPECT_EQ(AlignRectIn(TKitAlignment::agCenter, Rect(0, 0, 3, 3), Rect(0, 0, 4, 4)), Rect(0, 0, 3, 3));
    // A larger inner rectangle sticks out on both sides, the odd pixel likewise.
    EXPECT_EQ(AlignRectIn(TKitAlignment::agCenter, Rect(0, 0, 7, 7), Rect(0, 0, 4, 4)), Rect(-1, -1, 6, 6));
}

TEST(Kit3DText, CaptionHeightAddsTheBandDepthOfEachStyle)
{
    using enum TKitThreeDStyle;
    const QFont font = captionFont();
    // Despite its name, w holds the font's line height.
    const int w = QFontMetrics(font).height();
    // Light depth 2, shadow depth 3.
    const struct {
        TKitThreeDStyle style;
        int extra;
    } cases[] = {
        {tdNone, 0},         {tdSunken, 2},       {tdRaised, 2},       {tdSunkenShadow, 5},
        {tdRaisedShadow, 5}, {tdPColorSunken, 5}, {tdPColorRaised, 5}, {tdShadow, 3},
        {tdOutline, 0},      {tdExtrude, 0},      {tdExtrudeEnh, 0},
    };
    // With light depth 2 and shadow depth 3, styles using light only add 2, those with both add 5,
    // shadow only adds 3, and the outline and extrude styles add nothing to the caption height.
    for (const auto& c : cases) {
        TKitFxCaption caption;
        caption.SetLightDepth(2);
        caption.SetShadowDepth(3);
        caption.SetStyle(c.style);
        EXPECT_EQ(CaptionTextHeight(&caption, font), w + c.extra) << int(c.style);
    }
    // Without a caption the height is the plain line height.
    EXPECT_EQ(CaptionTextHeight(nullptr, font), w);
    TKit3DCaption raisedShadow;
    raisedShadow.SetStyle(tdRaisedShadow);
    // With the depths a TKit3DCaption starts with, its raised-shadow style adds 2.
    EXPECT_EQ(CaptionTextHeight(&raisedShadow, font), w + 2);
}

TEST(Kit3DText, MeasuredRectangleAddsTheTextDepthOfEachStyle)
{
    using enum TKitThreeDStyle;
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(QStringLiteral("Spínač 1"));
    const int h = metrics.height();
    const struct {
        TKitThreeDStyle style;
        int extra;
    } cases[] = {
        {tdNone, 0},         {tdSunken, 2},       {tdRaised, 2},       {tdSunkenShadow, 5},
        {tdRaisedShadow, 5}, {tdPColorSunken, 5}, {tdPColorRaised, 5}, {tdShadow, 3},
        {tdOutline, 3},      {tdExtrude, 3},      {tdExtrudeEnh, 3},
    };
    // Unlike the caption height, the outline and extrude styles grow the measured text by the
    // shadow depth here.
    for (const auto& c : cases) {
        TKitFxCaption caption;
        caption.SetLightDepth(2);
        caption.SetShadowDepth(3);
        caption.SetStyle(c.style);
        // Setting a position first shows that measuring unturned text resets the caption's offsets
        // to 0.
        caption.SetPos(5, 5);
        TRect r = Rect(10, 20, 10, 20);
        Measure3DText(QStringLiteral("Spínač 1"), &caption, r, DT_SINGLELINE, 0, true, false, font);
        // Growth 0 adds two pixels more.
        EXPECT_EQ(r, Rect(10, 20, 10 + w + c.extra + 2, 20 + h + c.extra + 2)) << int(c.style);
        EXPECT_EQ(caption.PosX(), 0);
        EXPECT_EQ(caption.PosY(), 0);
    }
    TRect r = Rect(0, 0, 0, 0);
    // The box grows from its top-left corner by 2 + 2 × growth: with growth 3 that is w + 8 by h +
    // 8.
    Measure3DText(QStringLiteral("Spínač 1"), nullptr, r, DT_SINGLELINE, 3, true, false, font);
    EXPECT_EQ(r, Rect(0, 0, w + 8, h + 8));
}

TEST(Kit3DText, AnAmpersandAloneIsMeasuredAsABlankWhenItMarksAnAccelerator)
{
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    // An ampersand marks an accelerator only when showAccel is set: alone it is measured as a
    // blank, before a letter it is dropped, and a doubled one counts as a single ampersand. Empty
    // text is measured as a blank as well.
    const struct {
        QString text;
        bool showAccel;
        int width;
    } cases[] = {
        {QStringLiteral("&"), true, metrics.horizontalAdvance(u' ')},
        {QStringLiteral("&"), false, metrics.horizontalAdvance(u'&')},
        {QString(), true, metrics.horizontalAdvance(u' ')},
        {QStringLiteral("&Dveře"), true, metrics.horizontalAdvance(QStringLiteral("Dveře"))},
        {QStringLiteral("&Dveře"), false, metrics.horizontalAdvance(QStringLiteral("&Dveře"))},
        {QStringLiteral("A&&B"), true, metrics.horizontalAdvance(QStringLiteral("A&B"))},
    };
    for (const auto& c : cases) {
        TRect r = Rect(0, 0, 0, 0);
        Measure3DText(c.text, nullptr, r, DT_SINGLELINE, 0, c.showAccel, false, font);
        // The 2 is the extra that growth 0 adds.
        EXPECT_EQ(RectWidth(r), c.width + 2) << c.text.toStdString() << " " << c.showAccel;
    }
}

TEST(Kit3DText, WordBreakWrapsAtTheAreaWidth)
{
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("jedna dva tri");
    // One pixel wider than "jedna dva", so with word break the last word goes to a second line.
    const int narrow = metrics.horizontalAdvance(QStringLiteral("jedna dva")) + 1;
    TRect r = Rect(0, 0, narrow, 0);
    Measure3DText(text, nullptr, r, 0, 0, true, true, font);
    EXPECT_EQ(RectHeight(r), 2 * metrics.height() + 2);
    TRect oneLine = Rect(0, 0, narrow, 0);
    // The same narrow width without word break keeps the text on one line.
    Measure3DText(text, nullptr, oneLine, 0, 0, true, false, font);
    EXPECT_EQ(RectHeight(oneLine), metrics.height() + 2);
}

TEST(Kit3DText, PlaceCaptionRectPutsTheMeasuredBoxAtThePlacement)
{
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    // w and h already include the 2 pixels that measuring adds.
    const int w = metrics.horizontalAdvance(QStringLiteral("Skupina")) + 2;
    const int h = metrics.height() + 2;
    TKitFxCaption caption;
    const TRect area = Rect(8, 0, 177, h + 4);
    EXPECT_EQ(PlaceCaptionRect(TKitAlignment::agTopLeft, QStringLiteral("Skupina"), &caption, DT_SINGLELINE, true,
                               false, font, area),
              Rect(8, 0, 8 + w, h));
    // Bottom-right puts the box against the area's right edge and its bottom: the area is h + 4
    // high, so the top is 4.
    EXPECT_EQ(PlaceCaptionRect(TKitAlignment::agBottomRight, QStringLiteral("Skupina"), &caption, DT_SINGLELINE, true,
                               false, font, area),
              Rect(177 - w, 4, 177, h + 4));
}

TEST(Kit3DText, TurnedCaptionsAreCentredInTheirMeasuredBox)
{
    using enum TKitThreeDStyle;
    const QFont font = captionFont();
    // Quarter turns, a half turn and two other angles, each with no depth, both depths, light
    // only, shadow only and extrude.
    for (const int angle : {90, 270, 180, 45, 330}) {
        for (const TKitThreeDStyle style : {tdNone, tdSunkenShadow, tdRaised, tdShadow, tdExtrude}) {
            TKitFxCaption caption;
            caption.SetStyle(style);
            caption.SetLightDepth(2);
            caption.SetShadowDepth(2);
            caption.SetAngle(std::int16_t(angle));
            TRect measured = Rect(0, 0, 0, 0);
            Measure3DText(QStringLiteral("Spínač"), &caption, measured, DT_SINGLELINE, 0, true, false, font);
            EXPECT_EQ(measured.Left, 0);
            EXPECT_EQ(measured.Top, 0);
            // The measured text's own size gives the box and the offsets.
            const QSize extent = TextExtent(font, 0, QStringLiteral("Spínač"));
            // The expected box and offsets come from TextExtent and PlaceTurnedText, so this
            // checks that Measure3DText agrees with them.
            const TurnedTextPlace place = PlaceTurnedText(extent.width(), extent.height(), caption);
            // Growth 0 adds two pixels more.
            EXPECT_EQ(measured, Rect(0, 0, place.bounds.Right + 2, place.bounds.Bottom + 2)) << angle;
            EXPECT_EQ(caption.PosX(), place.posX) << angle << " " << int(style);
            EXPECT_EQ(caption.PosY(), place.posY) << angle << " " << int(style);

            Paper paper(160, 160);
            paper.canvas().Font = font;
            paper.canvas().FontColor = clBlack;
            // Drawing 40 pixels in from each edge leaves room for ink that strays past the box.
            const TRect at = OffsetRect(measured, 40, 40);
            Draw3DText(paper.canvas(), QStringLiteral("Spínač"), &caption, nullptr, DrawStateEnabled, DT_SINGLELINE,
                       at);
            QRect ink;
            EXPECT_GT(paper.inked(Background, &ink), 0) << angle << " " << int(style);
            // The turned letters stay inside the box, give or take the pixel
            // that rounding the turn can cost.
            EXPECT_TRUE(ToQRect(at).adjusted(-2, -2, 2, 2).contains(ink))
                << angle << " " << int(style) << " ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                << ink.height();
            // For quarter turns the ink is taller than it is wide.
            if (angle == 90 || angle == 270) {
                EXPECT_GT(ink.height(), ink.width()) << "the text runs up or down";
            }
            // The turned drawing leaves the canvas escapement back at 0.
            EXPECT_EQ(paper.canvas().FontEscapement, 0);
        }
    }
}

TEST(Kit3DText, TurnedTextPlacesWorkedOutByHand)
{
    using enum TKitThreeDStyle;
    // The text grows by the style's depth and turns about its centre; the
    // text starts at (cx - w2·cos - h2·sin, cy + w2·sin - h2·cos), rounded
    // half to even, less the style's correction. For 60 × 13 at 90°: the
    // box is 12 × 60 (cx 6, cy 30), the start (6 - 6, 30 + 30).
    const struct
    {
        // Unturned text extent, depths and angle, then the expected box and start. For 100 × 20 at
        // 10° with no depth, the box is 102 × 38 (cx 51, cy 19), and the start is 51 - 50 × 0.985
        // - 10 × 0.174 ≈ 0.02, giving 0, and 19 + 50 × 0.174 - 10 × 0.985 ≈ 17.83, giving 18.
        int width, height;
        TKitThreeDStyle style;
        int light, shadow; // depths
        int angle;
        int boxWidth, boxHeight;
        int posX, posY;
    } cases[] = {
        {60, 13, tdNone, 1, 1, 90, 12, 60, 0, 60},
        {60, 13, tdNone, 1, 1, 270, 12, 60, 12, 0},
        {60, 13, tdNone, 1, 1, 180, 60, 12, 60, 12},
        {100, 20, tdNone, 0, 0, 10, 102, 38, 0, 18},
        // Light depth: grows by 4, corrected by 4 div 2 - 1.
        {61, 14, tdRaised, 4, 2, 90, 18, 64, 1, 61},
        {60, 13, tdSunken, 6, 0, 270, 18, 66, 13, 1},
        // Light and shadow: grows by both, corrected by their sum div 2 - 1.
        {50, 12, tdSunkenShadow, 3, 4, 45, 52, 52, 2, 37},
        {61, 15, tdRaisedShadow, 2, 3, 1, 66, 22, 2, 4},
        {61, 15, tdPColorSunken, 2, 3, 359, 66, 22, 2, 2},
        {40, 10, tdPColorRaised, 6, 6, 60, 46, 56, 4, 38},
        // Shadow only: corrected by the shadow depth div 2 - 1 ...
        {80, 15, tdShadow, 1, 6, 30, 84, 60, 2, 42},
        {45, 11, tdExtrude, 1, 3, 330, 48, 36, 7, 3},
        {33, 9, tdExtrudeEnh, 1, 8, 225, 40, 40, 31, 9},
        // ... except the outline, which grows but is not corrected.
        {70, 16, tdOutline, 2, 5, 135, 66, 66, 52, 63},
    };
    for (const auto& c : cases) {
        TKitFxCaption caption;
        caption.SetStyle(c.style);
        caption.SetLightDepth(std::uint8_t(c.light));
        caption.SetShadowDepth(std::uint8_t(c.shadow));
        caption.SetAngle(std::int16_t(c.angle));
        // The placement is checked on its own, with no font or drawing.
        const TurnedTextPlace place = PlaceTurnedText(c.width, c.height, caption);
        EXPECT_EQ(place.bounds, Rect(0, 0, c.boxWidth, c.boxHeight)) << c.angle << " " << int(c.style);
        EXPECT_EQ(place.posX, c.posX) << c.angle << " " << int(c.style);
        EXPECT_EQ(place.posY, c.posY) << c.angle << " " << int(c.style);
    }
}

TEST(Kit3DText, TurnedCaptionOffsetsAreSigned)
{
    TKitFxCaption caption;
    // Negative offsets are kept as given, not clamped.
    caption.SetPos(-1, -3);
    EXPECT_EQ(caption.PosX(), -1);
    EXPECT_EQ(caption.PosY(), -3);
    // A negative offset starts the text before the rectangle.
    caption.SetStyle(TKitThreeDStyle::tdNone);
    Paper shifted(60, 20);
    shifted.canvas().Font = captionFont();
    shifted.canvas().FontColor = clBlack;
    // With offsets (-1, -3) the text drawn into (10, 10) must match plain text drawn at (9, 7).
    Draw3DText(shifted.canvas(), QStringLiteral("Hi"), &caption, nullptr, DrawStateEnabled, DT_SINGLELINE | DT_NOCLIP,
               Rect(10, 10, 60, 20));
    Paper reference(60, 20);
    plain(reference, QStringLiteral("Hi"), Rect(9, 7, 60, 20), clBlack, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_EQ(shifted.image(), reference.image());
}

TEST(Kit3DText, DisabledCaptionsFollowTheirDisabledStyle)
{
    const ClassicColors colors;
    const QString text = QStringLiteral("Spínač 2");
    const TRect rect = Rect(2, 2, 100, 20);
    const struct {
        TKitDisabledStyle disabled;
        std::uint16_t state;
        bool sunken;
    } cases[] = {
        // The group box passes 1 when it is disabled.
        {TKitDisabledStyle::dsAuto, 1, false},
        {TKitDisabledStyle::dsAuto, DrawStateSunkenDisabled, true},
        {TKitDisabledStyle::dsStandard, DrawStateSunkenDisabled, false},
        {TKitDisabledStyle::ds3d, 1, true},
    };
    for (const auto& c : cases) {
        TKitFxCaption caption;
        caption.SetDisabledStyle(c.disabled);
        Paper drawn(110, 24);
        drawn.canvas().Font = captionFont();
        drawn.canvas().FontColor = clBlack;
        Draw3DText(drawn.canvas(), text, &caption, nullptr, c.state, DT_SINGLELINE, rect);
        Paper expected(110, 24);
        if (c.sunken) {
            // The light copy one pixel right and down, then the grey face.
            plain(expected, text, Rect(3, 3, 100, 21), clBtnHighlight);
            plain(expected, text, Rect(2, 2, 99, 20), clGrayText);
        } else {
            plain(expected, text, rect, clGrayText);
        }
        EXPECT_GT(drawn.inked(), 0);
        EXPECT_EQ(drawn.image(), expected.image()) << int(c.disabled) << " " << c.state;
    }
}

TEST(Kit3DText, EnabledStylesDrawTheirPasses)
{
    using enum TKitThreeDStyle;
    using enum TKitThreeDOrientation;
    const ClassicColors colors;
    const QString text = QStringLiteral("Zámek");
    // Light depth 1, shadow depth 2; light colour yellow, shadow colour blue,
    // font black, brush red.
    const struct {
        TKitThreeDStyle style;
        TKitThreeDOrientation orientation;
        // Passes: offset from the rectangle's corner and colour.
        std::vector<std::tuple<int, int, TColor>> passes;
    } cases[] = {
        {tdNone, toTopLeft, {{0, 0, clBlack}}},
        {tdSunken, toTopLeft, {{1, 1, 0x00FFFF}, {0, 0, clBlack}}},
        {tdRaised, toTopLeft, {{0, 0, 0x00FFFF}, {1, 1, clBlack}}},
        {tdSunkenShadow, toTopLeft, {{0, 0, 0xFF0000}, {3, 3, 0x00FFFF}, {2, 2, clBlack}}},
        {tdPColorSunken, toTopLeft, {{0, 0, 0xFF0000}, {3, 3, 0x00FFFF}, {2, 2, 0x0000FF}}},
        {tdRaisedShadow, toTopLeft, {{3, 3, 0xFF0000}, {0, 0, 0x00FFFF}, {1, 1, clBlack}}},
        {tdPColorRaised, toTopLeft, {{3, 3, 0xFF0000}, {0, 0, 0x00FFFF}, {1, 1, 0x0000FF}}},
        {tdShadow, toTopLeft, {{2, 2, 0xFF0000}, {0, 0, clBlack}}},
        // The trail steps towards the face, which takes the last place.
        {tdExtrude, toTopLeft, {{1, 1, 0xFF0000}, {2, 2, 0xFF0000}, {2, 2, clBlack}}},
        {tdExtrude, toBottomLeft, {{1, 2, 0xFF0000}, {2, 1, 0xFF0000}, {2, 1, clBlack}}},
        {tdExtrude, toBottomRight, {{2, 2, 0xFF0000}, {1, 1, 0xFF0000}, {1, 1, clBlack}}},
        {tdExtrude, toTopRight, {{2, 1, 0xFF0000}, {1, 2, 0xFF0000}, {1, 2, clBlack}}},
        // From the middle of light and shadow to the shadow next to the face.
        {tdExtrudeEnh, toTopLeft, {{1, 1, 0x7F7F7F}, {2, 2, 0xFF0000}, {2, 2, clBlack}}},
    };
    for (const auto& c : cases) {
        TKit3DCaption caption;
        caption.SetStyle(c.style);
        caption.SetOrientation(c.orientation);
        // Only the shadow depth is set; the light depth of 1 is the caption's own starting value.
        caption.SetShadowDepth(2);
        caption.SetLightColor(0x00FFFF);
        caption.SetShadowColor(0xFF0000);
        Paper drawn(80, 24);
        drawn.canvas().Font = captionFont();
        drawn.canvas().FontColor = clBlack;
        drawn.canvas().Brush.Color = 0x0000FF;
        Draw3DText(drawn.canvas(), text, &caption, nullptr, DrawStateEnabled, DT_SINGLELINE | DT_NOCLIP,
                   Rect(4, 4, 70, 20));
        Paper expected(80, 24);
        // Painting the passes in listed order lets overlapping pixels settle as they do in
        // Draw3DText.
        for (const auto& [dx, dy, color] : c.passes)
            plain(expected, text, Rect(4 + dx, 4 + dy, 70, 20), color, DT_SINGLELINE | DT_NOCLIP);
        EXPECT_GT(drawn.inked(), 0);
        EXPECT_EQ(drawn.image(), expected.image()) << int(c.style) << " " << int(c.orientation);
    }
}

TEST(Kit3DText, OutlinedTextIsStrokedInTheFaceColour)
{
    TKit3DCaption caption;
    caption.SetStyle(TKitThreeDStyle::tdOutline);
    caption.SetShadowDepth(1);
    QFont big = captionFont();
    big.setPixelSize(30);
    Paper paper(80, 40);
    paper.canvas().Font = big;
    // 0x0000FF is the red of the earlier test's brush; in the image it reads as opaque red,
    // 0xFFFF0000.
    paper.canvas().FontColor = 0x0000FF;
    Draw3DText(paper.canvas(), QStringLiteral("O"), &caption, nullptr, DrawStateEnabled, DT_SINGLELINE,
               Rect(0, 0, 80, 40));
    const QImage& image = paper.image();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Every pixel is either stroke red or background: no other colour is drawn.
            if (image.pixel(x, y) == 0xFFFF0000)
                ++red;
            else
                EXPECT_EQ(image.pixel(x, y), Background) << x << "," << y;
        }
    EXPECT_GT(red, 20);
    // Only the outline: the middle of the letter keeps the background.
    QRect ink;
    paper.inked(Background, &ink);
    // The centre of the ink box of "O" falls in the letter's hole, which the outline leaves
    // untouched.
    EXPECT_EQ(image.pixel(ink.center()), Background);
}

TEST(Kit3DText, ClipStateKeepsTheTextInsideTheClipRectangle)
{
    TKit3DCaption caption;
    Paper paper(80, 24);
    paper.canvas().Font = captionFont();
    paper.canvas().FontColor = clBlack;
    // The clip is 12 pixels wide, so most of the wide text must be cut off at x 11.
    const TRect clip = Rect(0, 0, 12, 24);
    Draw3DText(paper.canvas(), QStringLiteral("WWWWWW"), &caption, &clip, DrawStateEnabled | DrawStateClip,
               DT_SINGLELINE, Rect(0, 0, 80, 24));
    QRect ink;
    EXPECT_GT(paper.inked(Background, &ink), 0);
    EXPECT_LE(ink.right(), 11);
}

TEST(Kit3DText, NothingIsDrawnForAnEmptyTextOrRectangle)
{
    TKit3DCaption caption;
    Paper paper(40, 20);
    paper.canvas().Font = captionFont();
    paper.canvas().FontColor = clBlack;
    // Empty text, a zero-width rectangle, and a rectangle whose right and bottom lie before its
    // left and top (with no caption) must each leave the paper blank.
    Draw3DText(paper.canvas(), QString(), &caption, nullptr, DrawStateEnabled, 0, Rect(0, 0, 40, 20));
    Draw3DText(paper.canvas(), QStringLiteral("A"), &caption, nullptr, DrawStateEnabled, 0, Rect(0, 0, 0, 20));
    Draw3DText(paper.canvas(), QStringLiteral("A"), nullptr, nullptr, DrawStateEnabled, 0, Rect(30, 30, 10, 10));
    EXPECT_EQ(paper.inked(), 0);
}

TEST(Kit3DText, ScalableFontsCountAsTrueType)
{
    Paper paper(4, 4);
    paper.canvas().Font = captionFont();
    // The scalable font the tests use counts as TrueType.
    EXPECT_TRUE(IsTrueTypeFont(paper.canvas()));
}
