#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>
#include <span>

// A rectangle as the kit's drawing code works with it: left, top, right and
// bottom, the right and bottom edges lying outside the rectangle.
struct TRect
{
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};

TRect Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
TRect Bounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
TRect FromQRect(const QRect& r);
QRect ToQRect(const TRect& r);

// True when (x, y) lies inside R; the right and bottom edges are outside.
bool PtInRect(const TRect& r, std::int32_t x, std::int32_t y);

// The largest rectangle with Source's proportions that fits Target, at
// Target's top-left corner. A side of Source that is not positive does not
// limit the factor; with none left the result is empty.
TRect ScaleRectToFit(const TRect& source, const TRect& target);

// Width and height.
QSize RectSize(const TRect& r);

// Inner's top-left and bottom-right corners both lie in Outer (so a rectangle
// is never inside itself: its bottom-right corner is on the excluded edge).
bool RectInRect(const TRect& inner, const TRect& outer);

// The bounds of R turned by Angle degrees about its centre, moved so that its
// left and top are 0; Angle 0 gives R unchanged.
TRect RotatedRectBounds(const TRect& r, int angle);

// Maximum or minimum of the values; 0 for none.
std::int32_t MaxOfInts(std::span<const std::int32_t> values);
std::int32_t MinOfInts(std::span<const std::int32_t> values);
double MinOfFloats(std::span<const double> values);
