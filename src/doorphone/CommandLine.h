#pragma once

#include <QString>

namespace doorphone {

// What the program's one optional argument asks for at start-up.
enum class StartArgument {
    None,           // no argument: defaults
    TooShort,       // fewer than 8 characters: "Nebyl vybrán žádný soubor"
    WrongExtension, // neither a settings nor a name-card file
    SettingsFile,   // ".XDI"
    CardFile,       // ".XDL"
};

StartArgument classifyStartArgument(const QString& argument);

} // namespace doorphone
