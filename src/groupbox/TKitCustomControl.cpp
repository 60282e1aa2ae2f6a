#include "TKitCustomControl.h"

#include "KitBackground.h"
#include "KitFaceQueries.h"
#include "KitMessages.h"
#include "KitSystemColors.h"
#include "KitThemeDrawing.h"
#include "TKitApplication.h"
#include "TKitCanvas.h"
#include "TKitCustomImageList.h"
#include "TKitFaceController.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>

TKitCustomControl::TKitCustomControl(QWidget* parent)
    : QGroupBox(parent)
{
    // Not transparent: the control paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    imageLink_.OnChange = [this](TKitBaseController* sender) { ImageChanged(sender); };
    connect(&backFX_, &TKitObject::OnChange, this, [this](TKitObject* sender) { Changed(sender); });
    resize(100, 40);
    Realign();
}

TKitCustomControl::~TKitCustomControl()
{
    if (faceController_)
        faceController_->RemoveClient(this);
}

QColor TKitCustomControl::color() const
{
    return palette().color(QPalette::Active, QPalette::Window);
}

void TKitCustomControl::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void TKitCustomControl::SetTransparent(bool value)
{
    if (value == transparent_)
        return;
    transparent_ = value;
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    RecreateWnd();
}

void TKitCustomControl::SetCtlXP(bool value)
{
    if (value == ctlXP_)
        return;
    ctlXP_ = value;
    DoThemeChanged();
}

void TKitCustomControl::SetImageList(TKitCustomImageList* value)
{
    if (imageList_) {
        imageList_->DetachLink(&imageLink_);
        disconnect(imageList_, &QObject::destroyed, this, nullptr);
    }
    imageList_ = value;
    if (value) {
        value->AttachLink(&imageLink_);
        connect(value, &QObject::destroyed, this, [this] {
            imageList_ = nullptr;
            ImageChanged(nullptr);
        });
    }
    ImageChanged(nullptr);
}

void TKitCustomControl::SetImageIndex(int value)
{
    if (value < 0 || value == imageIndex_)
        return;
    imageIndex_ = value;
    if (imageList_)
        ImageChanged(nullptr);
}

void TKitCustomControl::SetListIndex(int value)
{
    if (value < 0 || value == listIndex_)
        return;
    listIndex_ = value;
    if (imageList_)
        ImageChanged(nullptr);
}

void TKitCustomControl::SetBackFX(const TKitBitmapEffectObject& value)
{
    backFX_.Assign(value);
}

void TKitCustomControl::SetFaceController(TKitFaceController* value)
{
    if (faceController_) {
        faceController_->RemoveClient(this);
        disconnect(faceController_, &QObject::destroyed, this, nullptr);
    }
    faceController_ = value;
    if (value) {
        value->AddClient(this);
        connect(value, &QObject::destroyed, this, [this] {
            faceController_ = nullptr;
            update();
        });
    }
    update();
}

bool TKitCustomControl::ThemedDrawing() const
{
    const TKitApplication* app = KitApplicationObject();
    return SupportsXP() && app && app->VisualStylesInUse() && app->VisualStylesActive() && FaceThemed();
}

bool TKitCustomControl::StateFocused() const
{
    return hasFocus();
}

bool TKitCustomControl::StateMouseAbove() const
{
    return mouseAbove_;
}

bool TKitCustomControl::StateEnabled() const
{
    return isEnabled();
}

TColor TKitCustomControl::StateColor() const
{
    return RGBOf(color().rgb());
}

bool TKitCustomControl::StateThemed() const
{
    return ctlXP_;
}

const QImage* TKitCustomControl::BackBitmap() const
{
    return HasBackBitmap() ? ParentBackBitmap(*this) : nullptr;
}

bool TKitCustomControl::HasBackBitmap() const
{
    return ParentHasBackBitmap(*this);
}

bool TKitCustomControl::CopyBackground(TKitCanvas& /*canvas*/, const TRect& /*rect*/, QPoint /*offset*/)
{
    return false;
}

bool TKitCustomControl::IsTransparent() const
{
    return transparent_;
}

QPoint TKitCustomControl::MapBackPoint(QPoint point) const
{
    return point;
}

void TKitCustomControl::BackUpdate()
{
    FaceBackFX().Invalidate();
    update();
    UpdateBackChildren(*this);
}

void TKitCustomControl::DoThemeChanged()
{
    update();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QEvent refresh(ThemeRefreshMessage());
        QCoreApplication::sendEvent(child, &refresh);
    }
}

bool TKitCustomControl::SupportsXP() const
{
    return false;
}

bool TKitCustomControl::UseThemedParentBackground() const
{
    const TKitApplication* app = KitApplicationObject();
    return transparent_ && app && app->VisualStylesInUse() && ctlXP_ && !HasBackBitmap();
}

TColor TKitCustomControl::FaceColor() const
{
    return FaceStateColor(faceController_, *this);
}

TKitBitmapEffectObject& TKitCustomControl::FaceBackFX()
{
    auto* effects = FaceStateObject<TKitBitmapEffectObject>(faceController_, *this);
    return effects ? *effects : backFX_;
}

bool TKitCustomControl::FaceThemed() const
{
    return FaceStateThemed(faceController_, *this);
}

bool TKitCustomControl::PaintsFromBackBitmap() const
{
    return transparent_ && HasBackBitmap();
}

void TKitCustomControl::PaintBackground(TKitCanvas& canvas)
{
    if (backgroundDrawn_ || UseThemedParentBackground())
        return;
    if (CopyBackground(canvas, ClientRect(), QPoint()))
        return;
    canvas.FillSolid(ClientRect(), FaceColor());
}

void TKitCustomControl::Changed(QObject* /*sender*/)
{
    update();
}

void TKitCustomControl::ImageChanged(QObject* sender)
{
    Changed(sender);
}

void TKitCustomControl::Paint(TKitCanvas& canvas)
{
    PaintBackground(canvas);
}

TRect TKitCustomControl::AlignArea(const TRect& client) const
{
    return client;
}

void TKitCustomControl::Realign()
{
    const TRect client = ClientRect();
    const TRect area = AlignArea(client);
    setContentsMargins(area.Left - client.Left, area.Top - client.Top, client.Right - area.Right,
                       client.Bottom - area.Bottom);
}

void TKitCustomControl::RecreateWnd()
{
    Realign();
    update();
}

TRect TKitCustomControl::ClientRect() const
{
    return Rect(0, 0, width(), height());
}

void TKitCustomControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    TKitCanvas canvas(painter);
    EraseBackground(canvas);
    Paint(canvas);
}

void TKitCustomControl::EraseBackground(TKitCanvas& canvas)
{
    backgroundDrawn_ = false;
    if (!UseThemedParentBackground())
        return; // the pre-paint step covers the whole area
    backgroundDrawn_ = DrawParentBackground(*this, canvas.Painter(), rect());
    // A window of its own has no parent to show: its colour, never nothing.
    if (!backgroundDrawn_)
        canvas.FillSolid(ClientRect(), FaceColor());
}

void TKitCustomControl::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    FaceBackFX().Invalidate();
    if (PaintsFromBackBitmap())
        BackUpdate();
    else
        update();
}

void TKitCustomControl::moveEvent(QMoveEvent* event)
{
    QGroupBox::moveEvent(event);
    if (PaintsFromBackBitmap()) {
        FaceBackFX().Invalidate();
        update();
    }
}

void TKitCustomControl::enterEvent(QEnterEvent* event)
{
    QGroupBox::enterEvent(event);
    MouseEntered();
}

void TKitCustomControl::leaveEvent(QEvent* event)
{
    QGroupBox::leaveEvent(event);
    MouseLeft();
}

void TKitCustomControl::focusInEvent(QFocusEvent* event)
{
    QGroupBox::focusInEvent(event);
    if (faceController_)
        Changed(nullptr);
}

void TKitCustomControl::focusOutEvent(QFocusEvent* event)
{
    QGroupBox::focusOutEvent(event);
    if (faceController_)
        Changed(nullptr);
}

bool TKitCustomControl::event(QEvent* event)
{
    if (event->type() == KitThemeChangedEvent() || event->type() == ThemeRefreshMessage()) {
        DoThemeChanged();
        return true;
    }
    const bool handled = QGroupBox::event(event);
    // The group box puts its own margins back on a title, font or style
    // change: the kit's child area holds.
    if (event->type() == QEvent::ContentsRectChange)
        Realign();
    return handled;
}

void TKitCustomControl::MouseEntered()
{
    // Set first, so that the refresh below already sees the hot state.
    mouseAbove_ = true;
    if (faceController_ && !faceHot_)
        FaceHotChanged(true);
}

void TKitCustomControl::MouseLeft()
{
    mouseAbove_ = false;
    // The face stays hot while the mouse is still inside.
    if (faceController_ && !rect().contains(mapFromGlobal(QCursor::pos())))
        FaceHotChanged(false);
}

void TKitCustomControl::FaceHotChanged(bool hot)
{
    faceHot_ = hot;
    RecreateWnd();
    Changed(nullptr);
    BackUpdate();
}
