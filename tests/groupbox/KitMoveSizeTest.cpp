#include "groupbox/KitMoveSize.h"

#include <gtest/gtest.h>

TEST(KitBorderHitTest, CodesOfTheBandAroundTheShrunkRectangle)
{
    const struct
    {
        TRect rect;
        int band;
        QPoint point;
        int code;
    } cases[] = {
        // The band of 4 around (0, 0, 100, 50) leaves (4, 4, 96, 46) inside.
        {Rect(0, 0, 100, 50), 4, {2, 25}, htLeft},
        {Rect(0, 0, 100, 50), 4, {98, 48}, htBottomRight},
        {Rect(0, 0, 100, 50), 4, {50, 4}, htNowhere},
        // The nine regions.
        {Rect(0, 0, 100, 50), 4, {1, 1}, htTopLeft},
        {Rect(0, 0, 100, 50), 4, {50, 1}, htTop},
        {Rect(0, 0, 100, 50), 4, {98, 1}, htTopRight},
        {Rect(0, 0, 100, 50), 4, {1, 25}, htLeft},
        {Rect(0, 0, 100, 50), 4, {50, 25}, htNowhere},
        {Rect(0, 0, 100, 50), 4, {98, 25}, htRight},
        {Rect(0, 0, 100, 50), 4, {1, 48}, htBottomLeft},
        {Rect(0, 0, 100, 50), 4, {50, 48}, htBottom},
        // On the inner edges, not beyond them: not on the border.
        {Rect(0, 0, 100, 50), 4, {4, 25}, htNowhere},
        {Rect(0, 0, 100, 50), 4, {96, 25}, htNowhere},
        {Rect(0, 0, 100, 50), 4, {50, 46}, htNowhere},
        {Rect(0, 0, 100, 50), 4, {4, 4}, htNowhere},
        {Rect(0, 0, 100, 50), 4, {96, 46}, htNowhere},
        // One pixel beyond them.
        {Rect(0, 0, 100, 50), 4, {3, 25}, htLeft},
        {Rect(0, 0, 100, 50), 4, {97, 25}, htRight},
        {Rect(0, 0, 100, 50), 4, {50, 3}, htTop},
        {Rect(0, 0, 100, 50), 4, {50, 47}, htBottom},
        {Rect(0, 0, 100, 50), 4, {3, 4}, htLeft},
        {Rect(0, 0, 100, 50), 4, {4, 3}, htTop},
        {Rect(0, 0, 100, 50), 4, {97, 47}, htBottomRight},
        // A rectangle away from the origin.
        {Rect(10, 20, 110, 70), 4, {12, 45}, htLeft},
        {Rect(10, 20, 110, 70), 4, {2, 25}, htLeft},
        {Rect(10, 20, 110, 70), 4, {60, 45}, htNowhere},
        // A band wider than half turns the inner rectangle (6, 6, 4, 4)
        // inside out: every point is on the border, and the order of the
        // tests picks the code.
        {Rect(0, 0, 10, 10), 6, {5, 5}, htBottomRight},
        {Rect(0, 0, 10, 10), 6, {2, 2}, htTopLeft},
        {Rect(0, 0, 10, 10), 6, {5, 2}, htTopRight},
        {Rect(0, 0, 10, 10), 6, {2, 5}, htBottomLeft},
        {Rect(0, 0, 10, 10), 6, {5, 4}, htTopRight},
        // No band: only what lies outside the rectangle.
        {Rect(0, 0, 10, 10), 0, {0, 0}, htNowhere},
        {Rect(0, 0, 10, 10), 0, {11, 5}, htRight},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BorderHitTest(c.point, c.rect, c.band), c.code)
            << c.rect.Left << "," << c.rect.Top << "," << c.rect.Right << "," << c.rect.Bottom << " band " << c.band
            << " at " << c.point.x() << "," << c.point.y();
    }
}

TEST(KitSizedGeometry, TheDraggedEdgesMoveWithinTheSizeLimits)
{
    const QRect start(10, 10, 100, 50);
    const QSize smallest(9, 9);
    const QSize largest(300, 200);
    const struct
    {
        int code;
        QPoint delta;
        QRect result;
    } cases[] = {
        {htRight, {20, 5}, {10, 10, 120, 50}},
        {htLeft, {20, 5}, {30, 10, 80, 50}},
        {htTop, {3, -7}, {10, 3, 100, 57}},
        {htBottom, {3, 7}, {10, 10, 100, 57}},
        {htTopLeft, {-5, -7}, {5, 3, 105, 57}},
        {htTopRight, {5, 7}, {10, 17, 105, 43}},
        {htBottomLeft, {5, 5}, {15, 10, 95, 55}},
        {htBottomRight, {-200, -200}, {10, 10, 9, 9}},
        // The opposite edge stays where it was.
        {htTop, {0, 100}, {10, 51, 100, 9}},
        {htLeft, {500, 0}, {101, 10, 9, 50}},
        {htRight, {2000, 0}, {10, 10, 300, 50}},
        {htTopLeft, {-1000, -1000}, {-190, -140, 300, 200}},
        // Not a sizing code: nothing moves.
        {htCaption, {20, 20}, start},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizedGeometry(start, c.code, c.delta, smallest, largest), c.result) << c.code;
}
