/*
 * Gives a panel an optional back bitmap of its own, its image list's image tiled over its whole
 * area, and prefers it over the inherited back bitmap for BackBitmap, HasBackBitmap,
 * CopyBackground and MapBackPoint. RebuildBackBitmap keeps it current: forced on every Changed,
 * only on a size change on resize, and dropped whenever there is no usable image, the panel is
 * transparent or it has no area.
 */
#include "TKitCustomParentPanel.h"

#include "KitBlit.h"
#include "KitImageDraw.h"
#include "KitRectSteps.h"
#include "KitSystemColors.h"
#include "TKitCanvas.h"
#include "TKitCustomImageList.h"

#include <QPainter>

TKitCustomParentPanel::TKitCustomParentPanel(QWidget* parent)
    : TKitCustomBevelPanel(parent)
{
}

const QImage* TKitCustomParentPanel::BackBitmap() const
{
    return backBitmap_ ? &*backBitmap_ : TKitCustomBevelPanel::BackBitmap();
}

bool TKitCustomParentPanel::HasBackBitmap() const
{
    return backBitmap_ || TKitCustomBevelPanel::HasBackBitmap();
}

bool TKitCustomParentPanel::CopyBackground(TKitCanvas& canvas, const TRect& rect, QPoint offset)
{
    if (!backBitmap_)
        return TKitCustomBevelPanel::CopyBackground(canvas, rect, offset);
    TRect target = rect;
    QPoint from(rect.Left + offset.x(), rect.Top + offset.y());
    // For the whole client area only the canvas's visible bounds are copied, each from the same
    // point of the bitmap.
    if (rect == ClientRect()) {
        target = canvas.VisibleBounds();
        from = QPoint(target.Left, target.Top);
    }
    StretchCopy(canvas, target, *backBitmap_,
                Bounds(from.x(), from.y(), RectWidth(target), RectHeight(target)));
    return true;
}

QPoint TKitCustomParentPanel::MapBackPoint(QPoint point) const
{
    // The own bitmap starts at the panel's (0,0), so its points need no mapping.
    return backBitmap_ ? point : TKitCustomBevelPanel::MapBackPoint(point);
}

bool TKitCustomParentPanel::hasUsableImage() const
{
    return ImageList() && ImageList()->ValidImage(ListIndex(), ImageIndex());
}

void TKitCustomParentPanel::RebuildBackBitmap(bool force)
{
    // A control of no area has no bitmap to draw into.
    if (!hasUsableImage() || Transparent() || width() <= 0 || height() <= 0) {
        backBitmap_.reset();
        return;
    }
    if (!force && backBitmap_ && backBitmap_->size() == size())
        return;
    // A fresh bitmap starts in the control's colour, so a masked image never
    // shows what the memory held.
    backBitmap_ = QImage(size(), QImage::Format_RGB32);
    // Filled with the face colour before the image is tiled over it.
    backBitmap_->fill(ToQColor(FaceColor()));
    QPainter painter(&*backBitmap_);
    TRect drawn;
    ImageList()->DrawRect(painter, Rect(0, 0, width(), height()), drawn, ImageIndex(), ListIndex(),
                          dbTile | dbPalette);
}

void TKitCustomParentPanel::Changed(QObject* sender)
{
    // Every change rebuilds the bitmap, since the image, colour or transparency may be what
    // changed.
    RebuildBackBitmap(true);
    if (sender == &Bevel())
        BevelChanged();
    update();
}

void TKitCustomParentPanel::ImageChanged(QObject* sender)
{
    Changed(sender);
    // After the panel redraws, BackUpdate is called, as it is when the panel moves.
    BackUpdate();
}

bool TKitCustomParentPanel::PaintsFromBackBitmap() const
{
    return HasBackBitmap();
}

void TKitCustomParentPanel::PaintBackground(TKitCanvas& canvas)
{
    if (PaintsFromBackBitmap() && CopyBackground(canvas, ClientRect(), QPoint()))
        return;
    TKitCustomBevelPanel::PaintBackground(canvas);
}

void TKitCustomParentPanel::Paint(TKitCanvas& canvas)
{
    PaintBackground(canvas);
    FaceBevel().Draw(canvas, ClientRect(), true);
}

void TKitCustomParentPanel::resizeEvent(QResizeEvent* event)
{
    // Rebuilt before the base handles the resize, so relaying and painting see a bitmap of the new
    // size.
    RebuildBackBitmap(false);
    TKitCustomBevelPanel::resizeEvent(event);
}
