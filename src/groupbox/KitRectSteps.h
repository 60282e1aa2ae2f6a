#pragma once

#include "KitArithmetic.h"
#include "KitRects.h"

#include <QPoint>
#include <QRect>

#include <algorithm>

// Rectangle steps of the drawing code. They wrap around in 32 bits, as its
// integer arithmetic always did, instead of overflowing on huge rectangles.

inline std::int32_t RectWidth(const TRect& r)
{
    return WrapSub(r.Right, r.Left);
}

inline std::int32_t RectHeight(const TRect& r)
{
    return WrapSub(r.Bottom, r.Top);
}

inline bool IsRectEmpty(const TRect& r)
{
    return RectWidth(r) <= 0 || RectHeight(r) <= 0;
}

inline TRect OffsetRect(const TRect& r, std::int32_t dx, std::int32_t dy)
{
    return Rect(WrapAdd(r.Left, dx), WrapAdd(r.Top, dy), WrapAdd(r.Right, dx), WrapAdd(r.Bottom, dy));
}

// Each side moved inward by its own amount (outward for a negative one).
inline TRect InsetRect(const TRect& r, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return Rect(WrapAdd(r.Left, left), WrapAdd(r.Top, top), WrapSub(r.Right, right), WrapSub(r.Bottom, bottom));
}

inline TRect InsetRect(const TRect& r, std::int32_t by)
{
    return InsetRect(r, by, by, by, by);
}

// Far beyond any screen or page, well inside a painter's fixed-point range.
inline constexpr std::int32_t DeviceReach = 1 << 22;

// R as a QRect a painter or picture can take: coordinates far outside any
// device are pulled in, so huge rectangles cannot overflow their arithmetic.
inline QRect DeviceRect(const TRect& r)
{
    const std::int32_t left = std::clamp(r.Left, -DeviceReach, DeviceReach);
    const std::int32_t top = std::clamp(r.Top, -DeviceReach, DeviceReach);
    return QRect(left, top, std::clamp(r.Right, -DeviceReach, DeviceReach) - left,
                 std::clamp(r.Bottom, -DeviceReach, DeviceReach) - top);
}

inline QPoint DevicePoint(std::int32_t x, std::int32_t y)
{
    return QPoint(std::clamp(x, -DeviceReach, DeviceReach), std::clamp(y, -DeviceReach, DeviceReach));
}
