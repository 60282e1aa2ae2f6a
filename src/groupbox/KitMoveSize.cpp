/*
 * Hit-tests the border band of a rectangle and computes a window's new geometry while it is
 * dragged by its caption or by an edge. BorderHitTest turns a point into an ht code.
 * DraggedGeometry first clamps the pointer, then either moves the whole rectangle (htCaption) or
 * passes the delta to SizedGeometry. SizedGeometry moves only the edges the code names, keeping
 * each one within the minimum and maximum size measured from the opposite edge.
 */
#include "KitMoveSize.h"

#include "KitRectSteps.h"

#include <algorithm>

int BorderHitTest(QPoint point, const TRect& rect, int band)
{
    // Only points strictly outside the inset rectangle are on the band. The corner cases are
    // tested first, so a point in two bands gets the diagonal code.
    const TRect inner = InsetRect(rect, band);
    const int x = point.x();
    const int y = point.y();
    if (y > inner.Bottom) {
        if (x > inner.Right)
            return htBottomRight;
        if (x < inner.Left)
            return htBottomLeft;
        return htBottom;
    }
    if (y < inner.Top) {
        if (x > inner.Right)
            return htTopRight;
        if (x < inner.Left)
            return htTopLeft;
        return htTop;
    }
    if (x > inner.Right)
        return htRight;
    if (x < inner.Left)
        return htLeft;
    return htNowhere;
}

bool IsSizingCode(int code)
{
    // Any code numerically from htLeft to htBottomRight counts as sizing.
    return code >= htLeft && code <= htBottomRight;
}

namespace {

// Moves the edge at Moving by Delta, keeping it between Nearest and Farthest
// from the fixed edge Fixed; Sign says on which side of Fixed it lies.
int draggedEdge(int moving, int delta, int fixed, int sign, int nearest, int farthest)
{
    // The 64-bit sums can't overflow. min and max order the bounds for either sign. With a fixed
    // edge at 100, sign 1, nearest 50 and farthest 400, the edge stays in 150..500, so a wanted
    // 120 becomes 150.
    const qint64 wanted = qint64(moving) + delta;
    const qint64 a = qint64(fixed) + qint64(sign) * nearest;
    const qint64 b = qint64(fixed) + qint64(sign) * farthest;
    return int(std::clamp(wanted, std::min(a, b), std::max(a, b)));
}

} // namespace

QRect SizedGeometry(const QRect& start, int code, QPoint delta, QSize minimum, QSize maximum)
{
    int left = start.left();
    int top = start.top();
    int right = left + start.width();
    int bottom = top + start.height();
    // The minimum is capped by the maximum so the clamp range is never inverted.
    const int minWidth = std::min(minimum.width(), maximum.width());
    const int minHeight = std::min(minimum.height(), maximum.height());
    // A corner code matches one horizontal branch and one vertical branch.
    if (code == htLeft || code == htTopLeft || code == htBottomLeft)
        left = draggedEdge(left, delta.x(), right, -1, minWidth, maximum.width());
    if (code == htRight || code == htTopRight || code == htBottomRight)
        right = draggedEdge(right, delta.x(), left, 1, minWidth, maximum.width());
    if (code == htTop || code == htTopLeft || code == htTopRight)
        top = draggedEdge(top, delta.y(), bottom, -1, minHeight, maximum.height());
    if (code == htBottom || code == htBottomLeft || code == htBottomRight)
        bottom = draggedEdge(bottom, delta.y(), top, 1, minHeight, maximum.height());
    // right and bottom are exclusive (left + width), so the differences are the new width and
    // height.
    return QRect(left, top, right - left, bottom - top);
}

QRect DraggedGeometry(const QRect& start, int code, QPoint pressedAt, QPoint pointer, const QRect& area, QSize minimum,
                      QSize maximum)
{
    // Adding the pressed point makes sure the held area contains it. Clamping the pointer then
    // stops a drag from using positions outside that area.
    const QRect held = area.united(QRect(pressedAt, QSize(1, 1)));
    const QPoint heldPointer(std::clamp(pointer.x(), held.left(), held.right()),
                             std::clamp(pointer.y(), held.top(), held.bottom()));
    const QPoint delta = heldPointer - pressedAt;
    // A caption drag only moves the rectangle; no size limits apply.
    if (code == htCaption)
        return start.translated(delta);
    return SizedGeometry(start, code, delta, minimum, maximum);
}
