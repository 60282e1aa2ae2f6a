#include "TastoraFixture.h"

#include "common/TForm2.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "keypad/TForm6.h"
#include "platform/Version.h"
#include "support/RadioTabStops.h"
#include "support/ReturnInDialogs.h"
#include "support/ShownWindow.h"

#include <QDialog>
#include <QTest>
#include <QWindow>
#include <QLabel>
#include <QProgressBar>

namespace {

// Where Tastora's windows open and what their title bars say.
class TastoraWindows : public TastoraFixture
{
protected:
    void SetUp() override { start(); }
};

} // namespace

TEST_F(TastoraWindows, MainWindowAtItsSizeAndIntroWindowOpenCentredOnTheDesktop)
{
    expectFixedSizeCentredOnTheDesktop(main(), QSize(624, 408));
    EXPECT_EQ(main().windowTitle(), "Tastora V" + version::ofExecutable(version::runningExecutable()).left(4));
    QWidget* intro = forms().Form8;
    ASSERT_TRUE(intro->isVisible());
    EXPECT_LE(apart(intro->frameGeometry(), desktopArea()), 2);
    forms().Form8->Label1->setText(QString(400, u'x').replace(QStringLiteral("xxxxxxxx"), QStringLiteral("xxxxxxx ")));
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(apart(intro->frameGeometry(), desktopArea()), 2) << "the text made the window taller";
}

TEST_F(TastoraWindows, TheWindowSystemHasTheMainWindowsSizeWhileItsShowHandlerRuns)
{
    expectTheWindowSystemHasTheSizeWhileTheShowHandlerRuns();
}

TEST_F(TastoraWindows, EveryDialogOpensCentredOnTheMainWindowUnderItsOwnCaption)
{
    // Away from the desktop's centre, so that only centring on the main
    // window puts a dialog where it belongs.
    main().move(main().pos() - QPoint(60, 40));
    const struct
    {
        QDialog* window;
        const char* title;
    } windows[] = {{forms().Form5, "Color"}, {forms().Form2, "O programu ..."}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window->objectName().toStdString());
        const ShownWindow shown = whileShown(w.window, [&w] { w.window->exec(); });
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
TEST_F(TastoraWindows, TransferBarIsPlain)
{
    QProgressBar* bar = forms().Form6->ProgressBar1;
    EXPECT_EQ(bar->maximum(), 127);
    EXPECT_TRUE(drawsNoText(bar, 37));
}

TEST_F(TastoraWindows, ReturnInADialogPressesNoButtonUnlessTheButtonHasTheFocus)
{
    for (QDialog* dialog : {static_cast<QDialog*>(forms().Form5), static_cast<QDialog*>(forms().Form2)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        expectReturnPressesNoButton(dialog, [dialog] { dialog->exec(); });
    }
    // Return on the colour chooser's focused button takes the colour.
    forms().Form5->checkNumber(2);
    QTimer::singleShot(0, forms().Form5, [this] {
        forms().Form5->Button1->setFocus();
        QTest::keyClick(forms().Form5->Button1, Qt::Key_Return);
    });
    EXPECT_EQ(forms().Form5->exec(), QDialog::Accepted);
}

TEST_F(TastoraWindows, OnlyTheCheckedRadioOfAGroupIsATabStop)
{
    // The colour-scheme dialog's swatches.
    expectOnlyTheCheckedRadioIsATabStop(forms().Form5);
}
