#pragma once

#include "platform/IniFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The language files (*.lng) both programs read: ini text in cp1250 in the
// working folder, sections "Name", "Menu", "TAB1" to "TAB4", "MESSAGE",
// "OTHER", "HINT" with numbered keys. Each program reads the keys it knows;
// every key has a built-in Czech default, so a missing file, section or key
// leaves that text at its default.
namespace language {

inline constexpr char16_t FallbackFile[] = u"Cesky.lng";
// Not from any language file: there is none to take it from.
inline constexpr char16_t MissingFileText[] = u"Language file error / chybí jazykový soubor";

// One language file, read whole when opened (a missing file reads as empty).
class LanguageFile
{
public:
    explicit LanguageFile(const QString& path);

    // Something is at the path that could not be read: a folder, a pipe, a
    // device, a file too large or not readable.
    bool refused() const { return ini_.refused(); }
    // The message for a refused file: names it and says why.
    QString refusal() const;

    // The key's text, cut to 2047 characters; the default when the section
    // or key is missing; an empty text when the key is there with no value.
    QString text(const QString& section, const QString& key, const QString& defaultText) const;

private:
    IniFile ini_;
};

// The language file a load of `wanted` reads, found by the fallback rules
// every load starts with, and in `languageFile` the one the program keeps as
// its language from then on.
// - Nothing at `wanted` (or `wanted` names a folder by its path, as an empty
//   "Lang=" names the working folder) and Config.ini in `workDir`: Config.ini
//   is deleted and "Cesky.lng" in `workDir` is read instead; when nothing is
//   there either, MissingFileText is shown, the result is empty (every text
//   stays as it was) and `languageFile` names the missing "Cesky.lng".
// - Nothing at `wanted` and no Config.ini: the load goes on with the missing
//   file, so every key gives its default.
// - A file that is there but can't be read, or whose name Config.ini (cp1250)
//   can't store: MissingFileText with the file and the reason, an empty
//   result, and `languageFile` as it was, so that a refused file never
//   becomes the language Config.ini names.
std::optional<LanguageFile> OpenLanguageFile(const QString& workDir, QString wanted, QString& languageFile);

struct Entry
{
    QString section;
    QString key;
    QString text;
};

// A language file as we ship them: sections in the order they first appear,
// each key once (the first entry of a key wins), CRLF line ends, cp1250. A
// line break inside a text becomes a blank, since a value is one line; a text
// with blanks at its ends is quoted so that reading gives it back whole.
QByteArray fileBytes(const QList<Entry>& entries);

} // namespace language
