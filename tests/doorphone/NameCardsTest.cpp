/*
 * Tests the name-card window: opening it modally from the main window, opening it from a card file
 * named on the command line, how unreadable files are reported, clearing it with New, the texts it
 * takes from the main window's text table, and the colour scheme. Each test starts the program
 * through the fixture, and most then call firstTick so that start-up is over before they act.
 * whenCardWindowOpens registers a check that runs while the window is showing, because the call
 * that opens it returns only after the window has closed.
 */
#include "VestiboFixture.h"

#include "common/SchemeColors.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "namecards/TForm4.h"
#include "platform/Cp1250.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using doorphone::TextTable;

namespace {

// Fixture whose only addition is a shortcut to the running program's name-card form.
class NameCards : public VestiboFixture
{
protected:
    // Valid only after start() has created the program; dereferences the form pointer without a
    // check.
    namecards::TForm4& cards() { return *program->forms().Form4; }
};

} // namespace

TEST_F(NameCards, TheMenuItemAndTheToolButtonShowTheWindowModally)
{
    start();
    firstTick();
    int opened = 0;
    // Counts the openings and shows the window is modal: it is the active modal widget while it is
    // showing.
    const auto whileOpen = [&] {
        ++opened;
        EXPECT_EQ(QApplication::activeModalWidget(), &cards());
    };
    whenCardWindowOpens(whileOpen);
    main().iskvizitek1->trigger();
    // Its close switches the main timer on.
    EXPECT_TRUE(main().Timer1->isActive());
    // Stopped here so that the second close has to switch the timer on again; otherwise the next
    // check would pass on what the first close did.
    main().Timer1->stop();
    whenCardWindowOpens(whileOpen);
    main().BitBtn4->click();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(main().Timer1->isActive());
}

TEST_F(NameCards, ACardFileOnTheCommandLineOpensTheWindowInPlaceOfTheIntro)
{
    // The card file is written in code page 1250 so that the accented name survives; its R value
    // of 3 is expected to check the third radio button, index 2.
    dir.write("karty.XDL", cp1250::encode(QStringLiteral("[N]\r\n1=Novák\r\n[R]\r\n1=3\r\n")));
    bool checked = false;
    whenCardWindowOpens([&] {
        checked = true;
        EXPECT_EQ(cards().Edit(1)->text(), "Novák");
        EXPECT_TRUE(cards().RadioButtons[2]->isChecked());
        EXPECT_TRUE(cards().Edit(5)->isEnabled());
        EXPECT_FALSE(program->forms().Form8->isVisible()) << "the intro window covers no window that waits";
        EXPECT_FALSE(main().Timer1->isActive());
    });
    start(dir.file("karty.XDL"));
    EXPECT_TRUE(checked);
    // The interval is still 3 before the first tick; the tick sets it to 300, as the last check
    // shows.
    EXPECT_EQ(main().Timer1->interval(), 3);
    EXPECT_EQ(main().Texts[TextTable::CardFileName], dir.file("karty.XDL"));
    // The first tick ends the start-up all the same; a name-card file does
    // not stop its question.
    EXPECT_FALSE(main().isEnabled());
    firstTick();
    EXPECT_TRUE(dialogs.questions.contains("Otevřít soubor|Chcete načíst soubor s nastavením?"));
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(main().Timer1->interval(), 300);
}

TEST_F(NameCards, ACardFileThatCantBeReadIsToldAndTheWindowStillOpens)
{
    // A valid header followed by 2 MiB of filler, which is enough to be refused as too large.
    dir.write("large.XDL", "[N]\r\n1=x\r\n" + QByteArray(2 * 1024 * 1024, ';'));
    const struct
    {
        const char* name;
        const char* reason;
    } cases[] = {{"missing.XDL", "File not found"}, {"large.XDL", "File too large"}};
    for (const auto& c : cases) {
        // Each case needs a fresh program, because the file is read only at start-up.
        program.reset();
        dialogs.messages.clear();
        bool opened = false;
        whenCardWindowOpens([&] { opened = true; });
        const QString path = dir.file(QString::fromLatin1(c.name));
        start(path);
        EXPECT_TRUE(opened) << c.name;
        // Exactly one message, with the full path and the reason, so the window opens only after
        // the failure has been told.
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Cannot open file \"%1\". %2").arg(path, QString::fromLatin1(c.reason))});
    }
}

TEST_F(NameCards, NewEmptiesTheNameCardWindow)
{
    start();
    firstTick();
    cards().Edit(1)->setText("Novák");
    cards().RadioButtons[3]->setChecked(true);
    cards().PictureFile[0] = QStringLiteral("/obr/a.bmp");
    main().Texts[TextTable::CardFileName] = dir.file("karty.XDL");
    main().New1->trigger();
    EXPECT_TRUE(cards().Edit(1)->text().isEmpty());
    EXPECT_TRUE(cards().RadioButtons[0]->isChecked());
    EXPECT_TRUE(cards().PictureFile[0].isEmpty());
    EXPECT_TRUE(main().Texts[TextTable::CardFileName].isEmpty());
}

TEST_F(NameCards, TheWindowTakesItsTextsFromTheMainWindow)
{
    start();
    firstTick();
    main().Texts[TextTable::CardOpenTitle] = QStringLiteral("Open labels");
    main().Texts[TextTable::SettingsFilterLabel] = QStringLiteral("Settings");
    main().Texts[TextTable::AllFilesLabel] = QStringLiteral("All");
    main().Texts[TextTable::NoFileMsg] = QStringLiteral("No file");
    main().Texts[TextTable::NotCardFileMsg] = QStringLiteral("No label file");
    main().Texts[TextTable::CardSaveTitle] = QStringLiteral("Save labels");
    // Three requests: a cancelled open gives "No file", a settings file that is not a card file
    // gives "No label file", and a cancelled save shows the save title.
    dialogs.answerFile(std::nullopt);
    cards().Button2->click();
    dialogs.answerFile(dir.file("karty.XDI"));
    cards().Button2->click();
    dialogs.answerFile(std::nullopt);
    cards().Button3->click();
    EXPECT_EQ(dialogs.messages, (QStringList{"No file", "No label file"}));
    ASSERT_EQ(dialogs.fileRequests.size(), 3);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Open labels");
    // The filter text is the table's label followed by a fixed suffix, not the label alone.
    EXPECT_EQ(dialogs.fileRequests[0].filters[0].description, "Settings VelaTel-Labels");
    EXPECT_EQ(dialogs.fileRequests[0].filters[1].description, "All    *.*");
    EXPECT_EQ(dialogs.fileRequests[0].folder, dir.path());
    EXPECT_EQ(dialogs.fileRequests[2].title, "Save labels");

    main().CardPictureTooLargeText = QStringLiteral("Too large");
    // A 300-pixel-wide bitmap, which the first picture button must refuse with the main window's
    // too-large text.
    QImage big(300, 10, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(dir.file("big.bmp"), "BMP"));
    cards().RadioButtons[2]->setChecked(true);
    dialogs.answerFile(dir.file("big.bmp"));
    cards().PictureButtons[0]->click();
    EXPECT_EQ(dialogs.messages.last(), "Too large");
}

TEST_F(NameCards, TheColourSchemeReachesTheWindow)
{
    start();
    // Scheme number 4 maps to SchemeColors index 3: numbers start at one and indices at zero.
    program->forms().Form5->checkNumber(4);
    main().ApplyColorScheme();
    EXPECT_EQ(cards().palette().color(QPalette::Window), SchemeColors.at(3));
}
