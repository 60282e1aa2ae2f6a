#pragma once

#include "common/ProgramSetup.h"
#include "common/StatusBar.h"
#include "link/testing/FakeAdapter.h"
#include "platform/IniFile.h"
#include "support/CapturedStandardError.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <cerrno>
#include <sys/stat.h>

// One program's windows (VestiboProgram or TastoraProgram) in a working
// folder of their own, with scripted dialogs. Timer ticks are run by the
// test, not by the clock. A fixture that adds the adapter the windows use
// drops `program` first in its destructor.
template <class Program>
class ProgramFixture : public ::testing::Test
{
protected:
    // Sets the application up as the program does, creates the windows and
    // shows the main window, which runs its show handler with `argument` as
    // the command line. Unless the test said otherwise, the folder has an
    // "English.lng" first, as an installed program's folder has; one the
    // fixture writes gives no key, so the windows keep their built-in texts.
    void start(const QString& argument = {})
    {
        if (withLanguageFile && !QFile::exists(dir.file("English.lng")))
            dir.write("English.lng", "[Name]\r\n");
        setUpProgram(Program::Title);
        program = std::make_unique<Program>(argument);
        main().show();
        main().Timer1->stop();
    }

    void tick() { main().Timer1Timer(); }

    // Runs the first identification tick (closing the intro window),
    // answering the question about opening a settings file with No.
    void firstTick()
    {
        dialogs.answerQuestion(false);
        tick();
        main().Timer1->stop();
    }

    // The main timer runs from the window's creation, before the window is
    // shown, with `firstTickMs`; from the first identification tick on it
    // ticks every 300 ms.
    void expectMainTimerIntervals(int firstTickMs)
    {
        {
            Program created{QString()};
            EXPECT_TRUE(created.mainWindow().Timer1->isActive());
            EXPECT_EQ(created.mainWindow().Timer1->interval(), firstTickMs);
        }
        start();
        EXPECT_EQ(main().Timer1->interval(), firstTickMs);
        dialogs.answerQuestion(false);
        tick(); // the first identification tick, which closes the intro window
        EXPECT_TRUE(main().Timer1->isActive());
        EXPECT_EQ(main().Timer1->interval(), 300);
        tick();
        EXPECT_TRUE(main().Timer1->isActive());
        EXPECT_EQ(main().Timer1->interval(), 300);
        main().Timer1->stop();
    }

    // A language file the load refuses, chosen from the language menu, is
    // told by name and reason and leaves the language in force: the close
    // stores that one, so the next start runs in it without a message.
    void expectARefusedLanguageChoiceKeepsTheOneInForce()
    {
        program.reset();
        dir.write("English.lng", "[Menu]\r\n1=File\r\n");
        dir.write("Big.lng", "[Menu]\r\n1=Big\r\n" + QByteArray(2 * 1024 * 1024, ';'));
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("Pipe.lng")).constData(), 0600), 0);
        dir.write("Gone.lng", "[Menu]\r\n1=Gone\r\n");
        // Config.ini would keep its name as "????????.lng".
        const QString greek = QStringLiteral("Ελληνικά");
        dir.write(greek + ".lng", "[Menu]\r\n1=Greek\r\n");
        dir.write("Config.ini", "[Setup]\r\nLang=English.lng\r\n");
        start();
        ASSERT_EQ(main().Soubor1->title(), "File");
        // Offered by the menu, a folder by the time it is chosen.
        ASSERT_TRUE(QFile::remove(dir.file("Gone.lng")));
        ASSERT_TRUE(QDir(dir.path()).mkdir("Gone.lng"));
        const auto cantOpen = [this](const char* item, const char* reason) {
            return QStringLiteral("Cannot open file \"%1\". %2").arg(dir.file(QString::fromLatin1(item) + ".lng"),
                                                                     QString::fromLatin1(reason));
        };
        const struct
        {
            QString item;
            QString why;
        } choices[] = {
            {"Big", cantOpen("Big", "File too large")},
            {"Pipe", cantOpen("Pipe", "Not a regular file")},
            {"Gone", cantOpen("Gone", "Not a regular file")},
            {greek, QStringLiteral("Cannot use file \"%1\". Config.ini can't store its name: code page 1250 has no "
                                   "character \"Ε\" (U+0395).")
                        .arg(dir.file(greek + ".lng"))},
        };
        for (const auto& c : choices) {
            SCOPED_TRACE(c.item.toStdString());
            dialogs.messages.clear();
            QAction* item = languageItem(c.item);
            ASSERT_NE(item, nullptr);
            item->trigger();
            EXPECT_EQ(dialogs.messages, QStringList{"Language file error / chybí jazykový soubor\n\n" + c.why});
            EXPECT_EQ(main().Soubor1->title(), "File");
        }
        firstTick();
        dialogs.answerQuestion(false); // nothing to save
        main().close();
        EXPECT_EQ(configValue("Lang"), "English.lng");

        program.reset();
        dialogs.messages.clear();
        start();
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(main().Soubor1->title(), "File");
    }

    // A language file with a Czech name is taken and comes back at the next
    // start: Config.ini holds its name in cp1250.
    void expectACzechLanguageNameComesBackAtTheNextStart()
    {
        program.reset();
        const QString czech = QStringLiteral("Čeština – Ústí");
        dir.write(czech + ".lng", "[Menu]\r\n1=Soubor (cs)\r\n");
        dir.write("Config.ini", "[Setup]\r\nLang=English.lng\r\n");
        start();
        QAction* item = languageItem(czech);
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(main().Soubor1->title(), "Soubor (cs)");
        firstTick();
        dialogs.answerQuestion(false);
        main().close();
        EXPECT_EQ(configValue("Lang"), czech + ".lng");

        program.reset();
        start();
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(main().Soubor1->title(), "Soubor (cs)");
    }

    // A "Lang" that names no file (empty, it names the working folder itself)
    // is a missing language file: Config.ini goes and "Cesky.lng" is loaded
    // without a message; the close then stores "Cesky.lng".
    void expectALangNamingNoFileStartsWithTheCzechFile()
    {
        dir.write("Cesky.lng", "[Menu]\r\n1=Soubor (cs)\r\n");
        ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
        for (const char* lang : {"", "  ", ".", "..", "sub/"}) {
            SCOPED_TRACE(lang);
            program.reset();
            dialogs.messages.clear();
            dir.write("Config.ini", "[Setup]\r\nLang=" + QByteArray(lang) + "\r\n");
            start();
            EXPECT_TRUE(dialogs.messages.isEmpty());
            EXPECT_FALSE(QFile::exists(dir.file("Config.ini")));
            EXPECT_EQ(main().Soubor1->title(), "Soubor (cs)");
            firstTick();
            dialogs.answerQuestion(false);
            main().close();
            EXPECT_EQ(configValue("Lang"), "Cesky.lng");
        }
    }

    QAction* languageItem(const QString& caption)
    {
        for (QAction* item : main().LanguageItems) {
            if (item->isVisible() && item->text() == caption)
                return item;
        }
        return nullptr;
    }

    // Closing the intro window early (Alt+F4 on it before the first tick)
    // leaves the start-up to the first tick all the same: the window takes
    // input, the timer ticks every 300 ms, the question comes, and the
    // window closes as usual.
    void expectAnIntroClosedEarlyLeavesAWorkingProgram()
    {
        start();
        program->forms().Form8->close();
        dialogs.answerQuestion(false);
        main().Timer1->start(0);
        EXPECT_TRUE(QTest::qWaitFor([this] { return main().Timer1->interval() == 300; }));
        main().Timer1->stop();
        EXPECT_TRUE(main().isEnabled());
        EXPECT_EQ(dialogs.questions, QStringList{"Otevřít soubor|Chcete načíst soubor s nastavením?"});
        dialogs.answerQuestion(false);
        EXPECT_TRUE(main().close());
        EXPECT_FALSE(main().isVisible());
    }

    // What the main window was like while the start-up's message was up.
    struct DuringMessage
    {
        bool shown = false;
        QStringList questions;
        bool tookInput = false;
    };

    // Starts with `argument`, whose command-line step shows a message, and
    // lets the main timer fall due while the message is up.
    DuringMessage startWithTheTimerDueDuringAMessage(const QString& argument)
    {
        DuringMessage seen;
        dialogs.whileMessageShown = [&](const QString&) {
            main().Timer1->start(0);
            QTest::qWait(50);
            seen = {true, dialogs.questions, main().isEnabled()};
        };
        start(argument);
        dialogs.whileMessageShown = {};
        return seen;
    }

    // While the show handler's command-line message is up, the window system
    // already has the main window at its size.
    void expectTheWindowSystemHasTheSizeWhileTheShowHandlerRuns()
    {
        program.reset();
        QSize told;
        dialogs.whileMessageShown = [&](const QString&) { told = main().windowHandle()->geometry().size(); };
        start(QStringLiteral("notes.txt"));
        dialogs.whileMessageShown = {};
        EXPECT_EQ(told, main().size());
    }

    struct CommandLineCase
    {
        const char* argument;
        const char* message;
    };

    // Each argument's command-line message holds the first tick: no question
    // stacks on the message, it comes once the message is answered, and the
    // settings file opened from it (holding `value` in `field`) is not
    // replaced by the start-up's defaults. `settingsFileName` reads the name
    // the window keeps.
    void expectTheQuestionFollowsTheCommandLineMessage(std::initializer_list<CommandLineCase> cases,
                                                       const QString& settingsFile, QStringView field,
                                                       const QString& value,
                                                       const std::function<QString()>& settingsFileName)
    {
        for (const CommandLineCase& c : cases) {
            SCOPED_TRACE(c.argument);
            program.reset();
            dialogs.messages.clear();
            dialogs.questions.clear();
            // Yes, and the file, to the question whenever it comes.
            dialogs.answerQuestion(true);
            dialogs.answerFile(settingsFile);
            const DuringMessage seen = startWithTheTimerDueDuringAMessage(QString::fromLatin1(c.argument));
            ASSERT_TRUE(seen.shown);
            EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(seen.questions.isEmpty()) << "no question over the message";
            EXPECT_TRUE(QTest::qWaitFor([this] { return !dialogs.questions.isEmpty(); }));
            main().Timer1->stop();
            EXPECT_EQ(dialogs.questions, QStringList{"Otevřít soubor|Chcete načíst soubor s nastavením?"});
            EXPECT_TRUE(main().isEnabled());
            EXPECT_FALSE(program->forms().Form8->isVisible());
            EXPECT_EQ(settingsFileName(), settingsFile);
            EXPECT_EQ(main().fields().text(field), value);
            QTest::qWait(20);
            EXPECT_EQ(main().fields().text(field), value);
        }
    }

    // Whether the main timer refreshed the status bar's clock.
    struct ClockTicked
    {
        bool whileExchangeRuns = false;
        bool whileMessageUp = false;
    };

    // With the first tick done and the device silent, asks an identification
    // that reports its errors (the status-bar click) and lets the main timer
    // start it and run on until its time-out message has been answered;
    // `whileMessageUp` runs after the clock ticked with the message up.
    ClockTicked identifyWithTheTimerRunning(const std::function<void()>& whileMessageUp = {})
    {
        ClockTicked seen;
        StatusBar& bar = *main().StatusBar1;
        const int clock = bar.panelCount() - 1;
        const QString stale = QStringLiteral("stale");
        QWidget& transfer = *program->forms().Form6;
        QTimer watch;
        bool marked = false;
        watch.callOnTimeout([&] {
            if (!transfer.isVisible() || !dialogs.messages.isEmpty())
                return;
            if (!marked)
                bar.setPanelText(clock, stale);
            marked = true;
            seen.whileExchangeRuns = seen.whileExchangeRuns || bar.panelText(clock) != stale;
        });
        watch.start(0);
        dialogs.whileMessageShown = [&](const QString&) {
            bar.setPanelText(clock, stale);
            seen.whileMessageUp = QTest::qWaitFor([&] { return bar.panelText(clock) != stale; }, 2000);
            if (whileMessageUp)
                whileMessageUp();
        };
        main().StatusBar1Click();
        main().Timer1->start();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !dialogs.messages.isEmpty() && !transfer.isVisible(); }, 10000));
        main().Timer1->stop();
        dialogs.whileMessageShown = {};
        return seen;
    }

    // Every way the user closes the main window: its close box and Alt+F4
    // (a close event both), "Konec", and the other program's menu item, which
    // closes this window before it starts that program.
    struct CloseWay
    {
        const char* name;
        std::function<void()> close;
    };
    std::vector<CloseWay> closeWays(std::function<QAction*()> otherProgramItem)
    {
        return {
            {"close box", [this] { main().close(); }},
            {"Konec", [this] { main().Konec1->trigger(); }},
            {"the other program", [item = std::move(otherProgramItem)] { item()->trigger(); }},
        };
    }

    // An adapter that is there but may not be used: the window says only
    // "Chyba komunikace", as it does for no adapter at all, and whoever
    // started the program from a terminal reads why on the standard error
    // output, once over the start's connect, the status-bar reconnects and
    // a read from the device.
    void expectAnUnusableAdapterIsExplainedOnce(FakeAdapter& adapter, std::function<QAction*()> readItem)
    {
        const QString reason = QStringLiteral("No permission to use /dev/ttyUSB0 (owner root, group dialout, mode rw-rw----)");
        adapter.failOpens(-1, adapter::DeviceNotUsable, reason);
        CapturedStandardError captured;
        start();
        firstTick();
        main().StatusBar1Click();
        main().StatusBar1Click();
        readItem()->trigger();
        const QStringList lines = QString::fromLocal8Bit(captured.take()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(dialogs.messages, QStringList{"Chyba komunikace"});
        EXPECT_GE(adapter.openAttempts(), 6);
        EXPECT_EQ(lines.filter(reason),
                  QStringList{QString::fromLocal8Bit(program_invocation_short_name)
                              + QStringLiteral(": the Orvex adapter can't be opened: ") + reason});
    }

    void activate()
    {
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    auto& main() { return program->mainWindow(); }
    QString text(const char* field) { return main().fields().text(QString::fromLatin1(field)); }
    // A value of Config.ini's section "Setup"; "<none>" when it is not there.
    QString configValue(const char* key) const
    {
        return IniFile(dir.file("Config.ini")).read("Setup", QString::fromLatin1(key), "<none>");
    }

    bool withLanguageFile = true;
    // Some of the tests act as the ordinary user there.
    TempFolder dir{TempFolder::Use::OrdinaryUser, true};
    ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
};
