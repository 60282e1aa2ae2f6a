#include "platform/SaveFile.h"

#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Saves `bytes` under `name` in the folder; true when the save took.
bool save(const TempFolder& dir, const QString& name, const QByteArray& bytes)
{
    SaveFile file(dir.file(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

ino_t inodeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QStringList entries(const TempFolder& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

// Where the folder takes a new file, the save goes through a temporary file
// that then takes the name: the name points at a new file, never at a
// half-written old one.
TEST(SaveFile, ReplacesTheFileThroughATemporaryOne)
{
    TempFolder dir;
    dir.write("a.ini", "old contents, longer than the new");
    const ino_t before = inodeOf(dir.file("a.ini"));
    ASSERT_TRUE(save(dir, "a.ini", "new"));
    EXPECT_EQ(dir.read("a.ini"), QByteArray("new"));
    EXPECT_NE(inodeOf(dir.file("a.ini")), before);
    EXPECT_EQ(entries(dir), QStringList{"a.ini"});
}

// A folder the user may not add files to: an existing file the user may
// write is rewritten in place; anything else fails and stays as it was.
TEST(SaveFile, AReadOnlyFolderTakesTheSaveOnlyIntoAWritableFile)
{
    if (ReadOnlyFolder::ignoredByThisUser())
        GTEST_SKIP() << "permissions don't stop root";
    TempFolder dir;
    dir.write("writable.ini", "old contents, longer than the new");
    dir.write("readonly.ini", "old contents");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("readonly.ini")).constData(), 0444), 0);
    // Opened for writing in place, a pipe would wait for a reader for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.ini")).constData(), 0644), 0);
    const ino_t writableInode = inodeOf(dir.file("writable.ini"));

    const ReadOnlyFolder readOnly(dir.path());
    EXPECT_TRUE(save(dir, "writable.ini", "new"));
    EXPECT_EQ(dir.read("writable.ini"), QByteArray("new"));
    EXPECT_EQ(inodeOf(dir.file("writable.ini")), writableInode);

    for (const char* name : {"readonly.ini", "pipe.ini", "missing.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(save(dir, name, "new"));
    }
    EXPECT_EQ(dir.read("readonly.ini"), QByteArray("old contents"));
    EXPECT_EQ(entries(dir), (QStringList{"pipe.ini", "readonly.ini", "writable.ini"}));
}
