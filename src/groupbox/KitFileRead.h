#pragma once

#include <QByteArray>
#include <QString>

// The whole of a file the kit loads (a wave, a bitmap, a container file), or
// of a resource built into the program (a name starting ":/"). Only a
// regular file of at most MaxBytes is read, so a pipe, a device or a folder
// ends at once instead of waiting or growing without end. Anything else
// throws KitError "Cannot open file "name". reason" ("File not found",
// "Not a regular file", "File too large").
QByteArray ReadKitFile(const QString& name, qint64 maxBytes);
