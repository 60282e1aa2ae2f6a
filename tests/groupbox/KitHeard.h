#pragma once

#include "groupbox/TKitObject.h"

// Counts the notifications a settings object sends, and who sent the last.
struct KitHeard
{
    int count = 0;
    TKitObject* last = nullptr;

    explicit KitHeard(TKitObject& object)
    {
        QObject::connect(&object, &TKitObject::OnChange, &object, [this](TKitObject* sender) {
            ++count;
            last = sender;
        });
    }
};
