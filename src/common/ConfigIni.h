#pragma once

#include <QString>

// Config.ini in the working folder, section "Setup": the language file both
// programs share ("Lang") and each program's own colour scheme number
// ("Color" for the door-phone program, "K-Color" for the keypad program).
namespace configini {

inline constexpr char16_t Section[] = u"Setup";
inline constexpr char16_t LangKey[] = u"Lang";
inline constexpr char16_t DefaultLanguage[] = u"English.lng";

// The path of Config.ini in `workDir` (matched ignoring case).
QString path(const QString& workDir);
bool exists(const QString& workDir);

struct Startup
{
    QString languageName; // file name of the language file, no folder
    QString color;        // "1" to "9" when valid; anything else keeps scheme 1
};

// Reads "Lang" and the program's colour key, with their defaults.
Startup read(const QString& workDir, const QString& colorKey);

// Creates Config.ini holding "Lang" only (start-up without one).
bool create(const QString& workDir, const QString& languageName);

// Writes "Lang" and the program's colour key, keeping the other program's key.
bool write(const QString& workDir, const QString& languageName, const QString& colorKey, int color);

} // namespace configini
