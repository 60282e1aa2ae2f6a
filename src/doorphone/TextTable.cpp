#include "TextTable.h"

#include "DoorPhoneLanguageKeys.h"

namespace doorphone {

TextTable::TextTable()
{
    for (const LanguageKey& k : languageKeys()) {
        if (k.place == LanguagePlace::Slot)
            slots_.at(k.slot) = k.builtIn();
    }
    // Three buttons: no panel has them, and no language key fills it.
    slots_.at(PanelCodeHints + 2) = QStringLiteral("---");
}

} // namespace doorphone
