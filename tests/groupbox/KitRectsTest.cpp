/*
 * Checks the kit's integer arithmetic and rectangle helpers against fixed tables. It covers MulDiv
 * and the rounding functions, half-open rectangle containment, bounds of rotated rectangles,
 * proportional fitting, and how extreme coordinates wrap. Each table-driven loop streams the
 * inputs of a row on failure so that row can be found.
 */
#include "groupbox/KitArithmetic.h"
#include "groupbox/KitRects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// These limits push products, sums and widths past 32 bits.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

} // namespace

TEST(KitArithmetic, MulDivRoundsHalfAwayFromZero)
{
    const struct {
        std::int32_t a, b, c, result;
    } cases[] = {
        {1, 100, 16, 6},      // 6.25
        {2, 100, 16, 13},     // 12.5
        {-2, 100, 16, -13},   // -12.5
        {2, -100, 16, -13},
        {2, 100, -16, -13},
        {-2, -100, -16, -13},
        {1, 255, 2, 128},     // 127.5: the middle of a black-to-white ramp
        {5, 7, 0, -1},        // zero divisor
        {Max32, Max32, 1, -1},    // outside 32 bits
        {Max32, Max32, Max32, Max32},
        {Min32, Min32, Min32, Min32},
        {Min32, 1, -1, -1},   // 2^31 does not fit
        {0, 0, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " " << c.b << " " << c.c;
}

// RoundHalfToEven sends a tie to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), clamps
// values beyond 32 bits to Max32 or Min32, and maps NaN to 0. TruncateClamped drops the fraction
// toward zero and clamps the same way.
TEST(KitArithmetic, RoundIsHalfToEven)
{
    const struct {
        double value;
        std::int32_t result;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
                 {2.5001, 3}, {1e20, Max32}, {-1e20, Min32}, {std::nan(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfToEven(c.value), c.result) << c.value;
    EXPECT_EQ(TruncateClamped(-2.9), -2);
    EXPECT_EQ(TruncateClamped(1e300), Max32);
}

// Rect takes left, top, right, bottom, with right and bottom exclusive, so Rect(0,0,100,50) holds
// 99,49 but not 100,49. A rectangle does not count as inside an equal one. FromQRect turns a width
// into an exclusive edge: 3 + 10 = 13.
TEST(KitRects, RightAndBottomEdgesAreOutside)
{
    const TRect r = Rect(0, 0, 100, 50);
    EXPECT_TRUE(PtInRect(r, 0, 0));
    EXPECT_TRUE(PtInRect(r, 99, 49));
    EXPECT_FALSE(PtInRect(r, 100, 49));
    EXPECT_FALSE(PtInRect(r, 99, 50));
    EXPECT_FALSE(RectInRect(r, r));
    EXPECT_TRUE(RectInRect(Rect(10, 10, 99, 49), r));
    EXPECT_EQ(RectSize(r), QSize(100, 50));
    EXPECT_EQ(ToQRect(r), QRect(0, 0, 100, 50));
    EXPECT_EQ(FromQRect(QRect(3, 4, 10, 20)), Rect(3, 4, 13, 24));
}

// A quarter turn swaps width and height, a half turn keeps them, and angle 0 returns the rectangle
// unchanged at its own position. At 45 degrees a 100x100 square spans 100*sqrt(2) = 141.42, which
// comes out as 142.
TEST(KitRects, RotatedBounds)
{
    const struct {
        TRect rect;
        int angle;
        TRect bounds;
    } cases[] = {
        {Rect(0, 0, 100, 50), 90, Rect(0, 0, 50, 100)},
        {Rect(0, 0, 100, 50), 270, Rect(0, 0, 50, 100)},
        {Rect(0, 0, 100, 50), 180, Rect(0, 0, 100, 50)},
        {Rect(5, 7, 105, 57), 0, Rect(5, 7, 105, 57)}, // unchanged, not moved
        {Rect(0, 0, 100, 100), 45, Rect(0, 0, 142, 142)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotatedRectBounds(c.rect, c.angle), c.bounds) << c.angle;
}

// The source is scaled by the smaller of the two side ratios and placed at the target's top-left.
// For 200x100 into 100x200 the ratio is 0.5, giving 100x50 at (10,20). For 30x90 into 100x60 it is
// 60/90, giving 20x60.
TEST(KitRects, ScaleToFitKeepsProportions)
{
    EXPECT_EQ(ScaleRectToFit(Rect(0, 0, 200, 100), Rect(10, 20, 110, 220)), Rect(10, 20, 110, 70));
    EXPECT_EQ(ScaleRectToFit(Rect(0, 0, 30, 90), Rect(0, 0, 100, 60)), Rect(0, 0, 20, 60));
    // An empty source side leaves the other to decide; with none the result is empty.
    EXPECT_EQ(ScaleRectToFit(Rect(0, 0, 0, 10), Rect(0, 0, 50, 20)), Rect(0, 0, 0, 20));
    EXPECT_EQ(ScaleRectToFit(Rect(0, 0, 0, 0), Rect(4, 4, 50, 20)), Rect(4, 4, 4, 4));
}

// The width Max32 - Min32 wraps to -1. The calls that have no expectation only need to return
// without faulting. Adding 1 to a left edge of Max32 wraps Right to Min32.
TEST(KitRects, ExtremeRectanglesWrapInsteadOfFaulting)
{
    const TRect huge = Rect(Min32, Min32, Max32, Max32);
    EXPECT_EQ(RectSize(huge), QSize(-1, -1));
    RotatedRectBounds(huge, 33);
    ScaleRectToFit(huge, Rect(0, 0, 1, 1));
    ScaleRectToFit(Rect(0, 0, 1, 1), huge);
    EXPECT_EQ(Bounds(Max32, 0, 1, 1).Right, Min32);
}

TEST(KitRects, MinAndMaxOfArrays)
{
    const std::int32_t ints[] = {3, -7, 12};
    const double floats[] = {2.5, -0.5};
    EXPECT_EQ(MaxOfInts(ints), 12);
    EXPECT_EQ(MinOfInts(ints), -7);
    EXPECT_EQ(MinOfFloats(floats), -0.5);
    // An empty array yields 0 rather than failing.
    EXPECT_EQ(MaxOfInts({}), 0);
}
