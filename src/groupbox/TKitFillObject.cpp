/*
 * Fills a rectangle by style: a brush bitmap, a brush, a picture (the bitmap or the list bitmap,
 * placed, centred, stretched or tiled), or a gradient, always clipped to the rectangle. Setters
 * report a change only when the value affects drawing, and Assign copies a whole fill inside one
 * update.
 */
#include "TKitFillObject.h"

#include "KitGradientFill.h"
#include "KitImageDraw.h"
#include "KitRectSteps.h"
#include "KitSystemColors.h"

TKitFillObject::TKitFillObject(QObject* parent)
    : TKitShapeFill(parent)
{
    // The starting style is set inside an update bracket.
    BeginUpdate();
    SetStyle(TKitFillStyle::sfNone);
    EndUpdate(false);
}

template <typename T>
void TKitFillObject::place(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    // Alignment and offsets only move an untiled picture, so in any other style or tile mode a new
    // value is stored without a change.
    if ((Style() == TKitFillStyle::sfBitmap || Style() == TKitFillStyle::sfBitmapList)
        && TileMode() == TKitTileMode::tmNone)
        Change();
}

void TKitFillObject::SetAlignment(TKitAlignment value)
{
    // Values beyond the alignment range are ignored.
    if (std::uint8_t(value) < AlignmentCount)
        place(alignment_, value);
}

void TKitFillObject::SetOffsetX(std::int32_t value)
{
    place(offsetX_, value);
}

void TKitFillObject::SetOffsetY(std::int32_t value)
{
    place(offsetY_, value);
}

void TKitFillObject::SetBrush(const TKitBrush& value)
{
    update(brush_, value);
}

void TKitFillObject::SetOptions(TKitFillOptions value)
{
    // Only the fill-inner, quick-draw and gradient-bitmap flags are kept; any other bits are
    // dropped.
    update(options_, TKitFillOptions(value & (foFillInner | foQuickDraw | foGrUseBitmap)));
}

void TKitFillObject::Assign(const TKitObject& source)
{
    const auto* fill = qobject_cast<const TKitFillObject*>(&source);
    // A source that is not a fill object is handled by the base class.
    if (!fill) {
        TKitShapeFill::Assign(source);
        return;
    }
    if (fill == this)
        return;
    // The fields are set inside one update; EndUpdate(true) then ends it.
    BeginUpdate();
    SetBrush(fill->brush_);
    SetOptions(fill->options_);
    SetAlignment(fill->alignment_);
    SetOffsetX(fill->offsetX_);
    SetOffsetY(fill->offsetY_);
    SetBitmap(fill->Bitmap());
    SetListBitmap(fill->ListBitmap());
    SetGradient(fill->Gradient());
    SetStyle(fill->Style());
    SetTileMode(fill->TileMode());
    EndUpdate(true);
}

bool TKitFillObject::Fill(TKitCanvas& canvas, const TRect& rect, TColor color) const
{
    // A fill stays inside its rectangle: tiles, offset or centred pictures
    // and the larger gradient shapes would otherwise reach past it.
    const KitClipScope clip(canvas, QRegion(DeviceRect(rect)));
    switch (Style()) {
    case TKitFillStyle::sfBrushBitmap:
        canvas.BrushBitmap = Bitmap();
        canvas.FillRect(rect);
        // The brush bitmap is cleared so later fills on this canvas do not pick it up.
        canvas.BrushBitmap = QImage();
        return true;
    case TKitFillStyle::sfBrush:
        canvas.Brush = brush_;
        canvas.PenColor = color;
        if (brush_.Style != TKitBrushStyle::bsSolid)
            canvas.HatchBackground = ColorToRGB(color);
        canvas.FillRect(rect);
        return true;
    case TKitFillStyle::sfBitmap:
    case TKitFillStyle::sfBitmapList:
        return fillPicture(canvas, rect, color);
    case TKitFillStyle::sfGradient: {
        // The gradient-bitmap option passes straight on as a drawing flag.
        std::uint16_t flags = options_ & foGrUseBitmap;
        if (Gradient().PaletteRealize())
            flags |= GradientPalette;
        FillGradientRect(canvas, rect, Gradient().Style(), 0, flags, Gradient().Colors());
        return true;
    }
    case TKitFillStyle::sfNone:
        break;
    }
    // Only sfNone, and any style the switch does not list, give false, meaning nothing was drawn.
    return false;
}

bool TKitFillObject::fillPicture(TKitCanvas& canvas, const TRect& rect, TColor color) const
{
    const QImage& picture = Style() == TKitFillStyle::sfBitmap ? Bitmap() : ListBitmap();
    const auto fillInner = [&] {
        if (options_ & foFillInner) {
            canvas.Brush = TKitBrush{color, TKitBrushStyle::bsSolid};
            canvas.FillRect(rect);
        }
    };
    if (picture.isNull()) {
        fillInner();
        // Without a picture the inner colour may still be filled, but the result is false.
        return false;
    }
    // Quick drawing leaves out the palette flag.
    const std::uint16_t flags = (options_ & foQuickDraw) ? 0 : dbPalette;
    switch (TileMode()) {
    case TKitTileMode::tmNone: {
        fillInner();
        // The picture's own size is aligned in Rect, then shifted by the offsets.
        const TRect target = OffsetRect(AlignRectIn(alignment_, Rect(0, 0, picture.width(), picture.height()), rect),
                                        offsetX_, offsetY_);
        DrawBitmapRect(canvas, target, picture, color, flags);
        break;
    }
    case TKitTileMode::tmCenter:
        fillInner();
        DrawBitmapRect(canvas, rect, picture, color, flags | dbCenter);
        break;
    case TKitTileMode::tmStretch:
        // Stretching and tiling cover the whole rectangle, so no inner fill is drawn under them.
        DrawBitmapRect(canvas, rect, picture, color, flags | dbStretch);
        break;
    case TKitTileMode::tmTile:
        DrawBitmapRect(canvas, rect, picture, color, flags | dbTile);
        break;
    }
    return true;
}
