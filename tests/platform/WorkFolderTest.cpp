/*
 * Tests the workfolder helpers: looking a name up in a folder whatever its case, listing a
 * folder's files by extension in order, taking the last part of a path with either separator, and
 * reading the current folder.
 */
#include "platform/WorkFolder.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(WorkFolder, FindsNamesIgnoringCase)
{
    TempFolder dir;
    dir.write("CESKY.LNG", "x");
    EXPECT_EQ(workfolder::pathOf(dir.path(), "Cesky.lng"), dir.file("CESKY.LNG"));
    EXPECT_TRUE(workfolder::fileExists(dir.path() + "/cesky.lng"));
    EXPECT_EQ(workfolder::resolve(dir.path() + "/cesky.Lng"), dir.file("CESKY.LNG"));
    // A name that matches nothing in any case comes back joined to the folder as it was given, and
    // fileExists reports it missing.
    EXPECT_EQ(workfolder::pathOf(dir.path(), "Config.ini"), dir.path() + "/Config.ini");
    EXPECT_FALSE(workfolder::fileExists(dir.path() + "/Config.ini"));
}

TEST(WorkFolder, ExtensionSearchIsSortedAndCaseBlind)
{
    TempFolder dir;
    // "d.lngx" and "elng" are expected to be left out; only the three with the extension "lng", in
    // any case, are listed.
    for (const char* name : {"b.lng", "A.LNG", "c.Lng", "d.lngx", "elng", "Config.ini"})
        dir.write(name, "x");
    EXPECT_EQ(workfolder::filesWithExtension(dir.path(), "LNG"),
              QStringList({"A.LNG", "b.lng", "c.Lng"}));
}

TEST(WorkFolder, FileNamePartTakesEitherSeparator)
{
    EXPECT_EQ(workfolder::fileNamePart("/a/b/c.XDI"), "c.XDI");
    EXPECT_EQ(workfolder::fileNamePart("C:\\x\\y.XDI"), "y.XDI");
    EXPECT_EQ(workfolder::fileNamePart("plain"), "plain");
    EXPECT_EQ(workfolder::fileNamePart(""), "");
}

TEST(WorkFolder, CurrentFollowsTheProcess)
{
    TempFolder dir(TempFolder::Use::ThisUser, true);
    // The expected folder is the canonical path, with symbolic links resolved, so a temporary
    // folder reached through a link still compares equal.
    EXPECT_EQ(workfolder::current(), QDir(dir.path()).canonicalPath());
}
