/*
 * Draws the kit's shapes on a QPainter by whole-pixel rules: polygons and ellipses become
 * one-pixel-high row fills, rectangles become one fill, and lines become one fill per straight run
 * or single pixels along a slant. The constructor stores the painter's antialiasing setting and
 * turns it off; the destructor puts it back. Every brush fill goes through fillArea, which takes
 * brush() (the bitmap first, else the hatch of Brush) and lays HatchBackground under hatched
 * styles. Row fills start and stop at VisibleBounds, which maps the device back through the world
 * transform and narrows it by the clip. KitClipScope saves the painter, narrows its clip and
 * restores it on destruction.
 */
#include "TKitCanvas.h"

#include "KitRectSteps.h"
#include "KitSystemColors.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// bsClear, and any value not listed, gives NoBrush, which brush() turns into "nothing to fill".
Qt::BrushStyle hatchOf(TKitBrushStyle style)
{
    switch (style) {
    case TKitBrushStyle::bsHorizontal:
        return Qt::HorPattern;
    case TKitBrushStyle::bsVertical:
        return Qt::VerPattern;
    case TKitBrushStyle::bsFDiagonal:
        return Qt::FDiagPattern;
    case TKitBrushStyle::bsBDiagonal:
        return Qt::BDiagPattern;
    case TKitBrushStyle::bsCross:
        return Qt::CrossPattern;
    case TKitBrushStyle::bsDiagCross:
        return Qt::DiagCrossPattern;
    case TKitBrushStyle::bsSolid:
        return Qt::SolidPattern;
    case TKitBrushStyle::bsClear:
        break;
    }
    return Qt::NoBrush;
}

} // namespace

TKitCanvas::TKitCanvas(QPainter& painter)
    : painter_(painter)
    , antialiased_(painter.testRenderHint(QPainter::Antialiasing))
{
    // The earlier setting is already stored in antialiased_ for the destructor.
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

TKitCanvas::~TKitCanvas()
{
    // The hint is only restored while the painter is still active.
    if (painter_.isActive())
        painter_.setRenderHint(QPainter::Antialiasing, antialiased_);
}

void TKitCanvas::FillRect(const TRect& r)
{
    fillArea(DeviceRect(r));
}

void TKitCanvas::FrameRect(const TRect& r)
{
    const QRect area = DeviceRect(r);
    // Four one-pixel strips inside the area, since QRect's bottom() and right() are the last pixel
    // row and column: a 5 by 3 area at (10,20) gets rows 20 and 22 and columns 10 and 14.
    if (area.isEmpty())
        return;
    const QColor color = ToQColor(Brush.Color);
    painter_.fillRect(QRect(area.left(), area.top(), area.width(), 1), color);
    painter_.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), color);
    painter_.fillRect(QRect(area.left(), area.top(), 1, area.height()), color);
    painter_.fillRect(QRect(area.right(), area.top(), 1, area.height()), color);
}

void TKitCanvas::FillSolid(const TRect& r, TColor color)
{
    const QRect area = DeviceRect(r);
    if (!area.isEmpty())
        painter_.fillRect(area, ToQColor(color));
}

void TKitCanvas::Polygon(std::span<const QPoint> points)
{
    // Fewer than three points enclose no interior.
    if (points.size() < 3)
        return;
    // A pixel is its integer point, as on the platform: rows of points are
    // scanned, a point on a left or top edge is in, on a right or bottom edge
    // out, and spans alternate between in and out (alternate filling).
    QList<QPointF> corners;
    // Start at opposite ends of DeviceReach so the corners narrow both.
    double top = DeviceReach;
    double bottom = -DeviceReach;
    for (const QPoint& p : points) {
        corners.append(QPointF(DevicePoint(p.x(), p.y())));
        top = std::min(top, corners.last().y());
        bottom = std::max(bottom, corners.last().y());
    }
    const TRect visible = VisibleBounds();
    // Rows are clipped to the visible area; lastRow itself is never filled, so the bottom edge
    // stays out.
    const int firstRow = int(std::max<double>(top, visible.Top));
    const int lastRow = int(std::min<double>(bottom, visible.Bottom));
    QList<double> crossings;
    for (int y = firstRow; y < lastRow; ++y) {
        const double row = y;
        crossings.clear();
        for (qsizetype i = 0; i < corners.size(); ++i) {
            const QPointF a = corners[i];
            const QPointF b = corners[(i + 1) % corners.size()];
            // The half-open test counts a vertex only for the edge that starts there going down
            // and skips horizontal edges. Example: triangle (0,0),(4,0),(0,4) at row 1 crosses at
            // x 3 and x 0.
            if ((a.y() <= row && row < b.y()) || (b.y() <= row && row < a.y()))
                crossings.append(a.x() + (row - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        // Sorted crossings pair up as in/out spans; with crossings 0 and 3 the span fills pixels 0
        // to 2.
        std::sort(crossings.begin(), crossings.end());
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
            // ceil takes a pixel when its x is at or past the left crossing and before the right
            // one.
            const int from = int(std::ceil(crossings[i]));
            const int to = int(std::ceil(crossings[i + 1]));
            fillArea(QRect(from, y, to - from, 1));
        }
    }
}

void TKitCanvas::Rectangle(const TRect& r)
{
    // Corners are sorted and Right and Bottom lowered by one: corners (10,5) and (2,1) become Left
    // 2, Top 1, Right 9, Bottom 4.
    const TRect sorted = Rect(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right) - 1,
                              std::max(r.Top, r.Bottom) - 1);
    FillRect(sorted);
}

void TKitCanvas::Ellipse(const TRect& r)
{
    const QRect area = DeviceRect(Rect(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom),
                                       std::max(r.Left, r.Right) - 1, std::max(r.Top, r.Bottom) - 1));
    if (area.isEmpty())
        return;
    // Row by row through the pixel centres, so the pixels do not depend on
    // where the ellipse lies.
    const double rx = area.width() / 2.0;
    // Example: a 4 by 4 area at (0,0) gives radii 2 and centre (2,2). Row 0 samples y 0.5,
    // half-width about 1.32, and fills pixels 1 and 2; row 1 fills 0 to 3.
    const double ry = area.height() / 2.0;
    const double cx = area.left() + rx;
    const double cy = area.top() + ry;
    const TRect visible = VisibleBounds();
    const int firstRow = std::max(area.top(), visible.Top);
    // Rows end before area.top() + height, clipped to the visible area.
    const int lastRow = std::min(area.top() + area.height(), visible.Bottom);
    for (int y = firstRow; y < lastRow; ++y) {
        const double v = (y + 0.5 - cy) / ry;
        const double dx = rx * std::sqrt(std::max(0.0, 1.0 - v * v));
        const int from = int(std::ceil(cx - dx - 0.5));
        const int to = int(std::ceil(cx + dx - 0.5));
        fillArea(QRect(from, y, to - from, 1));
    }
}

void TKitCanvas::Polyline(std::span<const QPoint> points)
{
    const QColor color = ToQColor(PenColor);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPoint from = DevicePoint(points[i].x(), points[i].y());
        const QPoint to = DevicePoint(points[i + 1].x(), points[i + 1].y());
        if (from.y() == to.y() || from.x() == to.x()) {
            // A straight run in one fill: from the start up to the end point.
            const int step = from.y() == to.y() ? (to.x() >= from.x() ? 1 : -1) : (to.y() >= from.y() ? 1 : -1);
            // The run stops one step short of the end: (2,5) to (6,5) fills x 2 to 5, and (6,5) to
            // (2,5) fills x 3 to 6. Equal points draw nothing.
            const QPoint last = from.y() == to.y() ? QPoint(to.x() - step, to.y()) : QPoint(to.x(), to.y() - step);
            if (from != to)
                painter_.fillRect(QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                                        QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))),
                                  color);
            continue;
        }
        // A slanted run, pixel by pixel (Bresenham), leaving out the end.
        const int dx = std::abs(to.x() - from.x());
        const int dy = -std::abs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1;
        const int sy = from.y() < to.y() ? 1 : -1;
        int error = dx + dy;
        QPoint p = from;
        while (p != to) {
            painter_.fillRect(QRect(p, QSize(1, 1)), color);
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                p.rx() += sx;
            }
            if (twice <= dx) {
                error += dx;
                p.ry() += sy;
            }
        }
    }
}

std::optional<QBrush> TKitCanvas::brush() const
{
    // A non-null bitmap wins over Brush whatever its style.
    if (!BrushBitmap.isNull())
        return QBrush(BrushBitmap);
    const Qt::BrushStyle style = hatchOf(Brush.Style);
    if (style == Qt::NoBrush)
        return std::nullopt;
    return QBrush(ToQColor(Brush.Color), style);
}

void TKitCanvas::fillArea(const QRect& area)
{
    const auto fill = brush();
    if (area.isEmpty() || !fill)
        return;
    // Only hatch patterns get the background first, so the hatch lines then sit on HatchBackground
    // rather than on what was there.
    if (fill->style() != Qt::SolidPattern && fill->style() != Qt::TexturePattern && HatchBackground)
        painter_.fillRect(area, ToQColor(*HatchBackground));
    painter_.fillRect(area, *fill);
}

void TKitCanvas::BeginPath()
{
    path_ = QPainterPath();
    // Any path from an earlier recording is dropped.
    recording_ = true;
}

void TKitCanvas::EndPath()
{
    recording_ = false;
}

void TKitCanvas::AddToPath(const QPainterPath& path)
{
    path_.addPath(path);
}

void TKitCanvas::StrokePath(TColor color, int width)
{
    // A width below 1 strokes at 1 pixel; after stroking the path is emptied but recording_ is
    // left as it is.
    QPen pen(ToQColor(color), std::max(width, 1));
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.strokePath(path_, pen);
    path_ = QPainterPath();
}

TRect TKitCanvas::VisibleBounds() const
{
    const QPaintDevice* device = painter_.device();
    if (!device)
        return {};
    // The device rectangle in logical coordinates, as the bounding box of its mapped corners;
    // without a device the result is an empty TRect.
    QRect area = painter_.worldTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    if (painter_.hasClipping())
        area &= painter_.clipBoundingRect().toAlignedRect();
    return FromQRect(area);
}

KitClipScope::KitClipScope(TKitCanvas& canvas, const QRegion& region)
    : painter_(canvas.Painter())
{
    painter_.save();
    // Intersecting keeps the earlier clip; the destructor's restore brings it back.
    painter_.setClipRegion(region, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

KitClipScope::~KitClipScope()
{
    painter_.restore();
}
