#include "KitFaceQueries.h"

#include "KitControlInterfaces.h"
#include "TKitColorObject.h"
#include "TKitCtlSettings.h"

#include <QObject>

TKitStateAttributes FaceAttributes(const QObject& control)
{
    TKitStateAttributes a;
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
    if (const auto* settings = FaceStateObject<TKitCtlSettings>(controller, control))
        return settings->GetValue(TKitCtlSettings::CtlXP);
    const auto* state = dynamic_cast<const IKitControlState*>(&control);
    return state && state->StateThemed();
}
