/*
 * Answers questions about how a control should look by probing it for the kit's state interfaces
 * and, when a face controller is given, by looking up the item for the control's current named
 * state. The attributes read from the interfaces are encoded and matched against the state
 * registry to get a key. The first controller item with that key supplies per-state settings, and
 * each FaceState query falls back to the control's own answer when there is no such item or
 * settings object.
 */
#include "KitFaceQueries.h"

#include "KitControlInterfaces.h"
#include "TKitColorObject.h"
#include "TKitCtlSettings.h"

#include <QObject>

TKitStateAttributes FaceAttributes(const QObject& control)
{
    TKitStateAttributes a;
    // Each interface is probed separately, so a control may implement any subset of them. Fields
    // belonging to interfaces it lacks stay as TKitStateAttributes starts them.
    if (const auto* state = dynamic_cast<const IKitControlState*>(&control)) {
        a.Focused = state->StateFocused();
        a.MouseAbove = state->StateMouseAbove();
        a.Disabled = !state->StateEnabled();
    }
    if (const auto* pressed = dynamic_cast<const IKitPressedState*>(&control))
        a.Down = pressed->StateDown();
    if (const auto* edit = dynamic_cast<const IKitEditState*>(&control)) {
        a.Modified = edit->StateModified();
        a.ReadOnly = edit->StateReadOnly();
        a.WrongData = edit->StateWrongData();
    }
    return a;
}

TColor FaceControlColor(const QObject& control)
{
    const auto* state = dynamic_cast<const IKitControlState*>(&control);
    return state ? state->StateColor() : clBackground;
}

namespace {

bool controlAnswer(const QObject& control, bool (IKitControlState::*query)() const)
{
    // The && short-circuit makes a control without IKitControlState answer false without the
    // member pointer ever being called.
    const auto* state = dynamic_cast<const IKitControlState*>(&control);
    return state && (state->*query)();
}

} // namespace

bool FaceControlTransparent(const QObject& control)
{
    return controlAnswer(control, &IKitControlState::StateTransparent);
}

bool FaceControlCtlXP(const QObject& control)
{
    return controlAnswer(control, &IKitControlState::StateCtlXP);
}

bool FaceControlThemed(const QObject& control)
{
    return controlAnswer(control, &IKitControlState::StateThemed);
}

bool FaceControlCtl3D(const QObject& control)
{
    return controlAnswer(control, &IKitControlState::StateCtl3D);
}

TKitStateKey FaceStateKey(const QObject& control)
{
    const TKitStateRegistry& states = ControlStates();
    const auto entry = states.Match(EncodeStateAttributes(FaceAttributes(control)));
    // The registry's last entry matches whatever the others leave.
    return states.Key(entry.value_or(states.Count() - 1));
}

const TKitFaceItem* FaceCurrentItem(const TKitFaceController* controller, const QObject& control)
{
    if (!controller)
        return nullptr;
    const TKitStateKey key = FaceStateKey(control);
    // Items are scanned in order and the first match wins, so a later item with the same key is
    // never reached.
    for (const TKitFaceItem* item : controller->Items()) {
        if (item->Key() == key)
            return item;
    }
    return nullptr;
}

TColor FaceStateColor(const TKitFaceController* controller, const QObject& control)
{
    if (const auto* color = FaceStateObject<TKitColorObject>(controller, control))
        return color->Color();
    return FaceControlColor(control);
}

bool FaceStateThemed(const TKitFaceController* controller, const QObject& control)
{
    // The state's CtlXP setting answers the themed question here, in place of what
    // FaceControlThemed would report.
    if (const auto* settings = FaceStateObject<TKitCtlSettings>(controller, control))
        return settings->GetValue(TKitCtlSettings::CtlXP);
    return FaceControlThemed(control);
}

bool FaceStateTransparent(const TKitFaceController* controller, const QObject& control)
{
    if (const auto* settings = FaceStateObject<TKitCtlSettings>(controller, control))
        return settings->GetValue(TKitCtlSettings::Transparent);
    return FaceControlTransparent(control);
}

bool FaceStateCtlXP(const TKitFaceController* /*controller*/, const QObject& control)
{
    // The controller is ignored, so these two answers always come from the control itself.
    return FaceControlCtlXP(control);
}

bool FaceStateCtl3D(const TKitFaceController* /*controller*/, const QObject& control)
{
    return FaceControlCtl3D(control);
}
