/*
 * Checks where Vestibo's windows open, what their captions say, how the intro and name-card
 * windows keep their place, and that Return in a dialog presses no button unless that button has
 * the focus. SetUp starts the program through the fixture, so each test begins with the main and
 * intro windows shown. The tests then open each dialog in turn through shared helpers that watch
 * it while it is on screen, most of them modally through exec.
 */
#include "VestiboFixture.h"

#include "common/TForm2.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "doorphone/TForm10.h"
#include "doorphone/TForm11.h"
#include "doorphone/TForm3.h"
#include "doorphone/TForm6.h"
#include "doorphone/TForm7.h"
#include "doorphone/TForm9.h"
#include "namecards/TForm4.h"
#include "platform/Version.h"
#include "support/ReturnInDialogs.h"
#include "support/ShownWindow.h"

#include <QDialog>
#include <QTest>
#include <QWindow>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Where Vestibo's windows open and what their title bars say.
class Windows : public VestiboFixture
{
protected:
    // Starting in SetUp gives every test a shown main window, and the intro window, before its
    // body runs.
    void SetUp() override { start(); }

    doorphone::Forms& forms() { return program->forms(); }
};

} // namespace

TEST_F(Windows, MainWindowOpensAtItsSizeCentredOnTheDesktop)
{
    expectFixedSizeCentredOnTheDesktop(main(), QSize(622, 417));
    // The caption carries the first four characters of the running executable's version string.
    EXPECT_EQ(main().windowTitle(), "Vestibo V" + version::ofExecutable(version::runningExecutable()).left(4));
}

TEST_F(Windows, IntroWindowStaysCentredOnTheScreenWhateverItsText)
{
    QWidget* intro = forms().Form8;
    ASSERT_TRUE(intro->isVisible());
    EXPECT_LE(apart(intro->frameGeometry(), screenArea()), 2);
    // 400 characters become fifty words of seven x's, each followed by a space, so the label can
    // wrap onto many lines; sendPostedEvents lets the layout react before the frame is measured
    // again.
    forms().Form8->Label1->setText(QString(400, u'x').replace(QStringLiteral("xxxxxxxx"), QStringLiteral("xxxxxxx ")));
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(apart(intro->frameGeometry(), screenArea()), 2) << "the text made the window taller";
}

TEST_F(Windows, TheWindowSystemHasTheMainWindowsSizeWhileItsShowHandlerRuns)
{
    expectTheWindowSystemHasTheSizeWhileTheShowHandlerRuns();
}

TEST_F(Windows, EveryDialogOpensCentredOnTheMainWindowUnderItsOwnCaption)
{
    // Away from the desktop's centre, so that only centring on the main
    // window puts a dialog where it belongs.
    main().move(main().pos() - QPoint(60, 40));
    // Filled so that Form9 has differences from the unit to show when it opens, and is measured
    // with its panels.
    main().Transfer.DeviceButtons = QStringLiteral("2");
    main().Transfer.DeviceMode = QStringLiteral("NOC");
    main().Transfer.DevicePowerOnCount = QStringLiteral("9");
    // Each entry pairs a window with how to open it: most are shown modally through exec, Form7
    // through the main window's Edit156 handler.
    const auto exec = [](QWidget* w) { return [w] { static_cast<QDialog*>(w)->exec(); }; };
    const struct
    {
        QWidget* window;
        std::function<void()> open;
        const char* title;
    } windows[] = {
        {forms().Form2, exec(forms().Form2), "O programu ..."},
        {forms().Form3, exec(forms().Form3), "Ukázky tónů vrátného"},
        {forms().Form4, exec(forms().Form4), "Tisk vizitek"},
        {forms().Form5, exec(forms().Form5), "Color"},
        {forms().Form7, [this] { main().Edit156Click(); }, "Výběr akce "},
        // Shows a panel for each difference from the unit once it is open.
        {forms().Form9, exec(forms().Form9), "Upozornění"},
        {forms().Form10, exec(forms().Form10), "Detekce tónů"},
        {forms().Form11, exec(forms().Form11), ""},
    };
    for (const auto& w : windows) {
        // The trace names the failing window, since all of them share one loop.
        SCOPED_TRACE(w.window->objectName().toStdString());
        const ShownWindow shown = whileShown(w.window, w.open);
        ASSERT_TRUE(shown.seen);
        EXPECT_EQ(shown.title, QString::fromUtf8(w.title));
        EXPECT_LE(apart(shown.frame, main().frameGeometry()), 2);
    }

    // The transfer window of the first identification, which ends by itself.
    const ShownWindow transfer = whileShown(forms().Form6, [this] { firstTick(); }, false);
    ASSERT_TRUE(transfer.seen);
    EXPECT_EQ(transfer.title, "");
    EXPECT_LE(apart(transfer.frame, main().frameGeometry()), 2);
}

// The transfer window's bar is a plain bar from 0 to 127, with no
// percentage over it.
TEST_F(Windows, TransferBarIsPlain)
{
    QProgressBar* bar = forms().Form6->ProgressBar1;
    EXPECT_EQ(bar->maximum(), 127);
    EXPECT_TRUE(drawsNoText(bar, 37));
}

TEST_F(Windows, ReturnInADialogPressesNoButtonUnlessTheButtonHasTheFocus)
{
    // The write confirmation with all three panels, the name cards with
    // their picture buttons enabled.
    main().Transfer.DeviceButtons = QStringLiteral("2");
    main().Transfer.DeviceMode = QStringLiteral("NOC");
    main().Transfer.DevicePowerOnCount = QStringLiteral("9");
    // Checking RadioButtons[3] is what enables the name-card window's picture buttons.
    forms().Form4->RadioButtons[3]->setChecked(true);
    const auto exec = [](QDialog* w) { return [w] { w->exec(); }; };
    const struct
    {
        QDialog* dialog;
        std::function<void()> open;
    } dialogs[] = {
        {forms().Form2, exec(forms().Form2)},  {forms().Form3, exec(forms().Form3)},
        {forms().Form4, exec(forms().Form4)},  {forms().Form5, exec(forms().Form5)},
        {forms().Form7, [this] { main().Edit156Click(); }},
        {forms().Form9, exec(forms().Form9)},  {forms().Form10, exec(forms().Form10)},
        {forms().Form11, exec(forms().Form11)},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog->objectName().toStdString());
        // Each dialog is opened and checked in turn; a dialog that fails does not stop the rest.
        expectReturnPressesNoButton(d.dialog, d.open);
    }
    // this-> picks the fixture's dialogs member, not the local array of the same name; a pressed
    // picture button would have left a file request there.
    EXPECT_TRUE(this->dialogs.fileRequests.isEmpty()) << "a picture button was pressed";

    // The action choice opens with the focus on its cancel button, which
    // Return presses: the mode stays.
    const QString mode = main().Edit156->text();
    // Queued before the modal call, so it fires inside Form7's own event loop and presses Return
    // on whatever holds the focus.
    QTimer::singleShot(0, forms().Form7, [this] { QTest::keyClick(forms().Form7->focusWidget(), Qt::Key_Return); });
    main().Edit156Click();
    EXPECT_FALSE(forms().Form7->isVisible());
    EXPECT_EQ(main().Edit156->text(), mode);
}

TEST_F(Windows, NameCardWindowGoesBackToTheCentreOnNew)
{
    namecards::TForm4* cards = forms().Form4;
    QRect reset;
    // whenCardWindowOpens polls, so this runs inside the modal loop that iskvizitek1Click starts;
    // the window is moved and resized first so that Button9 has a place to undo.
    whenCardWindowOpens([&] {
        cards->move(cards->pos() + QPoint(60, 40));
        cards->resize(500, 400);
        cards->Button9->click();
        reset = cards->frameGeometry();
    });
    main().iskvizitek1Click();
    // reset is taken while the window is open and compared only after the modal call has returned.
    EXPECT_LE(apart(reset, main().frameGeometry()), 2);
}
