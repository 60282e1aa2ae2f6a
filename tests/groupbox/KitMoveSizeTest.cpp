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

TEST(KitDraggedGeometry, TheGrabbedPointStaysInsideTheParentsClientArea)
{
    const QRect area(0, 0, 400, 300);
    const QRect start(50, 50, 100, 60);
    const QSize smallest(9, 9);
    const QSize largest(100000, 100000);
    const struct
    {
        int code;
        QPoint pressedAt;
        QPoint pointer;
        QRect result;
    } cases[] = {
        // Moves grabbed in the middle, led inside and past every edge and
        // corner: the grabbed point stops on the edge.
        {htCaption, {100, 80}, {120, 90}, {70, 60, 100, 60}},
        {htCaption, {100, 80}, {-500, 80}, {-50, 50, 100, 60}},
        {htCaption, {100, 80}, {900, 80}, {349, 50, 100, 60}},
        {htCaption, {100, 80}, {100, -500}, {50, -30, 100, 60}},
        {htCaption, {100, 80}, {100, 900}, {50, 269, 100, 60}},
        {htCaption, {100, 80}, {-500, -500}, {-50, -30, 100, 60}},
        {htCaption, {100, 80}, {900, -500}, {349, -30, 100, 60}},
        {htCaption, {100, 80}, {-500, 900}, {-50, 269, 100, 60}},
        {htCaption, {100, 80}, {900, 900}, {349, 269, 100, 60}},
        // On the last pixel inside, and the first one outside.
        {htCaption, {100, 80}, {399, 299}, {349, 269, 100, 60}},
        {htCaption, {100, 80}, {400, 300}, {349, 269, 100, 60}},
        {htCaption, {100, 80}, {0, 0}, {-50, -30, 100, 60}},
        {htCaption, {100, 80}, {-1, -1}, {-50, -30, 100, 60}},
        // Every edge and corner sized out past the parent's edges: the edge
        // follows the grabbed point up to the last pixel inside.
        {htLeft, {52, 80}, {-500, 80}, {-2, 50, 152, 60}},
        {htRight, {148, 80}, {900, 80}, {50, 50, 351, 60}},
        {htTop, {100, 52}, {100, -500}, {50, -2, 100, 112}},
        {htBottom, {100, 108}, {100, 900}, {50, 50, 100, 251}},
        {htTopLeft, {52, 52}, {-500, -500}, {-2, -2, 152, 112}},
        {htTopRight, {148, 52}, {900, -500}, {50, -2, 351, 112}},
        {htBottomLeft, {52, 108}, {-500, 900}, {-2, 50, 152, 251}},
        {htBottomRight, {148, 108}, {900, 900}, {50, 50, 351, 251}},
        // Sized inwards past the parent's far edge: the smallest size holds.
        {htLeft, {52, 80}, {900, 80}, {141, 50, 9, 60}},
        {htBottomRight, {148, 108}, {-500, -500}, {50, 50, 9, 9}},
    };
    for (const auto& c : cases) {
        const QRect result = DraggedGeometry(start, c.code, c.pressedAt, c.pointer, area, smallest, largest);
        EXPECT_EQ(result, c.result) << c.code << " to " << c.pointer.x() << "," << c.pointer.y();
        if (c.code == htCaption) {
            EXPECT_TRUE(area.contains(c.pressedAt - start.topLeft() + result.topLeft())) << c.code;
        }
    }
}

TEST(KitDraggedGeometry, APressOverTheParentsBorderMovesNothingByItself)
{
    // The client area inside a parent's border of 1 pixel, and a control
    // lying over the border on the left.
    const QRect area(1, 1, 398, 298);
    const QRect start(0, 50, 100, 60);
    const QSize smallest(9, 9);
    const QSize largest(100000, 100000);
    EXPECT_EQ(DraggedGeometry(start, htCaption, {0, 80}, {0, 80}, area, smallest, largest), start);
    EXPECT_EQ(DraggedGeometry(start, htCaption, {0, 80}, {-500, 80}, area, smallest, largest), start);
    EXPECT_EQ(DraggedGeometry(start, htCaption, {0, 80}, {10, 80}, area, smallest, largest), QRect(10, 50, 100, 60));
    EXPECT_EQ(DraggedGeometry(start, htCaption, {0, 80}, {900, 900}, area, smallest, largest),
              QRect(398, 268, 100, 60));
    EXPECT_EQ(DraggedGeometry(start, htLeft, {0, 80}, {-500, 80}, area, smallest, largest), start);
}
