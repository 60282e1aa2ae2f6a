#pragma once

#include "KitColor.h"
#include "KitRects.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRegion>

#include <cstdint>
#include <optional>
#include <span>

class QPainter;

enum class TKitBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};

struct TKitBrush
{
    TColor Color = clWhite;
    TKitBrushStyle Style = TKitBrushStyle::bsSolid;

    friend bool operator==(const TKitBrush&, const TKitBrush&) = default;
};

// What the kit's drawing routines draw on: a painter with the pen, brush and
// font state they set and read. Every shape follows the platform's pixel
// rules: right and bottom edges are outside, a line leaves out its end point,
// and a shape drawn without an outline is one pixel smaller at the right and
// bottom.
class TKitCanvas
{
public:
    // Shapes are drawn without antialiasing while the canvas exists.
    explicit TKitCanvas(QPainter& painter);
    ~TKitCanvas();
    TKitCanvas(const TKitCanvas&) = delete;
    TKitCanvas& operator=(const TKitCanvas&) = delete;

    QPainter& Painter() const { return painter_; }

    TKitBrush Brush;
    // A picture that fills instead of Brush while it is not null, repeated
    // from the canvas's origin.
    QImage BrushBitmap;
    // The gaps of a hatched brush; none leaves them as they are.
    std::optional<TColor> HatchBackground;
    // Colour of the 1-pixel lines of Polyline.
    TColor PenColor = clBlack;
    QFont Font;
    TColor FontColor = clWindowText;
    // Colour of disabled text: the system's grey text, unless the control
    // that paints gives its own (its window's background may need another).
    TColor GrayTextColor = clGrayText;
    // Turn of the text that ExtTextOut writes, tenths of a degree
    // counter-clockwise.
    int FontEscapement = 0;
    // Extra pixels after every character of a text.
    int CharacterExtra = 0;

    // Fills R with the brush; a clear brush fills nothing.
    void FillRect(const TRect& r);
    // A 1-pixel border just inside R in the brush's colour.
    void FrameRect(const TRect& r);
    // Fills R with one colour, whatever the brush.
    void FillSolid(const TRect& r, TColor color);
    // The interior of the polygon through Points, filled with the brush.
    void Polygon(std::span<const QPoint> points);
    // The interior of the rectangle, corners in any order, filled with the
    // brush: Right and Bottom of the sorted corners are both left out.
    void Rectangle(const TRect& r);
    // The interior of the ellipse in R, as Rectangle.
    void Ellipse(const TRect& r);
    // 1-pixel lines in PenColor from each point to the next, the last point
    // left out.
    void Polyline(std::span<const QPoint> points);

    // Text outputs between BeginPath and EndPath make up a path instead of
    // being drawn; StrokePath outlines it with a pen of Width pixels.
    void BeginPath();
    void EndPath();
    bool InPath() const { return recording_; }
    void AddToPath(const QPainterPath& path);
    void StrokePath(TColor color, int width);

    // The area drawing can reach: the device, narrowed by the painter's clip.
    TRect VisibleBounds() const;

private:
    // The brush bitmap, or the brush unless it is clear.
    std::optional<QBrush> brush() const;
    // Fills Area with it.
    void fillArea(const QRect& area);

    QPainter& painter_;
    bool antialiased_;
    QPainterPath path_;
    bool recording_ = false;
};

// Drawing on Canvas reaches only Region (and what was reachable before)
// until the scope ends.
class KitClipScope
{
public:
    KitClipScope(TKitCanvas& canvas, const QRegion& region);
    ~KitClipScope();
    KitClipScope(const KitClipScope&) = delete;
    KitClipScope& operator=(const KitClipScope&) = delete;

private:
    QPainter& painter_;
};
