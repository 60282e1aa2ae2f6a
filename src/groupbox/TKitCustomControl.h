#pragma once

#include "KitColor.h"
#include "KitControlInterfaces.h"
#include "KitRects.h"
#include "TKitBitmapEffectObject.h"
#include "TKitChangeLink.h"

#include <QColor>
#include <QGroupBox>

class TKitCanvas;
class TKitCustomImageList;
class TKitFaceController;

// The base of the kit's controls: a window that paints all of itself, shows
// its parent's background when it is transparent, decides whether it draws
// through the visual style, follows the mouse for a face controller, and
// offers a background to its transparent children.
//
// Its Qt base is the group box, because the programs' code treats every
// captioned container as a QGroupBox (its title is the caption, its mnemonic
// focuses the first child); the kit draws and lays it out itself.
class TKitCustomControl : public QGroupBox, public IKitControlState, public IKitBackground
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
    bool CtlXP() const { return ctlXP_; }
    void SetCtlXP(bool value);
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

    // The control draws through the visual style now: it supports it, the
    // kit uses an active style, and the current face allows it.
    bool ThemedDrawing() const;

    bool StateFocused() const override;
    bool StateMouseAbove() const override;
    bool StateEnabled() const override;
    TColor StateColor() const override;
    bool StateThemed() const override;

    const QImage* BackBitmap() const override;
    bool HasBackBitmap() const override;
    bool CopyBackground(TKitCanvas& canvas, const TRect& rect, QPoint offset) override;
    bool IsTransparent() const override;
    QPoint MapBackPoint(QPoint point) const override;
    void BackUpdate() override;

protected:
    // The visual style changed: repaint, and tell the child controls.
    virtual void DoThemeChanged();
    virtual bool SupportsXP() const;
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

    TRect ClientRect() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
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
};
