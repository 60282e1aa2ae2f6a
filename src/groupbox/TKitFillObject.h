#pragma once

#include "KitAlignment.h"
#include "KitColor.h"
#include "KitRects.h"
#include "TKitCanvas.h"
#include "TKitShapeFill.h"

#include <cstdint>

// Options of a fill, as bits.
using TKitFillOptions = std::uint8_t;
// Fill the area in the given colour under an untiled or centred picture.
inline constexpr TKitFillOptions foFillInner = 0x1;
// Draw pictures without realizing their palette.
inline constexpr TKitFillOptions foQuickDraw = 0x2;
// Draw gradients off screen and copy them in one step.
inline constexpr TKitFillOptions foGrUseBitmap = 0x4;

// A shape fill with its own brush, the placement of an untiled picture and
// options, that fills a rectangle with all of it. It starts with no fill.
class TKitFillObject : public TKitShapeFill
{
    Q_OBJECT
public:
    explicit TKitFillObject(QObject* parent = nullptr);

    // Place and move of an untiled picture; they notify only while they show
    // (a picture style with TileMode tmNone).
    TKitAlignment Alignment() const { return alignment_; }
    void SetAlignment(TKitAlignment value);
    std::int32_t OffsetX() const { return offsetX_; }
    void SetOffsetX(std::int32_t value);
    std::int32_t OffsetY() const { return offsetY_; }
    void SetOffsetY(std::int32_t value);
    const TKitBrush& Brush() const { return brush_; }
    void SetBrush(const TKitBrush& value);
    TKitFillOptions Options() const { return options_; }
    void SetOptions(TKitFillOptions value);

    // From another fill object: everything, one notification; from a shape
    // fill: its part.
    void Assign(const TKitObject& source) override;

    // Fills Rect by the style, nothing outside it; Color is the colour under
    // a picture and the background of a hatched brush. False when nothing
    // was drawn (no style, or a picture style without a picture).
    bool Fill(TKitCanvas& canvas, const TRect& rect, TColor color) const;

private:
    // Stores Value and notifies only when an untiled picture shows it.
    template <typename T>
    void place(T& field, T value);
    bool fillPicture(TKitCanvas& canvas, const TRect& rect, TColor color) const;

    TKitAlignment alignment_ = TKitAlignment::agTopLeft;
    std::int32_t offsetX_ = 0;
    std::int32_t offsetY_ = 0;
    TKitBrush brush_;
    TKitFillOptions options_ = foFillInner | foGrUseBitmap;
};
