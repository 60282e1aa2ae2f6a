/*
 * Drives the program's modal dialogs from the main window and checks what each answer leaves in
 * the window's fields and in the transfer state. A modal call does not return until its dialog
 * closes, so each test queues the answer with whileModal before making the call that opens the
 * dialog. The action-choice tests open their dialog by clicking the mode or counter field. The
 * confirmation tests seed the unit's identified values with unitHas and call exec() on the dialog
 * themselves. The last two tests open the switch-mode picture window from the main window and
 * check which picture it shows and that the picture is drawn whole.
 */
#include "VestiboFixture.h"

#include "doorphone/TForm11.h"
#include "doorphone/TForm7.h"
#include "doorphone/TForm9.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using doorphone::TForm9;

namespace {

// Every helper goes through `program`, which start() creates in SetUp, so none of them may be
// called before SetUp has run.
class Dialogs : public VestiboFixture
{
protected:
    void SetUp() override { start(); }

    // Runs `action` on the next turn of the event loop, while a modal
    // dialog opened meanwhile is on screen.
    void whileModal(std::function<void()> action) { QTimer::singleShot(0, program->forms().Form1, std::move(action)); }

    // The confirmation tests call exec() on this dialog directly, so the whileModal answer must be
    // queued first or exec() would never return.
    TForm9& confirmation() { return *program->forms().Form9; }

    // The unit's values as an identification before a write left them.
    void unitHas(const char* buttons, const char* mode, const char* counter)
    {
        main().Transfer.DeviceButtons = QString::fromLatin1(buttons);
        main().Transfer.DeviceMode = QString::fromLatin1(mode);
        main().Transfer.DevicePowerOnCount = QString::fromLatin1(counter);
    }
};

} // namespace

// Each case sets the mode field, queues a click on the second button, then clicks the field; the
// click returns only after the dialog has closed, so the check sees the toggled text. The
// unrecognised "?" case is expected to land on DEN, just as NOC does.
TEST_F(Dialogs, ActionChoiceOnTheModeToggles)
{
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {{"DEN", "NOC"}, {"NOC", "DEN"}, {"?", "DEN"}};
    for (const auto& c : cases) {
        main().Edit156->setText(QString::fromLatin1(c.before));
        whileModal([this] {
            auto* d = program->forms().Form7;
            EXPECT_EQ(d->windowTitle(), "Výběr akce ");
            EXPECT_EQ(d->Button2->text(), "Přepnout režim");
            d->Button2->click();
        });
        // A real mouse click, rather than a direct handler call, also checks that the field's
        // click opens the dialog.
        QTest::mouseClick(main().Edit156, Qt::LeftButton);
        EXPECT_EQ(main().Edit156->text(), QString::fromLatin1(c.after)) << c.before;
    }
}

// The counter's dialog is opened by clicking Label2, yet it is Edit157 that changes; here the
// second button clears the counter to "0" instead of toggling it.
TEST_F(Dialogs, ActionChoiceOnTheCounterClearsIt)
{
    main().Edit157->setText("17");
    whileModal([this] {
        EXPECT_EQ(program->forms().Form7->Button2->text(), "Vymazat počítadlo");
        program->forms().Form7->Button2->click();
    });
    QTest::mouseClick(main().Label2, Qt::LeftButton);
    EXPECT_EQ(main().Edit157->text(), "0");
}

// QuietErrors starts true and IdentRequested starts false, so the test only passes if the read
// choice changes both.
TEST_F(Dialogs, ActionChoiceReadRequestsALoudIdentification)
{
    main().Transfer.IdentRequested = false;
    main().Transfer.QuietErrors = true;
    whileModal([this] { program->forms().Form7->Button1->click(); });
    // The handler is called directly; by the time it returns, the queued click has closed the
    // dialog.
    main().Edit157Click();
    EXPECT_TRUE(main().Transfer.IdentRequested);
    EXPECT_FALSE(main().Transfer.QuietErrors);
}

TEST_F(Dialogs, ActionChoiceCancelChangesNothing)
{
    main().Edit156->setText("NOC");
    whileModal([this] { program->forms().Form7->Button3->click(); });
    main().Edit156Click();
    EXPECT_EQ(main().Edit156->text(), "NOC");
    // Only the pair the read choice would set is ruled out: an identification that was requested
    // with loud errors.
    EXPECT_FALSE(main().Transfer.IdentRequested && !main().Transfer.QuietErrors);
}

// The window holds DEN with counter 0, and prepnitl(4) matches the unit's four buttons. The unit
// answered DEN with counter 17, so the counter is the only difference, and only Panel1 with the
// counter question is expected to be shown. Choosing RadioButton3 keeps the unit's 17.
TEST_F(Dialogs, ConfirmationShowsOnlyWhatDiffers)
{
    main().Edit156->setText("DEN");
    main().Edit157->setText("0");
    main().prepnitl(4);
    unitHas("4", "DEN", "17");
    whileModal([this] {
        EXPECT_TRUE(confirmation().Panel3->isHidden());
        EXPECT_TRUE(confirmation().Panel2->isHidden());
        EXPECT_FALSE(confirmation().Panel1->isHidden());
        EXPECT_EQ(confirmation().Label3->text(), "Počet zapnutí zachovat nebo přepsat?");
        EXPECT_EQ(confirmation().RadioButton3->text(), "17");
        EXPECT_EQ(confirmation().RadioButton4->text(), "0");
        confirmation().RadioButton3->setChecked(true);
        confirmation().Button1->click();
    });
    // Button1 accepts, so TransferStopped is expected to stay false and the write goes on.
    confirmation().exec();
    EXPECT_EQ(main().Edit157->text(), "17");
    EXPECT_EQ(main().Edit156->text(), "DEN");
    EXPECT_EQ(main().Transfer.PanelButtons, "4");
    EXPECT_FALSE(main().Transfer.TransferStopped);
}

// Buttons differ (4 against 2) and modes differ (DEN against NOC), while the counters agree. The
// mode radio starts on the window's own mode. The answer picks index 1 of the combo for two
// buttons and RadioButton6 for the unit's NOC.
TEST_F(Dialogs, ConfirmationSettlesButtonsAndMode)
{
    main().Edit156->setText("DEN");
    main().prepnitl(4);
    unitHas("2", "NOC", "0");
    main().Edit157->setText("0");
    whileModal([this] {
        EXPECT_EQ(confirmation().Label1->text(), "Počet tlačítek na modulu je: 2 změnit na:");
        EXPECT_EQ(confirmation().Label2->text(), "Ve vrátném je režim: NOC změnit na:");
        EXPECT_TRUE(confirmation().RadioButton5->isChecked()); // preset to the window's mode
        confirmation().ComboBox1->setCurrentIndex(1);        // "2"
        confirmation().RadioButton6->setChecked(true);
        confirmation().Button1->click();
    });
    confirmation().exec();
    EXPECT_EQ(main().Transfer.PanelButtons, "2");
    EXPECT_EQ(main().Edit156->text(), "NOC");
    // With two buttons chosen, Edit3 is expected to be disabled.
    EXPECT_FALSE(main().control<QLineEdit>("Edit3")->isEnabled());
}

// Button2, the Escape key and closing the window are each expected to stop the write and leave the
// window's mode as it was. TransferStopped is reset before each way, so a stop left over from the
// previous way cannot pass the check.
TEST_F(Dialogs, ConfirmationCancelledEveryWayStopsTheWrite)
{
    unitHas("4", "NOC", "0");
    main().Edit156->setText("DEN");
    const std::function<void()> ways[] = {
        [this] { confirmation().Button2->click(); },
        [this] { QTest::keyClick(&confirmation(), Qt::Key_Escape); },
        [this] { confirmation().close(); },
    };
    for (const auto& way : ways) {
        main().Transfer.TransferStopped = false;
        whileModal(way);
        confirmation().exec();
        EXPECT_TRUE(main().Transfer.TransferStopped);
        EXPECT_EQ(main().Edit156->text(), "DEN");
    }
}

// The window's count and the unit's count are both 255, so the button count is not in question.
// Accepting without touching anything must keep 255, and the mode keeps the window's DEN over the
// unit's NOC.
TEST_F(Dialogs, ConfirmationKeepsAnUnknownButtonCountThatWasNotInQuestion)
{
    main().prepnitl(255);
    unitHas("255", "NOC", "0");
    main().Edit156->setText("DEN");
    main().Edit157->setText("0");
    whileModal([this] { confirmation().Button1->click(); });
    confirmation().exec();
    EXPECT_EQ(main().Transfer.PanelButtons, "255");
    EXPECT_EQ(main().Edit156->text(), "DEN"); // the mode panel's preset was the window's
    // Accepting must also have closed the dialog.
    EXPECT_FALSE(confirmation().isVisible());
}

// Image1 is expected to show only for RadioButton12, and Image2 for the other two modes. Both
// pixmaps are expected to be loaded in every mode, so only their visibility changes.
TEST_F(Dialogs, SwitchModePictureFollowsTheMode)
{
    auto* picture = program->forms().Form11;
    for (const char* mode : {"RadioButton12", "RadioButton15", "RadioButton13"}) {
        main().fields().setChecked(QString::fromLatin1(mode), true);
        whileModal([picture] { picture->BitBtn1->click(); });
        // Button1Click blocks while the picture window is modal; the queued BitBtn1 click closes
        // it.
        main().Button1Click();
        const bool isSwitch = QByteArray(mode) == "RadioButton12";
        EXPECT_EQ(!picture->Image1->isHidden(), isSwitch) << mode;
        EXPECT_EQ(!picture->Image2->isHidden(), !isSwitch) << mode;
        EXPECT_FALSE(picture->Image1->pixmap().isNull());
        EXPECT_FALSE(picture->Image2->pixmap().isNull());
    }
}

// The size check runs inside the modal window, before BitBtn1 closes it, because the layout only
// settles while the window is shown. qWaitFor keeps the event loop turning until the label's rect
// holds the whole pixmap or the wait times out.
TEST_F(Dialogs, SwitchModePicturesShowTheirLabelsWhole)
{
    auto* picture = program->forms().Form11;
    for (const char* mode : {"RadioButton12", "RadioButton15"}) {
        main().fields().setChecked(QString::fromLatin1(mode), true);
        const QLabel* image = QByteArray(mode) == "RadioButton12" ? picture->Image1 : picture->Image2;
        bool shownWhole = false;
        whileModal([&] {
            // The window lays itself out again once it has hidden the other picture.
            shownWhole = QTest::qWaitFor([image] { return image->rect().contains(image->pixmap().rect()); });
            picture->BitBtn1->click();
        });
        main().Button1Click();
        EXPECT_TRUE(shownWhole) << mode;
        const QImage drawn = image->pixmap().toImage();
        // The scan below reads the bottom four rows, so a shorter picture stops the test here.
        ASSERT_GE(drawn.height(), 4) << mode;
        // A label cut by the edge leaves its dark lower part in the last rows.
        int darkest = 255;
        // darkest starts at 255, the brightest grey, and keeps the lowest grey level found in the
        // last four rows. A single pixel of grey 180 there fails the check against 200.
        for (int y = drawn.height() - 4; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
        EXPECT_GT(darkest, 200) << mode;
    }
}
