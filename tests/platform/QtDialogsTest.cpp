/*
 * Drives the real dialogs layer under Qt and checks the boxes a user sees: their titles, button
 * captions and default, position, width, and how Esc and closing behave. Each test opens a modal
 * box through onBox or whileOpen. These start a timer that polls for the active modal widget
 * inside the box's own event loop, record what the box shows, and then click or close it so the
 * blocking call returns. The fixture sets a fixed application name for every test. Afterwards it
 * puts the previous name back and installs translations for the C locale, so a name or language a
 * test sets does not reach later tests.
 */
#include "platform/Dialogs.h"
#include "platform/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The message boxes of the real dialog layer, as a user sees them.
class QtDialogs : public ::testing::Test
{
protected:
    // ShowMessage's box is expected to carry the application name as its title, so a known name is
    // set before each test.
    QtDialogs() { QCoreApplication::setApplicationName(QStringLiteral("VelaDoorPhone")); }
    // Undoes what a test may have changed: the name saved at construction goes back, and any
    // language a test installed is replaced by the C locale's.
    ~QtDialogs() override
    {
        QCoreApplication::setApplicationName(applicationName_);
        qttranslations::install(QLocale::c());
    }

    // A copy of what a box showed, taken while the box is still up, since the box is gone once the
    // blocking call returns.
    struct Shown
    {
        QString title;
        QStringList buttons; // captions without their hot-key markers, in the box's order
        QString defaultButton;
        // The frame geometry, which includes the title bar, is used to compare the box's centre
        // with that of the window that asked.
        QRect frame;
        // The widget's width without the frame, compared in the last test with the room the title
        // needs.
        int width = 0;
    };

    // Runs `open`, which shows a modal box, and runs `act` on the box once it
    // is on screen.
    static void onBox(const std::function<void()>& open, const std::function<void(QMessageBox&)>& act)
    {
        // The timer lives until after open() returns, so the lambda's reference to it stays valid
        // for every tick.
        QTimer poll;
        poll.callOnTimeout([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks before the box appears find no modal widget and return, so polling goes on.
            if (!box)
                return;
            // Stopped before act runs, because act may spin the event loop itself (processEvents,
            // key clicks), and a further tick would then run act a second time.
            poll.stop();
            act(*box);
        });
        // Started before open(), which blocks; the ticks are then served by the box's nested event
        // loop.
        poll.start(10);
        open();
    }

    // Runs `open`, which shows a modal box, and answers the box with the
    // button `answer` once it is on screen.
    Shown whileOpen(const std::function<void()>& open, QMessageBox::StandardButton answer)
    {
        Shown shown;
        onBox(open, [&](QMessageBox& box) {
            shown.title = box.windowTitle();
            for (QAbstractButton* button : box.buttons())
                shown.buttons.append(button->text().remove(u'&'));
            // A box may have no default button; defaultButton then stays empty.
            if (box.defaultButton())
                shown.defaultButton = box.defaultButton()->text().remove(u'&');
            shown.frame = box.frameGeometry();
            shown.width = box.width();
            // The answer must be one of the box's buttons. Clicking it ends the box's loop, so
            // open() returns and whileOpen can hand back what it recorded.
            box.button(answer)->click();
        });
        return shown;
    }

    // Looks for Qt's own qtbase_<language>.qm in Qt's translations folder; for example, "cs" looks
    // for qtbase_cs.qm.
    static bool hasQtTranslation(const char* language)
    {
        return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            .exists(QStringLiteral("qtbase_%1.qm").arg(QString::fromLatin1(language)));
    }

private:
    // This is initialised before the constructor body renames the application, so it holds the
    // name that was set before the test.
    const QString applicationName_ = QCoreApplication::applicationName();
};

} // namespace

// ShowMessage is titled with the application name and offers only OK. AskYesNo uses its own title,
// and with false as its third argument its default button is No.
TEST_F(QtDialogs, BoxesAreTitledExactlyWithTheProgramsOrTheirOwnTitle)
{
    const Shown message = whileOpen([] { dialogs::ShowMessage(QStringLiteral("Nebyl vybrán žádný soubor")); },
                                    QMessageBox::Ok);
    EXPECT_EQ(message.title, "VelaDoorPhone");
    EXPECT_EQ(message.buttons, QStringList{"OK"});

    // Starts true, so the check below proves that AskYesNo returned false for the No answer.
    bool yes = true;
    const Shown question = whileOpen(
        [&] {
            yes = dialogs::AskYesNo(QStringLiteral("Chcete uložit data s nastavením?"), QStringLiteral("Uložit soubor"),
                                    false);
        },
        QMessageBox::No);
    EXPECT_EQ(question.title, "Uložit soubor");
    EXPECT_EQ(question.defaultButton, "No");
    EXPECT_FALSE(yes);
}

TEST_F(QtDialogs, StandardButtonsSpeakTheDesktopsLanguage)
{
    if (!hasQtTranslation("cs"))
        GTEST_SKIP() << "Qt's Czech translation (qt6-translations-l10n) is not installed";
    // The Czech file was found above, so install is expected to report success here.
    ASSERT_TRUE(qttranslations::install(QLocale(QLocale::Czech, QLocale::Czechia)));
    bool yes = false;
    const Shown czech = whileOpen(
        [&] { yes = dialogs::AskYesNo(QStringLiteral("Otázka"), QStringLiteral("Dotaz"), true); }, QMessageBox::Yes);
    EXPECT_TRUE(czech.buttons.contains("Ano")) << czech.buttons.join(u',').toStdString();
    EXPECT_TRUE(czech.buttons.contains("Ne")) << czech.buttons.join(u',').toStdString();
    EXPECT_EQ(czech.defaultButton, "Ano");
    EXPECT_TRUE(yes);
    // A plain QMessageBox, built without the dialogs layer, shows that the installed translation
    // reaches Qt's own standard buttons too.
    QMessageBox box(QMessageBox::NoIcon, {}, {}, QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), "Zrušit");

    // A language Qt has no translation for takes the place of the one before:
    // Qt's own English.
    EXPECT_FALSE(qttranslations::install(QLocale(QLocale::Icelandic, QLocale::Iceland)));
    const Shown english = whileOpen([] { dialogs::AskYesNo(QStringLiteral("Question"), QStringLiteral("Ask"), true); },
                                    QMessageBox::Yes);
    // Exactly two buttons, one of them Yes, so no Czech caption is left in beside the English
    // ones.
    EXPECT_EQ(english.buttons.size(), 2);
    EXPECT_TRUE(english.buttons.contains("Yes")) << english.buttons.join(u',').toStdString();
}

TEST_F(QtDialogs, BoxesOpenCentredOnTheWindowThatAsks)
{
    QWidget window;
    window.setGeometry(40, 60, 500, 300);
    window.show();
    const struct
    {
        std::function<void()> open;
        QMessageBox::StandardButton answer;
    } boxes[] = {
        {[] { dialogs::ShowMessage(QStringLiteral("Soubor")); }, QMessageBox::Ok},
        {[] { dialogs::AskYesNo(QStringLiteral("Otázka"), QStringLiteral("Dotaz"), true); }, QMessageBox::Yes},
    };
    for (const auto& box : boxes) {
        // Each box closes before the next opens, so the window is activated again and the test
        // waits until it is reported active before the box opens.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const Shown shown = whileOpen(box.open, box.answer);
        // manhattanLength adds the x and y offsets, so a box 1 pixel off in each direction (a
        // total of 2) still passes.
        EXPECT_LE((shown.frame.center() - window.frameGeometry().center()).manhattanLength(), 2);
    }
}

TEST_F(QtDialogs, AQuestionAnswersOnlyToYesOrNo)
{
    for (const bool defaultYes : {true, false}) {
        SCOPED_TRACE(defaultYes);
        // Each flag starts opposite to its expected value, so if act never ran, every check below
        // fails.
        bool stillOpen = false;
        bool closeOffered = true;
        bool yes = false;
        onBox(
            [&] {
                yes = dialogs::AskYesNo(QStringLiteral("Chcete uložit data s nastavením?"),
                                        QStringLiteral("Uložit soubor"), defaultYes);
            },
            [&](QMessageBox& box) {
                // Read before any key is sent: the box must not offer a close button in its title
                // bar.
                closeOffered = box.windowFlags().testFlag(Qt::WindowCloseButtonHint);
                // Esc goes first to the focused widget (or to the box if nothing has focus), then
                // to the box itself, covering both places a key press may be handled.
                QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Escape);
                QTest::keyClick(&box, Qt::Key_Escape);
                box.close(); // as the title bar's close or the window manager asks
                // Lets any close or rejection caused by the keys and close() take effect before
                // visibility is read.
                QCoreApplication::processEvents();
                stillOpen = box.isVisible();
                // Only this click should answer. Whichever default was set, yes must come out
                // true, which shows Esc and close gave no No.
                box.button(QMessageBox::Yes)->click();
            });
        EXPECT_TRUE(stillOpen);
        EXPECT_FALSE(closeOffered);
        EXPECT_TRUE(yes) << "Esc and the close answered nothing";
    }
}

TEST_F(QtDialogs, AMessageClosesOnEscOrItsCloseBox)
{
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc);
        bool seen = false;
        // Returns only once the box is closed.
        onBox([] { dialogs::ShowMessage(QStringLiteral("Nebyl vybrán žádný soubor")); },
              [&](QMessageBox& box) {
                  seen = true;
                  if (byEsc)
                      QTest::keyClick(&box, Qt::Key_Escape);
                  else
                      box.close();
              });
        // Nothing in act clicks a button, so a box that ignored both Esc and close would leave
        // ShowMessage blocked and hang the test rather than fail it.
        EXPECT_TRUE(seen);
    }
}

TEST_F(QtDialogs, WithoutAnActiveWindowABoxBelongsToTheMainWindow)
{
    // No window manager activates the main window, or the intro window, a
    // tool window that goes while the box is up, is the active one.
    QWidget window(nullptr, Qt::Window);
    window.setGeometry(40, 60, 500, 300);
    window.show();
    QWidget tool(nullptr, Qt::Tool);
    tool.setGeometry(700, 500, 100, 100);
    // The tool window at 700,500 is made the active one, so the box must find the main window by
    // some other means than activity.
    tool.show();
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
    const Shown shown = whileOpen([] { dialogs::ShowMessage(QStringLiteral("Soubor")); }, QMessageBox::Ok);
    // The box is centred on the ordinary window, not on the active tool window.
    EXPECT_LE((shown.frame.center() - window.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(QtDialogs, AShortTextLeavesRoomForTheWholeTitle)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Half the available screen width caps the expected width; the 200-W title is wider than that
    // cap.
    const int half = QApplication::primaryScreen()->availableGeometry().width() / 2;
    const QString titles[] = {
        QStringLiteral("Vela Keyboard"),
        QStringLiteral("VelaDoorPhone - nastavení dveřní jednotky"),
        QString(200, u'W'), // wider than half the screen
    };
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        // ShowMessage takes its title from the application name, so the name is set to each title;
        // AskYesNo gets the title directly.
        QCoreApplication::setApplicationName(title);
        const Shown shown[] = {
            whileOpen([] { dialogs::ShowMessage(QStringLiteral("OK")); }, QMessageBox::Ok),
            whileOpen([&] { dialogs::AskYesNo(QStringLiteral("Ano?"), title, true); }, QMessageBox::Yes),
        };
        // The title in the application's font made bold, centred between
        // three buttons a line high each on either side.
        const int needed = std::min(metrics.horizontalAdvance(title) + 6 * metrics.height(), half);
        for (const Shown& box : shown) {
            // For example, a title 100 pixels wide with a 16-pixel line needs 100 + 6 × 16 = 196
            // pixels, unless that is more than half the screen.
            EXPECT_GE(box.width, needed);
            // The dialogs layer's own TitleBarWidth is checked too, capped by the same half
            // screen.
            EXPECT_GE(box.width, std::min(dialogs::TitleBarWidth(title), half));
        }
    }
}
