#pragma once

#include "KitColor.h"
#include "KitRects.h"

#include <QPoint>

class QImage;
class TKitCanvas;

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
    virtual bool StateEnabled() const = 0;
    virtual TColor StateColor() const = 0;
    // The control would draw through the visual style (its CtlXP).
    virtual bool StateThemed() const = 0;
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
};
