/*
 * Rectangle arithmetic on TRect, with edges and sizes computed through WrapAdd and WrapSub so
 * large coordinates wrap in 32 bits instead of overflowing. FromQRect and ToQRect go between the
 * edge form and QRect's position-and-size form. ScaleRectToFit and RotatedRectBounds work in
 * double and turn their results back into integers. All of them place their result at a fixed
 * corner and return it by value.
 */
#include "KitRects.h"

#include "KitArithmetic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

TRect Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return TRect{left, top, right, bottom};
}

TRect Bounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    // For example, Bounds(10, 20, 5, 3) gives right 15 and bottom 23.
    return TRect{left, top, WrapAdd(left, width), WrapAdd(top, height)};
}

TRect FromQRect(const QRect& r)
{
    return Bounds(r.x(), r.y(), r.width(), r.height());
}

QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, WrapSub(r.Right, r.Left), WrapSub(r.Bottom, r.Top));
}

bool PtInRect(const TRect& r, std::int32_t x, std::int32_t y)
{
    // Half-open on both axes: a rectangle from (0, 0) to (10, 10) holds x and y from 0 to 9 only.
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

TRect ScaleRectToFit(const TRect& source, const TRect& target)
{
    // Sides are taken in double, so edges at the int32 extremes subtract without overflow: Right
    // 2147483647 and Left -2147483648 give 4294967295.
    const double sourceWidth = double(source.Right) - source.Left;
    const double sourceHeight = double(source.Bottom) - source.Top;
    std::optional<double> factor;
    // Keeps the smaller ratio over the positive source sides, the first one seeding it. Example: a
    // 200x100 source in a 100x100 target gives 0.5 from the width and 1.0 from the height, so the
    // factor is 0.5 and the result is 100x50.
    const auto limit = [&factor](double targetSide, double sourceSide) {
        if (sourceSide > 0)
            factor = std::min(factor.value_or(targetSide / sourceSide), targetSide / sourceSide);
    };
    limit(double(target.Right) - target.Left, sourceWidth);
    limit(double(target.Bottom) - target.Top, sourceHeight);
    if (!factor)
        return Bounds(target.Left, target.Top, 0, 0);
    return Bounds(target.Left, target.Top, TruncateClamped(sourceWidth * *factor),
                  TruncateClamped(sourceHeight * *factor));
}

QSize RectSize(const TRect& r)
{
    return QSize(WrapSub(r.Right, r.Left), WrapSub(r.Bottom, r.Top));
}

bool RectInRect(const TRect& inner, const TRect& outer)
{
    // The bottom-right corner goes through PtInRect as well, so Inner's right and bottom must lie
    // strictly inside Outer's.
    return PtInRect(outer, inner.Left, inner.Top) && PtInRect(outer, inner.Right, inner.Bottom);
}

TRect RotatedRectBounds(const TRect& r, int angle)
{
    if (angle == 0)
        return r;
    // Half sizes are truncated by integer division, so an odd side loses half a pixel around the
    // centre.
    const std::int32_t w2 = WrapSub(r.Right, r.Left) / 2;
    const std::int32_t h2 = WrapSub(r.Bottom, r.Top) / 2;
    const std::int32_t cx = WrapAdd(r.Left, w2);
    const std::int32_t cy = WrapAdd(r.Top, h2);
    const double radians = angle * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const std::int32_t l = RoundHalfToEven(w2 * c - h2 * s);
    const std::int32_t m = RoundHalfToEven(w2 * c + h2 * s);
    const std::int32_t t = RoundHalfToEven(w2 * s - h2 * c);
    const std::int32_t u = RoundHalfToEven(w2 * s + h2 * c);
    // Only the minimum and maximum of the four x's and four y's are used, so how they pair into
    // corners does not matter. Example: width 100, height 40, angle 90 give w2 50, h2 20, c 0 and
    // s 1, so l is -20, m 20, t 50 and u 50. The x spread is 40 and the y spread 100, giving
    // Rect(0, 0, 40, 100).
    const std::int32_t xs[] = {WrapSub(cx, l), WrapSub(cx, m), WrapAdd(cx, m), WrapAdd(cx, l)};
    const std::int32_t ys[] = {WrapAdd(cy, t), WrapAdd(cy, u), WrapSub(cy, u), WrapSub(cy, t)};
    const std::int32_t left = MinOfInts(xs);
    const std::int32_t top = MinOfInts(ys);
    return Rect(0, 0, WrapSub(MaxOfInts(xs), left), WrapSub(MaxOfInts(ys), top));
}

std::int32_t MaxOfInts(std::span<const std::int32_t> values)
{
    // An empty span gives 0 instead of dereferencing an end iterator.
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

std::int32_t MinOfInts(std::span<const std::int32_t> values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double MinOfFloats(std::span<const double> values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}
