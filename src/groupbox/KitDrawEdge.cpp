/*
 * Draws the platform's 3D edge as one-pixel lines of system colours. DrawEdge picks an outer and
 * an inner colour pair from the edge bits. It draws each part with drawPart on a working copy of
 * the rectangle. drawPart shrinks that copy by one pixel on each drawn side, so the inner part
 * lands just inside the outer one.
 */
#include "KitDrawEdge.h"

#include "KitRectSteps.h"
#include "KitSystemColors.h"
#include "TKitCanvas.h"

#include <optional>

namespace {

// System colour indexes of the edge colours.
constexpr int Light3D = 22;
constexpr int DarkShadow3D = 21;
constexpr int ButtonShadow = 16;
constexpr int ButtonHighlight = 20;

// Holds system colour indexes, not colours; systemColor turns them into colour values only when
// drawing.
struct PartColors
{
    int topLeft;
    int bottomRight;
};

// Outer part: raised (1) or sunken (2); both bits or none draw no line.
std::optional<PartColors> outerColors(std::uint32_t edge, bool soft)
{
    switch (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
    case BDR_RAISEDOUTER:
        return PartColors{soft ? ButtonHighlight : Light3D, DarkShadow3D};
    case BDR_SUNKENOUTER:
        return PartColors{soft ? DarkShadow3D : ButtonShadow, ButtonHighlight};
    default:
        return std::nullopt;
    }
}

// As for the outer part, both inner bits or neither give no line.
std::optional<PartColors> innerColors(std::uint32_t edge, bool soft)
{
    switch (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
    case BDR_RAISEDINNER:
        return PartColors{soft ? Light3D : ButtonHighlight, ButtonShadow};
    case BDR_SUNKENINNER:
        return PartColors{soft ? ButtonShadow : DarkShadow3D, Light3D};
    default:
        return std::nullopt;
    }
}

TColor systemColor(int index)
{
    // 0xFF in the top byte marks a system colour; ColorToString and ToQColor read the index back
    // from the low byte.
    return TColor(0xFF000000u | std::uint32_t(index));
}

// One part's lines on the chosen sides of R; R then loses those lines.
void drawPart(TKitCanvas& canvas, TRect& r, const PartColors& colors, std::uint32_t sides)
{
    const TColor topLeft = systemColor(colors.topLeft);
    const TColor bottomRight = systemColor(colors.bottomRight);
    if (sides & BF_LEFT)
        canvas.FillSolid(Rect(r.Left, r.Top, WrapAdd(r.Left, 1), r.Bottom), topLeft);
    if (sides & BF_TOP)
        canvas.FillSolid(Rect(r.Left, r.Top, r.Right, WrapAdd(r.Top, 1)), topLeft);
    if (sides & BF_RIGHT)
        canvas.FillSolid(Rect(WrapSub(r.Right, 1), r.Top, r.Right, r.Bottom), bottomRight);
    if (sides & BF_BOTTOM)
        canvas.FillSolid(Rect(r.Left, WrapSub(r.Bottom, 1), r.Right, r.Bottom), bottomRight);
    // Example: R (0,0,10,10) with all sides drawn becomes (1,1,9,9), where the inner part then
    // draws.
    r = InsetRect(r, (sides & BF_LEFT) ? 1 : 0, (sides & BF_TOP) ? 1 : 0, (sides & BF_RIGHT) ? 1 : 0,
                  (sides & BF_BOTTOM) ? 1 : 0);
}

} // namespace

bool DrawEdge(TKitCanvas& canvas, TRect& rect, std::uint32_t edge, std::uint32_t flags)
{
    const bool soft = flags & BF_SOFT;
    const std::uint32_t sides = flags & BF_RECT;
    // A copy, so Rect changes only when BF_ADJUST asks for it; the result is true in every case.
    TRect r = rect;
    if (const auto outer = outerColors(edge, soft))
        drawPart(canvas, r, *outer, sides);
    if (const auto inner = innerColors(edge, soft))
        drawPart(canvas, r, *inner, sides);
    if (flags & BF_ADJUST)
        rect = r;
    return true;
}
