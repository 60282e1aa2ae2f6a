/*
 * Runs the real adapter code and TransferEngine against a DeviceEmulator door unit reached through
 * its pseudo-terminal. plugIn names that terminal in ORVEX_LINK_TTY and points the serial-by-id
 * folder at a temporary folder. Each test drives DeviceCommands through an identification, a read
 * or a write. It then compares the setting fields, the bytes the unit received and sent, and the
 * view's messages with what the image parser and builder give, and finishes with
 * expectLinkReleased. The HostileDevice suite repeats one test over hostileCases, each pairing a
 * misbehaving mode with a check lambda that reads the fixture through HostileDevice's const
 * accessors.
 */
#include "emulator/DeviceEmulator.h"
#include "link/AdapterLink.h"
#include "link/DoorPhoneImage.h"
#include "link/SystemOpener.h"
#include "link/TransferEngine.h"
#include "link/testing/DeviceCommands.h"
#include "link/testing/TimedTransferView.h"
#include "support/FakeSettingFields.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

using emulator::DeviceEmulator;
using emulator::DeviceKind;
using emulator::DeviceModel;
using emulator::HostileMode;

// Far beyond any exchange; a window still open then has hung.
constexpr int WindowLimitMs = 10000;

// Time-out messages append two spaces and the last drained bytes to this text, as expectTimeOut
// checks.
const QString CommunicationError = QStringLiteral("Chyba komunikace");

QByteArray imageOf(const TransferState& state)
{
    // Byte 0 is the marker and bytes 1 to DoorPhoneImageSize-1 are the low bytes of ImageSlots, so
    // after BuildDoorPhoneImage this is the image a write should leave in the unit.
    QByteArray image(1, char(DoorPhoneImageMarker));
    for (int i = 1; i < DoorPhoneImageSize; ++i)
        image.append(char(state.ImageSlots[std::size_t(i)] & 0xff));
    return image;
}

// The factory image with other settings in it, all of which the fields take.
QByteArray otherImage()
{
    QByteArray image = DeviceModel::factoryImage(DeviceKind::DoorUnit);
    image[1] = 7;          // rings before answering
    image[7] = char(0x96); // DTMF tone 90 ms, gap 60 ms
    image[20] = 9;         // service password "9876"
    image[21] = 8;
    image[22] = 7;
    image[23] = 6;
    image[31] = 3;         // lighting
    image[63] = 2;         // two buttons
    image[80] = char(0x65);
    image[81] = char(0xf4); // button 2, group 1: "564"
    return image;
}

// Vestibo's transfer road without its windows: the real adapter code over
// the emulator's pty, a steady clock, and a timer ticking the engine.
class TransferEmulatorTest : public ::testing::Test
{
protected:
    TransferEmulatorTest()
    {
        state.LinkTimerInterval = 11;
        // Handing the view the engine lets its timer tick the engine while each command's window
        // is open.
        view.setEngine(&engine);
    }

    ~TransferEmulatorTest() override
    {
        // Unset so a later test in the same process neither opens this test's pty nor uses its
        // folder.
        qunsetenv("ORVEX_LINK_TTY");
        adapter::setSerialByIdFolder({});
    }

    void plugIn(HostileMode mode = HostileMode::None, int at = DeviceModel::DefaultHostileAt)
    {
        device.setHostileMode(mode, at);
        // ASSERT_TRUE here returns only from plugIn, not from the test, so after a failed start
        // the test body still runs and fails on its own checks.
        ASSERT_TRUE(device.start()) << device.errorString().toStdString();
        // Set after start(), since the pty path exists only once the emulator runs.
        qputenv("ORVEX_LINK_TTY", QFile::encodeName(device.ptyPath()));
        // No real adapter is ever found by its serial.
        adapter::setSerialByIdFolder(folder.path());
    }

    // Fields as a read of `image` leaves them.
    void fillFields(const QByteArray& image)
    {
        // ParseDoorPhoneImage reads the image from ReplyText, so it is put there for the parse and
        // cleared afterwards, leaving no reply behind for later checks.
        state.ReplyText = image;
        ParseDoorPhoneImage(state, fields);
        state.ReplyText.clear();
    }

    // Every exchange ended by itself and gave the adapter back.
    void expectLinkReleased()
    {
        // hangs counts windows still open after WindowLimitMs; any non-zero value means an
        // exchange did not end by itself.
        EXPECT_EQ(view.hangs, 0);
        EXPECT_FALSE(link.Link);
        EXPECT_FALSE(link.Connected);
        EXPECT_TRUE(view.menusEnabled);
        EXPECT_FALSE(state.TransferActive);
    }

    // Members are built in declaration order, and the engine and the commands take state, link,
    // fields, clock and view, so those are declared first.
    TempFolder folder;
    DeviceEmulator device{DeviceKind::DoorUnit};
    TransferState state;
    AdapterLink link;
    FakeSettingFields fields{&state};
    SteadyTransferClock clock;
    TimedTransferView view;
    TransferEngine engine{state, link, fields, clock, view};
    DeviceCommands commands{state, link, view, WindowLimitMs};
};

TEST_F(TransferEmulatorTest, IdentificationFillsFirmwareModeAndCounter)
{
    plugIn();
    device.setIdentification({45, 2, 1, 9, 0});
    commands.identify(true);

    EXPECT_FALSE(state.TransferStopped);
    EXPECT_EQ(state.FirmwareText, QStringLiteral("4.5"));
    EXPECT_EQ(state.PanelButtons, QStringLiteral("2"));
    EXPECT_EQ(fields.text(u"Edit156"), QStringLiteral("NOC"));
    EXPECT_EQ(fields.text(u"Edit157"), QStringLiteral("9"));
    EXPECT_TRUE(view.messages.isEmpty());
    // The identification sends only 'V'.
    EXPECT_EQ(device.received(), QByteArray("V"));
    expectLinkReleased();
}

TEST_F(TransferEmulatorTest, ReadFillsEveryField)
{
    plugIn();
    device.setImage(otherImage());
    EXPECT_TRUE(commands.readEverything());

    // The expected fields come from parsing the same image into a fresh state, so every field the
    // parser sets is compared, not just the few named below.
    TransferState expectedState;
    FakeSettingFields expected{&expectedState};
    expectedState.ReplyText = otherImage();
    ParseDoorPhoneImage(expectedState, expected);
    EXPECT_EQ(fields.texts, expected.texts);
    EXPECT_EQ(fields.checks, expected.checks);
    EXPECT_EQ(state.PanelButtons, QStringLiteral("2"));
    EXPECT_EQ(fields.text(u"Edit2"), QStringLiteral("564"));
    EXPECT_EQ(state.ReplyText, otherImage());
    EXPECT_TRUE(view.messages.isEmpty()) << view.messages.join('|').toStdString();
    // readEverything identifies the unit with 'V' before it sends 'R' 'P'.
    EXPECT_EQ(device.received(), QByteArray("VRP"));
    expectLinkReleased();
}

TEST_F(TransferEmulatorTest, WriteLeavesTheUnitHoldingTheImageOfTheFields)
{
    plugIn();
    // Edit146 goes into byte 1 (checked below) and Edit68 holds a phone number, so the image built
    // from these fields differs from otherImage.
    fillFields(otherImage());
    fields.setText(u"Edit146", QStringLiteral("5"));
    fields.setText(u"Edit68", QStringLiteral("1234567890*#"));
    // The expected image is built on a copy, so the state the write uses is left as the fields set
    // it.
    TransferState built = state;
    BuildDoorPhoneImage(built, fields);

    EXPECT_TRUE(commands.writeEverything());
    EXPECT_EQ(device.image(), imageOf(built));
    EXPECT_EQ(device.image()[1], char(5));
    EXPECT_EQ(device.completedWrites(), 1);
    // The unit receives the identification 'V', then 'W' 'P', then the whole image with its marker
    // byte.
    EXPECT_EQ(device.received(), QByteArray("VWP") + imageOf(built));
    // WriteIndex ends at DoorPhoneImageSize once every image byte has gone out.
    EXPECT_EQ(state.WriteIndex, DoorPhoneImageSize);
    EXPECT_TRUE(view.messages.isEmpty()) << view.messages.join('|').toStdString();
    EXPECT_EQ(view.lamp, view.schemeColor());
    expectLinkReleased();
}

TEST_F(TransferEmulatorTest, NoAdapterIsReportedBeforeAnyWindow)
{
    // The TTY names a file that was never created, so the adapter cannot be opened.
    qputenv("ORVEX_LINK_TTY", QFile::encodeName(folder.file(QStringLiteral("gone"))));
    adapter::setSerialByIdFolder(folder.path());
    EXPECT_FALSE(commands.readEverything());
    EXPECT_EQ(view.messages, QStringList{CommunicationError});
    EXPECT_EQ(view.mainTimerStarts, 0) << "no transfer window was shown";
    EXPECT_EQ(link.AdapterName, QStringLiteral("------------"));
}

enum class Road { QuietIdentification, Read, Write };

class HostileDevice;

struct HostileCase
{
    const char* name;
    HostileMode mode;
    int at;
    Road road;
    // Checks the outcome; `done` is what the command returned.
    std::function<void(const HostileDevice&, bool done)> check;
};

class HostileDevice : public TransferEmulatorTest, public ::testing::WithParamInterface<HostileCase>
{
public:
    // These const accessors let the free check function and the lambdas read the fixture's
    // protected members.
    QStringList messages() const { return view.messages; }
    const TransferState& transfer() const { return state; }
    const FakeSettingFields& settingFields() const { return fields; }
    const DeviceEmulator& unit() const { return device; }
};

void expectTimeOut(const HostileDevice& t, bool done, const QByteArray& lastDrained = {})
{
    EXPECT_FALSE(done);
    EXPECT_TRUE(t.transfer().TransferStopped);
    // The message is the error text, two spaces, then the last drained bytes as Latin-1; an empty
    // lastDrained leaves just the two spaces.
    EXPECT_EQ(t.messages(), QStringList{CommunicationError + QStringLiteral("  ") + QString::fromLatin1(lastDrained)});
}

const HostileCase hostileCases[] = {
    {"SilentAtStartUp", HostileMode::Silent, 0, Road::QuietIdentification,
     [](const HostileDevice& h, bool) {
         // The quiet identification stops the transfer but shows no message.
         EXPECT_TRUE(h.transfer().TransferStopped);
         EXPECT_TRUE(h.messages().isEmpty());
     }},
    {"SilentRead", HostileMode::Silent, 0, Road::Read,
     [](const HostileDevice& h, bool done) { expectTimeOut(h, done); }},
    {"GarbageRead", HostileMode::Garbage, 0, Road::Read,
     [](const HostileDevice& h, bool done) {
         // Noise carries no tag, and the image's marker is wrong: said once,
         // and the image is decoded all the same.
         EXPECT_TRUE(done);
         EXPECT_EQ(h.messages(), QStringList{QStringLiteral("Obsah paměti není správný")});
         EXPECT_EQ(h.transfer().ReplyText, h.unit().sent().right(DoorPhoneImageSize));
     }},
    {"GarbageWrite", HostileMode::Garbage, 0, Road::Write,
     [](const HostileDevice& h, bool done) {
         EXPECT_FALSE(done);
         EXPECT_TRUE(h.transfer().TransferStopped);
         ASSERT_EQ(h.messages().size(), 1);
         EXPECT_TRUE(h.messages().first().startsWith(CommunicationError + QStringLiteral("  ")));
         // The four bytes are 'V', 'W', 'P' and the lead image byte.
         EXPECT_EQ(h.unit().received().size(), 4) << "no image byte follows an answer that is not 'D'";
     }},
    {"ShortReply", HostileMode::ShortReply, 0, Road::Read,
     [](const HostileDevice& h, bool done) {
         expectTimeOut(h, done);
         // A short identification reply never reaches its expected length, so no 'R' follows the
         // 'V'.
         EXPECT_EQ(h.unit().received(), QByteArray("V")) << "the read never starts";
     }},
    {"ExtraByte", HostileMode::ExtraByte, 0, Road::Read,
     [](const HostileDevice& h, bool done) {
         // Whether a tick sees exactly 128 before the extra byte comes is up
         // to timing; either way the outcome is true.
         if (done) {
             EXPECT_TRUE(h.messages().isEmpty());
             EXPECT_EQ(h.transfer().ReplyText, DeviceModel::factoryImage(DeviceKind::DoorUnit));
         } else {
             EXPECT_TRUE(h.transfer().TransferStopped);
             ASSERT_EQ(h.messages().size(), 1);
             EXPECT_TRUE(h.messages().first().startsWith(CommunicationError + QStringLiteral("  ")));
         }
     }},
    {"MissingAcknowledgement", HostileMode::MissingAck, 5, Road::Write,
     [](const HostileDevice& h, bool done) {
         expectTimeOut(h, done, "D");
         EXPECT_EQ(h.unit().completedWrites(), 0);
         // Three command bytes, 'V' 'W' 'P', and six image bytes went out before the missing
         // acknowledgement stalled the write.
         EXPECT_EQ(h.unit().received().size(), 3 + 6);
     }},
    {"KeypadAnswers", HostileMode::KeypadAnswer, 0, Road::Read,
     [](const HostileDevice& h, bool done) {
         EXPECT_FALSE(done);
         // A keypad answering the identification ends the read before 'R' 'P' is sent.
         EXPECT_TRUE(h.transfer().KeypadAttached);
         EXPECT_EQ(h.messages(), QStringList{QStringLiteral("Není připojen VelaDoorPhone !")});
         EXPECT_EQ(h.unit().received(), QByteArray("V"));
     }},
    {"UnpluggedInARead", HostileMode::Unplugged, 64, Road::Read,
     [](const HostileDevice& h, bool done) {
         expectTimeOut(h, done);
         EXPECT_TRUE(h.unit().unplugged());
         EXPECT_TRUE(h.settingFields().text(u"Edit146").isEmpty()) << "no field is taken from half an image";
     }},
    {"UnpluggedInAWrite", HostileMode::Unplugged, 64, Road::Write,
     [](const HostileDevice& h, bool done) {
         expectTimeOut(h, done, "D");
         EXPECT_EQ(h.unit().completedWrites(), 0);
     }},
};

TEST_P(HostileDevice, EndsWithTheRightOutcomeAndReleasesTheLink)
{
    const HostileCase& c = GetParam();
    plugIn(c.mode, c.at);
    bool done = false;
    // A write needs fields that build an image, so they are filled from the factory image first.
    if (c.road == Road::Write)
        fillFields(DeviceModel::factoryImage(DeviceKind::DoorUnit));
    switch (c.road) {
    case Road::QuietIdentification:
        commands.identify(true);
        break;
    case Road::Read:
        done = commands.readEverything();
        break;
    case Road::Write:
        done = commands.writeEverything();
        break;
    }
    // check runs before expectLinkReleased, so every case must also end with the link given back.
    c.check(*this, done);
    expectLinkReleased();
}

// Each instance is named after its case; gtest needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TransferEmulator, HostileDevice, ::testing::ValuesIn(hostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
