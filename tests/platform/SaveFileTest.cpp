#include "platform/SaveFile.h"

#include "platform/InOutError.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

ino_t inodeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

mode_t modeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QStringList entries(const TempFolder& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// "<code>: <reason>" of a failed save, "saved" otherwise.
std::string outcome(const std::optional<SaveFailure>& failure)
{
    return failure ? QStringLiteral("%1: %2").arg(failure->code).arg(failure->reason).toStdString() : "saved";
}

} // namespace

// Where the folder takes a new file, the save goes through one that then
// takes the name: the name points at a new file, never at a half-written old
// one, and nothing is left beside it.
TEST(SaveFile, ReplacesTheFileThroughANewOne)
{
    TempFolder dir;
    dir.write("a.ini", "old contents, longer than the new");
    const ino_t before = inodeOf(dir.file("a.ini"));
    EXPECT_EQ(outcome(SaveFile(dir.file("a.ini"), "new")), "saved");
    EXPECT_EQ(dir.read("a.ini"), QByteArray("new"));
    EXPECT_NE(inodeOf(dir.file("a.ini")), before);
    EXPECT_EQ(outcome(SaveFile(dir.file("b.ini"), "")), "saved");
    EXPECT_TRUE(QFileInfo(dir.file("b.ini")).isFile());
    EXPECT_EQ(entries(dir), (QStringList{"a.ini", "b.ini"}));
}

// The new file is the old one for the user: same mode, and a link to it
// stays a link to the replaced file.
TEST(SaveFile, KeepsTheModeAndFollowsALink)
{
    TempFolder dir;
    dir.write("private.ini", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("private.ini")).constData(), 0640), 0);
    EXPECT_EQ(outcome(SaveFile(dir.file("private.ini"), "new")), "saved");
    EXPECT_EQ(modeOf(dir.file("private.ini")), mode_t(0640));

    const mode_t mask = ::umask(022);
    EXPECT_EQ(outcome(SaveFile(dir.file("fresh.ini"), "new")), "saved");
    ::umask(mask);
    EXPECT_EQ(modeOf(dir.file("fresh.ini")), mode_t(0644));

    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    dir.write("real/target.ini", "old");
    ASSERT_TRUE(QFile::link(dir.file("real/target.ini"), dir.file("link.ini")));
    EXPECT_EQ(outcome(SaveFile(dir.file("link.ini"), "through the link")), "saved");
    EXPECT_TRUE(QFileInfo(dir.file("link.ini")).isSymLink());
    EXPECT_EQ(dir.read("real/target.ini"), QByteArray("through the link"));
    EXPECT_EQ(QDir(dir.file("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"target.ini"});
}

// What fails says why in the run-time's words and changes nothing.
TEST(SaveFile, AFailureSaysWhyAndChangesNothing)
{
    TempFolder dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", dir.file("null.ini")));
    dir.write("plain", "a file, not a folder");
    const QString longName = QString(250, u'n'); // room for the name, none for a new file beside it
    dir.write(longName, "old");
    const struct
    {
        QString name;
        std::string outcome;
    } cases[] = {
        {"folder.ini", "5: Not a regular file"},
        {"pipe.ini", "5: Not a regular file"},
        {"null.ini", "5: Not a regular file"},
        {"missing/a.ini", "2: File not found"},
        {"plain/a.ini", "3: I/O error 3"},
        {longName, "206: I/O error 206"},
        {"", "2: File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(outcome(SaveFile(c.name.isEmpty() ? QString() : dir.file(c.name), "new")), c.outcome);
    }
    EXPECT_TRUE(QFileInfo(dir.file("folder.ini")).isDir());
    EXPECT_EQ(dir.read(longName), QByteArray("old"));
    EXPECT_EQ(entries(dir), (QStringList{"folder.ini", longName, "null.ini", "pipe.ini", "plain"}));
}

// A folder the user may not add files to: an existing file the user may
// write is rewritten in place; anything else fails and stays as it was.
TEST(SaveFile, AReadOnlyFolderTakesTheSaveOnlyIntoAWritableFile)
{
    TempFolder dir;
    dir.write("longer.ini", "old contents, longer than the new");
    dir.write("shorter.ini", "old");
    dir.write("readonly.ini", "old contents");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("readonly.ini")).constData(), 0444), 0);
    // Opened for writing in place, a pipe would wait for a reader for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.ini")).constData(), 0644), 0);
    const ino_t longerInode = inodeOf(dir.file("longer.ini"));
    {
        const ReadOnlyFolder readOnly(dir.path());
        EXPECT_EQ(outcome(SaveFile(dir.file("longer.ini"), "new")), "saved");
        EXPECT_EQ(outcome(SaveFile(dir.file("shorter.ini"), "new, longer than the old")), "saved");
        EXPECT_EQ(outcome(SaveFile(dir.file("readonly.ini"), "new")), "5: File access denied");
        EXPECT_EQ(outcome(SaveFile(dir.file("pipe.ini"), "new")), "5: Not a regular file");
        EXPECT_EQ(outcome(SaveFile(dir.file("missing.ini"), "new")), "5: File access denied");
    }
    EXPECT_EQ(dir.read("longer.ini"), QByteArray("new"));
    EXPECT_EQ(inodeOf(dir.file("longer.ini")), longerInode);
    EXPECT_EQ(dir.read("shorter.ini"), QByteArray("new, longer than the old"));
    EXPECT_EQ(dir.read("readonly.ini"), QByteArray("old contents"));
    EXPECT_EQ(entries(dir), (QStringList{"longer.ini", "pipe.ini", "readonly.ini", "shorter.ini"}));
}

// A write that stops part-way, as on a full disk: the file keeps its old
// bytes, whether it was being replaced or rewritten in place, and whether
// the write stopped inside the old length or beyond it.
TEST(SaveFile, AWriteThatStopsPartWayKeepsTheOldFile)
{
    const QByteArray oldBytes = "[Setup]\r\nLang=English.lng\r\nColor=3\r\n";
    const QByteArray newBytes = "[Setup]\r\nLang=Cesky.lng\r\n" + QByteArray(200, ';');
    for (const bool inPlace : {false, true}) {
        for (const rlim_t limit : {rlim_t(16), rlim_t(oldBytes.size() + 20)}) {
            SCOPED_TRACE(testing::Message() << (inPlace ? "in place" : "new file") << ", limit " << limit);
            TempFolder dir;
            dir.write("Config.ini", oldBytes);
            std::optional<SaveFailure> failure;
            std::optional<SaveFailure> created;
            {
                std::optional<ReadOnlyFolder> readOnly;
                if (inPlace)
                    readOnly.emplace(dir.path());
                const FileSizeLimit stop(limit);
                failure = SaveFile(dir.file("Config.ini"), newBytes);
                if (!inPlace)
                    created = SaveFile(dir.file("New.ini"), newBytes);
            }
            EXPECT_EQ(outcome(failure), "101: Disk full");
            EXPECT_EQ(dir.read("Config.ini"), oldBytes);
            if (!inPlace) {
                EXPECT_EQ(outcome(created), "101: Disk full");
            }
            EXPECT_EQ(entries(dir), QStringList{"Config.ini"});
        }
    }
}
