/*
 * Implements the kit's base control on top of QGroupBox: painting, face-controller lookups, theme
 * notification, and moving or sizing by mouse. A paint runs paintEvent, then EraseBackground, then
 * Paint (which calls PaintBackground), then the window border. EraseBackground sets
 * backgroundDrawn_, and PaintBackground reads it, so the control's colour is not painted over the
 * parent's background. Each Face* query asks the face controller for the current state's setting
 * and falls back to the control's own. A drag starts in mousePressEvent through HitTest and
 * BeginMouseDrag, lives in drag_ with an application-wide event filter installed, and ends only
 * through EndMouseDrag or StopMouseDrag.
 */
#include "TKitCustomControl.h"

#include "KitBackground.h"
#include "KitFaceQueries.h"
#include "KitMessages.h"
#include "KitMoveSize.h"
#include "KitRectSteps.h"
#include "KitSystemColors.h"
#include "KitThemeDrawing.h"
#include "TKitApplication.h"
#include "TKit3DCaption.h"
#include "TKitCanvas.h"
#include "TKitCustomImageList.h"
#include "TKitFaceController.h"
#include "TKitFillObject.h"
#include "TKitFont.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {

// Layout or one of its nested layouts places Widget.
bool layoutHolds(const QLayout& layout, const QWidget* widget)
{
    // Depth first through nested layouts, so a widget placed in a layout inside the parent's
    // layout also counts as held.
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == widget)
            return true;
        if (const QLayout* nested = item->layout(); nested && layoutHolds(*nested, widget))
            return true;
    }
    return false;
}

// Opposite corners and edges share a shape: top-left and bottom-right both give the down diagonal.
// Any non-sizing code (client, caption, nowhere) gives no shape, which ShowSizeCursor treats as
// leaving the band.
std::optional<Qt::CursorShape> sizeCursorOf(int code)
{
    switch (code) {
    case htLeft:
    case htRight:
        return Qt::SizeHorCursor;
    case htTop:
    case htBottom:
        return Qt::SizeVerCursor;
    case htTopLeft:
    case htBottomRight:
        return Qt::SizeFDiagCursor;
    case htTopRight:
    case htBottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return std::nullopt;
    }
}

} // namespace

// Virtual calls made here (AlignArea, WindowBorder through ClientRect) resolve to this class's
// versions, not a subclass's, because the object is still being built.
TKitCustomControl::TKitCustomControl(QWidget* parent)
    : QGroupBox(parent)
{
    // Not transparent: the control paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Both hooks only repaint: a change in the image list or in the effect object reaches Changed,
    // which calls update().
    imageLink_.OnChange = [this](TKitBaseController* sender) { ImageChanged(sender); };
    connect(&backFX_, &TKitObject::OnChange, this, [this](TKitObject* sender) { Changed(sender); });
    resize(100, 40);
    Realign();
}

// The drag is stopped without EndMouseDrag, so no geometry is put back and no moved event runs
// while the object is being destroyed; StopMouseDrag also removes the application event filter.
TKitCustomControl::~TKitCustomControl()
{
    if (drag_)
        StopMouseDrag();
    if (faceController_)
        faceController_->RemoveClient(this);
}

QColor TKitCustomControl::color() const
{
    // The getter reads the Active group, while setColor writes the role for every group.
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
    // A transparent control no longer promises to cover every pixel, so Qt must keep what lies
    // beneath for EraseBackground to show.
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

void TKitCustomControl::SetCtl3D(bool value)
{
    if (value == ctl3D_)
        return;
    ctl3D_ = value;
    Ctl3DChanged();
}

void TKitCustomControl::Ctl3DChanged()
{
    update();
}

void TKitCustomControl::SetImageList(TKitCustomImageList* value)
{
    // The old list's link and destroyed handler go first, so a later free of the old list cannot
    // clear the pointer to the new one.
    if (imageList_) {
        imageList_->DetachLink(&imageLink_);
        disconnect(imageList_, &QObject::destroyed, this, nullptr);
    }
    imageList_ = value;
    if (value) {
        value->AttachLink(&imageLink_);
        // A freed list clears the pointer and repaints, so the control never reaches a dangling
        // list.
        connect(value, &QObject::destroyed, this, [this] {
            imageList_ = nullptr;
            ImageChanged(nullptr);
        });
    }
    ImageChanged(nullptr);
}

void TKitCustomControl::SetImageIndex(int value)
{
    // Only the index is kept while no list is set; the repaint waits until SetImageList, which
    // always calls ImageChanged.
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
    // Same pairing as the image list: RemoveClient and disconnect on the old controller, AddClient
    // and a destroyed handler on the new one.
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

void TKitCustomControl::EndUpdate(bool notify)
{
    // With Notify false the call does nothing; this class keeps no count of open batches.
    if (notify)
        Changed(nullptr);
}

void TKitCustomControl::SetMovable(bool value)
{
    movable_ = value;
}

void TKitCustomControl::SetSizeable(bool value)
{
    sizeable_ = value;
    UpdateMouseTracking();
}

void TKitCustomControl::SetHitTestOff(bool value)
{
    hitTestOff_ = value;
    UpdateMouseTracking();
}

void TKitCustomControl::UpdateMouseTracking()
{
    // The sizing cursor follows the mouse over a sizeable control.
    setMouseTracking(sizeable_ && !hitTestOff_);
    if (!hasMouseTracking())
        ShowSizeCursor(htNowhere);
}

TRect TKitCustomControl::DragRect() const
{
    return ClientRect();
}

TRect TKitCustomControl::SizeGripRect() const
{
    return ClientRect();
}

bool TKitCustomControl::IsAligned() const
{
    const QWidget* parent = parentWidget();
    // A parent without a layout, or one whose layout doesn't place this control, gives false, and
    // the control can then be moved.
    return parent && parent->layout() && layoutHolds(*parent->layout(), this);
}

int TKitCustomControl::HitTest(QPoint point) const
{
    const TRect client = ClientRect();
    // A point outside ClientRect is on the control's own window border and stays htBorder even on
    // a sizeable control.
    const int inherited = PtInRect(client, point.x(), point.y()) ? htClient : htBorder;
    if (hitTestOff_ || inherited != htClient)
        return inherited;
    // The band is tested before the drag rectangle, so at the edges of a control that is both
    // movable and sizeable, sizing wins.
    if (sizeable_) {
        if (const int code = BorderHitTest(point, client, SizeBandWidth); code != htNowhere)
            return code;
    }
    // A control its parent's layout places is never moved by the mouse.
    if (movable_ && !IsAligned() && PtInRect(DragRect(), point.x(), point.y()))
        return htCaption;
    return inherited;
}

bool TKitCustomControl::MovedByMouse() const
{
    // True only while moving; a size by mouse gives false.
    return drag_ && drag_->code == htCaption;
}

void TKitCustomControl::DoMoved()
{
    if (onMoved_)
        onMoved_(this);
}

QFont TKitCustomControl::FaceFont() const
{
    const auto* state = FaceStateObject<TKitFont>(faceController_, *this);
    // Falls back to the widget's own font when the lookup gives no font object.
    return state ? state->Font() : font();
}

TKit3DCaption* TKitCustomControl::Face3DCaption() const
{
    return FaceStateObject<TKit3DCaption>(faceController_, *this);
}

bool TKitCustomControl::FaceTransparent() const
{
    return FaceStateTransparent(faceController_, *this);
}

bool TKitCustomControl::FaceCtlXP() const
{
    return FaceStateCtlXP(faceController_, *this);
}

TKitFillObject* TKitCustomControl::FaceFill() const
{
    return FaceStateObject<TKitFillObject>(faceController_, *this);
}

bool TKitCustomControl::FaceCtl3D() const
{
    return FaceStateCtl3D(faceController_, *this);
}

bool TKitCustomControl::ThemedDrawing() const
{
    const TKitApplication* app = KitApplicationObject();
    // SupportsXP is false here, so this base control never draws themed; a subclass must override
    // SupportsXP first.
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

bool TKitCustomControl::StateTransparent() const
{
    return transparent_;
}

bool TKitCustomControl::StateCtlXP() const
{
    return ctlXP_;
}

bool TKitCustomControl::StateCtl3D() const
{
    return ctl3D_;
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
    // Same value as StateCtlXP.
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
    // Always false here, so PaintBackground goes on to fill with FaceColor.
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
    // The effect's cached result is dropped before the repaint, and transparent children that show
    // this control's background are told to refresh too.
    FaceBackFX().Invalidate();
    update();
    UpdateBackChildren(*this);
}

QWidget* TKitCustomControl::BackControl(int index) const
{
    // Indexes all QObject children, non-widgets included: such an entry gives nullptr, and
    // BackControlCount counts it as well.
    return index >= 0 && index < children().size() ? qobject_cast<QWidget*>(children().at(index)) : nullptr;
}

int TKitCustomControl::BackControlCount() const
{
    return int(children().size());
}

void TKitCustomControl::DoThemeChanged()
{
    update();
    // A child that is a kit control handles this event in event() by calling its own
    // DoThemeChanged, so the refresh spreads down the whole tree.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QEvent refresh(ThemeRefreshMessage());
        QCoreApplication::sendEvent(child, &refresh);
    }
}

bool TKitCustomControl::SupportsXP() const
{
    return false;
}

TKitWindowBorder TKitCustomControl::WindowBorder() const
{
    return TKitWindowBorder::wbNone;
}

bool TKitCustomControl::UseThemedParentBackground() const
{
    const TKitApplication* app = KitApplicationObject();
    // With a back bitmap the parent's bitmap is the source instead, so the themed parent
    // background is not used.
    return transparent_ && app && app->VisualStylesInUse() && ctlXP_ && !HasBackBitmap();
}

TColor TKitCustomControl::FaceColor() const
{
    return FaceStateColor(faceController_, *this);
}

TKitBitmapEffectObject& TKitCustomControl::FaceBackFX()
{
    auto* effects = FaceStateObject<TKitBitmapEffectObject>(faceController_, *this);
    // Returns the controller's object when it has one for the state, else the control's own
    // backFX_.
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
    // When UseThemedParentBackground holds, EraseBackground has already drawn the parent or filled
    // the colour, so nothing more is needed.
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
    const TRect area = AlignArea(ClientRect());
    // Margins are the distances from each edge to AlignArea. For a 100x40 control and an area with
    // Left=2, Top=18, Right=98, Bottom=38, the margins are 2, 18, 2, 2; Right and Bottom count as
    // exclusive.
    setContentsMargins(area.Left, area.Top, width() - area.Right, height() - area.Bottom);
}

void TKitCustomControl::RecreateWnd()
{
    Realign();
    update();
}

TRect TKitCustomControl::ClientRect() const
{
    return InsetRect(Rect(0, 0, width(), height()), WindowBorderWidth(*this, WindowBorder()));
}

void TKitCustomControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    {
        TKitCanvas canvas(painter);
        EraseBackground(canvas);
        Paint(canvas);
    }
    DrawWindowBorder(painter, *this, rect(), WindowBorder());
}

void TKitCustomControl::EraseBackground(TKitCanvas& canvas)
{
    // Reset on every paint, so the previous paint's result never stops PaintBackground.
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
    // A size change makes the cached effect stale; when painting from the back bitmap, children
    // that show this control's background repaint as well.
    FaceBackFX().Invalidate();
    if (PaintsFromBackBitmap())
        BackUpdate();
    else
        update();
}

void TKitCustomControl::moveEvent(QMoveEvent* event)
{
    QGroupBox::moveEvent(event);
    // Only a control painted from the parent's back bitmap shows a different part of it after a
    // move; an opaque one needs no repaint.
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
    // Only a face controller can give the focused state its own settings, so without one a focus
    // change needs no repaint.
    if (faceController_)
        Changed(nullptr);
}

void TKitCustomControl::focusOutEvent(QFocusEvent* event)
{
    QGroupBox::focusOutEvent(event);
    if (faceController_)
        Changed(nullptr);
}

void TKitCustomControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The last drag's release went elsewhere (a popup took the mouse).
        if (drag_) {
            // EndMouseDrag can run the moved handler, which may delete this control; the guard
            // stops the press from touching a freed object.
            const QPointer<TKitCustomControl> alive(this);
            EndMouseDrag(DragEnd::Dropped);
            if (!alive)
                return;
        }
        if (BeginMouseDrag(event->position().toPoint(), event->globalPosition().toPoint())) {
            event->accept();
            return;
        }
    }
    QGroupBox::mousePressEvent(event);
}

void TKitCustomControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!drag_) {
        // With no drag under way, every move updates the sizing cursor from HitTest.
        ShowSizeCursor(HitTest(event->position().toPoint()));
        QGroupBox::mouseMoveEvent(event);
        return;
    }
    // The release went elsewhere (a window took the mouse).
    if (!(event->buttons() & Qt::LeftButton)) {
        EndMouseDrag(DragEnd::Dropped);
        return;
    }
    // Never so small that the band can't be caught again.
    const QSize smallest = minimumSize().expandedTo(QSize(2 * SizeBandWidth + 1, 2 * SizeBandWidth + 1));
    // Each step starts again from the geometry at the press and from where the pointer was
    // pressed, not from the last step, so rounding errors never add up.
    setGeometry(DraggedGeometry(drag_->start, drag_->code, drag_->pressedAt,
                                DragPoint(event->globalPosition().toPoint()), DragArea(), smallest, maximumSize()));
    event->accept();
}

void TKitCustomControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (drag_ && event->button() == Qt::LeftButton) {
        EndMouseDrag(DragEnd::Dropped);
        event->accept();
        return;
    }
    QGroupBox::mouseReleaseEvent(event);
}

QRect TKitCustomControl::DragArea() const
{
    // A window of its own moves in global coordinates, the same as its geometry(), over the whole
    // virtual desktop.
    if (isWindow())
        return screen()->virtualGeometry();
    // A kit parent's own border is not its client area; any other widget's
    // client area is all of it.
    if (const auto* kitParent = qobject_cast<const TKitCustomControl*>(parentWidget()))
        return ToQRect(kitParent->ClientRect());
    // A widget that is not a window always has a parent, so the non-window branches here and in
    // DragPoint can use it.
    return parentWidget()->rect();
}

QPoint TKitCustomControl::DragPoint(QPoint global) const
{
    return isWindow() ? global : parentWidget()->mapFromGlobal(global);
}

bool TKitCustomControl::BeginMouseDrag(QPoint point, QPoint globalPoint)
{
    // Only a caption or sizing code starts a drag; any other press goes on to the group box.
    const int code = HitTest(point);
    if (code != htCaption && !IsSizingCode(code))
        return false;
    // Raised at the press, not while the mouse only passes over it.
    raise();
    // The press point is kept in the parent's coordinates, because the control's own coordinates
    // shift under the pointer as it moves.
    drag_ = MouseDrag{code, DragPoint(globalPoint), geometry()};
    // Esc gives the drag up whichever widget has the keyboard.
    QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void TKitCustomControl::EndMouseDrag(DragEnd end)
{
    // The drag is cleared before the moved handler runs, so a handler that starts another drag or
    // frees the control finds none under way.
    const MouseDrag drag = StopMouseDrag();
    // A window that closes takes the drag with it: the moved event would run
    // inside its close, or inside its destructor after its own data went.
    // The control goes back, so it is where the program last heard of it.
    if (end == DragEnd::GivenUp || window()->isHidden()) {
        setGeometry(drag.start);
        return;
    }
    // A press that moved nothing is no move.
    if (drag.code == htCaption && geometry().topLeft() != drag.start.topLeft())
        DoMoved();
}

bool TKitCustomControl::EndsMouseDrag(const QEvent& event) const
{
    switch (event.type()) {
    // Another window took the keyboard and the mouse, or this one closes.
    case QEvent::WindowDeactivate:
    // A modal window took them.
    case QEvent::WindowBlocked:
    // The control, an ancestor or the window was hidden; a reparented
    // control is hidden too.
    case QEvent::Hide:
        return true;
    // A disabled control is told of no mouse button.
    case QEvent::EnabledChange:
        return !isEnabled();
    default:
        return false;
    }
}

TKitCustomControl::MouseDrag TKitCustomControl::StopMouseDrag()
{
    // Precondition: a drag is under way, since drag_ is dereferenced.
    const MouseDrag drag = *drag_;
    drag_.reset();
    QCoreApplication::instance()->removeEventFilter(this);
    return drag;
}

void TKitCustomControl::ShowSizeCursor(int code)
{
    if (const std::optional<Qt::CursorShape> shape = sizeCursorOf(code)) {
        if (!sizeCursor_) {
            sizeCursor_ = true;
            // Remembers whether the control had set a cursor of its own on entering the band, so
            // leaving it either puts that cursor back or unsets, to inherit the parent's.
            ownCursor_ = testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(cursor()) : std::nullopt;
        }
        // Every mouse move in the band comes here: set only a change.
        if (cursor().shape() != *shape)
            setCursor(*shape);
    } else if (sizeCursor_) {
        sizeCursor_ = false;
        if (ownCursor_)
            setCursor(*ownCursor_);
        else
            unsetCursor();
    }
}

bool TKitCustomControl::event(QEvent* event)
{
    // Theme events are used up here and never reach the group box.
    if (event->type() == KitThemeChangedEvent() || event->type() == ThemeRefreshMessage()) {
        DoThemeChanged();
        return true;
    }
    // Checked before the group box handles the event, so, for example, a Hide ends the drag before
    // the control is hidden.
    if (drag_ && EndsMouseDrag(*event))
        EndMouseDrag(DragEnd::Dropped);
    const bool handled = QGroupBox::event(event);
    // The group box puts its own margins back on a title, font or style
    // change: the kit's child area holds.
    if (event->type() == QEvent::ContentsRectChange)
        Realign();
    return handled;
}

bool TKitCustomControl::eventFilter(QObject* watched, QEvent* event)
{
    // During a drag Esc is the drag's, before any shortcut takes it.
    if (drag_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The button went up where the control could not hear it (a popup
        // took the mouse): the drag is over, and the key is not its.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            EndMouseDrag(DragEnd::Dropped);
            return QGroupBox::eventFilter(watched, event);
        }
        if (event->type() == QEvent::KeyPress)
            EndMouseDrag(DragEnd::GivenUp);
        event->accept();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void TKitCustomControl::MouseEntered()
{
    // Set first, so that the refresh below already sees the hot state.
    mouseAbove_ = true;
    // faceHot_ keeps a repeated enter from refreshing again.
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
    // Realign, repaint and back-children refresh run in this order, so the layout follows the new
    // face before anything repaints.
    RecreateWnd();
    Changed(nullptr);
    BackUpdate();
}
