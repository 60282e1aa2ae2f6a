#pragma once

#include "KitColor.h"
#include "KitControlInterfaces.h"
#include "KitRects.h"
#include "KitThemeDrawing.h"
#include "TKitBitmapEffectObject.h"
#include "TKitChangeLink.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QGroupBox>

#include <optional>

class TKit3DCaption;
class TKitCanvas;
class TKitCustomImageList;
class TKitFaceController;
class TKitFillObject;

// The base of the kit's controls: a window that paints all of itself, shows
// its parent's background when it is transparent, decides whether it draws
// through the visual style, follows the mouse for a face controller, and
// offers a background to its transparent children. The user can move it and
// size it with the mouse when it allows that.
//
// Its Qt base is the group box, because the programs' code treats every
// captioned container as a QGroupBox (its title is the caption, its mnemonic
// focuses the first child); the kit draws and lays it out itself.
class TKitCustomControl : public QGroupBox,
                          public IKitThemeSupport,
                          public IKitControlState,
                          public IKitBackground,
                          public IKitMoveSize
{
    Q_OBJECT
public:
    explicit TKitCustomControl(QWidget* parent = nullptr);
    ~TKitCustomControl() override;

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    // The control's colour; children that keep their parent's colour follow.
    QColor color() const;
    void setColor(const QColor& color);

    // Show the parent's background instead of the control's colour.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // Draw through the visual style when it is available.
    bool CtlXP() const override { return ctlXP_; }
    void SetCtlXP(bool value) override;
    bool SupportsXP() const override;
    // Sunken 3D look for a border the control takes from the platform.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool value);
    // The list of the back image; not owned, forgotten when it is freed.
    TKitCustomImageList* ImageList() const { return imageList_; }
    void SetImageList(TKitCustomImageList* value);
    // A negative or unchanged index is ignored.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int value);
    // The effect the background is shown through.
    TKitBitmapEffectObject& BackFX() { return backFX_; }
    void SetBackFX(const TKitBitmapEffectObject& value);
    // Supplies settings per control state; not owned, forgotten when freed.
    TKitFaceController* FaceController() const { return faceController_; }
    void SetFaceController(TKitFaceController* value);

    bool MouseAbove() const { return mouseAbove_; }
    // The end of a batch of changes to what the control shows (a face
    // controller's settings): with Notify it repaints with them.
    void EndUpdate(bool notify);

    bool Movable() const override { return movable_; }
    void SetMovable(bool value) override;
    bool Sizeable() const override { return sizeable_; }
    void SetSizeable(bool value) override;
    bool HitTestOff() const override { return hitTestOff_; }
    void SetHitTestOff(bool value) override;
    // The client rectangle.
    TRect DragRect() const override;
    void SetOnMoved(const TKitNotifyEvent& value) override { onMoved_ = value; }
    const TKitNotifyEvent& OnMoved() const override { return onMoved_; }
    // A move started by the mouse is under way.
    bool MovedByMouse() const;
    // Where a size grip would sit: the client rectangle here.
    virtual TRect SizeGripRect() const;
    // What a press at Point (the control's coordinates) does: htClient in
    // the client area, htBorder on the control's own window border, a sizing
    // code on a sizeable control's border band, htCaption in a movable
    // control's drag rectangle. With hit testing off only htClient or
    // htBorder; a control its parent's layout places (it is aligned) is
    // sized but never moved.
    int HitTest(QPoint point) const;

    // The settings of the control's state in its face controller, else the
    // control's own: its font, 3D caption (none of its own), transparency,
    // CtlXP, fill (none of its own) and Ctl3D.
    QFont FaceFont() const;
    TKit3DCaption* Face3DCaption() const;
    bool FaceTransparent() const;
    bool FaceCtlXP() const;
    TKitFillObject* FaceFill() const;
    bool FaceCtl3D() const;

    // The control draws through the visual style now: it supports it, the
    // kit uses an active style, and the current face allows it.
    bool ThemedDrawing() const;

    bool StateFocused() const override;
    bool StateMouseAbove() const override;
    bool StateTransparent() const override;
    bool StateCtlXP() const override;
    bool StateThemed() const override;
    bool StateCtl3D() const override;
    bool StateEnabled() const override;
    TColor StateColor() const override;

    const QImage* BackBitmap() const override;
    bool HasBackBitmap() const override;
    bool CopyBackground(TKitCanvas& canvas, const TRect& rect, QPoint offset) override;
    bool IsTransparent() const override;
    QPoint MapBackPoint(QPoint point) const override;
    void BackUpdate() override;
    QWidget* BackControl(int index) const override;
    int BackControlCount() const override;

protected:
    // The visual style changed: repaint, and tell the child controls.
    virtual void DoThemeChanged();
    // Ctl3D changed.
    virtual void Ctl3DChanged();
    // A move by mouse has ended: OnMoved.
    virtual void DoMoved();
    // The border the control takes from the platform around its client
    // area; none here.
    virtual TKitWindowBorder WindowBorder() const;
    // The parent's background stands in for the control's own.
    bool UseThemedParentBackground() const;

    // The face controller's settings for the current state, else the
    // control's own.
    TColor FaceColor() const;
    TKitBitmapEffectObject& FaceBackFX();
    bool FaceThemed() const;

    virtual bool PaintsFromBackBitmap() const;
    // The pre-paint step: the whole client area in the background.
    virtual void PaintBackground(TKitCanvas& canvas);
    // Something the control shows changed (a settings object, the image
    // list, or nullptr for anything else).
    virtual void Changed(QObject* sender);
    virtual void ImageChanged(QObject* sender);
    virtual void Paint(TKitCanvas& canvas);

    // The area child controls are laid out in.
    virtual TRect AlignArea(const TRect& client) const;
    // Lays the children out in AlignArea again.
    void Realign();
    // Qt keeps the window: the child area is set again and the control
    // repaints.
    void RecreateWnd();

    // Inside the control's window border.
    TRect ClientRect() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A move or size by mouse under way.
    struct MouseDrag
    {
        int code;
        QPoint pressedAt; // in DragArea's coordinates
        QRect start;
    };
    bool IsAligned() const;
    // Where a move or size by mouse holds the pointer, in the coordinates of
    // geometry(): the parent's client area, or the screens for a window of
    // its own.
    QRect DragArea() const;
    // The global point Global in DragArea's coordinates.
    QPoint DragPoint(QPoint global) const;
    bool BeginMouseDrag(QPoint point, QPoint globalPoint);
    // How a drag under way ends: dropped where it is, with the moved event
    // for a move, or given up, the control back where it was.
    enum class DragEnd { Dropped, GivenUp };
    // Every end of a drag but the control's own destruction comes here.
    void EndMouseDrag(DragEnd end);
    // Event ends a drag under way where it is: the control can no longer
    // hear the release.
    bool EndsMouseDrag(const QEvent& event) const;
    // Ends the drag under way and gives it back.
    MouseDrag StopMouseDrag();
    // The sizing cursor over the border band of a sizeable control.
    void ShowSizeCursor(int code);
    void UpdateMouseTracking();

    void EraseBackground(TKitCanvas& canvas);
    void MouseEntered();
    void MouseLeft();
    void FaceHotChanged(bool hot);

    bool backgroundDrawn_ = false;
    bool faceHot_ = false;
    bool mouseAbove_ = false;
    bool transparent_ = false;
    // Cleared when the list or the controller is freed.
    TKitCustomImageList* imageList_ = nullptr;
    int imageIndex_ = 0;
    int listIndex_ = 0;
    TKitChangeLink imageLink_;
    TKitFaceController* faceController_ = nullptr;
    TKitBitmapEffectObject backFX_;
    bool ctlXP_ = true;
    bool ctl3D_ = true;
    bool movable_ = false;
    bool sizeable_ = false;
    bool hitTestOff_ = false;
    TKitNotifyEvent onMoved_;
    std::optional<MouseDrag> drag_;
    // The control shows a sizing cursor it set itself, and the cursor the
    // control had of its own before (none: its parent's), put back when the
    // mouse leaves the band.
    bool sizeCursor_ = false;
    std::optional<QCursor> ownCursor_;
};
