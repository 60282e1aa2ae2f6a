/*
 * Checks system queries against the running machine. The user name is compared with the password
 * entry of the effective user id, and the screen depth must lie in 1..64. The program folder must
 * match the application directory. SystemDirectory and WindowsDirectory must be absolute, non-root
 * paths without a trailing '/', even when HOME and the XDG variables are unset. It also covers
 * BuildPathPrefix and the extension helpers.
 */
#include "groupbox/KitPaths.h"
#include "groupbox/KitSysIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

TEST(KitSysIn, UserNameIsTheProcessOwner)
{
    const passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(CurrentUserName(), QString::fromLocal8Bit(entry->pw_name));
}

TEST(KitSysIn, DisplayDepthComesFromTheScreen)
{
    const int depth = DisplayColorDepth();
    EXPECT_GT(depth, 0);
    EXPECT_LE(depth, 64);
}

TEST(KitPaths, FoldersAreRealFoldersOfThisMachine)
{
    EXPECT_EQ(ProgramDirectory(), QCoreApplication::applicationDirPath() + u'/');
    for (const QString& folder : {SystemDirectory(), WindowsDirectory()}) {
        EXPECT_FALSE(folder.isEmpty());
        EXPECT_NE(folder, QStringLiteral("/"));
        EXPECT_FALSE(folder.endsWith(u'/')) << folder.toStdString();
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    }
}

TEST(KitPaths, PrefixRule)
{
    const QString program = QCoreApplication::applicationDirPath();
    // The second argument appends '/'. ppFixed and a value outside the enum both give an empty
    // string.
    EXPECT_EQ(BuildPathPrefix(TKitPathPrefix::ppProgram, false), program);
    EXPECT_EQ(BuildPathPrefix(TKitPathPrefix::ppProgram, true), program + u'/');
    EXPECT_EQ(BuildPathPrefix(TKitPathPrefix::ppWindows, true), WindowsDirectory() + u'/');
    EXPECT_EQ(BuildPathPrefix(TKitPathPrefix::ppSystem, false), SystemDirectory());
    EXPECT_EQ(BuildPathPrefix(TKitPathPrefix::ppFixed, true), QString());
    EXPECT_EQ(BuildPathPrefix(TKitPathPrefix(9), false), QString());
}

TEST(KitPaths, FoldersFallBackToTheUsersOwn)
{
    // Without a home the standard locations have nothing to offer; the
    // folders must still not become the root.
    const QByteArray home = qgetenv("HOME");
    // The variables are saved here and restored before the checks, so the rest of the test process
    // sees its environment again.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString windows = WindowsDirectory();
    const QString system = SystemDirectory();
    qputenv("HOME", home);
    if (!config.isNull())
        qputenv("XDG_CONFIG_HOME", config);
    if (!data.isNull())
        qputenv("XDG_DATA_HOME", data);
    for (const QString& folder : {windows, system}) {
        EXPECT_FALSE(folder.isEmpty());
        EXPECT_NE(folder, QStringLiteral("/"));
    }
}

// The extension starts at the last dot of the file name only, so "/a.b/name" has none and "name."
// has ".". ChangeFileExt replaces an existing extension or appends the new one.
TEST(KitPaths, FileExtensions)
{
    const struct {
        const char* path;
        const char* ext;
        const char* changed;
    } cases[] = {
        {"/a/Vestibo", "", "/a/Vestibo.LOG"},
        {"/a/kit.ini", ".ini", "/a/kit.LOG"},
        {"/a.b/name", "", "/a.b/name.LOG"},
        {"name.", ".", "name.LOG"},
        {"", "", ".LOG"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFileExt(QString::fromLatin1(c.path)), QString::fromLatin1(c.ext)) << c.path;
        EXPECT_EQ(ChangeFileExt(QString::fromLatin1(c.path), QStringLiteral(".LOG")), QString::fromLatin1(c.changed));
    }
}
