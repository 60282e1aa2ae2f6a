/*
 * Runs the whole program against an emulated device on the adapter and drives it through its menu
 * actions, status bar and timer, as a user would. Each test checks what the device received, the
 * image it holds, the fields, and the messages and questions the dialogs were given. The tests
 * cover the start-up identification, reads and writes, New before a write, a missing adapter,
 * commands during the intro window, a door unit in place of the keypad, and a table of misbehaving
 * devices run as parametrised cases.
 */
#include "EmulatedTastora.h"

#include "common/StatusBar.h"
#include "common/TForm8.h"
#include "emulator/DeviceModel.h"
#include "keypad/KeypadImage.h"
#include "keypad/TForm6.h"
#include "support/EndDuringWrite.h"

#include <QAction>
#include <QTest>
#include <QTimer>

using emulator::DeviceKind;
using emulator::DeviceModel;
using emulator::HostileMode;

namespace {

const QString CommunicationError = QStringLiteral("Chyba komunikace");
const QString NotKeypad = QStringLiteral("Není připojen VelaKeyBoard");

// The factory image with other settings and PINs in it.
QByteArray otherImage()
{
    QByteArray image = DeviceModel::factoryImage(DeviceKind::Keypad);
    image[1] = 1;           // connected to a door unit
    image[2] = 1;           // the outgoing button drives its switch
    image[3] = 30;          // on-time "30"
    image[4] = 3;           // "On-Off"
    image[11] = 10;         // key gap "10"
    image[36] = char(0x65); // PIN 2: "56"
    image[84] = char(0xa9); // door unit's PIN 2: "90"
    image[85] = char(0xf1); // ... "901"
    return image;
}

using TastoraDevice = EmulatedTastora;

} // namespace

TEST_F(TastoraDevice, StartUpIdentificationShowsTheFirmware)
{
    device.setIdentification({12, 0, 0, 0, 1});
    start();
    EXPECT_EQ(main().Transfer.FirmwareText, "1.2");
    main().refreshStatusBar();
    EXPECT_EQ(main().StatusBar1->panelText(0), "USB: Orvex-Link");
    EXPECT_EQ(main().StatusBar1->panelText(2), "Firmware: 1.2");
    EXPECT_EQ(device.received(), QByteArray("B"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TastoraDevice, ReadFillsTheFields)
{
    device.setImage(otherImage());
    start();
    main().Read1->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(text("ComboBox1"), "30");
    EXPECT_EQ(text("ComboBox4"), "On-Off");
    EXPECT_EQ(text("ComboBox8"), "10");
    EXPECT_EQ(text("Edit1"), "1234");
    EXPECT_EQ(text("Edit2"), "56");
    EXPECT_EQ(text("Edit12"), "901");
    // Byte 1 ticks the door unit box, which enables the door unit's PINs. Byte 2 hands the
    // outgoing button to the door unit's switch, which disables the keypad's own on-time choice.
    EXPECT_TRUE(main().control<QWidget>("Edit12")->isEnabled());
    EXPECT_FALSE(main().control<QWidget>("ComboBox3")->isEnabled());
    // The start-up's 'B' comes first, then the read's own identification before its "SM".
    EXPECT_EQ(device.received(), QByteArray("BBSM"));
    EXPECT_TRUE(main().Read1->isEnabled());
    EXPECT_EQ(imageOfFields(), otherImage()) << "the fields hold the whole image";
}

TEST_F(TastoraDevice, WriteLeavesTheKeypadHoldingTheFieldsWithoutAQuestion)
{
    start();
    main().fields().setText(u"Edit10", "87654321");
    main().fields().setItemIndex(u"ComboBox7", 12);
    main().Zapsat1->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(dialogs.questions.size(), 1) << "only the start-up's question";
    EXPECT_EQ(device.completedWrites(), 1);
    EXPECT_EQ(device.image(), imageOfFields());
    EXPECT_EQ(device.received().left(4), QByteArray("BBDM"));
    // Edit10's eight digits sit at offsets 68 to 71 of the device's image.
    EXPECT_EQ(device.image().mid(68, 4), QByteArray("\x78\x56\x34\x12"));
}

TEST_F(TastoraDevice, WriteAfterNewSendsTheDefaultsAndEmptyPinTables)
{
    device.setImage(otherImage());
    start();
    main().Read1->trigger();
    // New, run after a read, puts back the defaults. The 14 leading bytes and 114 bytes of 0xff
    // make up all 128 bytes, with every PIN table left empty.
    main().Novy1->trigger();
    main().Zapsat1->trigger();
    EXPECT_EQ(device.completedWrites(), 1);
    const QByteArray image = device.image();
    EXPECT_EQ(image.left(14), QByteArray("\x55\x00\x00\x05\x01\x05\x05\x05\x05\x00\x00\x02\x01\x01", 14));
    EXPECT_EQ(image.mid(14), QByteArray(114, char(0xff)));
}

TEST_F(TastoraDevice, StatusBarClickIdentifiesOnlyWithAnAdapter)
{
    start();
    QTest::mouseClick(main().StatusBar1, Qt::LeftButton);
    // A status bar click with an adapter requests an identification that reports its errors. One
    // timer tick sends the second 'B', and stopping Timer1 keeps later ticks from adding more.
    EXPECT_TRUE(main().Transfer.IdentRequested);
    EXPECT_FALSE(main().Transfer.QuietErrors);
    main().Timer1Timer();
    main().Timer1->stop();
    EXPECT_EQ(device.received(), QByteArray("BB"));
}

TEST_F(TastoraDevice, WithoutAdapterTheCommandsSayOnceAndOpenNoWindow)
{
    start(false);
    // Without an adapter the click requests nothing and shows nothing, while read and write each
    // show one communication error.
    main().StatusBar1Click();
    EXPECT_FALSE(main().Transfer.IdentRequested);
    main().Read1Click();
    main().Zapsat1Click();
    EXPECT_EQ(dialogs.messages, QStringList({CommunicationError, CommunicationError}));
    main().refreshStatusBar();
    EXPECT_EQ(main().StatusBar1->panelText(0), "USB: ------------");
}

TEST_F(TastoraDevice, ACommandDuringTheIntroWindowReportsASilentKeypad)
{
    // Read and write within the first seconds, before the start-up's own
    // identification: only that one is quiet.
    device.setHostileMode(HostileMode::Silent, 0);
    link.plug(true, dir.file("no-such-tty"));
    ProgramFixture::start();
    ASSERT_TRUE(program->forms().Form8->isVisible());
    main().Zapsat1->trigger();
    // The write's identification times out with the two-space communication error, and no "DM"
    // follows.
    EXPECT_EQ(dialogs.messages, QStringList{CommunicationError + "  "});
    dialogs.messages.clear();
    dialogs.answerQuestion(false); // the first tick's question, which the read runs
    main().Read1->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{CommunicationError + "  "});
    EXPECT_EQ(device.received(), QByteArray("BB")) << "each command stopped after its identification";
}

TEST_F(TastoraDevice, AWriteDuringTheIntroWindowLeavesTheStartUpToTheNextTick)
{
    link.plug(true, dir.file("no-such-tty"));
    ProgramFixture::start();
    main().Zapsat1->trigger();
    EXPECT_EQ(device.completedWrites(), 1);
    EXPECT_FALSE(program->forms().Form8->isVisible()) << "the transfer window closed the intro window";
    // The write closed the intro window and stood in for the start-up's identification. After the
    // first tick the timer runs at 300 ms, one question has been asked, and only one 'B' was ever
    // sent.
    EXPECT_EQ(main().Timer1->interval(), 4000) << "no tick has run yet";
    dialogs.answerQuestion(false);
    tick();
    EXPECT_EQ(main().Timer1->interval(), 300);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(device.received().count('B'), 1) << "the write took the start-up's identification";
}

TEST_F(TastoraDevice, AnExchangeDoesNotPutOffTheNextTick)
{
    start();
    main().Timer1->start(4000);
    QTest::qWait(100);
    main().Read1->trigger();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(main().Timer1->isActive());
    // The read took over half a second at 2400 Bd, so a timer started over
    // at its end would have nearly all of its 4 s left.
    EXPECT_LT(main().Timer1->remainingTime(), 3500);
}

TEST_F(TastoraDevice, TransferWindowTakesNoCloseWhileAWriteRuns)
{
    start();
    expectOnlyTheExchangeEndsTheWindow(
        program->forms().Form6, main().Transfer, device, dialogs, [this] { main().Zapsat1Click(); },
        [this] { return imageOfFields(); }, main().Read1);
}

namespace {

class DoorUnitOnTheAdapter : public EmulatedTastora
{
protected:
    // A door unit sits on the adapter in place of the keypad.
    DoorUnitOnTheAdapter()
        : EmulatedTastora(DeviceKind::DoorUnit)
    {
    }
};

} // namespace

TEST_F(DoorUnitOnTheAdapter, IsNoKeypadEvenAtStartUpAndIsNeitherReadNorWritten)
{
    start();
    EXPECT_EQ(dialogs.messages, QStringList{NotKeypad}) << "reported even at the quiet start-up";
    const QByteArray image = device.image();
    // The start-up, the read and the write each send one 'B' and stop at the wrong-device reply,
    // leaving the device's image untouched.
    main().Read1Click();
    main().Zapsat1Click();
    EXPECT_EQ(dialogs.messages, QStringList({NotKeypad, NotKeypad, NotKeypad}));
    EXPECT_EQ(device.received(), QByteArray("BBB")) << "no 'S' 'M', no 'D' 'M'";
    EXPECT_EQ(device.image(), image);
    EXPECT_TRUE(main().Transfer.NotKeypad);
}

namespace {

// Which command a hostile case starts.
enum class Road { Read, Write };

struct HostileCase
{
    const char* name;
    HostileMode mode;
    // Passed to setHostileMode together with the mode.
    int at;
    Road road;
    const char* message; // the one message shown; nullptr: none
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileKeypad : public EmulatedTastora, public ::testing::WithParamInterface<HostileCase>
{
};

// Most failures read as the communication error with two trailing spaces, and the missing
// acknowledgement adds a 'D' after them. Garbage reads as another device, and unplugging during a
// write gives the USB message.
const HostileCase hostileCases[] = {
    {"SilentRead", HostileMode::Silent, 0, Road::Read, "Chyba komunikace  "},
    {"SilentWrite", HostileMode::Silent, 0, Road::Write, "Chyba komunikace  "},
    {"GarbageRead", HostileMode::Garbage, 0, Road::Read, "Není připojen VelaKeyBoard"},
    {"ShortReply", HostileMode::ShortReply, 0, Road::Read, "Chyba komunikace  "},
    {"ExtraByte", HostileMode::ExtraByte, 0, Road::Write, "Chyba komunikace  "},
    {"MissingAcknowledgement", HostileMode::MissingAck, 5, Road::Write, "Chyba komunikace  D"},
    {"UnpluggedInARead", HostileMode::Unplugged, 64, Road::Read, "Chyba komunikace  "},
    {"UnpluggedInAWrite", HostileMode::Unplugged, 64, Road::Write, "USB nelse rozpoznat"},
};

} // namespace

TEST_P(HostileKeypad, StopsTheChainAndKeepsTheFields)
{
    const HostileCase& c = GetParam();
    start();
    const QByteArray before = imageOfFields();
    // The mode is set after start(), so the start-up identification runs against a device that
    // answers normally.
    device.setHostileMode(c.mode, c.at);
    if (c.road == Road::Read)
        main().Read1Click();
    else
        main().Zapsat1Click();

    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
    // A timeout stops the transfer, while an unknown identification marks the device as no keypad;
    // either one marks the failure.
    EXPECT_TRUE(main().Transfer.TransferStopped || main().Transfer.NotKeypad);
    EXPECT_EQ(imageOfFields(), before) << "a failed exchange changes no field";
    EXPECT_EQ(device.completedWrites(), 0);
    EXPECT_FALSE(main().Transfer.TransferActive);
    EXPECT_FALSE(program->forms().Form6->isVisible());
    EXPECT_TRUE(main().Read1->isEnabled());
    EXPECT_FALSE(program->forms().Form6->Connected());
}

// Test names come from the case names, which gtest accepts only as letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(TastoraDevice, HostileKeypad, ::testing::ValuesIn(hostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

// The door-phone program's keypad mode means nothing to the keypad program:
// its 'B' is answered as ever.
TEST_F(TastoraDevice, TheKeypadAnsweringTheDoorPhoneProgramIsAKeypadHere)
{
    start();
    // In this mode the device answers 'B' as usual here, so the read fills the fields without a
    // message.
    device.setHostileMode(HostileMode::KeypadAnswer);
    main().Read1Click();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(text("Edit1"), "1234");
}
