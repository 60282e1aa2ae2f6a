#pragma once

#include "KitAlignment.h"
#include "KitRects.h"

#include <cstdint>

// Where a group box's caption sits: on the top, left, bottom or right side,
// at the start, centre or end of that side. The left side reads upward.
enum class TKitGroupCaptionAlign : std::uint8_t {
    gcaTopLeft,
    gcaTopCenter,
    gcaTopRight,
    gcaLeftBottom,
    gcaLeftCenter,
    gcaLeftTop,
    gcaBottomLeft,
    gcaBottomCenter,
    gcaBottomRight,
    gcaRightTop,
    gcaRightCenter,
    gcaRightBottom,
};
inline constexpr int GroupCaptionAlignCount = 12;

enum class TKitCaptionSide : std::uint8_t { csTop, csLeft, csBottom, csRight };

TKitCaptionSide CaptionSide(TKitGroupCaptionAlign align);
// Degrees the caption is turned: 0 on the top and bottom sides, 90 on the
// left side, 270 on the right side.
int CaptionAngle(TKitGroupCaptionAlign align);
// Where the text sits in its caption area.
TKitAlignment CaptionPlacement(TKitGroupCaptionAlign align);

struct TKitGroupFrameLayout
{
    TRect CaptionArea;
    TRect FrameRect;
};

// The caption area and the frame of a box Width × Height whose caption band
// is CaptionHeight thick: the frame line runs through the band's middle, and
// CaptionOffset keeps a caption at the start or end of its side away from the
// corner (on the right side 2 pixels lower still).
TKitGroupFrameLayout GroupFrameLayout(TKitGroupCaptionAlign align, int captionOffset, int captionHeight, int width,
                                      int height);

// The area the caption's background is cleared in: the caption rectangle and
// 2 pixels more where the text starts.
TRect CaptionEraseRect(TKitGroupCaptionAlign align, const TRect& captionRect);

// Text format flags of the caption: the placement's alignment, single line,
// expanded tabs, and no accelerator marks unless ShowAccelChar.
std::uint32_t CaptionTextFlags(TKitAlignment placement, bool showAccelChar);

// The length of its side a caption TextLength long needs: the text, its
// cleared margin, the frame, and the offset from a corner.
int CaptionSideLength(TKitGroupCaptionAlign align, int captionOffset, int textLength);

// Area less the caption band on the caption's side.
TRect WithoutCaptionBand(TKitGroupCaptionAlign align, int captionHeight, const TRect& area);
