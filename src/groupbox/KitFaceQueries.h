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

// The named state the control is in (see ControlStates), as its key.
TKitStateKey FaceStateKey(const QObject& control);

// The controller's first item whose key equals the control's state key;
// nullptr without a controller or such an item.
const TKitFaceItem* FaceCurrentItem(const TKitFaceController* controller, const QObject& control);

// The first settings object of class T in the control's current item, or
// nullptr.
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
