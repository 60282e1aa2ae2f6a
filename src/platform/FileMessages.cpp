#include "FileMessages.h"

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

} // namespace filemessages
