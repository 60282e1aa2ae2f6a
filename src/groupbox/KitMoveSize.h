#pragma once

#include "KitRects.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Moving and sizing a kit control with the mouse: where a press lands, as the
// platform's window hit-test codes, and where the dragged edges go.
enum KitHitCode : int {
    htNowhere = 0,
    htClient = 1,
    // Dragging moves the control.
    htCaption = 2,
    // Dragging moves this edge or corner.
    htLeft = 10,
    htRight = 11,
    htTop = 12,
    htTopLeft = 13,
    htTopRight = 14,
    htBottom = 15,
    htBottomLeft = 16,
    htBottomRight = 17,
    // The control's own window border: neither client area nor sizing band.
    htBorder = 18,
};

// Width of the band along a sizeable control's edges that sizes it.
inline constexpr int SizeBandWidth = 4;

// The sizing code of Point in Rect with a band Band pixels wide: below the
// rectangle shrunk by Band (y greater than its bottom) htBottomRight,
// htBottomLeft or htBottom by x; above it (y less than its top) htTopRight,
// htTopLeft or htTop; otherwise htRight, htLeft, or htNowhere when the point
// is not on the border. All comparisons are strict, so a point on the shrunk
// rectangle's own edge is not on the border; a band wider than half the
// rectangle turns the shrunk rectangle inside out, and the order of the tests
// decides.
int BorderHitTest(QPoint point, const TRect& rect, int band);

// A sizing code (htLeft to htBottomRight).
bool IsSizingCode(int code);

// Geometry Start after the edge or corner of Code has been dragged by Delta:
// the opposite edges stay where they are, and the size stays between Minimum
// and Maximum. Any other code leaves Start as it is.
QRect SizedGeometry(const QRect& start, int code, QPoint delta, QSize minimum, QSize maximum);

// Geometry Start after a drag with the mouse pressed at PressedAt and now at
// Pointer, both in the parent's coordinates: htCaption moves it, a sizing
// code moves that edge or corner within Minimum and Maximum. The pointer
// counts as held inside Area, the parent's client area, so the point the
// user grabbed never leaves it; a press outside the area (over the parent's
// own border) widens the area just enough to take it in, so that the press
// itself moves nothing.
QRect DraggedGeometry(const QRect& start, int code, QPoint pressedAt, QPoint pointer, const QRect& area, QSize minimum,
                      QSize maximum);
