/*
 * Helpers for one language-key row: its text between fixed words, its key read from a language
 * file with its default, and the window control it targets.
 */
#include "LanguageKeyRow.h"

#include <QWidget>

#include <cstring>

namespace language {

QString KeyRow::placed(const QString& text) const
{
    return QString::fromUtf16(before) + text + QString::fromUtf16(after);
}

QString KeyRow::readFrom(const LanguageFile& file) const
{
    return file.text(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf16(defaultText));
}

bool KeyRow::hasKey(const char* sectionName, const char* keyName) const
{
    // Both names must match exactly, case included.
    return std::strcmp(section, sectionName) == 0 && std::strcmp(key, keyName) == 0;
}

QObject* controlOf(QWidget* window, const char* object)
{
    // A null window gives nullptr; no object name gives the window itself.
    if (!window || !object)
        return window;
    return window->findChild<QObject*>(QLatin1String(object));
}

} // namespace language
