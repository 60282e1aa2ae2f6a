#pragma once

#include "LanguageFile.h"

#include <QList>
#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace language {

// What every row of a program's language-key table holds, whatever place it
// sets: the key, its built-in text, and the words its place puts around the
// text (a group-box caption one blank on each side). A key that feeds
// several places has one row per place; its first row holds the text a
// language file gives it.
struct KeyRow
{
    const char* section;
    const char* key;
    const char16_t* defaultText;
    const char16_t* before;
    const char16_t* after;

    // `before` + text + `after`.
    QString placed(const QString& text) const;
    // The built-in default as it stands in its place.
    QString builtIn() const { return placed(QString::fromUtf16(defaultText)); }
    // The key's text in `file`, or its built-in default.
    QString readFrom(const LanguageFile& file) const;
    bool hasKey(const char* sectionName, const char* keyName) const;
};

// The built-in texts as a language file gives them: every key once, in the
// table's order, with its first row's default.
template <class Row>
QList<Entry> builtInEntries(const std::vector<Row>& rows)
{
    QList<Entry> entries;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        bool first = true;
        for (auto earlier = rows.begin(); first && earlier != row; ++earlier)
            first = !earlier->hasKey(row->section, row->key);
        if (first)
            entries.append({QString::fromLatin1(row->section), QString::fromLatin1(row->key),
                            QString::fromUtf16(row->defaultText)});
    }
    return entries;
}

// The control of `window` a row's text goes to: the window itself when the
// row names no object; nullptr when the window or the control does not exist.
QObject* controlOf(QWidget* window, const char* object);

} // namespace language
