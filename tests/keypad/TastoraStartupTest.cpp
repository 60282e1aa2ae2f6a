/*
 * Tests the keypad program's start and close. start() launches a program instance in the fixture's
 * directory, optionally with a command-line argument, against a fake adapter, an emulated keypad
 * and recorded dialogs. firstTick() and tick() drive its main timer. Answers to questions and file
 * requests must be queued on dialogs before the action that asks. Several tests call
 * program.reset() and start again so that a fresh instance sees the files written in between. The
 * checks cover Config.ini, the language menu, the door-unit program item, the status bar panels
 * and what the adapter is sent.
 */
#include "TastoraFixture.h"

#include "common/StatusBar.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "keypad/KeypadSettingsFile.h"
#include "keypad/TForm6.h"
#include "platform/Version.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <QDir>

using TastoraStartup = TastoraFixture;

TEST_F(TastoraStartup, CreatesConfigIniWithTheLanguageOnly)
{
    start();
    EXPECT_EQ(configValue("Lang"), "English.lng");
    EXPECT_EQ(configValue("K-Color"), "<none>");
    EXPECT_EQ(main().LanguageFile, dir.path() + "/English.lng");
    // The title carries the first four characters of the executable's version.
    EXPECT_EQ(main().windowTitle(),
              "Tastora V" + version::ofExecutable(version::runningExecutable()).left(4));
}

TEST_F(TastoraStartup, CloseAsksToSaveAndWritesItsColourBesideTheDoorPhonesOne)
{
    // The file is shared: Color belongs to the door-unit program and K-Color to this one. The
    // comment line and the key order must survive the rewrite.
    dir.write("Config.ini", "; kept\r\n[Setup]\r\nLang=Cesky.lng\r\nColor=3\r\nK-Color=7\r\n");
    dir.write("Cesky.lng", "[Name]\r\n");
    start();
    EXPECT_EQ(forms().Form5->checkedNumber(), 7);
    EXPECT_EQ(main().SchemeColor, QColor(224, 218, 186));
    // Choosing scheme 2 and declining to save the settings still rewrites K-Color in place,
    // leaving Color=3 untouched.
    forms().Form5->checkNumber(2);
    dialogs.answerQuestion(false);
    main().close();
    EXPECT_TRUE(dialogs.questions.contains("Uložit soubor|Chcete uložit data s nastavením?"));
    EXPECT_EQ(dir.read("Config.ini"), QByteArray("; kept\r\n[Setup]\r\nLang=Cesky.lng\r\nColor=3\r\nK-Color=2\r\n"));
}

TEST_F(TastoraStartup, ConfigWithoutLangOrWithABadColour)
{
    // Without Lang the English file is used, and the out-of-range K-Color of 12 falls back to
    // scheme 1.
    dir.write("Config.ini", "[Setup]\r\nK-Color=12\r\n");
    start();
    EXPECT_EQ(main().LanguageFile, dir.path() + "/English.lng");
    EXPECT_EQ(forms().Form5->checkedNumber(), 1);
    EXPECT_EQ(main().SchemeColor, QColor(221, 221, 221));
}

TEST_F(TastoraStartup, YesToTheSaveQuestionAndCancelStillCloses)
{
    start();
    // Answering yes asks for one file. Cancelling that request saves no .XVP file, yet the window
    // still closes and the scheme number still reaches Config.ini.
    dialogs.answerQuestion(true);
    dialogs.answerFile(std::nullopt);
    main().close();
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(configValue("K-Color"), "1");
    EXPECT_EQ(QDir(dir.path()).entryList({"*.XVP"}), QStringList{});
}

TEST_F(TastoraStartup, OffersTheFirstElevenLanguageFiles)
{
    withLanguageFile = false;
    // The names Lang01 to Lang12 are zero-padded so that name order is number order. Only the
    // first eleven may get a visible menu item.
    for (int i = 1; i <= 12; ++i)
        dir.write(QStringLiteral("Lang%1.lng").arg(i, 2, 10, QLatin1Char('0')), "[Name]\r\n");
    start();
    int visible = 0;
    for (QAction* item : main().LanguageItems)
        visible += item->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 11);
    // An item's text is the file name without its extension.
    EXPECT_EQ(main().LanguageItems.at(0)->text(), "Lang01");
    EXPECT_EQ(main().LanguageItems.at(10)->text(), "Lang11");
    EXPECT_EQ(main().LanguageMenuFiles.at(10), dir.path() + "/Lang11.lng");
}

TEST_F(TastoraStartup, WithoutLanguageFilesOnlyNoneIsOfferedAndDoesNothing)
{
    withLanguageFile = false;
    start();
    // With no files, item 0 reads None. Triggering it changes neither the language file nor the
    // messages.
    EXPECT_TRUE(main().LanguageItems.at(0)->isVisible());
    EXPECT_EQ(main().LanguageItems.at(0)->text(), "None");
    EXPECT_FALSE(main().LanguageItems.at(1)->isVisible());
    const QString languageFile = main().LanguageFile;
    const QStringList messages = dialogs.messages;
    main().LanguageItems.at(0)->trigger();
    EXPECT_EQ(main().LanguageFile, languageFile);
    EXPECT_EQ(dialogs.messages, messages);
}

TEST_F(TastoraStartup, TheDoorPhoneProgramItemNeedsTheProgram)
{
    start();
    // Without the door-unit program's file in the directory, its menu item stays hidden.
    EXPECT_FALSE(main().Vela1->isVisible());

    // Ends the first instance so that the next start() builds one that sees the file written
    // below.
    program.reset();
    dir.write("Vestibo", "");
    start();
    EXPECT_TRUE(main().Vela1->isVisible());
    EXPECT_EQ(main().Vela1->text(), "Vestibo");
    // With the question answered no, the item still starts the other program through one shell
    // request, and this window closes.
    dialogs.answerQuestion(false);
    main().Vela1->trigger();
    ASSERT_EQ(dialogs.shellRequests.size(), 1);
    EXPECT_EQ(dialogs.shellRequests.at(0).kind, shell::Kind::StartProgram);
    EXPECT_EQ(dialogs.shellRequests.at(0).target, dir.path() + "/Vestibo");
    EXPECT_FALSE(main().isVisible());
}

TEST_F(TastoraStartup, WithoutArgumentConnectsAndTheFirstTickIdentifiesQuietly)
{
    start();
    // Started without an argument, the program opens the adapter once and shows the intro window
    // until the first tick.
    EXPECT_EQ(adapter.opens(), 1);
    EXPECT_TRUE(main().isEnabled());
    EXPECT_TRUE(forms().Form8->isVisible());
    EXPECT_EQ(main().StatusBar1->panelText(0), "connect");
    EXPECT_EQ(text("ComboBox8"), "2"); // defaults

    firstTick();
    EXPECT_FALSE(forms().Form8->isVisible());
    // The first tick switches the timer to its 300 ms period, asks whether to load a settings
    // file, sends an identification request beginning with B, and reads firmware 2.3.
    EXPECT_EQ(main().Timer1->interval(), 300);
    EXPECT_TRUE(dialogs.questions.contains("Otevřít soubor|Chcete načíst soubor s nastavením?"));
    EXPECT_TRUE(adapter.written().startsWith("B"));
    EXPECT_EQ(main().Transfer.FirmwareText, "2.3");
    // Called directly so the panels show the identification's result without waiting for another
    // tick.
    main().refreshStatusBar();
    EXPECT_EQ(main().StatusBar1->panelText(0), "USB: Orvex-Link");
    EXPECT_EQ(main().StatusBar1->panelText(1), "Soubor: ");
    EXPECT_EQ(main().StatusBar1->panelText(2), "Firmware: 2.3");
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Later ticks only refresh the status bar.
    tick();
    // The adapter has received only that one B, so the later tick sent nothing.
    EXPECT_EQ(adapter.written(), QByteArray("B"));
}

TEST_F(TastoraStartup, TheMainTimerWaits4000MsForTheFirstTickThenTicksEvery300)
{
    expectMainTimerIntervals(4000);
}

TEST_F(TastoraStartup, WithoutAdapterTheStatusBarShowsHyphensAndNoMessage)
{
    // -1 makes every open fail.
    adapter.failOpens(-1);
    start();
    firstTick();
    EXPECT_EQ(main().StatusBar1->panelText(0), "USB: ------------");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TastoraStartup, AnUnusableAdapterIsExplainedOnceOnTheStandardErrorOutput)
{
    expectAnUnusableAdapterIsExplainedOnce(adapter, [this] { return main().Read1; });
}

TEST_F(TastoraStartup, ArgumentsThatAreNoSettingsFile)
{
    struct Case
    {
        const char* argument;
        const char* message;
        const char* fileName;
    };
    // A missing .XVP file and a file of another type each raise one message. Only the .XVP name is
    // kept. Neither case loads values, so ComboBox1 keeps its default 5, and neither connects at
    // start.
    const Case cases[] = {
        {"a.XVP", "Není vybrán soubor", "a.XVP"},
        {"notes-for-me.txt", "Vybrán jiný soubor", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        program.reset();
        dialogs.messages.clear();
        // Taken before start, so each case counts only its own open attempts.
        const int opens = adapter.openAttempts();
        start(QString::fromLatin1(c.argument));
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(main().SettingsFileName, QString::fromLatin1(c.fileName));
        EXPECT_EQ(text("ComboBox1"), "5");
        EXPECT_EQ(adapter.openAttempts(), opens) << "no connect at start";
        EXPECT_FALSE(main().StartedWithSettingsFile);
    }
}

TEST_F(TastoraStartup, ASettingsFileShowsItsValuesAndSuppressesTheQuestion)
{
    {
        // A second instance without an argument, used only to write a settings file; the braces
        // end it before this test's start.
        keypad::TastoraProgram other{QString()};
        other.mainWindow().fields().setText(u"Edit3", "4711");
        other.mainWindow().fields().setItemIndex(u"ComboBox1", 12);
        other.mainWindow().fields().setChecked(u"CheckBox2", true);
        keypad::SaveXvpFile(dir.file("keypad.XVP"), other.mainWindow().fields());
    }
    // Kept to compare with the file that is saved again at the end.
    const QByteArray bytes = dir.read("keypad.XVP");
    start(dir.file("keypad.XVP"));
    EXPECT_EQ(text("Edit3"), "4711");
    EXPECT_EQ(text("ComboBox1"), "20");
    EXPECT_TRUE(control("Edit11")->isEnabled()) << "the door-unit box ran its click handler";
    EXPECT_TRUE(main().StartedWithSettingsFile);
    EXPECT_EQ(adapter.opens(), 1);
    // Naming a settings file at start suppresses the load question that the first tick would
    // otherwise ask.
    tick();
    EXPECT_TRUE(dialogs.questions.isEmpty());
    main().refreshStatusBar();
    EXPECT_EQ(main().StatusBar1->panelText(1), "Soubor: keypad.XVP");

    // Saving after the file is removed writes the same bytes, so loading and saving lose nothing.
    QFile::remove(dir.file("keypad.XVP"));
    main().Ulozit1->trigger();
    EXPECT_EQ(dir.read("keypad.XVP"), bytes);
}

TEST_F(TastoraStartup, ASettingsFileThatCantBeReadIsReportedAndTheStartGoesOn)
{
    // 1000 spaces are too short for a settings file. The read fails with a message, the name stays
    // empty, the defaults remain, and the adapter is still opened.
    dir.write("short.XVP", QByteArray(50 * 20, ' '));
    start(dir.file("short.XVP"));
    EXPECT_EQ(dialogs.messages,
              QStringList{"Cannot read file \"" + dir.file("short.XVP") + "\". Read beyond end of file"});
    EXPECT_TRUE(main().SettingsFileName.isEmpty());
    EXPECT_EQ(text("ComboBox8"), "2");
    EXPECT_EQ(adapter.opens(), 1);
}

TEST_F(TastoraStartup, TheStatusBarClickConnectsAndAsksForALoudIdentification)
{
    start();
    firstTick();
    // With no adapter, the click requests no identification. Once opens succeed, it requests one
    // with QuietErrors false, so failures are shown.
    adapter.failOpens(-1);
    main().StatusBar1Click();
    EXPECT_FALSE(main().Transfer.IdentRequested) << "no identification without an adapter";

    adapter.failOpens(0);
    keypadDevice.setHostileMode(emulator::HostileMode::Silent);
    main().StatusBar1Click();
    EXPECT_TRUE(main().Transfer.IdentRequested);
    EXPECT_FALSE(main().Transfer.QuietErrors);
}

TEST_F(TastoraStartup, AnIntroWindowClosedEarlyLeavesAWorkingProgram)
{
    expectAnIntroClosedEarlyLeavesAWorkingProgram();
}

TEST_F(TastoraStartup, TheFirstTickWaitsForTheCommandLineMessageAndWhatItsQuestionOpensStays)
{
    {
        keypad::TastoraProgram other{QString()};
        other.mainWindow().fields().setText(u"Edit3", "4711");
        keypad::SaveXvpFile(dir.file("keypad.XVP"), other.mainWindow().fields());
    }
    // The helper receives the argument and message pairs, the file to open, the field and value
    // that must result, and a way to read the settings file name.
    expectTheQuestionFollowsTheCommandLineMessage(
        {{"notes-for-me.txt", "Vybrán jiný soubor"}, {"a.XVP", "Není vybrán soubor"}}, dir.file("keypad.XVP"),
        u"Edit3", "4711", [this] { return main().SettingsFileName; });
}

TEST_F(TastoraStartup, TheFirstTickWaitsForTheMessageOfASettingsFileThatCantBeRead)
{
    dir.write("short.XVP", QByteArray(50 * 20, ' '));
    // The timer falls due while the read-failure message is up. The intro window stays until the
    // message is gone; then the first tick sets 300 ms and closes it.
    const DuringMessage seen = startWithTheTimerDueDuringAMessage(dir.file("short.XVP"));
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(forms().Form8->isVisible()) << "no tick ran over the message";
    EXPECT_TRUE(QTest::qWaitFor([this] { return main().Timer1->interval() == 300; }));
    // Stopped so that no further tick runs during the remaining checks.
    main().Timer1->stop();
    EXPECT_FALSE(forms().Form8->isVisible());
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "a settings file was named";
}

TEST_F(TastoraStartup, TheClockRunsOnDuringAFailingIdentification)
{
    start();
    firstTick();
    keypadDevice.setHostileMode(emulator::HostileMode::Silent);
    // Counts the B bytes already sent, so that only the identification started below is counted.
    const qsizetype identifications = adapter.written().count('B');
    const ClockTicked ticked = identifyWithTheTimerRunning();
    EXPECT_TRUE(ticked.whileExchangeRuns);
    EXPECT_TRUE(ticked.whileMessageUp);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).startsWith("Chyba komunikace  "));
    // The silent device makes the exchange fail with one communication error. The clock keeps
    // ticking during the exchange and the message, yet no tick sends a second B.
    EXPECT_EQ(adapter.written().count('B') - identifications, 1) << "ticks during the exchange start no other";
}
