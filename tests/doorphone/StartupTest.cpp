/*
 * Tests the program's start-up and shutdown: the Config.ini file, language menu entries, colour
 * schemes, the intro window, the adapter connection and the handling of a command-line file
 * argument. start() builds the program, optionally with an argument. The window stays disabled
 * until firstTick() runs the first main timer tick. The shared dialogs object records questions,
 * messages and shell requests, and it answers them from queued replies. Several tests hand the
 * details to fixture helpers that are shared with other programs' tests.
 */
#include "VestiboFixture.h"

#include "common/SchemeColors.h"
#include "common/StatusBar.h"
#include "common/StatusTexts.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "doorphone/TForm6.h"
#include "support/OrdinaryUser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

using doorphone::TextTable;

using Startup = VestiboFixture;

TEST_F(Startup, CreatesConfigIniWithTheLanguageOnly)
{
    start();
    EXPECT_EQ(configValue("Lang"), "English.lng");
    EXPECT_EQ(configValue("Color"), "<none>");
    EXPECT_EQ(main().Texts[TextTable::LanguageFile], dir.path() + "/English.lng");
}

TEST_F(Startup, CloseAsksToSaveAndRewritesConfigIni)
{
    // The file uses CRLF line ends, a comment and a K-Color key. After the close only the Color
    // value has changed, and every other byte is kept.
    dir.write("Config.ini", "; kept\r\n[Setup]\r\nLang=Cesky.lng\r\nColor=3\r\nK-Color=7\r\n");
    dir.write("Cesky.lng", "[Name]\r\n");
    start();
    firstTick();
    EXPECT_EQ(program->forms().Form5->checkedNumber(), 3);
    program->forms().Form5->checkNumber(5);
    // Declining to save the settings data still rewrites Config.ini with the chosen scheme number.
    dialogs.answerQuestion(false);
    main().close();
    EXPECT_TRUE(dialogs.questions.contains("Uložit soubor|Chcete uložit data s nastavením?"));
    EXPECT_EQ(dir.read("Config.ini"), QByteArray("; kept\r\n[Setup]\r\nLang=Cesky.lng\r\nColor=5\r\nK-Color=7\r\n"));
}

TEST_F(Startup, TheWindowTakesNoCloseBeforeItTakesInput)
{
    start();
    ASSERT_FALSE(main().isEnabled());
    // Before the first tick the window is disabled and refuses to close. Nothing is asked and
    // Config.ini is not written.
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "no save question";
    EXPECT_EQ(configValue("Color"), "<none>") << "Config.ini is not written yet";
    firstTick();
    dialogs.answerQuestion(false);
    EXPECT_TRUE(main().close());
    // The first close after the tick writes Color with the default scheme number 1.
    EXPECT_EQ(configValue("Color"), "1");
}

TEST_F(Startup, ASaveThatFailsAtTheCloseIsReportedAndTheCloseGoesOn)
{
    // A read-only file only stops writes for a non-privileged account. The test is skipped where
    // no temp folder can serve such an account.
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    dir.write("chranene.XDI", "old settings");
    ASSERT_TRUE(QFile::setPermissions(dir.file("chranene.XDI"), QFile::ReadOwner | QFile::ReadGroup));
    dir.write("Tastora", "");
    start();
    firstTick();
    program->forms().Form5->checkNumber(4);
    dialogs.answerQuestion(true);
    dialogs.answerFile(dir.file("chranene.XDI"));
    // The queued answers serve, in order, the save question, the file chooser and the overwrite
    // question.
    dialogs.answerQuestion(true); // overwrite
    {
        // The click runs with ordinary user rights only inside this block, so the read-only
        // settings file can't be overwritten.
        const OrdinaryUser user(OrdinaryUser::folderAndEntries(dir.path()));
        main().Tastora1Click();
    }
    EXPECT_EQ(dialogs.messages, QStringList{"Unable to write to " + dir.file("chranene.XDI") + ". File access denied"});
    EXPECT_EQ(dir.read("chranene.XDI"), "old settings");
    // The failed save is reported, yet the close still completes. Config.ini is saved and the
    // keypad program is started once.
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(configValue("Color"), "4");
    ASSERT_EQ(dialogs.shellRequests.size(), 1);
    EXPECT_EQ(dialogs.shellRequests.at(0).target, dir.path() + "/Tastora");
}

TEST_F(Startup, TheMainTimerWaits3500MsForTheFirstTickThenTicksEvery300)
{
    expectMainTimerIntervals(3500);
}

TEST_F(Startup, ABadColourLeavesSchemeOne)
{
    // Schemes are numbered from 1, so 12 falls outside the table and scheme 1's grey is kept.
    dir.write("Config.ini", "[Setup]\r\nLang=English.lng\r\nColor=12\r\n");
    start();
    EXPECT_EQ(program->forms().Form5->checkedNumber(), 1);
    EXPECT_EQ(main().Texts.SchemeColor, QColor(221, 221, 221));
}

TEST_F(Startup, TheIntroPictureShowsTheWindowColourAroundThePanel)
{
    dir.write("Config.ini", "[Setup]\r\nLang=English.lng\r\nColor=9\r\n");
    start();
    TForm8& intro = *program->forms().Form8;
    const QImage window = intro.grab().toImage();
    const QRect picture(intro.Image1->mapTo(&intro, QPoint(0, 0)), intro.Image1->size());
    // Scheme numbers start at 1, so Color=9 is entry 8 of the zero-based table.
    const QRgb schemeColor = SchemeColors.at(8).rgb();
    for (const QPoint corner : {picture.topLeft(), picture.topRight(), picture.bottomLeft(), picture.bottomRight()})
        EXPECT_EQ(window.pixel(corner), schemeColor) << corner.x() << "," << corner.y();
    // The scheme colour shows at the picture's four corners, and its centre, where the panel is
    // drawn, must differ.
    EXPECT_NE(window.pixel(picture.center()), schemeColor); // the door panel itself
}

TEST_F(Startup, OffersTheFirstElevenLanguageFiles)
{
    withLanguageFile = false;
    // Names are zero-padded so that alphabetical order matches the number. Twelve files check that
    // only eleven entries get menu items.
    for (int i = 1; i <= 12; ++i)
        dir.write(QStringLiteral("Lang%1.lng").arg(i, 2, 10, QLatin1Char('0')), "[Name]\r\n");
    start();
    int visible = 0;
    for (QAction* item : main().LanguageItems)
        visible += item->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 11);
    EXPECT_EQ(main().LanguageItems.at(0)->text(), "Lang01");
    EXPECT_EQ(main().LanguageItems.at(10)->text(), "Lang11");
    // languageMenuFile counts menu entries from 1, so entry 11 is the file shown at index 10.
    EXPECT_EQ(main().Texts.languageMenuFile(11), dir.path() + "/Lang11.lng");
}

TEST_F(Startup, WithoutLanguageFilesOnlyNoneIsOffered)
{
    withLanguageFile = false;
    start();
    EXPECT_TRUE(main().LanguageItems.at(0)->isVisible());
    EXPECT_EQ(main().LanguageItems.at(0)->text(), "None");
    EXPECT_FALSE(main().LanguageItems.at(1)->isVisible());
}

TEST_F(Startup, TheKeypadProgramItemNeedsTheProgram)
{
    start();
    EXPECT_FALSE(main().Tastora1->isVisible());

    // The first program is destroyed before the second start, so only one program exists at a
    // time. The program file now exists for the second start.
    program.reset();
    dir.write("Tastora", "");
    start();
    firstTick();
    EXPECT_TRUE(main().Tastora1->isVisible());
    // The save question is declined before the keypad program is started through the shell.
    dialogs.answerQuestion(false);
    main().Tastora1Click();
    ASSERT_EQ(dialogs.shellRequests.size(), 1);
    EXPECT_EQ(dialogs.shellRequests.at(0).kind, shell::Kind::StartProgram);
    EXPECT_EQ(dialogs.shellRequests.at(0).target, dir.path() + "/Tastora");
}

TEST_F(Startup, WithoutArgumentConnectsAndShowsTheAdapter)
{
    start();
    EXPECT_EQ(adapter.opens(), 1);
    // The value "2" is the window's value after defaults are loaded.
    EXPECT_EQ(text("ComboBox1"), "2"); // defaults
    firstTick();
    EXPECT_EQ(main().StatusBar1->panelText(0), "USB: Orvex-Link");
    EXPECT_TRUE(main().isEnabled());
    EXPECT_FALSE(program->forms().Form8->isVisible());
    // After the first tick the intro window is gone and the program asks whether to load a
    // settings file.
    EXPECT_TRUE(dialogs.questions.contains("Otevřít soubor|Chcete načíst soubor s nastavením?"));
}

TEST_F(Startup, WithoutAdapterTheStatusBarShowsHyphensAndNoMessage)
{
    // With every adapter open failing, the status bar shows dashes and no message is raised.
    adapter.failOpens(-1);
    start();
    firstTick();
    EXPECT_EQ(main().StatusBar1->panelText(0), "USB: ------------");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Startup, AnUnusableAdapterIsExplainedOnceOnTheStandardErrorOutput)
{
    expectAnUnusableAdapterIsExplainedOnce(adapter, [this] { return main().Nastve1; });
}

TEST_F(Startup, ATooShortArgumentKeepsTheStoredValues)
{
    // The argument is refused but kept as the settings file name. The window keeps its own values
    // and no connection is tried.
    start("a.XDI");
    EXPECT_EQ(dialogs.messages, QStringList{"Nebyl vybrán žádný soubor"});
    EXPECT_EQ(main().Texts[TextTable::SettingsFileName], "a.XDI");
    EXPECT_EQ(text("ComboBox1"), "1"); // the window's own value, not the default
    EXPECT_EQ(adapter.openAttempts(), 0);
}

TEST_F(Startup, AWrongExtensionFallsBackToDefaults)
{
    start(dir.file("notes.txt"));
    EXPECT_EQ(dialogs.messages, QStringList{"Vybraný soubor není soubor pro nastavení VelaDoorPhone"});
    EXPECT_TRUE(main().Texts[TextTable::SettingsFileName].isEmpty());
    EXPECT_EQ(text("ComboBox1"), "2");
    EXPECT_EQ(adapter.openAttempts(), 0);
}

TEST_F(Startup, ASettingsFileShowsItsValuesAndSavesTheSameBytes)
{
    {
        // A second program in this scope writes the file and is destroyed before the tested
        // program starts. Edit146 is the hidden twin behind ComboBox2.
        doorphone::VestiboProgram other{QString()};
        other.mainWindow().fields().setText(u"Edit146", "7");
        other.mainWindow().fields().setText(u"Edit1", "123*#");
        other.mainWindow().fields().setChecked(u"RadioButton11", true);
        other.mainWindow().Texts[TextTable::SettingsFileName] = dir.file("unit.XDI");
        other.mainWindow().SaveToSettingsFile();
    }
    const QByteArray bytes = dir.read("unit.XDI");
    start(dir.file("unit.XDI"));
    EXPECT_EQ(text("ComboBox2"), "7");
    EXPECT_EQ(text("Edit1"), "123*#");
    EXPECT_TRUE(main().fields().isChecked(u"RadioButton11"));
    EXPECT_EQ(adapter.opens(), 1);
    // The file is removed before the menu save, so the bytes compared afterwards come from this
    // program alone.
    QFile::remove(dir.file("unit.XDI"));
    main().Uloit1->trigger();
    EXPECT_EQ(dir.read("unit.XDI"), bytes);
}

TEST_F(Startup, ASettingsFileThatCantBeReadIsReportedAndTheStartGoesOn)
{
    // A thousand spaces is too short for a settings file, so reading runs past the end. The start
    // still continues with no file name and opens the adapter.
    dir.write("short.XDI", QByteArray(50 * 20, ' '));
    start(dir.file("short.XDI"));
    EXPECT_EQ(dialogs.messages,
              QStringList{"Cannot read file \"" + dir.file("short.XDI") + "\". Read beyond end of file"});
    EXPECT_TRUE(main().Texts[TextTable::SettingsFileName].isEmpty());
    EXPECT_EQ(adapter.opens(), 1);
}

TEST_F(Startup, ASettingsFileSuppressesTheOpenQuestion)
{
    start(dir.file("unit.XDI"));
    // Naming a settings file sets the flag, and the flag keeps the tick from asking the open
    // question.
    EXPECT_TRUE(main().StartedWithSettingsFile);
    tick();
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(Startup, ACardFileStartsWithDefaultsAndNoConnect)
{
    dir.write("cards.XDL", "[N]\r\n1=x\r\n");
    // The card window opens with nothing done in it. A card file leaves settings at defaults and
    // makes no connection attempt.
    whenCardWindowOpens([] {});
    start(dir.file("cards.XDL"));
    EXPECT_EQ(main().Texts[TextTable::CardFileName], dir.file("cards.XDL"));
    EXPECT_TRUE(main().Texts[TextTable::SettingsFileName].isEmpty());
    EXPECT_EQ(text("ComboBox1"), "2");
    EXPECT_EQ(adapter.openAttempts(), 0);
}

TEST_F(Startup, AnIntroWindowClosedEarlyLeavesAWorkingProgram)
{
    expectAnIntroClosedEarlyLeavesAWorkingProgram();
}

TEST_F(Startup, TheFirstTickWaitsForTheCommandLineMessageAndWhatItsQuestionOpensStays)
{
    {
        doorphone::VestiboProgram other{QString()};
        other.mainWindow().fields().setText(u"Edit144", "4321");
        other.mainWindow().Texts[TextTable::SettingsFileName] = dir.file("unit.XDI");
        other.mainWindow().SaveToSettingsFile();
    }
    // Each bad argument's message must be closed before the first tick asks its question.
    // Answering that question opens unit.XDI, whose Edit144 value and file name must stay in
    // place.
    expectTheQuestionFollowsTheCommandLineMessage(
        {{"settings.txt", "Vybraný soubor není soubor pro nastavení VelaDoorPhone"},
         {"a.XDI", "Nebyl vybrán žádný soubor"}},
        dir.file("unit.XDI"), u"Edit144", "4321", [this] { return main().Texts[TextTable::SettingsFileName]; });
}

TEST_F(Startup, TheFirstTickWaitsForTheMessageOfASettingsFileThatCantBeRead)
{
    dir.write("short.XDI", QByteArray(50 * 20, ' '));
    // The timer comes due while the read error's message is up. The tick must not take input until
    // the message closes.
    const DuringMessage seen = startWithTheTimerDueDuringAMessage(dir.file("short.XDI"));
    ASSERT_TRUE(seen.shown);
    EXPECT_FALSE(seen.tookInput);
    EXPECT_TRUE(QTest::qWaitFor([this] { return main().isEnabled(); }));
    // Stopping the timer keeps later ticks from changing what the checks below see.
    main().Timer1->stop();
    EXPECT_FALSE(program->forms().Form8->isVisible());
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "a settings file was named";
}

TEST_F(Startup, TheClockAndTheLampRunOnDuringAFailingIdentification)
{
    start();
    firstTick();
    unit.setHostileMode(emulator::HostileMode::Silent);
    // Counting 'V' bytes written to the adapter gives the number of identifications started,
    // measured from this point.
    const qsizetype identifications = adapter.written().count('V');
    QColor lampWithTheMessage;
    const ClockTicked ticked = identifyWithTheTimerRunning(
        [this, &lampWithTheMessage] { lampWithTheMessage = main().Label166->palette().color(QPalette::Window); });
    EXPECT_TRUE(ticked.whileExchangeRuns);
    EXPECT_TRUE(ticked.whileMessageUp);
    // The lamp colour is read while the error message is up. It must already show the scheme
    // colour again.
    EXPECT_EQ(lampWithTheMessage, main().Texts.SchemeColor) << "the time-out's red is painted over";
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).startsWith("Chyba komunikace  "));
    EXPECT_EQ(adapter.written().count('V') - identifications, 1) << "ticks during the exchange start no other";
}

TEST_F(Startup, CaptionCarriesTheShortVersion)
{
    start();
    EXPECT_TRUE(main().windowTitle().startsWith("Vestibo V")) << main().windowTitle().toStdString();
}

TEST(StatusTexts, NumbersWithoutLeadingZeros)
{
    // Day, month and time fields drop leading zeros, while the year keeps four digits.
    EXPECT_EQ(statusDateText(QDate(2027, 2, 1)), "1.2.2027");
    EXPECT_EQ(statusDateText(QDate(2026, 12, 8)), "8.12.2026");
    EXPECT_EQ(statusTimeText(QTime(7, 5, 9)), "7:5:9");
    EXPECT_EQ(statusTimeText(QTime(23, 59, 0)), "23:59:0");
}
