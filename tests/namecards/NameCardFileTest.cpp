/*
 * Tests reading and writing name-card files: Cp1250 profile text with an N section for lines, an R
 * section for the size and an F section for picture files. readNameCardFile takes the current size
 * to keep when the file chooses none, and writeNameCardFile rewrites an existing file in place.
 * The tests cover round trips, hand-written files, keeping unrelated lines on save, the
 * text-to-size rule, the messages for files that can't be read or written, and the extension
 * helper. errorOf gives a thrown error's message, or "no error".
 */
#include "namecards/NameCardFile.h"

#include "platform/Cp1250.h"
#include "platform/ErrorEdge.h"
#include "platform/IniFile.h"
#include "support/ErrorText.h"
#include "support/ReadOnlyFolder.h"
#include "support/RefusedFiles.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namecards::CardFileExtension;
using namecards::CardSize;
using namecards::CardSizeFromText;
using namecards::NameCards;
using namecards::readNameCardFile;
using namecards::writeNameCardFile;

namespace {

NameCards sampleCards()
{
    NameCards cards;
    for (std::size_t k = 0; k < cards.lines.size(); ++k)
        cards.lines[k] = QStringLiteral("řádek %1").arg(k + 1);
    cards.lines[3].clear();
    cards.size = CardSize::Size41x62;
    cards.pictureFiles = {QStringLiteral("/obrázky/Novák.bmp"), QString(), QStringLiteral("/b.jpg"), QString()};
    return cards;
}

std::optional<CardSize> sizeFromFile(const TempFolder& dir, const QByteArray& sizeLines, CardSize current)
{
    // The N section has one key, followed by whatever size lines the caller gives, so only the R
    // section differs between calls.
    dir.write("cards.XDL", "[N]\r\n1=x\r\n" + sizeLines);
    return readNameCardFile(dir.file("cards.XDL"), current).size;
}

} // namespace

TEST(NameCardFile, ANewFileHoldsEveryKeyInOrderInCp1250)
{
    TempFolder dir;
    NameCards cards;
    cards.lines[0] = QStringLiteral("Černý");
    cards.lines[23] = QStringLiteral("konec");
    cards.size = CardSize::Size28x62;
    cards.pictureFiles[1] = QStringLiteral("/p/a.bmp");
    writeNameCardFile(dir.file("new.XDL"), cards);

    // Every N key appears even when empty, in number order. R holds 2 for Size28x62, all four F
    // keys follow, and each line ends in CRLF.
    QByteArray expected = "[N]\r\n1=\xC8" "ern\xFD\r\n";
    for (int k = 2; k <= 23; ++k)
        expected += QByteArray::number(k) + "=\r\n";
    expected += "24=konec\r\n[R]\r\n1=2\r\n[F]\r\n1=\r\n2=/p/a.bmp\r\n3=\r\n4=\r\n";
    EXPECT_EQ(dir.read("new.XDL"), expected);
}

TEST(NameCardFile, WhatIsWrittenReadsBack)
{
    TempFolder dir;
    const NameCards cards = sampleCards();
    writeNameCardFile(dir.file("cards.XDL"), cards);
    // Reading with a different current size means the size passes only if it really came from the
    // file.
    const NameCards back = readNameCardFile(dir.file("cards.XDL"), CardSize::Size22x62);
    EXPECT_EQ(back.lines, cards.lines);
    EXPECT_EQ(back.size, cards.size);
    EXPECT_EQ(back.pictureFiles, cards.pictureFiles);
}

TEST(NameCardFile, AHandWrittenFileFollowsTheProfileRules)
{
    TempFolder dir;
    dir.write("hand.xdl", cp1250::encode(QStringLiteral("; made by hand\n"
                          "[ n ]\n"
                          "  1 =   Novák   \n"
                          "2=\"  v uvozovkách \"\n"
                          "3='jednoduché'\n"
                          "4=\"jen zleva\n"
                          "1=druhý výskyt klíče\n"
                          "[r]\n"
                          "1 = 3 \n"
                          "[F]\n"
                          "2 =/obr/b.bmp\n"
                          "[N]\n"
                          "5=druhý oddíl se nečte\n")));
    // The hand-written file exercises several profile rules. Section and key names are trimmed and
    // ignore case, and values are trimmed. One pair of matching quotes is stripped but the spaces
    // inside them are kept, while a lone opening quote stays. The first occurrence of a key wins,
    // only the first N section is read, and comment lines are skipped.
    const NameCards cards = readNameCardFile(dir.file("hand.xdl"), CardSize::Size22x62);
    EXPECT_EQ(cards.lines[0], "Novák");
    EXPECT_EQ(cards.lines[1], "  v uvozovkách ");
    EXPECT_EQ(cards.lines[2], "jednoduché");
    EXPECT_EQ(cards.lines[3], "\"jen zleva");
    EXPECT_EQ(cards.lines[4], "");
    EXPECT_EQ(cards.size, CardSize::Size41x62);
    EXPECT_EQ(cards.pictureFiles[0], "");
    EXPECT_EQ(cards.pictureFiles[1], "/obr/b.bmp");
}

TEST(NameCardFile, SavingOverAFileKeepsItsOtherLines)
{
    TempFolder dir;
    dir.write("cards.XDL", cp1250::encode(QStringLiteral(
                               "; poznámka\r\n[Jine]\r\nklic=hodnota\r\n[n]\r\n1=staré\r\n30=navíc\r\n[R]\r\n1=4\r\n")));
    NameCards cards;
    cards.lines[0] = QStringLiteral("nové");
    writeNameCardFile(dir.file("cards.XDL"), cards);
    const QString text = cp1250::decode(dir.read("cards.XDL"));
    // The comment, the foreign section and the unknown key 30 survive. Key 1 is changed where it
    // stands, and the missing keys are added after the existing ones.
    EXPECT_TRUE(text.startsWith("; poznámka\r\n[Jine]\r\nklic=hodnota\r\n[n]\r\n1=nové\r\n30=navíc\r\n2=\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("[R]\r\n1=1\r\n[F]\r\n1=\r\n"));
    const NameCards back = readNameCardFile(dir.file("cards.XDL"), CardSize::Size56x62);
    EXPECT_EQ(back.lines[0], "nové");
    // Reading with Size56x62 still gives Size22x62, so the default size must have been written
    // into R.
    EXPECT_EQ(back.size, CardSize::Size22x62);
}

TEST(NameCardFile, TheSizeIsChosenByComparingText)
{
    const struct
    {
        const char16_t* text;
        std::optional<CardSize> size;
    } cases[] = {
        {u"", CardSize::Size22x62},   {u"0", CardSize::Size22x62}, {u"-5", CardSize::Size22x62},
        {u"1", CardSize::Size22x62},  {u"2", CardSize::Size28x62}, {u"3", CardSize::Size41x62},
        {u"4", CardSize::Size56x62},  {u"7", CardSize::Size56x62}, {u"9", CardSize::Size56x62},
        {u"A", CardSize::Size56x62},  {u"Č", CardSize::Size56x62}, {u"10", std::nullopt},
        {u"25", std::nullopt},        {u"1x", std::nullopt},       {u"3.0", std::nullopt},
    };
    // The table pins the rule by example. Empty, "0", "-5" and "1" give the smallest size, and
    // single characters from "4" on, letters included, give the largest. Texts such as "10", "25",
    // "1x" and "3.0" choose none.
    for (const auto& c : cases)
        EXPECT_EQ(CardSizeFromText(QString::fromUtf16(c.text)), c.size) << QString::fromUtf16(c.text).toStdString();
}

TEST(NameCardFile, ASizeThatChoosesNoneKeepsTheCurrentOne)
{
    TempFolder dir;
    // "10" chooses no size, so the current Size28x62 is kept; "7" still picks the largest.
    EXPECT_EQ(sizeFromFile(dir, "[R]\r\n1=10\r\n", CardSize::Size28x62), CardSize::Size28x62);
    EXPECT_EQ(sizeFromFile(dir, "[R]\r\n1=7\r\n", CardSize::Size28x62), CardSize::Size56x62);
    // Missing, empty and "0" all choose the smallest size.
    EXPECT_EQ(sizeFromFile(dir, "", CardSize::Size41x62), CardSize::Size22x62);
    EXPECT_EQ(sizeFromFile(dir, "[R]\r\n1=\r\n", CardSize::Size41x62), CardSize::Size22x62);
    EXPECT_EQ(sizeFromFile(dir, "[R]\r\n1=0\r\n", CardSize::Size41x62), CardSize::Size22x62);
}

// The message names the file and says why it was refused.
TEST(NameCardFile, AFileThatCantBeReadIsToldByNameAndReason)
{
    TempFolder dir;
    // Each refused file comes with the reason expected for it, and MaxFileBytes sets where a file
    // counts as too large.
    for (const RefusedFile& c : makeRefusedFiles(dir, ".XDL", IniFile::MaxFileBytes, true)) {
        EXPECT_EQ(errorOf([&] { readNameCardFile(c.path, CardSize::Size22x62); }),
                  QStringLiteral("Cannot open file \"%1\". %2").arg(c.path, c.reason));
    }
}

TEST(NameCardFile, AFileThatCantBeWrittenIsToldByNameAndReasonAndLeavesNothing)
{
    TempFolder dir;
    QDir(dir.path()).mkdir("folder.XDL");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.XDL")).constData(), 0600), 0);
    // The semicolons alone fill MaxFileBytes, so the header pushes the file just over the limit.
    const QByteArray large = "[N]\r\n1=x\r\n" + QByteArray(IniFile::MaxFileBytes, ';');
    dir.write("large.XDL", large);
    const struct
    {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing/cards.XDL", "File not found"},
        // What can't be read is never replaced: its other lines would be lost.
        {"folder.XDL", "Not a regular file"},
        {"pipe.XDL", "Not a regular file"},
        {"large.XDL", "File too large"},
    };
    for (const auto& c : cases) {
        const QString path = dir.file(QString::fromLatin1(c.name));
        EXPECT_EQ(errorOf([&] { writeNameCardFile(path, sampleCards()); }),
                  QStringLiteral("Unable to write to %1. %2").arg(path, QString::fromLatin1(c.reason)));
    }
    // A failed write leaves no trace: no missing folder is created, the folder and the pipe stay
    // what they were, and the large file keeps every byte.
    EXPECT_FALSE(QFile::exists(dir.file("missing/cards.XDL")));
    EXPECT_TRUE(QFileInfo(dir.file("folder.XDL")).isDir());
    EXPECT_FALSE(QFileInfo(dir.file("pipe.XDL")).isFile());
    EXPECT_EQ(dir.read("large.XDL"), large);
}

// The user may rewrite the file but not add one beside it.
TEST(NameCardFile, AReadOnlyFolderTakesTheCardsIntoAWritableFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    dir.write("cards.XDL", "; kept\r\n[N]\r\n1=old\r\n");
    const NameCards cards = sampleCards();
    const ReadOnlyFolder readOnly(dir.path());
    // With the folder read-only, rewriting still succeeds and keeps "; kept", so the write goes
    // into the existing file rather than through a new one beside it. A new file there is refused
    // with "File access denied".
    EXPECT_EQ(errorOf([&] { writeNameCardFile(dir.file("cards.XDL"), cards); }), "no error");
    EXPECT_TRUE(dir.read("cards.XDL").startsWith("; kept\r\n[N]\r\n1=\xF8\xE1" "dek 1\r\n"));
    EXPECT_EQ(readNameCardFile(dir.file("cards.XDL"), CardSize::Size22x62).lines, cards.lines);
    EXPECT_EQ(errorOf([&] { writeNameCardFile(dir.file("new.XDL"), cards); }),
              "Unable to write to " + dir.file("new.XDL") + ". File access denied");
}

TEST(NameCardFile, TheExtensionIgnoresCaseAndBlanks)
{
    const struct
    {
        const char* name;
        const char* extension;
    } cases[] = {
        {"/tmp/karty.XDL", "XDL"}, {"/tmp/karty.xdl", "XDL"},  {"/tmp/karty.xDl  ", "XDL"},
        {"/a.b/karty.XDI", "XDI"}, {"/tmp/karty", "/TMP/KARTY"}, {"/tmp/karty.", ""},
    };
    // The extension is the upper-cased text after the last dot of the name with trailing blanks
    // dropped, and a dot in a folder name is ignored. With no dot at all the whole path is
    // returned upper-cased, and a trailing dot gives an empty result.
    for (const auto& c : cases)
        EXPECT_EQ(CardFileExtension(QString::fromLatin1(c.name)), QString::fromLatin1(c.extension)) << c.name;
}
