#pragma once

#include "KitColor.h"
#include "KitControlStates.h"
#include "TKitFaceController.h"
#include "TKitObject.h"

class QObject;

// What the face routines read of a control, through the interfaces it
// implements (KitControlInterfaces.h); a control without the interface
// answers False.
TKitStateAttributes FaceAttributes(const QObject& control);
// The control's colour; clBackground for a control that doesn't tell.
TColor FaceControlColor(const QObject& control);
// The control's own Transparent, CtlXP (asked for itself, and as whether it
// would draw through the visual style) and Ctl3D; False for a control that
// doesn't tell.
bool FaceControlTransparent(const QObject& control);
bool FaceControlCtlXP(const QObject& control);
bool FaceControlThemed(const QObject& control);
bool FaceControlCtl3D(const QObject& control);

// The named state the control is in (see ControlStates), as its key.
TKitStateKey FaceStateKey(const QObject& control);

// The controller's first item whose key equals the control's state key;
// nullptr without a controller or such an item.
const TKitFaceItem* FaceCurrentItem(const TKitFaceController* controller, const QObject& control);

// The first settings object of class T in the control's current item, or
// nullptr: the state's font (TKitFont), 3D caption (TKit3DCaption), fill
// (TKitFillObject), bitmap effect or bevel.
template <typename T>
T* FaceStateObject(const TKitFaceController* controller, const QObject& control)
{
    const TKitFaceItem* item = FaceCurrentItem(controller, control);
    if (!item)
        return nullptr;
    for (TKitObject* settings : item->Settings()) {
        if (auto* found = qobject_cast<T*>(settings))
            return found;
    }
    return nullptr;
}

// The colour of the current item's first colour object, else the control's.
TColor FaceStateColor(const TKitFaceController* controller, const QObject& control);
// CtlXP of the current item's first control settings, else whether the
// control itself would draw through the visual style.
bool FaceStateThemed(const TKitFaceController* controller, const QObject& control);
// Transparent of the current item's first control settings, else the
// control's own.
bool FaceStateTransparent(const TKitFaceController* controller, const QObject& control);
// A state has no CtlXP or Ctl3D of its own: the control's.
bool FaceStateCtlXP(const TKitFaceController* controller, const QObject& control);
bool FaceStateCtl3D(const TKitFaceController* controller, const QObject& control);
