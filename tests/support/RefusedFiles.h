#pragma once

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <sys/stat.h>

// A path a reader of regular files must refuse at once, and the reason its
// message gives.
struct RefusedFile
{
    QString path;
    QString reason;
};

// Makes in `dir` what such a reader must refuse without waiting or reading
// for ever: a folder, a pipe without a writer, a link to /dev/zero and a
// (sparse) file one byte over `maxBytes`, named "folder", "pipe", "zero" and
// "large" followed by `suffix`; `missing` adds a name nothing is at.
inline QList<RefusedFile> makeRefusedFiles(const TempFolder& dir, const QString& suffix, qint64 maxBytes,
                                           bool missing = false)
{
    const auto path = [&](const char* name) { return dir.file(QString::fromLatin1(name) + suffix); };
    const QString notRegular = QStringLiteral("Not a regular file");
    QList<RefusedFile> files;
    if (missing)
        files.append({path("missing"), QStringLiteral("File not found")});
    EXPECT_TRUE(QDir().mkdir(path("folder")));
    files.append({path("folder"), notRegular});
    EXPECT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    files.append({path("pipe"), notRegular});
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero")));
    files.append({path("zero"), notRegular});
    QFile large(path("large"));
    EXPECT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(maxBytes + 1));
    files.append({path("large"), QStringLiteral("File too large")});
    return files;
}
