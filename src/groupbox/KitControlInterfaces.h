#pragma once

#include "KitColor.h"
#include "KitRects.h"

#include <QPoint>

#include <functional>

class QImage;
class QObject;
class QWidget;
class TKitCanvas;

// An event that tells only who sent it.
using TKitNotifyEvent = std::function<void(QObject* sender)>;

// The interfaces by which the kit asks its controls about themselves; found
// on a control with dynamic_cast.

// The attributes a face controller picks a control's state by, and the
// values it falls back on.
class IKitControlState
{
public:
    virtual ~IKitControlState() = default;
    virtual bool StateFocused() const = 0;
    virtual bool StateMouseAbove() const = 0;
    virtual bool StateTransparent() const = 0;
    // Its CtlXP, asked for itself.
    virtual bool StateCtlXP() const = 0;
    // Its CtlXP, asked as whether it would draw through the visual style.
    virtual bool StateThemed() const = 0;
    virtual bool StateCtl3D() const = 0;
    virtual bool StateEnabled() const = 0;
    virtual TColor StateColor() const = 0;
};

// Whether a control draws through the visual style.
class IKitThemeSupport
{
public:
    virtual ~IKitThemeSupport() = default;
    // Use the visual style when it is available.
    virtual bool CtlXP() const = 0;
    virtual void SetCtlXP(bool value) = 0;
    // The control has a way to draw through the visual style.
    virtual bool SupportsXP() const = 0;
};

// A control the user can move and size with the mouse.
class IKitMoveSize
{
public:
    virtual ~IKitMoveSize() = default;
    // Dragging the drag rectangle moves the control.
    virtual bool Movable() const = 0;
    virtual void SetMovable(bool value) = 0;
    // Dragging the band along its edges sizes it.
    virtual bool Sizeable() const = 0;
    virtual void SetSizeable(bool value) = 0;
    // Neither: the mouse reaches the control as any other.
    virtual bool HitTestOff() const = 0;
    virtual void SetHitTestOff(bool value) = 0;
    // Where a drag moves the control, in its own coordinates.
    virtual TRect DragRect() const = 0;
    // Told once when a move by mouse has ended.
    virtual void SetOnMoved(const TKitNotifyEvent& value) = 0;
    virtual const TKitNotifyEvent& OnMoved() const = 0;
};

// A control that can be held down.
class IKitPressedState
{
public:
    virtual ~IKitPressedState() = default;
    virtual bool StateDown() const = 0;
};

// A control whose text can be edited.
class IKitEditState
{
public:
    virtual ~IKitEditState() = default;
    virtual bool StateModified() const = 0;
    virtual bool StateReadOnly() const = 0;
    virtual bool StateWrongData() const = 0;
};

// A control (or a window's helper object) that offers a back bitmap, the
// picture its transparent children copy their background from.
class IKitBackground
{
public:
    virtual ~IKitBackground() = default;
    // The bitmap, or nullptr.
    virtual const QImage* BackBitmap() const = 0;
    virtual bool HasBackBitmap() const = 0;
    // Copies the part of the background under Rect (moved by Offset) into
    // Rect of the canvas; False when there is nothing to copy.
    virtual bool CopyBackground(TKitCanvas& canvas, const TRect& rect, QPoint offset) = 0;
    virtual bool IsTransparent() const = 0;
    // A point of the control in the bitmap's coordinates.
    virtual QPoint MapBackPoint(QPoint point) const = 0;
    // Repaints with the current background and has the children that use it
    // do the same.
    virtual void BackUpdate() = 0;
    // The control's children, by index: a child that is no widget (a
    // layout, a helper object) is nullptr.
    virtual QWidget* BackControl(int index) const = 0;
    virtual int BackControlCount() const = 0;
};
