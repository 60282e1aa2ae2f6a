/*
 * Checks the group box caption geometry. For each TKitGroupCaptionAlign, GroupFrameLayout gives
 * the caption's area and the frame rectangle from the caption offset, the band height and the box
 * size. Separate helpers give the text placement, the angle, the drawing flags, the area to clear
 * behind the text, the children's area and the room along the caption's side.
 */
#include "groupbox/KitDrawText.h"
#include "groupbox/KitGroupCaption.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using enum TKitGroupCaptionAlign;
using enum TKitAlignment;

} // namespace

// A 100 × 60 box, caption band 13 (frame line at 13 / 2 - 1 = 5), offset 8.
TEST(KitGroupCaption, TheTwelvePlaces)
{
    // The offset trims only the start of the caption area: 8 from the left for gcaTopLeft, the
    // right edge at 100 − 8 = 92 for gcaTopRight, and nothing for centred captions. The frame
    // moves in to the line position 5 on the caption's side, so a bottom caption gives a frame
    // ending at 55.
    const struct
    {
        TKitGroupCaptionAlign align;
        TRect area;
        TRect frame;
        TKitAlignment placement;
        int angle;
        std::uint32_t flags;
    } cases[] = {
        {gcaTopLeft, Rect(8, 0, 100, 13), Rect(0, 5, 100, 60), agTopLeft, 0, 0x60},
        {gcaTopCenter, Rect(0, 0, 100, 13), Rect(0, 5, 100, 60), agTopCenter, 0, 0x61},
        {gcaTopRight, Rect(0, 0, 92, 13), Rect(0, 5, 100, 60), agTopRight, 0, 0x62},
        // The left side reads upward: its start is at the bottom.
        {gcaLeftBottom, Rect(0, 0, 13, 52), Rect(5, 0, 100, 60), agBottomLeft, 90, 0x68},
        {gcaLeftCenter, Rect(0, 0, 13, 60), Rect(5, 0, 100, 60), agCenterLeft, 90, 0x64},
        {gcaLeftTop, Rect(0, 8, 13, 60), Rect(5, 0, 100, 60), agTopLeft, 90, 0x60},
        {gcaBottomLeft, Rect(8, 47, 100, 60), Rect(0, 0, 100, 55), agBottomLeft, 0, 0x68},
        {gcaBottomCenter, Rect(0, 47, 100, 60), Rect(0, 0, 100, 55), agBottomCenter, 0, 0x69},
        {gcaBottomRight, Rect(0, 47, 92, 60), Rect(0, 0, 100, 55), agBottomRight, 0, 0x6A},
        // The right side's area starts 2 pixels lower.
        {gcaRightTop, Rect(87, 10, 100, 60), Rect(0, 0, 95, 60), agTopRight, 270, 0x62},
        {gcaRightCenter, Rect(87, 2, 100, 60), Rect(0, 0, 95, 60), agCenterRight, 270, 0x66},
        {gcaRightBottom, Rect(87, 2, 100, 52), Rect(0, 0, 95, 60), agBottomRight, 270, 0x6A},
    };
    for (const auto& c : cases) {
        const TKitGroupFrameLayout layout = GroupFrameLayout(c.align, 8, 13, 100, 60);
        EXPECT_EQ(layout.CaptionArea, c.area) << int(c.align);
        EXPECT_EQ(layout.FrameRect, c.frame) << int(c.align);
        EXPECT_EQ(CaptionPlacement(c.align), c.placement) << int(c.align);
        EXPECT_EQ(CaptionAngle(c.align), c.angle) << int(c.align);
        EXPECT_EQ(CaptionTextFlags(c.placement, true), c.flags) << int(c.align);
        // The flags depend only on the placement; agTopLeft, for example, gives 0x60 for both
        // gcaTopLeft and gcaLeftTop. Passing false adds DT_NOPREFIX to them.
        EXPECT_EQ(CaptionTextFlags(c.placement, false), c.flags | DT_NOPREFIX) << int(c.align);
    }
}

TEST(KitGroupCaption, FrameLineRunsThroughTheBandsMiddle)
{
    const struct
    {
        int height;
        int line;
    } cases[] = {{13, 5}, {14, 6}, {1, -1}, {0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(GroupFrameLayout(gcaTopLeft, 8, c.height, 50, 50).FrameRect.Top, c.line) << c.height;
}

TEST(KitGroupCaption, AHugeOffsetWrapsInsteadOfOverflowing)
{
    // 100 − INT32_MIN does not fit in 32 bits. The expectation computes it in unsigned arithmetic,
    // so the layout must wrap in the same way.
    const TKitGroupFrameLayout layout = GroupFrameLayout(gcaTopRight, INT32_MIN, 13, 100, 60);
    EXPECT_EQ(layout.CaptionArea.Right, std::int32_t(100u - 0x80000000u));
}

TEST(KitGroupCaption, ClearedAreaReachesPastTheTextsStart)
{
    // The cleared area reaches 2 pixels back past where the text starts. For captions along the
    // top and bottom it extends to the left whatever their alignment; on the upward-reading left
    // side it extends down, and on the right side it extends up.
    const TRect caption = Rect(10, 20, 30, 40);
    EXPECT_EQ(CaptionEraseRect(gcaTopCenter, caption), Rect(8, 20, 30, 40));
    EXPECT_EQ(CaptionEraseRect(gcaBottomRight, caption), Rect(8, 20, 30, 40));
    EXPECT_EQ(CaptionEraseRect(gcaLeftTop, caption), Rect(10, 20, 30, 42));
    EXPECT_EQ(CaptionEraseRect(gcaRightBottom, caption), Rect(10, 18, 30, 40));
}

TEST(KitGroupCaption, ChildrenLoseTheBandOnTheCaptionsSide)
{
    const TRect area = Rect(0, 0, 100, 60);
    EXPECT_EQ(WithoutCaptionBand(gcaTopRight, 13, area), Rect(0, 13, 100, 60));
    EXPECT_EQ(WithoutCaptionBand(gcaLeftCenter, 13, area), Rect(13, 0, 100, 60));
    EXPECT_EQ(WithoutCaptionBand(gcaBottomLeft, 13, area), Rect(0, 0, 100, 47));
    EXPECT_EQ(WithoutCaptionBand(gcaRightTop, 13, area), Rect(0, 0, 87, 60));
}

TEST(KitGroupCaption, RoomAlongTheSide)
{
    // The room is length + offset + 4 for the top, bottom and left sides, with 2 more on the
    // right. A centred caption leaves the offset out, a negative offset adds nothing, and
    // INT32_MAX stays INT32_MAX.
    EXPECT_EQ(CaptionSideLength(gcaTopLeft, 8, 40), 52);
    EXPECT_EQ(CaptionSideLength(gcaBottomCenter, 8, 40), 44);
    EXPECT_EQ(CaptionSideLength(gcaLeftTop, 8, 40), 52);
    EXPECT_EQ(CaptionSideLength(gcaRightTop, 8, 40), 54);
    EXPECT_EQ(CaptionSideLength(gcaRightCenter, 8, 40), 46);
    EXPECT_EQ(CaptionSideLength(gcaTopRight, -5, 40), 44);
    EXPECT_EQ(CaptionSideLength(gcaTopRight, INT32_MAX, 40), INT32_MAX);
}
