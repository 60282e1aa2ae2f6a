/*
 * Blank tests and trailing-delimiter handling for folder texts, with '/' as the delimiter.
 */
#include "KitStrings.h"

#include "platform/Cp1250.h"

namespace {

constexpr QChar PathDelimiter = u'/';

} // namespace

bool IsBlank(const QString& text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

QString TrimText(const QString& text)
{
    return trimControlsAndBlanks(text);
}

QString WithBackslash(const QString& text)
{
    // A blank text always gets a delimiter added: "" becomes "/" and " " becomes " /".
    if (!IsBlank(text) && text.endsWith(PathDelimiter))
        return text;
    return text + PathDelimiter;
}

QString WithoutBackslash(const QString& text)
{
    // Removes only one delimiter, so "a//" becomes "a/".
    if (IsBlank(text) || !text.endsWith(PathDelimiter))
        return text;
    return text.chopped(1);
}
