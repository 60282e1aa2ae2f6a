/*
 * Drives the door-unit program against an emulated unit and checks both what crosses the link and
 * what the fields show. Each test sets the unit's identification, image, lateness or hostile mode,
 * starts the program through the EmulatedVestibo fixture, then triggers reads, writes, ticks and
 * dialogs as a user would. unit.received() holds the bytes the unit got, while completedWrites()
 * and image() tell whether a write landed. Confirmation and action windows are answered through
 * whenShown, and shown messages collect in dialogs.messages. The parameterised suite at the end
 * runs one exchange into each misbehaving unit and checks that it stops with one message and
 * changes nothing.
 */
#include "EmulatedVestibo.h"

#include "common/StatusBar.h"
#include "doorphone/TForm6.h"
#include "doorphone/TForm7.h"
#include "doorphone/TForm10.h"
#include "doorphone/TForm9.h"
#include "emulator/DeviceModel.h"
#include "link/DoorPhoneImage.h"
#include "support/EndDuringWrite.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using emulator::DeviceKind;
using emulator::DeviceModel;
using emulator::Identification;
using emulator::HostileMode;

namespace {

// The message shown without an adapter; hostile cases with no fixed message expect it followed by
// two spaces and more.
const QString CommunicationError = QStringLiteral("Chyba komunikace");

// The factory image with other settings in it, all of which the fields take.
QByteArray otherImage()
{
    // Starting from the factory image keeps every byte not set here at a value the fields already
    // agree with.
    QByteArray image = DeviceModel::factoryImage(DeviceKind::DoorUnit);
    image[1] = 7;           // rings before answering
    image[7] = char(0x96);  // DTMF tone 90 ms, gap 60 ms
    image[20] = 9;          // service password "9876"
    image[21] = 8;
    image[22] = 7;
    image[23] = 6;
    image[31] = 3;          // lighting
    image[63] = 2;          // two buttons
    image[80] = char(0x65);
    image[81] = char(0xf4); // button 2, group 1: "564"
    return image;
}

using Device = EmulatedVestibo;

class DeviceWithAFile : public EmulatedVestibo
{
protected:
    // A settings file whose `IMP23:` is empty, saved and opened again.
    void openFileWithAnEmptyInterval()
    {
        // Saved with ComboBox12 empty, set to 9, then opened again: an empty field afterwards
        // shows the value came from the file.
        main().fields().setText(u"ComboBox12", "");
        const QString file = dir.file("empty-interval.XDI");
        dialogs.answerFile(file);
        main().Uloitjako1Click();
        main().fields().setText(u"ComboBox12", "9");
        dialogs.answerFile(file);
        main().Otevt1Click();
    }
};

} // namespace

TEST_F(Device, StartUpIdentificationFillsTheStatusBarAndDisplays)
{
    // Identification {45, 2, 1, 9, 0} reads back as firmware "4.5", two buttons, "NOC" and "9";
    // start-up sends one "V" and shows no message.
    unit.setIdentification({45, 2, 1, 9, 0});
    start();
    EXPECT_EQ(main().Transfer.FirmwareText, "4.5");
    EXPECT_EQ(main().Transfer.PanelButtons, "2");
    EXPECT_EQ(main().Edit156->text(), "NOC");
    EXPECT_EQ(main().Edit157->text(), "9");
    main().refreshStatusBar();
    EXPECT_EQ(main().StatusBar1->panelText(0), "USB: Orvex-Link");
    EXPECT_EQ(main().StatusBar1->panelText(3), "Firmware: 4.5");
    EXPECT_EQ(unit.received(), QByteArray("V"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Device, ReadEverythingFillsTheFields)
{
    unit.setImage(otherImage());
    start();
    main().Nastve1->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(text("Edit146"), "7");
    EXPECT_EQ(text("ComboBox2"), "7"); // the visible choice follows its twin
    EXPECT_EQ(text("Edit152"), "90");
    EXPECT_EQ(text("Edit153"), "60");
    EXPECT_EQ(text("Edit144"), "9876");
    EXPECT_TRUE(main().fields().isChecked(u"RadioButton14"));
    EXPECT_EQ(text("Edit2"), "564");
    EXPECT_EQ(main().Transfer.PanelButtons, "2");
    // After start-up's "V" the read sends "V", "R" and "P".
    EXPECT_EQ(unit.received(), QByteArray("VVRP"));
    EXPECT_TRUE(main().Nastve1->isEnabled());
}

TEST_F(Device, ChoicesStepFromTheValuesTheUnitGave)
{
    QByteArray image = otherImage();
    image[14] = 8; // tone band 400-550
    unit.setImage(image);
    start();
    main().Nastve1->trigger();
    ASSERT_EQ(text("ComboBox2"), "7");
    ASSERT_EQ(text("TForm10.ComboBox2"), "400-550");
    // The key steps from the value the read put in: 7 becomes 8, and "400-550" becomes "450-600".
    QTest::keyClick(main().control<QComboBox>("ComboBox2"), Qt::Key_Down);
    EXPECT_EQ(text("ComboBox2"), "8");
    QTest::keyClick(program->forms().Form10->ComboBox2, Qt::Key_Down);
    EXPECT_EQ(text("TForm10.ComboBox2"), "450-600");
}

TEST_F(Device, WriteEverythingLeavesTheUnitHoldingTheFields)
{
    start(); // the start-up identification makes the window agree with the unit
    main().fields().setText(u"Edit146", "5");
    main().fields().setText(u"Edit68", "1234567890*#");
    // One write makes the unit's image equal what the fields encode, with byte 1 holding the new
    // 5; the unit agreed with the window, so the confirmation never opens.
    main().BitBtn6->click();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(unit.completedWrites(), 1);
    EXPECT_EQ(unit.image(), imageOfFields());
    EXPECT_EQ(unit.image()[1], char(5));
    EXPECT_FALSE(program->forms().Form9->isVisible());
}

TEST_F(Device, WriteAsksWhenTheUnitDiffersAndCancelSendsNoImage)
{
    unit.setIdentification({23, 4, 0, 17, 0});
    start();
    main().Edit157->setText("0"); // as the action choice's "Vymazat počítadlo" leaves it
    auto* confirmation = program->forms().Form9;
    // Identification {23, 4, 0, 17, 0} differs from the window, so the write asks first; Button2
    // ends it after the write's own "V", before any image goes out.
    whenShown(confirmation, [confirmation] { confirmation->Button2->click(); });
    main().Uloitve1Click();
    EXPECT_EQ(unit.completedWrites(), 0);
    EXPECT_EQ(unit.received(), QByteArray("VV")) << "no 'W' after the cancel";
    EXPECT_TRUE(main().Transfer.TransferStopped);
}

TEST_F(Device, WriteWithTheConfirmationTakesTheChosenValues)
{
    unit.setIdentification({23, 2, 1, 17, 0});
    start();
    main().prepnitl(4);
    main().Edit156->setText("DEN");
    auto* confirmation = program->forms().Form9;
    whenShown(confirmation, [confirmation] {
        confirmation->ComboBox1->setCurrentIndex(1); // the unit's 2 buttons
        confirmation->RadioButton6->setChecked(true); // and its night mode
        confirmation->Button1->click();
    });
    // The confirmation's choices go into the image: ComboBox1 index 1 writes 2 to byte 63 and
    // RadioButton6 writes 1 to byte 62, and the fields follow them.
    main().Uloitve1Click();
    EXPECT_EQ(unit.completedWrites(), 1);
    EXPECT_EQ(unit.image()[63], char(2));
    EXPECT_EQ(unit.image()[62], char(1));
    EXPECT_EQ(unit.image(), imageOfFields());
}

TEST_F(Device, AFieldThatCantGoIntoTheImageStopsTheWriteBeforeTheLinkOpens)
{
    // A unit that has the two-impulse control: the interval, left empty,
    // must be filled in before a write.
    unit.setIdentification({33, 4, 0, 17, 0});
    start();
    activate();
    // Showing page 1 lets its enabling rule run on a tick, which enables ComboBox12; going back to
    // page 0 lets the failure be seen bringing page 1 forward.
    main().PageControl1->setCurrentIndex(1);
    tick();
    auto* interval = main().control<QComboBox>("ComboBox12");
    ASSERT_TRUE(interval->isEnabled());
    main().PageControl1->setCurrentIndex(0);
    const QByteArray before = unit.received();
    main().fields().setText(u"ComboBox12", "");
    // The empty interval fails its integer conversion before anything is sent: the page with the
    // field comes forward and the field takes focus.
    main().Uloitve1Click();
    EXPECT_EQ(dialogs.messages, QStringList{"'' is not a valid integer value"});
    EXPECT_EQ(unit.received(), before);
    EXPECT_EQ(main().PageControl1->currentIndex(), 1);
    EXPECT_EQ(main().focusWidget(), interval);
}

TEST_F(Device, ANumberFieldARuleDisabledNeverStopsTheWrite)
{
    const struct
    {
        const char* why;
        Identification unitIs;
        const char* switchMode;
        const char* field;
        int byte;
        int written;
    } cases[] = {
        {"firmware before 3.3", {32, 4, 0, 17, 0}, "RadioButton12", "ComboBox12", 27, 5},
        {"button mode", {40, 4, 0, 17, 0}, "RadioButton15", "ComboBox12", 27, 5},
        {"firmware before 3.4", {33, 4, 0, 17, 0}, "RadioButton12", "TForm10.ComboBox3", 15, 200},
    };
    start();
    activate();
    for (const auto& c : cases) {
        // The rule decides, whether or not its page showed since.
        for (const int page : {0, 1}) {
            SCOPED_TRACE(std::string(c.why) + ", page " + std::to_string(page));
            // Each round identifies the unit anew on the next tick, reloads the defaults and picks
            // the switch mode, so no state carries over from the round before.
            unit.setIdentification(c.unitIs);
            main().Transfer.IdentRequested = true;
            tick(); // identifies the unit
            main().LoadDefaults();
            main().fields().setChecked(QString::fromLatin1(c.switchMode), true);
            main().PageControl1->setCurrentIndex(page);
            tick(); // the enabling rules
            const QString field = QString::fromLatin1(c.field);
            main().fields().setText(field, QStringLiteral("x"));
            ASSERT_FALSE(main().fields().isReachable(field));
            dialogs.messages.clear();
            const int writes = unit.completedWrites();
            main().Uloitve1Click();
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
            EXPECT_EQ(unit.completedWrites(), writes + 1);
            // The byte gets the value listed in the case, not anything from the unreachable field,
            // whose "x" stays.
            EXPECT_EQ(int(static_cast<unsigned char>(unit.image()[c.byte])), c.written);
            EXPECT_EQ(text(c.field), "x");
            EXPECT_EQ(main().PageControl1->currentIndex(), page) << "no page comes forward";
        }
    }
}

TEST_F(DeviceWithAFile, AnEmptyIntervalWritesToAUnitBefore33)
{
    // Firmware 3.2 does not reach the interval, so an empty ComboBox12 from a file does not stop
    // the write and byte 27 gets 5.
    unit.setIdentification({32, 4, 0, 17, 0});
    start();
    openFileWithAnEmptyInterval();
    ASSERT_EQ(text("ComboBox12"), "");
    // The first write goes through from the page the window opened on.
    ASSERT_EQ(main().PageControl1->currentIndex(), 0);
    main().BitBtn6->click();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(unit.completedWrites(), 1);
    EXPECT_EQ(unit.image()[27], char(5));
    EXPECT_EQ(main().PageControl1->currentIndex(), 0);
}

TEST_F(DeviceWithAFile, AnEmptyIntervalTheUnitReachesOnlyAtTheWriteStopsItAfterTheIdentification)
{
    // A unit with the two-impulse control that is switched on only after the
    // program started: the start-up identification goes unanswered.
    unit.setIdentification({33, 4, 0, 17, 0});
    // The unit misses the first identification, so the program starts without firmware text and
    // learns 3.3 only from the write's own identification.
    unit.setLateBy(1);
    start();
    ASSERT_TRUE(main().Transfer.FirmwareText.isEmpty());
    activate();
    openFileWithAnEmptyInterval();
    ASSERT_EQ(text("ComboBox12"), "");
    ASSERT_EQ(main().PageControl1->currentIndex(), 0);
    auto* confirmation = program->forms().Form9;
    // That identification differs from the window, so the confirmation appears and is accepted;
    // only then does the empty interval stop the write, after the single "V".
    whenShown(confirmation, [confirmation] { confirmation->Button1->click(); });
    const QByteArray before = unit.received();
    main().BitBtn6->click();
    EXPECT_EQ(main().Transfer.FirmwareText, "3.3");
    EXPECT_EQ(dialogs.messages, QStringList{"'' is not a valid integer value"});
    EXPECT_EQ(unit.received(), before + "V") << "nothing but the identification";
    EXPECT_EQ(unit.completedWrites(), 0);
    auto* interval = main().control<QComboBox>("ComboBox12");
    EXPECT_EQ(main().PageControl1->currentIndex(), 1);
    EXPECT_TRUE(interval->isEnabled());
    EXPECT_EQ(main().focusWidget(), interval);
    EXPECT_FALSE(program->forms().Form6->isVisible());
}

TEST_F(Device, AnExchangeDoesNotPutOffTheNextTick)
{
    start();
    main().Timer1->start(4000);
    QTest::qWait(100);
    main().Nastve1->trigger();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(main().Timer1->isActive());
    // The read took over half a second at 2400 Bd, so a timer started over
    // at its end would have nearly all of its 4 s left.
    EXPECT_LT(main().Timer1->remainingTime(), 3500);
}

TEST_F(Device, TransferWindowTakesNoCloseWhileAWriteRuns)
{
    start();
    // The transfer window is offered a close during a write and must stay until the exchange
    // itself ends it.
    expectOnlyTheExchangeEndsTheWindow(
        program->forms().Form6, main().Transfer, unit, dialogs, [this] { main().Uloitve1Click(); },
        [this] { return imageOfFields(); }, main().Nastve1);
}

TEST_F(Device, StatusBarClickIdentifiesOnlyWithAnAdapter)
{
    start();
    const QByteArray before = unit.received();
    // The click only asks for an identification, not in quiet mode; the "V" goes out at the next
    // Timer1Timer, and stopping Timer1 keeps later ticks from sending more.
    QTest::mouseClick(main().StatusBar1, Qt::LeftButton);
    EXPECT_TRUE(main().Transfer.IdentRequested);
    EXPECT_FALSE(main().Transfer.QuietErrors);
    main().Timer1Timer();
    main().Timer1->stop();
    EXPECT_EQ(unit.received(), before + "V");
}

TEST_F(Device, WithoutAdapterTheCommandsSayOnceAndOpenNoWindow)
{
    // Without an adapter a status-bar click requests nothing, and a read and a write each show
    // CommunicationError once.
    start(false);
    main().StatusBar1Click();
    EXPECT_FALSE(main().Transfer.IdentRequested);
    main().Nastve1Click();
    main().Uloitve1Click();
    EXPECT_EQ(dialogs.messages, QStringList({CommunicationError, CommunicationError}));
    main().refreshStatusBar();
    EXPECT_EQ(main().StatusBar1->panelText(0), "USB: ------------");
}

TEST_F(Device, ActionChoiceReadsTheUnitAtTheNextTick)
{
    unit.setIdentification({34, 4, 1, 3, 0});
    start();
    main().Edit156->setText("DEN");
    auto* action = program->forms().Form7;
    whenShown(action, [action] { action->Button1->click(); });
    // Button1 leaves the read for the next tick, which replaces the typed DEN with NOC and 3 from
    // identification {34, 4, 1, 3, 0}.
    main().Edit156Click();
    main().Timer1Timer();
    main().Timer1->stop();
    EXPECT_EQ(main().Edit156->text(), "NOC");
    EXPECT_EQ(main().Edit157->text(), "3");
}

namespace {

enum class Road { Read, Write };

// One misbehaving unit: mode and at go to setHostileMode, and road picks whether a read or a write
// meets it.
struct HostileCase
{
    const char* name;
    HostileMode mode;
    int at;
    Road road;
    const char* message; // the one message shown; nullptr: it starts with "Chyba komunikace  "
};

// Names each case by its name in gtest's output.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileDevice : public EmulatedVestibo, public ::testing::WithParamInterface<HostileCase>
{
};

// A message ending in two spaces is the whole expected text; the KeypadAnswer cases expect their
// own message in place of the communication error.
const HostileCase hostileCases[] = {
    {"SilentRead", HostileMode::Silent, 0, Road::Read, "Chyba komunikace  "},
    {"SilentWrite", HostileMode::Silent, 0, Road::Write, "Chyba komunikace  "},
    {"GarbageWrite", HostileMode::Garbage, 0, Road::Write, nullptr},
    {"ShortReply", HostileMode::ShortReply, 0, Road::Read, "Chyba komunikace  "},
    {"ExtraByte", HostileMode::ExtraByte, 0, Road::Write, "Chyba komunikace  "},
    {"MissingAcknowledgement", HostileMode::MissingAck, 5, Road::Write, "Chyba komunikace  D"},
    {"KeypadAnswers", HostileMode::KeypadAnswer, 0, Road::Read, "Není připojen VelaDoorPhone !"},
    {"KeypadAnswersAWrite", HostileMode::KeypadAnswer, 0, Road::Write, "Není připojen VelaDoorPhone !"},
    {"UnpluggedInARead", HostileMode::Unplugged, 64, Road::Read, "Chyba komunikace  "},
    {"UnpluggedInAWrite", HostileMode::Unplugged, 64, Road::Write, "USB nelse rozpoznatg"},
};

} // namespace

TEST_P(HostileDevice, StopsTheChainAndKeepsTheFields)
{
    const HostileCase& c = GetParam();
    start();
    // The fields before the exchange; a confirmed write replaces this with the values the
    // confirmation put into the fields.
    QByteArray before = imageOfFields();
    unit.setHostileMode(c.mode, c.at);
    if (c.road == Road::Read) {
        main().Nastve1Click();
    } else {
        // Noise for an identification differs from the window: the write is
        // confirmed, which takes the values the user chose.
        auto* confirmation = program->forms().Form9;
        // The hostile unit's identification differs from the window, so a write shows the
        // confirmation; accepting changes fields, so before is taken again there.
        whenShown(confirmation, [this, confirmation, &before] {
            confirmation->Button1->click();
            before = imageOfFields();
        });
        main().Uloitve1Click();
    }

    // Exactly one message, whichever stage of the exchange failed.
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
    if (c.message)
        EXPECT_EQ(dialogs.messages.first(), QString::fromUtf8(c.message));
    else
        EXPECT_TRUE(dialogs.messages.first().startsWith(CommunicationError + "  "));
    EXPECT_TRUE(main().Transfer.TransferStopped || main().Transfer.KeypadAttached);
    EXPECT_EQ(imageOfFields(), before) << "a failed exchange changes no field";
    // No write completes in any case, the transfer window ends closed and disconnected, and the
    // read action is enabled again.
    EXPECT_EQ(unit.completedWrites(), 0);
    EXPECT_FALSE(main().Transfer.TransferActive);
    EXPECT_FALSE(program->forms().Form6->isVisible());
    EXPECT_TRUE(main().Nastve1->isEnabled());
    EXPECT_FALSE(program->forms().Form6->Connected());
}

INSTANTIATE_TEST_SUITE_P(Device, HostileDevice, ::testing::ValuesIn(hostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             // Each instance is named after its case, as in
                             // Device/HostileDevice.StopsTheChainAndKeepsTheFields/SilentRead.
                             return std::string(info.param.name);
                         });
