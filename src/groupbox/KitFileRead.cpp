#include "KitFileRead.h"

#include "KitError.h"
#include "platform/FileMessages.h"
#include "platform/RegularFile.h"

#include <QFile>

namespace {

[[noreturn]] void refuse(const QString& name, const QString& reason)
{
    throw KitError(filemessages::cantOpen(name, reason));
}

} // namespace

QByteArray ReadKitFile(const QString& name, qint64 maxBytes)
{
    // Resources are built into the program: no pipe, device or outsized
    // file can be one.
    if (name.startsWith(QLatin1String(":/"))) {
        QFile resource(name);
        if (!resource.open(QIODevice::ReadOnly))
            refuse(name, resource.errorString());
        return resource.readAll();
    }
    const regularfile::Contents file = regularfile::readWhole(name, maxBytes);
    if (!file.ok())
        refuse(name, file.reason());
    return file.bytes;
}
