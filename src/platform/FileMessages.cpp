/*
 * Builds the texts that tell a user why a chosen file could not be opened, read, written, created
 * or stored. Each text takes the path and a reason. Only cantStore decides whether there is
 * anything to say: it checks the text against cp1250 itself and returns nothing when every
 * character fits.
 */
#include "FileMessages.h"

#include "Cp1250.h"

#include <QList>

namespace filemessages {

QString cantOpen(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}

QString cantRead(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read file \"%1\". %2").arg(path, reason);
}

QString cantWrite(const QString& path, const QString& reason)
{
    const QString message = QStringLiteral("Unable to write to ") + path;
    return reason.isEmpty() ? message : message + QStringLiteral(". ") + reason;
}

QString cantCreate(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

std::optional<QString> cantStore(const QString& path, const QString& stored, const QString& holder,
                                 const QString& part)
{
    const std::optional<QString> unencodable = cp1250::firstUnencodable(stored);
    if (!unencodable)
        return std::nullopt;
    const QString& character = *unencodable;
    const QList<uint> codePoints = character.toUcs4();
    // The character's first code point becomes upper-case hex padded to four digits, so 0x3A9
    // gives "03A9"; an empty character list gives 0, shown as "0000".
    const QString codePoint = QString::number(codePoints.value(0), 16).toUpper().rightJustified(4, u'0');
    return QStringLiteral("Cannot use file \"%1\". %2 can't store its %3: code page 1250 has no character \"%4\" (U+%5).")
        .arg(path, holder, part, character, codePoint);
}

} // namespace filemessages
