/*
 * Keeps the description of a panel-like control's border and turns it into pixels. Each setter
 * validates or clamps its value and raises one Change when something really changes. Extent,
 * ClientExtent and ClientRect tell the owner how much room the border takes. Draw works from the
 * outside in, with each step insetting the rectangle for the next, and answers what is left
 * inside.
 */
#include "TKitBevel.h"

#include "KitDrawEdge.h"
#include "KitRectSteps.h"
#include "TKitCanvas.h"

#include <algorithm>

namespace {

// Upper bound for both ring widths, which also keeps the clamped value inside std::uint8_t.
constexpr int MaxBevelWidth = 50;

// Frame styles take one pixel more than their width in Extent.
bool isFrame(TKitBevelStyle style)
{
    return style == TKitBevelStyle::bvFrameLowered || style == TKitBevelStyle::bvFrameRaised;
}

bool validStyle(TKitBevelStyle style)
{
    return std::uint8_t(style) < BevelStyleCount;
}

// Indexed by TKitEdgeStyle, so the enum order and this table must stay in step; SetEdgeStyle
// refuses any index past its end, which keeps drawEdge's lookup in range.
constexpr std::uint32_t edgeValues[] = {BDR_RAISEDINNER, BDR_RAISEDOUTER, BDR_SUNKENINNER, BDR_SUNKENOUTER,
                                        EDGE_BUMP,       EDGE_ETCHED,     EDGE_RAISED,     EDGE_SUNKEN};

} // namespace

TKitBevel::TKitBevel(QObject* parent)
    : TKitObject(parent)
{
}

void TKitBevel::SetStyleInner(TKitBevelStyle value)
{
    if (value == styleInner_ || !validStyle(value))
        return;
    styleInner_ = value;
    // A shadow ring is always both rings, so choosing it here sets the outer ring too, and leaving
    // it resets the outer ring to bvNone. For example, inner bvShadow followed by inner bvRaised
    // leaves the outer ring at bvNone. Either way a single Change covers both fields.
    if (value == TKitBevelStyle::bvShadow)
        styleOuter_ = TKitBevelStyle::bvShadow;
    else if (styleOuter_ == TKitBevelStyle::bvShadow)
        styleOuter_ = TKitBevelStyle::bvNone;
    Change();
}

void TKitBevel::SetStyleOuter(TKitBevelStyle value)
{
    if (value == styleOuter_ || !validStyle(value))
        return;
    styleOuter_ = value;
    if (value == TKitBevelStyle::bvShadow)
        styleInner_ = TKitBevelStyle::bvShadow;
    else if (styleInner_ == TKitBevelStyle::bvShadow)
        styleInner_ = TKitBevelStyle::bvNone;
    Change();
}

void TKitBevel::SetWidthInner(int value)
{
    // Clamped before narrowing, so 70 becomes 50 and -3 becomes 0, and nothing wraps in the byte.
    update(widthInner_, std::uint8_t(std::clamp(value, 0, MaxBevelWidth)));
}

void TKitBevel::SetWidthOuter(int value)
{
    update(widthOuter_, std::uint8_t(std::clamp(value, 0, MaxBevelWidth)));
}

void TKitBevel::SetBorderColor(TColor value)
{
    update(borderColor_, value);
}

void TKitBevel::SetBorderInnerWidth(std::uint8_t value)
{
    update(borderInnerWidth_, value);
}

void TKitBevel::SetBorderWidth(std::uint8_t value)
{
    update(borderWidth_, value);
}

void TKitBevel::SetBorderSides(TKitFrameSides value)
{
    // Bits above the four sides are dropped: 0x1F is stored as 0x0F.
    update(borderSides_, TKitFrameSides(value & fsAllSides));
}

void TKitBevel::SetEdgeStyle(TKitEdgeStyle value)
{
    if (std::uint8_t(value) < std::size(edgeValues))
        update(edgeStyle_, value);
}

void TKitBevel::SetLightColor(TColor value)
{
    update(lightColor_, value);
}

void TKitBevel::SetMode(TKitBevelMode value)
{
    if (value <= TKitBevelMode::bmWindows)
        update(mode_, value);
}

void TKitBevel::SetShadowColor(TColor value)
{
    update(shadowColor_, value);
}

void TKitBevel::SetStandardStyle(TKitBorderStyle value)
{
    if (value == standardStyle_ || std::uint8_t(value) >= BorderStyleCount)
        return;
    standardStyle_ = value;
    if (mode_ == TKitBevelMode::bmStandard)
        Change();
}

int TKitBevel::Extent() const
{
    switch (mode_) {
    case TKitBevelMode::bmCustom: {
        // Shadow kind: only the inner frame lines and the innermost lines count here; ClientExtent
        // adds the shadow's depth.
        if (styleInner_ == TKitBevelStyle::bvShadow)
            return widthInner_ + borderInnerWidth_;
        int extent = borderWidth_ + borderInnerWidth_;
        // Example: border width 2, innermost width 1, outer bvFrameRaised of width 1 (1+1) and a
        // non-frame inner ring of width 1 give 2+1+2+1 = 6. With both rings bvNone, the plain
        // lines still count.
        if (styleInner_ != TKitBevelStyle::bvNone || styleOuter_ != TKitBevelStyle::bvNone) {
            if (styleOuter_ != TKitBevelStyle::bvNone)
                extent += widthOuter_ + (isFrame(styleOuter_) ? 1 : 0);
            if (styleInner_ != TKitBevelStyle::bvNone)
                extent += widthInner_ + (isFrame(styleInner_) ? 1 : 0);
        }
        return extent;
    }
    case TKitBevelMode::bmStandard:
        return StandardFrameWidth(standardStyle_) + borderInnerWidth_;
    case TKitBevelMode::bmEdge:
        return (borderSides_ != 0 ? 2 : 0) + borderInnerWidth_;
    case TKitBevelMode::bmWindows:
        // With WindowBorder set, Extent is 0, so Draw returns at once and paints nothing.
        // Otherwise the sunken edge takes two pixels plus the innermost lines.
        return WindowBorder ? 0 : borderInnerWidth_ + 2;
    }
    return 0;
}

int TKitBevel::ClientExtent() const
{
    if (mode_ == TKitBevelMode::bmCustom && styleOuter_ == TKitBevelStyle::bvShadow)
        return widthInner_ + widthOuter_ + borderInnerWidth_;
    return Extent();
}

TRect TKitBevel::ClientRect(const TRect& rect) const
{
    // The shadow lies to the right and bottom. For example, widthInner 2, widthOuter 4 and
    // innermost width 1 inset left and top by 3, and right and bottom by 7.
    if (mode_ == TKitBevelMode::bmCustom && styleOuter_ == TKitBevelStyle::bvShadow) {
        const int near = widthInner_ + borderInnerWidth_;
        const int far = widthInner_ + widthOuter_ + borderInnerWidth_;
        return InsetRect(rect, near, near, far, far);
    }
    return InsetRect(rect, Extent());
}

TRect TKitBevel::Draw(TKitCanvas& canvas, const TRect& rect, bool transparent) const
{
    if (Extent() == 0)
        return rect;
    TRect r = rect;
    switch (mode_) {
    case TKitBevelMode::bmCustom:
        if (styleOuter_ == TKitBevelStyle::bvShadow) {
            DrawShadowFrame(canvas, r, lightColor_, transparent, widthInner_, widthOuter_, borderColor_, shadowColor_);
        } else {
            DrawBevelRing(canvas, r, styleOuter_, widthOuter_, shadowColor_, lightColor_);
            r = borderLines(canvas, r, borderWidth_, transparent);
            DrawBevelRing(canvas, r, styleInner_, widthInner_, shadowColor_, lightColor_);
        }
        break;
    case TKitBevelMode::bmStandard:
        DrawStandardFrame(canvas, r, standardStyle_, 0);
        break;
    case TKitBevelMode::bmEdge:
        if (borderSides_ != 0)
            r = drawEdge(canvas, r, transparent);
        break;
    case TKitBevelMode::bmWindows:
        DrawStandardFrame(canvas, r, TKitBorderStyle::lsLoweredExt, 0);
        break;
    }
    // The innermost lines come last in every kind, inside whatever that kind drew.
    return borderLines(canvas, r, borderInnerWidth_, transparent);
}

TRect TKitBevel::drawEdge(TKitCanvas& canvas, const TRect& rect, bool transparent) const
{
    std::uint32_t sides = 0;
    if (borderSides_ & fsBottom)
        sides |= BF_BOTTOM;
    if (borderSides_ & fsTop)
        sides |= BF_TOP;
    if (borderSides_ & fsRight)
        sides |= BF_RIGHT;
    if (borderSides_ & fsLeft)
        sides |= BF_LEFT;
    TRect edge = rect;
    DrawEdge(canvas, edge, edgeValues[std::size_t(edgeStyle_)], sides);
    // Band is 0 on a side that gets an edge and 2 on a side that does not.
    const auto band = [this](TKitFrameSides side) { return (borderSides_ & side) ? 0 : 2; };
    // Without Transparent, the clip keeps only the 2-pixel strips of the sides without an edge,
    // and the current brush fills them. With only fsBottom set, strips along the left, top and
    // right are filled, and the result is inset by 2 at the bottom alone.
    if (!transparent) {
        const TRect inner = InsetRect(rect, band(fsLeft), band(fsTop), band(fsRight), band(fsBottom));
        const KitClipScope clip(canvas, QRegion(DeviceRect(rect)).subtracted(QRegion(DeviceRect(inner))));
        canvas.FillRect(rect);
    }
    return InsetRect(rect, 2 - band(fsLeft), 2 - band(fsTop), 2 - band(fsRight), 2 - band(fsBottom));
}

TRect TKitBevel::borderLines(TKitCanvas& canvas, const TRect& rect, int count, bool transparent) const
{
    // Transparent only takes the room, Count pixels on each side, and paints nothing.
    if (transparent)
        return InsetRect(rect, count);
    TRect r = rect;
    canvas.Brush.Color = borderColor_;
    for (int i = 0; i < count; ++i) {
        canvas.FrameRect(r);
        r = InsetRect(r, 1);
    }
    return r;
}

void TKitBevel::Assign(const TKitObject& source)
{
    // Any other kind of object goes to the base Assign; assigning a bevel to itself sends no
    // notification.
    const auto* bevel = qobject_cast<const TKitBevel*>(&source);
    if (!bevel) {
        TKitObject::Assign(source);
        return;
    }
    if (bevel == this)
        return;
    styleInner_ = bevel->styleInner_;
    styleOuter_ = bevel->styleOuter_;
    widthInner_ = bevel->widthInner_;
    widthOuter_ = bevel->widthOuter_;
    borderColor_ = bevel->borderColor_;
    borderInnerWidth_ = bevel->borderInnerWidth_;
    borderWidth_ = bevel->borderWidth_;
    borderSides_ = bevel->borderSides_;
    edgeStyle_ = bevel->edgeStyle_;
    lightColor_ = bevel->lightColor_;
    mode_ = bevel->mode_;
    shadowColor_ = bevel->shadowColor_;
    standardStyle_ = bevel->standardStyle_;
    WindowBorder = bevel->WindowBorder;
    // Fields are copied directly so the whole copy sends exactly one Change, even when nothing
    // differed.
    Change();
}

QString TKitBevel::GetDescription() const
{
    static const char* const names[] = {"Custom style", "Standard style", "Edged style", "Windows style"};
    // Mode indexes the names, and SetMode keeps it within the four kinds.
    return QStringLiteral("{%1}").arg(QLatin1String(names[std::size_t(mode_)]));
}
