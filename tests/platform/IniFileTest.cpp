/*
 * Drives IniFile through temporary folders. Table-driven read cases pin down how sections, keys,
 * blanks, quotes and repeats are matched, and write cases pin down which bytes of an existing file
 * survive a write. Further tests cover files that are refused, missing or unwritable. Each write
 * goes through writeValue, which keeps the read, replace, save order the programs use, so a save
 * sees everything that was loaded.
 */
#include "platform/Cp1250.h"
#include "platform/IniFile.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ReadCase
{
    const char* name;
    QByteArray file;
    QString section;
    QString key;
    QString expected;
};

// gtest finds this overload by argument lookup, so a failing case is shown by its name instead of
// a dump of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// The angle brackets keep this out of any value in the tables, so getting it back shows that the
// key was not found rather than found empty.
const QString kDefault = QStringLiteral("<default>");

// One value written as the programs write one: read, replace, save.
bool writeValue(const QString& section, const QString& key, const QString& value, const QString& path)
{
    // Refused and readProblem are queried straight after construction elsewhere, so the
    // constructor already loads the file; the change reaches the disk through save, whose result
    // is returned.
    IniFile ini(path);
    ini.write(section, key, value);
    return ini.save();
}

class IniRead : public ::testing::TestWithParam<ReadCase>
{
};

} // namespace

TEST_P(IniRead, FollowsProfileRules)
{
    TempFolder dir;
    dir.write("a.ini", GetParam().file);
    IniFile ini(dir.file("a.ini"));
    EXPECT_EQ(ini.read(GetParam().section, GetParam().key, kDefault), GetParam().expected);
}

// The name lambda turns each case name into the test name, so names must stay unique and made of
// letters only. Matching ignores case, trims blanks, strips one matching pair of quotes and keeps
// the first section and key. garbageFile gives its length of 10 explicitly because its first byte
// is zero, where a plain literal would stop.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniRead,
    ::testing::Values(
        ReadCase{"plain", "[Setup]\r\nLang=English.lng\r\n", "Setup", "Lang", "English.lng"},
        ReadCase{"sectionCase", "[setup]\r\nLang=x\r\n", "SETUP", "Lang", "x"},
        ReadCase{"keyCase", "[Setup]\r\nLANG=x\r\n", "Setup", "lang", "x"},
        ReadCase{"blanksAroundValue", "[Setup]\r\nLang =  x y \t\r\n", "Setup", "Lang", "x y"},
        ReadCase{"blanksAroundSection", "  [ Setup ]  \nLang=x\n", "Setup", "Lang", "x"},
        ReadCase{"doubleQuotes", "[S]\nk=\" a \"\n", "S", "k", " a "},
        ReadCase{"singleQuotes", "[S]\nk='a'\n", "S", "k", "a"},
        ReadCase{"onlyOnePairOfQuotes", "[S]\nk=\"\"a\"\"\n", "S", "k", "\"a\""},
        ReadCase{"unmatchedQuote", "[S]\nk=\"a\n", "S", "k", "\"a"},
        ReadCase{"emptyValueIsNotDefault", "[S]\nk=\n", "S", "k", ""},
        ReadCase{"missingKey", "[S]\nk=1\n", "S", "j", "<default>"},
        ReadCase{"missingSection", "[S]\nk=1\n", "T", "k", "<default>"},
        ReadCase{"keyInOtherSection", "[A]\nk=1\n[B]\nk=2\n", "B", "k", "2"},
        ReadCase{"firstSectionWins", "[A]\nk=1\n[A]\nk=2\n", "A", "k", "1"},
        ReadCase{"firstKeyWins", "[A]\nk=1\nk=2\n", "A", "k", "1"},
        ReadCase{"keyBeforeAnySection", "k=1\n[A]\n", "A", "k", "<default>"},
        ReadCase{"noFinalNewline", "[A]\nk=last", "A", "k", "last"},
        ReadCase{"mixedLineEnds", "[A]\r\nj=1\nk=2\r\n", "A", "k", "2"},
        ReadCase{"equalsInValue", "[A]\nk=a=b\n", "A", "k", "a=b"},
        ReadCase{"cp1250Value", "[A]\nk=Chyba \xE8\xED\x9Alo\n", "A", "k", "Chyba číšlo"},
        ReadCase{"garbageFile", QByteArray("\x00\xFF[\x01]]=\n==", 10), "A", "k", "<default>"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(IniRead, MissingFileGivesDefault)
{
    TempFolder dir;
    IniFile ini(dir.file("none.ini"));
    // A missing file is not refused, only not existed, and reads give the default.
    EXPECT_FALSE(ini.existed());
    EXPECT_EQ(ini.read("A", "k", kDefault), kDefault);
}

TEST(IniRead, OnlyARegularFileWithinTheLimitIsRead)
{
    TempFolder dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.ini")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    // The leading "[A]\nk=1\n" is 8 bytes, so large.ini is MaxFileBytes + 8 bytes and limit.ini is
    // cut to exactly MaxFileBytes, with the key still inside it.
    const QByteArray large = "[A]\nk=1\n" + QByteArray(IniFile::MaxFileBytes, ';');
    dir.write("large.ini", large);
    dir.write("limit.ini", large.left(IniFile::MaxFileBytes));
    const struct
    {
        const char* name;
        bool refused;
        const char* problem; // why it was not read
    } cases[] = {
        {"limit.ini", false, ""},
        {"none.ini", false, "File not found"},
        {"pipe.ini", true, "Not a regular file"},
        {"zero.ini", true, "Not a regular file"},
        {"folder.ini", true, "Not a regular file"},
        {"large.ini", true, "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini(dir.file(c.name));
        EXPECT_EQ(ini.refused(), c.refused);
        EXPECT_EQ(ini.readProblem(), c.problem);
        // The value is read only from a file that is there and not refused; only limit.ini
        // qualifies.
        EXPECT_EQ(ini.read("A", "k", kDefault), c.refused || !ini.existed() ? kDefault : QStringLiteral("1"));
        // What could not be read is never replaced: its other lines would be
        // lost. The save says why.
        ini.write("A", "k", "2");
        QString problem;
        // A missing file is not refused, so the save creates it; only refused files fail, and
        // their problem text is the same one readProblem gave.
        EXPECT_EQ(ini.save(&problem), !c.refused);
        EXPECT_EQ(problem, c.refused ? QString::fromLatin1(c.problem) : QString());
    }
    // The refused save left the oversized file byte for byte as it was.
    EXPECT_EQ(dir.read("large.ini"), large);
    // The pipe was not swapped for a regular file by the failed save.
    EXPECT_FALSE(QFileInfo(dir.file("pipe.ini")).isFile());
}

TEST(IniRead, ValueIsCutToBufferSize)
{
    TempFolder dir;
    dir.write("a.ini", "[A]\nk=" + QByteArray(3000, 'x') + "\n");
    // A 3000-character value comes back as its first 2047 characters.
    EXPECT_EQ(IniFile(dir.file("a.ini")).read("A", "k", kDefault).size(), 2047);
}

namespace {

struct WriteCase
{
    const char* name;
    QByteArray before;
    QString section;
    QString key;
    QString value;
    QByteArray after;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniWrite : public ::testing::TestWithParam<WriteCase>
{
};

} // namespace

TEST_P(IniWrite, KeepsTheRestOfTheFile)
{
    TempFolder dir;
    // A null before means no file at all, which differs from an empty one; newFile relies on this.
    if (!GetParam().before.isNull())
        dir.write("a.ini", GetParam().before);
    EXPECT_TRUE(writeValue(GetParam().section, GetParam().key, GetParam().value,
                                          dir.file("a.ini")));
    EXPECT_EQ(dir.read("a.ini"), GetParam().after);
}

// New files get CRLF endings, while existing files keep theirs. A new key goes after the last key
// of its section, ahead of any blank line. Section and key keep their spelling in the file even
// when written in another case. K-Color does not match Color, because keys match whole.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniWrite,
    ::testing::Values(
        WriteCase{"newFile", QByteArray(), "Setup", "Lang", "English.lng",
                  "[Setup]\r\nLang=English.lng\r\n"},
        WriteCase{"replaceInPlace", "; mine\r\n[Setup]\r\nLang=Cesky.lng\r\nColor=3\r\n", "setup", "LANG",
                  "English.lng", "; mine\r\n[Setup]\r\nLang=English.lng\r\nColor=3\r\n"},
        WriteCase{"keepsOtherProgramsKey", "[Setup]\r\nLang=a\r\nK-Color=7\r\n", "Setup", "Color", "2",
                  "[Setup]\r\nLang=a\r\nK-Color=7\r\nColor=2\r\n"},
        WriteCase{"newKeyAtEndOfSection", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
                  "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"newSectionAtEnd", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
        WriteCase{"keepsLfEndings", "[A]\nx=1\n", "A", "x", "9", "[A]\nx=9\n"},
        WriteCase{"cp1250Value", "[Name]\n9=a\n", "Name", "9", "Logo čáp.bmp", "[Name]\n9=Logo \xE8\xE1p.bmp\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(IniWrite, FailureLeavesOldFile)
{
    TempFolder dir;
    dir.write("a.ini", "[A]\nx=1\n");
    // The path names the folder itself, so save must fail without touching a.ini inside it.
    IniFile ini(dir.path()); // a folder cannot be written as a file
    ini.write("A", "x", "2");
    EXPECT_FALSE(ini.save());
    EXPECT_EQ(dir.read("a.ini"), QByteArray("[A]\nx=1\n"));
}

// Config.ini and the language files in a working folder the user may not add
// files to: the write still reaches a file the user may write.
TEST(IniWrite, AReadOnlyFolderTakesTheValueIntoAWritableFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    dir.write("Config.ini", "[Setup]\r\nLang=Cesky.lng\r\nColor=1\r\n");
    const ReadOnlyFolder readOnly(dir.path());
    // The folder refuses new files, so the value can only reach Config.ini by being written into
    // the existing file.
    EXPECT_TRUE(writeValue("Setup", "Lang", "English.lng", dir.file("Config.ini")));
    EXPECT_EQ(dir.read("Config.ini"), QByteArray("[Setup]\r\nLang=English.lng\r\nColor=1\r\n"));
    // New.ini does not exist yet, so this save has to create a file, which the folder refuses.
    EXPECT_FALSE(writeValue("Setup", "Lang", "English.lng", dir.file("New.ini")));
}
