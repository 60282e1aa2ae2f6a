#pragma once

#include <QPoint>

class IKitBackground;
class QImage;
class QWidget;

// How a control finds the background it shows when it is transparent: its
// parent's back bitmap, or, on a window, the back bitmap of a helper object
// the window owns.

// The window's first child object that is not a widget and offers a back
// bitmap; nullptr when there is none.
IKitBackground* FormBackgroundProvider(const QWidget& form);

// The back bitmap of Control's parent (the window's provider on a window),
// or nullptr.
const QImage* ParentBackBitmap(const QWidget& control);

// Control offers a background itself and its parent has a back bitmap for
// it: on a window its provider's; in a parent that offers one, only while
// Control is transparent.
bool ParentHasBackBitmap(const QWidget& control);

// Point of Control in the coordinates of its parent's back bitmap.
QPoint MapToParentBack(const QWidget& control, QPoint point);

// Has every child of Control that offers a background repaint with it.
void UpdateBackChildren(const QWidget& control);
