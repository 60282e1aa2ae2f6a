#pragma once

#include "groupbox/KitControlStates.h"
#include "groupbox/TKitCtlSettings.h"
#include "groupbox/TKitFaceController.h"
#include "groupbox/TKitFillObject.h"
#include "groupbox/TKitFont.h"

#include <QLatin1String>

#include <initializer_list>
#include <stdexcept>

// The key of the control state called `name`.
inline const TKitStateKey& stateKey(const char* name)
{
    for (int i = 0; i < ControlStates().Count(); ++i) {
        if (ControlStates().Name(i) == QLatin1String(name))
            return ControlStates().Key(i);
    }
    throw std::logic_error(name);
}

// What a face item gets to tell every face query something: a bold font,
// a caption, a fill, and control settings that make the control
// transparent and turn its visual style off. The item owns them.
template <typename Caption>
struct StateFace
{
    TKitFont* font = new TKitFont;
    Caption* caption = new Caption;
    TKitFillObject* fill = new TKitFillObject;

    explicit StateFace(TKitFaceItem& item)
    {
        font->SetBold(true);
        auto* settings = new TKitCtlSettings;
        settings->SetValue(TKitCtlSettings::Transparent, true);
        settings->SetValue(TKitCtlSettings::CtlXP, false);
        for (TKitObject* object : std::initializer_list<TKitObject*>{font, caption, fill, settings})
            item.AddSettings(object);
    }
};
