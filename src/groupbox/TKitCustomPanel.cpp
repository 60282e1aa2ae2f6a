/*
 * Fills a panel's background from a back bitmap: the parent's, reached through MapBackPoint, with
 * the face's bitmap effect applied when there is one. Moving the panel calls BackUpdate when it
 * paints from a back bitmap.
 */
#include "TKitCustomPanel.h"

#include "KitBackground.h"
#include "KitBlit.h"
#include "KitRectSteps.h"

#include <QImage>

TKitCustomPanel::TKitCustomPanel(QWidget* parent)
    : TKitCustomControl(parent)
{
}

bool TKitCustomPanel::CopyBackground(TKitCanvas& canvas, const TRect& rect, QPoint offset)
{
    const QImage* back = BackBitmap();
    if (!back)
        return false;
    // Origin is where the panel's (0,0) falls in the back bitmap; with origin (30,40), Rect
    // (5,5)-(15,15) reads from (35,45) in the plain copy.
    const QPoint origin = MapBackPoint(QPoint());
    const TRect area = Bounds(origin.x(), origin.y(), width(), height());
    TRect source = OffsetRect(rect, offset.x() + origin.x(), offset.y() + origin.y());
    TKitBitmapEffectObject& effects = FaceBackFX();
    if (!effects.HasEffects()) {
        StretchCopy(canvas, rect, *back, source);
        return true;
    }
    // The effect renders the panel's whole area once; the copy takes the
    // part under Rect from it.
    source = OffsetRect(source, -origin.x(), -origin.y());
    if (effects.Buffer() && effects.BufferValid()) {
        StretchCopy(canvas, rect, *effects.Buffer(), source);
        return true;
    }
    // The work image is 2 pixels larger in each direction and starts white.
    QImage work(RectWidth(area) + 2, RectHeight(area) + 2, QImage::Format_BGR888);
    work.fill(Qt::white);
    effects.Apply(*back, area, Rect(0, 0, work.width(), work.height()), work);
    StretchCopy(canvas, rect, work, source);
    return true;
}

QPoint TKitCustomPanel::MapBackPoint(QPoint point) const
{
    return HasBackBitmap() ? MapToParentBack(*this, point) : point;
}

void TKitCustomPanel::moveEvent(QMoveEvent* event)
{
    TKitCustomControl::moveEvent(event);
    if (PaintsFromBackBitmap())
        BackUpdate();
}
