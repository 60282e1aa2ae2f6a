#include "platform/SaveFile.h"

#include "platform/InOutError.h"
#include "support/FileAccess.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

struct stat statOf(const QString& path)
{
    struct stat info = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// Gives the file at `existing` a second name (a hard link).
void addName(const QString& existing, const QString& name)
{
    ASSERT_EQ(::link(QFile::encodeName(existing).constData(), QFile::encodeName(name).constData()), 0);
}

void setGroupAndMode(const QString& path, gid_t group, mode_t mode)
{
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid_t(-1), group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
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
    EXPECT_EQ(dir.entries(), (QStringList{"a.ini", "b.ini"}));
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

// A file of the user's that a team shares through its group (mode 0664)
// stays the team's and keeps its mode and owner: the new file is given the
// group. A group the user is not in can't be given; such a file is written
// where it is and stays in its group too, with nothing left beside it.
TEST(SaveFile, KeepsTheGroupOfASharedFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const std::optional<gid_t> team = OrdinaryUser::teamGroup();
    if (!team)
        GTEST_SKIP() << "the user belongs to no group besides its own";
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    struct Case
    {
        const char* name;
        gid_t group;
    };
    std::vector<Case> cases{{"team.ini", *team}};
    if (OrdinaryUser::canMakeAnotherUsersFiles())
        cases.push_back({"roots.ini", 0}); // root's group: the ordinary user is not in it
    for (const Case& c : cases)
        dir.write(c.name, "old contents, longer than the new");
    OrdinaryUser::handOver(OrdinaryUser::folderAndEntries(dir.path()));
    for (const Case& c : cases)
        setGroupAndMode(dir.file(c.name), c.group, 0664);
    const uid_t owner = statOf(dir.file(cases.front().name)).st_uid;
    {
        const OrdinaryUser user;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(outcome(SaveFile(dir.file(c.name), "new")), "saved");
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dir.read(c.name), QByteArray("new"));
        const struct stat info = statOf(dir.file(c.name));
        EXPECT_EQ(info.st_gid, c.group);
        EXPECT_EQ(info.st_uid, owner);
        EXPECT_EQ(info.st_mode & 07777, mode_t(0664));
    }
    EXPECT_EQ(dir.entries().size(), qsizetype(cases.size()));
}

// A file the user shares through an access list, with a colleague and
// not with the rest of its group, and that carries an attribute of the
// user's: the save keeps the list, the attribute and the mode, so the
// colleague may still write it and the group gains nothing (with a list,
// the mode's group bits are the list's mask, not the group's own rights).
// A file without a list gets none from the folder's default list.
TEST(SaveFile, KeepsTheAccessListAndAttributesOfASharedFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    dir.write("shared.XDI", "old contents, longer than the new");
    dir.write("plain.XDI", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("plain.XDI")).constData(), 0640), 0);
    if (!FileAccess::setAccessList(dir.file("shared.XDI"), FileAccess::SharedWithAColleague)
        || !FileAccess::setUserAttribute(dir.file("shared.XDI"), "origin", "door 2")
        || !FileAccess::setDefaultAccessList(dir.path(), "user::rwx,user:4242:rwx,group::rwx,mask::rwx,other::---"))
        GTEST_SKIP() << "the temporary folder's file system keeps no access lists or user attributes";
    const ino_t sharedInode = inodeOf(dir.file("shared.XDI"));
    const ino_t plainInode = inodeOf(dir.file("plain.XDI"));
    {
        const OrdinaryUser user(OrdinaryUser::folderAndEntries(dir.path()));
        EXPECT_EQ(outcome(SaveFile(dir.file("shared.XDI"), "new")), "saved");
        EXPECT_EQ(outcome(SaveFile(dir.file("plain.XDI"), "new")), "saved");
    }
    EXPECT_EQ(dir.read("shared.XDI"), QByteArray("new"));
    EXPECT_NE(inodeOf(dir.file("shared.XDI")), sharedInode) << "replaced through a new file";
    EXPECT_EQ(FileAccess::accessListOf(dir.file("shared.XDI")), FileAccess::SharedWithAColleague);
    EXPECT_EQ(FileAccess::userAttribute(dir.file("shared.XDI"), "origin"), QByteArray("door 2"));
    EXPECT_EQ(modeOf(dir.file("shared.XDI")), mode_t(0660));

    EXPECT_EQ(dir.read("plain.XDI"), QByteArray("new"));
    EXPECT_NE(inodeOf(dir.file("plain.XDI")), plainInode);
    EXPECT_EQ(FileAccess::accessListOf(dir.file("plain.XDI")), "");
    EXPECT_EQ(modeOf(dir.file("plain.XDI")), mode_t(0640));
    EXPECT_EQ(dir.entries(), (QStringList{"plain.XDI", "shared.XDI"}));
}

// A file with several names (hard links), in one folder and in another, is
// seen saved under every name, whichever the save went through, and keeps
// them all.
TEST(SaveFile, AFileWithSeveralNamesIsSavedUnderEach)
{
    TempFolder dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("other"));
    dir.write("a.ini", "old contents, longer than the new");
    addName(dir.file("a.ini"), dir.file("b.ini"));
    addName(dir.file("a.ini"), dir.file("other/c.ini"));
    const QStringList names{"a.ini", "b.ini", "other/c.ini"};
    for (const QString& through : names) {
        SCOPED_TRACE(through.toStdString());
        const QByteArray bytes = "saved through " + through.toUtf8();
        EXPECT_EQ(outcome(SaveFile(dir.file(through), bytes)), "saved");
        for (const QString& name : names)
            EXPECT_EQ(dir.read(name), bytes) << name.toStdString();
        EXPECT_EQ(statOf(dir.file(through)).st_nlink, nlink_t(3));
    }
    EXPECT_EQ(dir.entries(), (QStringList{"a.ini", "b.ini", "other"}));
    EXPECT_EQ(QDir(dir.file("other")).entryList(QDir::Files | QDir::Hidden), QStringList{"c.ini"});
}

// In a shared folder (everyone may write it, and it has the sticky bit) a
// link is followed only when it is the user's or the folder owner's, as
// the system's protection does when it is on (it is not always on): a link
// another user planted there to point at the user's file is refused, and
// the file stays as it was, whether the save starts at that link, reaches it
// through a link of the user's or passes it on the way to a folder.
// Elsewhere another user's link is followed as any link is.
TEST(SaveFile, ALinkAnotherUserPlantedInASharedFolderIsRefused)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    if (!OrdinaryUser::canMakeAnotherUsersFiles())
        GTEST_SKIP() << "only root can make another user's links";
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    dir.write("thesis.txt", "old");
    const auto makeFolder = [&](const char* name, mode_t mode) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        ASSERT_EQ(::chmod(QFile::encodeName(dir.file(name)).constData(), mode), 0);
    };
    makeFolder("shared", 01777);
    makeFolder("groupOnly", 01775); // sticky, but only its group may add to it
    makeFolder("his", 0755);
    const auto makeLink = [&](const QString& target, const char* name) {
        ASSERT_TRUE(QFile::link(target, dir.file(name)));
    };
    makeLink(dir.file("thesis.txt"), "shared/door.XDI");
    makeLink(dir.file("thesis.txt"), "shared/owners.XDI");
    makeLink(dir.file("thesis.txt"), "shared/mine.XDI");
    makeLink(dir.path(), "shared/home");
    makeLink(dir.file("thesis.txt"), "groupOnly/door.XDI");
    makeLink(dir.file("thesis.txt"), "his/door.XDI");
    makeLink("shared/door.XDI", "via.XDI");
    OrdinaryUser::handOver({dir.path(), dir.file("thesis.txt"), dir.file("via.XDI"), dir.file("shared/mine.XDI")});
    for (const char* planted : {"shared/door.XDI", "shared/home", "groupOnly/door.XDI", "his/door.XDI", "his"})
        OrdinaryUser::handToAnotherUser(dir.file(planted));

    const struct
    {
        const char* path;
        std::string outcome;
    } cases[] = {
        {"shared/door.XDI", "5: File access denied"},
        {"via.XDI", "5: File access denied"},
        {"shared/home/thesis.txt", "5: File access denied"},
        {"shared/owners.XDI", "saved"},
        {"shared/mine.XDI", "saved"},
        {"groupOnly/door.XDI", "saved"},
        {"his/door.XDI", "saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        dir.write("thesis.txt", "old");
        {
            const OrdinaryUser user;
            EXPECT_EQ(outcome(SaveFile(dir.file(c.path), "new")), c.outcome);
        }
        EXPECT_EQ(dir.read("thesis.txt"), c.outcome == "saved" ? QByteArray("new") : QByteArray("old"));
    }
    EXPECT_EQ(dir.entries(), (QStringList{"groupOnly", "his", "shared", "thesis.txt", "via.XDI"}));
    EXPECT_EQ(QDir(dir.file("shared")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{"door.XDI", "home", "mine.XDI", "owners.XDI"}));
}

// A second name another user planted in a shared folder (everyone may
// write it, it has the sticky bit, and it is not the user's) for a file of
// the user's elsewhere: a save there replaces that name only, and the
// user's file stays as it was. Another user's file with two names there is
// refused, as it can't be replaced. In a sticky folder of the user's own,
// every name of a file sees the save, as anywhere else.
TEST(SaveFile, ASecondNamePlantedInASharedFolderIsNeverWrittenThrough)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    if (!OrdinaryUser::canMakeAnotherUsersFiles())
        GTEST_SKIP() << "only root can plant a name in a folder of another user's";
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    for (const char* folder : {"shared", "mine"}) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(dir.file(folder)).constData(), 01777), 0);
    }
    dir.write("thesis.txt", "old");
    dir.write("his.txt", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("his.txt")).constData(), 0666), 0);
    addName(dir.file("thesis.txt"), dir.file("shared/door.XDI"));
    addName(dir.file("thesis.txt"), dir.file("mine/door.XDI"));
    addName(dir.file("his.txt"), dir.file("shared/his.XDI"));
    OrdinaryUser::handOver({dir.path(), dir.file("thesis.txt"), dir.file("mine")});
    OrdinaryUser::handToAnotherUser(dir.file("his.txt"));

    const struct
    {
        const char* path;
        std::string outcome;
        const char* file; // the file of which the path is a second name
        QByteArray fileAfter;
        nlink_t names;
    } cases[] = {
        {"shared/door.XDI", "saved", "thesis.txt", "old", 1},
        {"mine/door.XDI", "saved", "thesis.txt", "new", 2},
        {"shared/his.XDI", "5: File access denied", "his.txt", "old", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        {
            const OrdinaryUser user;
            EXPECT_EQ(outcome(SaveFile(dir.file(c.path), "new")), c.outcome);
        }
        EXPECT_EQ(dir.read(c.file), c.fileAfter);
        EXPECT_EQ(dir.read(c.path), c.outcome == "saved" ? QByteArray("new") : QByteArray("old"));
        EXPECT_EQ(statOf(dir.file(c.path)).st_nlink, c.names);
    }
    EXPECT_EQ(QDir(dir.file("shared")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"door.XDI", "his.XDI"}));
}

// A path is read as the system reads it: ".." after a link to a folder
// leads to the parent of the folder the link names, not back to where the
// link lies; from the current folder as from the root.
TEST(SaveFile, DotDotAfterAFolderLinkLeadsWhereTheSystemGoes)
{
    const TempFolder dir(TempFolder::Use::ThisUser, true);
    ASSERT_TRUE(QDir(dir.path()).mkpath("real/inner"));
    ASSERT_TRUE(QFile::link(dir.file("real/inner"), dir.file("via")));
    EXPECT_EQ(outcome(SaveFile(dir.file("via/../absolute.ini"), "absolute")), "saved");
    EXPECT_EQ(outcome(SaveFile("via/../relative.ini", "relative")), "saved");
    EXPECT_EQ(dir.read("real/absolute.ini"), QByteArray("absolute"));
    EXPECT_EQ(dir.read("real/relative.ini"), QByteArray("relative"));
    EXPECT_EQ(dir.entries(), (QStringList{"real", "via"}));
}

// What fails says why in the run-time's words and changes nothing.
TEST(SaveFile, AFailureSaysWhyAndChangesNothing)
{
    TempFolder dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", dir.file("null.ini")));
    dir.write("plain", "a file, not a folder");
    ASSERT_TRUE(QFile::link("loop.ini", dir.file("loop.ini")));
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
        {"loop.ini", "1921: I/O error 1921"},
        {QString(256, u'n'), "206: I/O error 206"},
        {"", "2: File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(outcome(SaveFile(c.name.isEmpty() ? QString() : dir.file(c.name), "new")), c.outcome);
    }
    EXPECT_TRUE(QFileInfo(dir.file("folder.ini")).isDir());
    EXPECT_TRUE(QFileInfo(dir.file("loop.ini")).isSymLink());
    EXPECT_EQ(dir.entries(), (QStringList{"folder.ini", "loop.ini", "null.ini", "pipe.ini", "plain"}));
}

// A name as long as a name may be (255 bytes) leaves room for the new file
// the save writes beside it.
TEST(SaveFile, ANameAsLongAsANameMayBeIsSaved)
{
    TempFolder dir;
    for (int length = 249; length <= 255; ++length) {
        SCOPED_TRACE(length);
        const QString name(length, u'n');
        dir.write(name, "old");
        EXPECT_EQ(outcome(SaveFile(dir.file(name), "new")), "saved");
        EXPECT_EQ(dir.read(name), QByteArray("new"));
        EXPECT_EQ(dir.entries(), QStringList{name});
        ASSERT_TRUE(QFile::remove(dir.file(name)));
    }
}

// A link to a file that is not there yet makes that file, as a write
// through the link would; the link stays.
TEST(SaveFile, ADanglingLinkMakesItsTarget)
{
    TempFolder dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    ASSERT_TRUE(QFile::link("real/target.ini", dir.file("relative.ini")));
    ASSERT_TRUE(QFile::link(dir.file("real/absolute.ini"), dir.file("absolute.ini")));
    ASSERT_TRUE(QFile::link("relative.ini", dir.file("chain.ini")));
    const struct
    {
        const char* link;
        const char* target;
    } cases[] = {
        {"relative.ini", "real/target.ini"},
        {"absolute.ini", "real/absolute.ini"},
        {"chain.ini", "real/target.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const QByteArray bytes = QByteArray("through ") + c.link;
        EXPECT_EQ(outcome(SaveFile(dir.file(c.link), bytes)), "saved");
        EXPECT_TRUE(QFileInfo(dir.file(c.link)).isSymLink());
        EXPECT_EQ(dir.read(c.target), bytes);
        ASSERT_TRUE(QFile::remove(dir.file(c.target)));
    }
    EXPECT_EQ(dir.entries(), (QStringList{"absolute.ini", "chain.ini", "real", "relative.ini"}));
}

// A file the user may not write is refused and kept byte for byte even
// where the folder would let a new file take its name; so is one reached
// through a link.
TEST(SaveFile, AFileTheUserMayNotWriteIsRefusedInAWritableFolder)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    dir.write("readonly.ini", "old contents");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("readonly.ini")).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link("readonly.ini", dir.file("link.ini")));
    const ino_t inode = inodeOf(dir.file("readonly.ini"));
    {
        const OrdinaryUser user(OrdinaryUser::folderAndEntries(dir.path()));
        EXPECT_EQ(outcome(SaveFile(dir.file("readonly.ini"), "new")), "5: File access denied");
        EXPECT_EQ(outcome(SaveFile(dir.file("link.ini"), "new")), "5: File access denied");
        EXPECT_EQ(outcome(SaveFile(dir.file("fresh.ini"), "new")), "saved");
    }
    EXPECT_EQ(dir.read("readonly.ini"), QByteArray("old contents"));
    EXPECT_EQ(inodeOf(dir.file("readonly.ini")), inode);
    EXPECT_EQ(modeOf(dir.file("readonly.ini")), mode_t(0444));
    EXPECT_EQ(dir.entries(), (QStringList{"fresh.ini", "link.ini", "readonly.ini"}));
}

// Another user's files, in the user's own folder and in a shared one with
// the sticky bit: one the user may not write is refused and stays the other
// user's; one the user may write is saved in place and stays the other
// user's too (in the shared folder only the owner may replace it).
TEST(SaveFile, AnotherUsersFileIsSavedOnlyWhereTheUserMayWriteIt)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    if (!OrdinaryUser::canMakeAnotherUsersFiles())
        GTEST_SKIP() << "only root can make another user's files";
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.file("shared")).constData(), 01777), 0);
    const struct
    {
        const char* name;
        mode_t mode;
        QByteArray bytes;
        std::string outcome;
    } cases[] = {
        {"his.ini", 0644, "new", "5: File access denied"},
        {"ours.ini", 0666, "new", "saved"},
        {"shared/his.ini", 0644, "new", "5: File access denied"},
        {"shared/writable.ini", 0666, "new", "saved"},
        {"shared/longer.ini", 0666, "new, longer than the old contents", "saved"},
    };
    for (const auto& c : cases) {
        dir.write(c.name, "old contents");
        ASSERT_EQ(::chmod(QFile::encodeName(dir.file(c.name)).constData(), c.mode), 0);
    }
    {
        const OrdinaryUser user({dir.path()}); // the files stay root's
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(outcome(SaveFile(dir.file(c.name), c.bytes)), c.outcome);
        }
        EXPECT_EQ(outcome(SaveFile(dir.file("shared/mine.ini"), "new")), "saved");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dir.read(c.name), c.outcome == "saved" ? c.bytes : "old contents");
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.file(c.name)).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, uid_t(0));
        EXPECT_EQ(modeOf(dir.file(c.name)), c.mode);
    }
    EXPECT_EQ(dir.read("shared/mine.ini"), QByteArray("new"));
    EXPECT_EQ(QDir(dir.file("shared")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"his.ini", "longer.ini", "mine.ini", "writable.ini"}));
}

// A folder the user may not add files to: an existing file the user may
// write is rewritten in place; anything else fails and stays as it was.
TEST(SaveFile, AReadOnlyFolderTakesTheSaveOnlyIntoAWritableFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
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
    EXPECT_EQ(dir.entries(), (QStringList{"longer.ini", "pipe.ini", "readonly.ini", "shorter.ini"}));
}

// A write that stops part-way, as on a full disk: the file keeps its old
// bytes, whether it was being replaced or rewritten in place (in a folder
// that takes no new file, or under every name of a file with two), and
// whether the write stopped inside the old length or beyond it.
TEST(SaveFile, AWriteThatStopsPartWayKeepsTheOldFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    enum class Route { NewFile, ReadOnlyFolder, SecondName };
    const QByteArray oldBytes = "[Setup]\r\nLang=English.lng\r\nColor=3\r\n";
    const QByteArray newBytes = "[Setup]\r\nLang=Cesky.lng\r\n" + QByteArray(200, ';');
    const struct
    {
        Route route;
        const char* what;
    } routes[] = {
        {Route::NewFile, "new file"},
        {Route::ReadOnlyFolder, "in place"},
        {Route::SecondName, "in place, two names"},
    };
    for (const auto& [route, what] : routes) {
        for (const rlim_t limit : {rlim_t(16), rlim_t(oldBytes.size() + 20)}) {
            SCOPED_TRACE(testing::Message() << what << ", limit " << limit);
            const TempFolder dir(TempFolder::Use::OrdinaryUser);
            dir.write("Config.ini", oldBytes);
            QStringList names{"Config.ini"};
            if (route == Route::SecondName) {
                addName(dir.file("Config.ini"), dir.file("Second.ini"));
                names.append("Second.ini");
            }
            std::optional<SaveFailure> failure;
            std::optional<SaveFailure> created;
            {
                std::optional<ReadOnlyFolder> readOnly;
                if (route == Route::ReadOnlyFolder)
                    readOnly.emplace(dir.path());
                const FileSizeLimit stop(limit);
                failure = SaveFile(dir.file("Config.ini"), newBytes);
                if (route == Route::NewFile)
                    created = SaveFile(dir.file("New.ini"), newBytes);
            }
            EXPECT_EQ(outcome(failure), "101: Disk full");
            for (const QString& name : names)
                EXPECT_EQ(dir.read(name), oldBytes) << name.toStdString();
            if (route == Route::NewFile) {
                EXPECT_EQ(outcome(created), "101: Disk full");
            }
            EXPECT_EQ(dir.entries(), names);
        }
    }
}
