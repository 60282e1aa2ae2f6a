/*
 * Measures, places and draws captions in raised, sunken, shadowed, outlined and extruded styles,
 * optionally turned by an angle for a TKitFxCaption. Measure3DText and PlaceCaptionRect work out
 * the room a caption needs, including the style's depth. For a turned caption, PlaceTurnedText
 * computes the rotated bounds and the start point that centres the text, and the measure stores
 * that point in the caption's PosX and PosY. Draw3DText reads that position and draws the style as
 * a sequence of passes, each shifting the draw rectangle and repainting the text in a colour,
 * ending with the face colour. Canvas escapement and character spacing are changed for a draw and
 * restored before it returns.
 */
#include "Kit3DText.h"

#include "KitArithmetic.h"
#include "KitColorRamps.h"
#include "KitDrawText.h"
#include "KitRectSteps.h"
#include "TKitCanvas.h"
#include "TKitFxCaption.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

// Plain: no TKitFxCaption, including a null caption. Offset: a TKitFxCaption with angle 0. Turned:
// a nonzero angle.
enum class Mode { Plain, Offset, Turned };

Mode modeOf(const TKit3DCaption* caption)
{
    // qobject_cast of a null pointer yields null, so a null caption falls to Plain.
    const auto* fx = qobject_cast<const TKitFxCaption*>(caption);
    if (!fx)
        return Mode::Plain;
    return fx->Angle() != 0 ? Mode::Turned : Mode::Offset;
}

bool isShadowPair(TKitThreeDStyle style)
{
    // This depends on enum order: every style from tdSunkenShadow through tdPColorRaised counts as
    // a light-plus-shadow pair, so reordering the enum changes it.
    return style >= TKitThreeDStyle::tdSunkenShadow && style <= TKitThreeDStyle::tdPColorRaised;
}

bool isLightOnly(TKitThreeDStyle style)
{
    return style == TKitThreeDStyle::tdSunken || style == TKitThreeDStyle::tdRaised;
}

// The three depth rules are kept apart on purpose: each place has its own.

// Room a style adds to a measured text rectangle.
int measuredDepth(const TKit3DCaption& caption)
{
    // Example: tdRaisedShadow with LightDepth 2 and ShadowDepth 3 adds 5. tdOutline, tdExtrude and
    // tdExtrudeEnh add ShadowDepth here, though bandDepth gives them nothing.
    const TKitThreeDStyle style = caption.Style();
    if (isLightOnly(style))
        return caption.LightDepth();
    if (isShadowPair(style))
        return caption.LightDepth() + caption.ShadowDepth();
    switch (style) {
    case TKitThreeDStyle::tdShadow:
    case TKitThreeDStyle::tdOutline:
    case TKitThreeDStyle::tdExtrude:
    case TKitThreeDStyle::tdExtrudeEnh:
        return caption.ShadowDepth();
    default:
        return 0;
    }
}

// Room a style adds to the caption band.
int bandDepth(const TKit3DCaption& caption)
{
    const TKitThreeDStyle style = caption.Style();
    if (isLightOnly(style))
        return caption.LightDepth();
    if (isShadowPair(style))
        return caption.LightDepth() + caption.ShadowDepth();
    // Of the single-depth styles, only tdShadow adds to the band; outline and extrusion styles add
    // 0.
    return style == TKitThreeDStyle::tdShadow ? caption.ShadowDepth() : 0;
}

// How far a turned text is pulled back up and left to stay centred.
int turnCorrection(const TKit3DCaption& caption)
{
    const TKitThreeDStyle style = caption.Style();
    int x = 0;
    // Example: tdShadow with ShadowDepth 6 gives 6/2 − 1 = 2; ShadowDepth 1 gives −1, which the
    // final max turns into 0. tdOutline and tdNone stay at 0.
    if (isLightOnly(style))
        x = caption.LightDepth() / 2 - 1;
    else if (isShadowPair(style))
        x = (caption.LightDepth() + caption.ShadowDepth()) / 2 - 1;
    else if (style == TKitThreeDStyle::tdShadow || style == TKitThreeDStyle::tdExtrude
             || style == TKitThreeDStyle::tdExtrudeEnh)
        x = caption.ShadowDepth() / 2 - 1;
    return std::max(0, x);
}

std::int16_t toOffset(std::int32_t value)
{
    // PosX and PosY are 16-bit, so out-of-range positions saturate; for example, 40000 becomes
    // 32767.
    return std::int16_t(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                 std::numeric_limits<std::int16_t>::max()));
}

void measureTurned(const QString& text, TKitFxCaption& caption, TRect& rect, const QFont& font)
{
    // The incoming rectangle is replaced entirely, so its Left and Top are ignored for turned
    // text; text flags play no part in this measure.
    const QSize extent = TextExtent(font, caption.Tracing(), text);
    const TurnedTextPlace place = PlaceTurnedText(extent.width(), extent.height(), caption);
    rect = place.bounds;
    caption.SetPosX(place.posX);
    caption.SetPosY(place.posY);
}

// The draw rectangle of Draw3DText's passes: each pass moves it on.
struct Passes
{
    TKitCanvas& canvas;
    const QString& text;
    std::uint32_t flags;
    Mode mode;
    TRect at;

    void move(int dx, int dy) { at = OffsetRect(at, dx, dy); }

    // The rectangle is moved before drawing and stays moved, so offsets add up across passes. For
    // example, tdSunken's (l, l) then (−l, −l) puts the face back at the start.
    void pass(int dx, int dy, TColor color)
    {
        move(dx, dy);
        canvas.FontColor = color;
        if (mode == Mode::Turned) {
            ExtTextOut(canvas, at.Left, at.Top, text);
        } else {
            TRect r = at;
            // A copy goes to DrawTextEx so the pass rectangle is not altered. DT_CALCRECT is
            // cleared so the call draws rather than only measures.
            DrawTextEx(canvas, text, r, flags & ~DT_CALCRECT);
        }
    }

    // Measure3DText added the style's depth to Right, so pulling Right in by that depth gives the
    // passes the text's own width.
    void narrow(int n) { at.Right = WrapSub(at.Right, n); }
};

void drawExtrusion(Passes& p, const TKit3DCaption& caption, TColor face, bool enhanced)
{
    const int s = caption.ShadowDepth();
    int stepX = 1;
    int stepY = 1;
    switch (caption.Orientation()) {
    case TKitThreeDOrientation::toBottomLeft:
        stepY = -1;
        // Non-top-left orientations start at the far corner, s + 1 pixels out, and step back one
        // pixel per pass.
        p.move(0, s + 1);
        break;
    case TKitThreeDOrientation::toBottomRight:
        stepX = -1;
        stepY = -1;
        p.move(s + 1, s + 1);
        break;
    case TKitThreeDOrientation::toTopRight:
        stepX = -1;
        p.move(s + 1, 0);
        break;
    case TKitThreeDOrientation::toTopLeft:
        break;
    }
    // Example: toTopLeft with s = 3 draws shadow copies at offsets 1, 2 and 3, then the face again
    // at 3. In the enhanced style, the blend weight i − 1 counts 2, 1, 0 out of 3.
    for (int i = s; i >= 1; --i)
        p.pass(stepX, stepY,
               enhanced ? BlendColors(caption.ShadowColor(), caption.LightColor(), i - 1, s) : caption.ShadowColor());
    p.pass(0, 0, face);
}

} // namespace

TurnedTextPlace PlaceTurnedText(int width, int height, const TKitFxCaption& caption)
{
    const int depth = measuredDepth(caption);
    // The box is grown by the style's depth before it is turned, but the centring below uses the
    // bare width and height.
    const TRect bounds = RotatedRectBounds(Rect(0, 0, width + depth, height + depth), caption.Angle());
    const double radians = caption.Angle() * std::numbers::pi / 180.0;
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    const std::int32_t cx = bounds.Left + RectWidth(bounds) / 2;
    const std::int32_t cy = bounds.Top + RectHeight(bounds) / 2;
    const int w2 = width / 2;
    const int h2 = height / 2;
    const int k = turnCorrection(caption);
    // The start point is the bounds' centre minus the half-size vector turned by the angle, less
    // the style correction. Example: at 90° (sin 1, cos 0) with width 100 and height 20, posX = cx
    // − 10 − k and posY = cy + 50 − k.
    return {bounds, toOffset(RoundHalfToEven(cx - w2 * c - h2 * s) - k),
            toOffset(RoundHalfToEven(cy + w2 * s - h2 * c) - k)};
}

void Measure3DText(const QString& text, TKit3DCaption* caption, TRect& rect, std::uint32_t textFlags, int growth,
                   bool showAccel, bool wordBreak, const QFont& font)
{
    const Mode mode = modeOf(caption);
    if (mode == Mode::Turned) {
        measureTurned(text, *qobject_cast<TKitFxCaption*>(caption), rect, font);
    } else {
        if (mode == Mode::Offset)
            qobject_cast<TKitFxCaption*>(caption)->SetPos(0, 0);
        std::uint32_t flags = textFlags | DT_CALCRECT | DT_EXPANDTABS;
        if (wordBreak)
            flags |= DT_WORDBREAK;
        if (!showAccel)
            flags |= DT_NOPREFIX;
        // An empty text, or a lone "&" read as an accelerator, is measured as a space, so the
        // rectangle still gets one line's height.
        const bool nothingShown = text.isEmpty() || (showAccel && text == QStringLiteral("&"));
        rect = MeasureText(font, caption ? caption->Tracing() : 0, nothingShown ? QStringLiteral(" ") : text, rect,
                           flags);
        // Negative right and bottom insets grow the rectangle by the style's depth.
        if (caption)
            rect = InsetRect(rect, 0, 0, -measuredDepth(*caption), -measuredDepth(*caption));
    }
    // Example: growth 0 widens and heightens by 2; growth 3 widens and heightens by 8.
    const std::int32_t once = WrapAdd(growth, 1);
    const std::int32_t grow = WrapAdd(once, once);
    rect = InsetRect(rect, 0, 0, -grow, -grow);
}

TRect PlaceCaptionRect(TKitAlignment alignment, const QString& text, TKit3DCaption* caption, std::uint32_t textFlags,
                       bool showAccel, bool wordBreak, const QFont& font, const TRect& area)
{
    // Only the measuring copy is narrowed; the full area is still the frame for alignment.
    TRect measured = InsetRect(area, 0, 0, 1, 0);
    Measure3DText(text, caption, measured, textFlags, 0, showAccel, wordBreak, font);
    return AlignRectIn(alignment, measured, area);
}

void Draw3DText(TKitCanvas& canvas, const QString& text, const TKit3DCaption* caption, const TRect* clipRect,
                std::uint16_t state, std::uint32_t textFlags, const TRect& rect)
{
    // Nothing is drawn and no clipping is set up when there is no text or room.
    if (text.isEmpty() || IsRectEmpty(rect))
        return;
    if (!caption) {
        TRect r = rect;
        DrawTextEx(canvas, text, r, textFlags & ~DT_CALCRECT);
        return;
    }
    const Mode mode = modeOf(caption);
    // The clip scope lives until Draw3DText returns, so it covers every pass.
    std::optional<KitClipScope> clip;
    if (state & DrawStateClip)
        clip.emplace(canvas, QRegion(DeviceRect(clipRect ? *clipRect : rect)));

    TKitThreeDStyle style = caption->Style();
    TColor face = canvas.FontColor;
    // Enabled text, or text whose DisabledStyle is dsNone, keeps the font colour, except that the
    // tdPColor styles paint the face in the brush colour. Other disabled text turns gray, and
    // becomes tdSunken for ds3d, or for dsAuto when DrawStateSunkenDisabled is set.
    if ((state & DrawStateEnabled) || caption->DisabledStyle() == TKitDisabledStyle::dsNone) {
        if (style == TKitThreeDStyle::tdPColorSunken || style == TKitThreeDStyle::tdPColorRaised)
            face = canvas.Brush.Color;
    } else {
        face = canvas.GrayTextColor;
        if ((caption->DisabledStyle() == TKitDisabledStyle::dsAuto && (state & DrawStateSunkenDisabled))
            || caption->DisabledStyle() == TKitDisabledStyle::ds3d)
            style = TKitThreeDStyle::tdSunken;
    }

    // These are saved so they can be restored after the switch; no return falls between, so the
    // restore always follows a draw.
    const int escapement = canvas.FontEscapement;
    const int extra = canvas.CharacterExtra;
    const auto* fx = qobject_cast<const TKitFxCaption*>(caption);
    if (mode == Mode::Turned)
        canvas.FontEscapement = fx->Angle() * 10;
    if (caption->Tracing() != 0)
        canvas.CharacterExtra = caption->Tracing();
    Passes p{canvas, text, textFlags, mode, rect};
    if (fx) {
        // An offset caption's position applies too; Measure3DText resets it to (0, 0), but other
        // code can set it.
        p.at.Left = WrapAdd(rect.Left, fx->PosX());
        p.at.Top = WrapAdd(rect.Top, fx->PosY());
    }

    const int l = caption->LightDepth();
    const int s = caption->ShadowDepth();
    // Example: tdRaisedShadow with l = 1 and s = 2 draws the shadow at +3, the light back at 0 and
    // the face at +1.
    switch (style) {
    case TKitThreeDStyle::tdSunken:
        p.narrow(l);
        p.pass(l, l, caption->LightColor());
        p.pass(-l, -l, face);
        break;
    case TKitThreeDStyle::tdRaised:
        p.narrow(l);
        p.pass(0, 0, caption->LightColor());
        p.pass(l, l, face);
        break;
    case TKitThreeDStyle::tdSunkenShadow:
    case TKitThreeDStyle::tdPColorSunken:
        p.narrow(l + s);
        p.pass(0, 0, caption->ShadowColor());
        p.pass(l + s, l + s, caption->LightColor());
        p.pass(-l, -l, face);
        break;
    case TKitThreeDStyle::tdRaisedShadow:
    case TKitThreeDStyle::tdPColorRaised:
        p.narrow(l + s);
        p.pass(l + s, l + s, caption->ShadowColor());
        p.pass(-(l + s), -(l + s), caption->LightColor());
        p.pass(l, l, face);
        break;
    case TKitThreeDStyle::tdShadow:
        p.narrow(s);
        p.pass(s, s, caption->ShadowColor());
        p.pass(-s, -s, face);
        break;
    case TKitThreeDStyle::tdOutline:
        // The text, shifted by s/2, becomes a path that is stroked with width s in the face
        // colour. The right edge is not narrowed for this style.
        canvas.BeginPath();
        p.pass(s / 2, s / 2, face);
        canvas.EndPath();
        canvas.StrokePath(face, s);
        break;
    case TKitThreeDStyle::tdExtrude:
    case TKitThreeDStyle::tdExtrudeEnh:
        drawExtrusion(p, *caption, face, style == TKitThreeDStyle::tdExtrudeEnh);
        break;
    case TKitThreeDStyle::tdNone:
    default:
        p.pass(0, 0, face);
        break;
    }
    canvas.FontEscapement = escapement;
    canvas.CharacterExtra = extra;
}

int CaptionTextHeight(const TKit3DCaption* caption, const QFont& font)
{
    // Tracing is left at 0 here, whatever the caption's own setting.
    const int height = TextExtent(font, 0, QStringLiteral("W")).height();
    return caption ? height + bandDepth(*caption) : height;
}

bool IsTrueTypeFont(const TKitCanvas& canvas)
{
    return IsTrueTypeFont(canvas.Font);
}

bool IsTrueTypeFont(const QFont& font)
{
    // QFontInfo gives the family and style actually matched, which may differ from the requested
    // font.
    const QFontInfo info(font);
    return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}
