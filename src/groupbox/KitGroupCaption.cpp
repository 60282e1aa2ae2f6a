/*
 * Maps each of the twelve caption alignments to its side, its turn, its text placement and the
 * rectangles a group box is laid out by. indexOf reduces an alignment to 0..11; that index divided
 * by 3 gives the side, in the order top, left, bottom, right, and the index modulo 3 gives the
 * place on that side: start, centre or end. GroupFrameLayout, CaptionEraseRect and
 * WithoutCaptionBand switch on the side to build their rectangles with WrapAdd and WrapSub. The
 * functions keep no state and may be called in any order.
 */
#include "KitGroupCaption.h"

#include "KitArithmetic.h"
#include "KitDrawText.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Text placement by alignment, in enum order. On the left side the start is the bottom, so
// gcaLeftBottom (index 3) takes agBottomLeft and gcaLeftTop (index 5) takes agTopLeft.
constexpr std::array<TKitAlignment, GroupCaptionAlignCount> placements = {
    TKitAlignment::agTopLeft,    TKitAlignment::agTopCenter,    TKitAlignment::agTopRight,
    TKitAlignment::agBottomLeft, TKitAlignment::agCenterLeft,   TKitAlignment::agTopLeft,
    TKitAlignment::agBottomLeft, TKitAlignment::agBottomCenter, TKitAlignment::agBottomRight,
    TKitAlignment::agTopRight,   TKitAlignment::agCenterRight,  TKitAlignment::agBottomRight,
};

// Text flags by placement, in the order of TKitAlignment.
constexpr std::array<std::uint32_t, AlignmentCount> placementFlags = {
    DT_LEFT,   DT_CENTER,               DT_RIGHT,
    DT_VCENTER, DT_VCENTER | DT_CENTER, DT_VCENTER | DT_RIGHT,
    DT_BOTTOM, DT_BOTTOM | DT_CENTER,   DT_BOTTOM | DT_RIGHT,
};

// The modulo keeps any raw value inside the 12-entry tables; a raw 13, for example, maps to 1
// (gcaTopCenter).
std::size_t indexOf(TKitGroupCaptionAlign align)
{
    return std::size_t(align) % GroupCaptionAlignCount;
}

} // namespace

// Each side has three alignments, so index / 3 gives 0..3 in TKitCaptionSide's order;
// gcaBottomRight (8) gives 2, which is csBottom.
TKitCaptionSide CaptionSide(TKitGroupCaptionAlign align)
{
    return TKitCaptionSide(indexOf(align) / 3);
}

int CaptionAngle(TKitGroupCaptionAlign align)
{
    switch (CaptionSide(align)) {
    case TKitCaptionSide::csLeft:
        return 90;
    case TKitCaptionSide::csRight:
        return 270;
    default:
        return 0;
    }
}

TKitAlignment CaptionPlacement(TKitGroupCaptionAlign align)
{
    return placements[indexOf(align)];
}

TKitGroupFrameLayout GroupFrameLayout(TKitGroupCaptionAlign align, int captionOffset, int captionHeight, int width,
                                      int height)
{
    // In each side the first place keeps the offset at its start, the last
    // at its end, the centre at neither.
    const std::size_t place = indexOf(align) % 3;
    // For an offset of 10, gcaTopLeft gives s = 10 and e = 0, gcaTopRight gives s = 0 and e = 10,
    // and every centre alignment gives 0 for both.
    const int s = place == 0 ? captionOffset : 0;
    const int e = place == 2 ? captionOffset : 0;
    const int h = captionHeight;
    // The frame line starts one pixel short of half the band; a captionHeight of 15 gives d = 6.
    const int d = h / 2 - 1;
    const int w = width;
    const int t = height;
    switch (CaptionSide(align)) {
    case TKitCaptionSide::csTop:
        // For example, a 200 × 100 box with a 15-pixel band and gcaTopLeft at offset 10 gets the
        // caption Rect(10, 0, 200, 15) and the frame Rect(0, 6, 200, 100).
        return {Rect(s, 0, WrapSub(w, e), h), Rect(0, d, w, t)};
    case TKitCaptionSide::csLeft:
        // The left side's start is its bottom, so s trims the caption from the bottom and e trims
        // it from the top.
        return {Rect(0, e, h, WrapSub(t, s)), Rect(d, 0, w, t)};
    case TKitCaptionSide::csBottom:
        return {Rect(s, WrapSub(t, h), WrapSub(w, e), t), Rect(0, 0, w, WrapSub(t, d))};
    case TKitCaptionSide::csRight:
        break;
    }
    // The right side is reached by falling out of the switch; its caption starts 2 pixels lower
    // than the offset alone.
    return {Rect(WrapSub(w, h), WrapAdd(s, 2), w, WrapSub(t, e)), Rect(0, 0, WrapSub(w, d), t)};
}

TRect CaptionEraseRect(TKitGroupCaptionAlign align, const TRect& captionRect)
{
    TRect r = captionRect;
    // The extra 2 pixels go where the text begins: the left edge on horizontal sides, the bottom
    // on the left side and the top on the right side.
    switch (CaptionSide(align)) {
    case TKitCaptionSide::csTop:
    case TKitCaptionSide::csBottom:
        r.Left = WrapSub(r.Left, 2);
        break;
    case TKitCaptionSide::csLeft:
        r.Bottom = WrapAdd(r.Bottom, 2);
        break;
    case TKitCaptionSide::csRight:
        r.Top = WrapSub(r.Top, 2);
        break;
    }
    return r;
}

std::uint32_t CaptionTextFlags(TKitAlignment placement, bool showAccelChar)
{
    // The modulo keeps any placement inside the 9-entry table.
    const std::uint32_t flags = placementFlags[std::size_t(placement) % AlignmentCount] | DT_SINGLELINE
        | DT_EXPANDTABS;
    // Without DT_NOPREFIX, an ampersand marks the next character as the accelerator.
    return showAccelChar ? flags : flags | DT_NOPREFIX;
}

int CaptionSideLength(TKitGroupCaptionAlign align, int captionOffset, int textLength)
{
    const std::size_t place = indexOf(align) % 3;
    // A centred caption takes no offset, and a negative offset counts as 0.
    const std::int64_t offset = place == 1 ? 0 : std::max(captionOffset, 0);
    const std::int64_t lower = CaptionSide(align) == TKitCaptionSide::csRight ? 2 : 0;
    // For gcaRightTop with offset 10 and text 80, the need is 80 + 4 + 10 + 2 = 96. The sum is
    // taken in 64 bits and capped at INT_MAX, so a huge text length can't overflow.
    const std::int64_t needed = std::int64_t(std::max(textLength, 0)) + 4 + offset + lower;
    return int(std::min<std::int64_t>(needed, std::numeric_limits<int>::max()));
}

TRect WithoutCaptionBand(TKitGroupCaptionAlign align, int captionHeight, const TRect& area)
{
    TRect r = area;
    switch (CaptionSide(align)) {
    case TKitCaptionSide::csTop:
        r.Top = WrapAdd(r.Top, captionHeight);
        break;
    case TKitCaptionSide::csLeft:
        r.Left = WrapAdd(r.Left, captionHeight);
        break;
    case TKitCaptionSide::csBottom:
        r.Bottom = WrapSub(r.Bottom, captionHeight);
        break;
    case TKitCaptionSide::csRight:
        r.Right = WrapSub(r.Right, captionHeight);
        break;
    }
    return r;
}
