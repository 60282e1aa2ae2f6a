/*
 * Tests KeypadTransferEngine with a fake adapter, a fake clock, fake fields and a scripted view,
 * so each exchange runs without windows or ports. Rig sets the state flags that choose
 * identification, read or write. FormShow then opens the exchange and writes its command, and each
 * tick advances the clock before calling Timer1Timer. The view's close hook calls FormClose, so
 * closed() turns true once the engine ends the window. The tests check the bytes written to the
 * adapter, the bytes left unread, the state flags and the messages given to the view.
 */
#include "FakeKeypadFields.h"
#include "keypad/KeypadDefaults.h"
#include "keypad/KeypadImage.h"
#include "keypad/KeypadTransferEngine.h"
#include "link/AdapterLink.h"
#include "link/testing/FakeAdapter.h"
#include "support/ScriptedTransferView.h"

#include <gtest/gtest.h>

using namespace keypad;
using namespace std::chrono_literals;

namespace {

// The scripted view returns these texts for its TransferText keys, so a shown message can be
// compared as a plain string.
const QString CommunicationError = QStringLiteral("Chyba komunikace");
const QString NotKeypad = QStringLiteral("Není připojen VelaKeyBoard");
const QString UsbNotRecognised = QStringLiteral("USB nelse rozpoznat");
const QString MarkerError = QStringLiteral("Obsah paměti není správný");

// Eight-byte identification replies, the length requestIdentification expects; the engine takes
// the first as a keypad and the second as another device.
const QByteArray KeypadIdent("V\x0cX\x00\x00\x00\x00\x00", 8);
const QByteArray DoorUnitIdent("V\x17N\x04S\x00U\x11", 8);

class ScriptedView : public ScriptedTransferView
{
public:
    ScriptedView()
        : ScriptedTransferView({{TransferText::CommunicationError, CommunicationError},
                                {TransferText::WrongDevice, NotKeypad},
                                {TransferText::UsbNotRecognised, UsbNotRecognised},
                                {TransferText::MemoryInvalid, MarkerError}})
    {
    }
};

// Builds a full image from the default settings, with Edit1 at "1234" and ComboBox1 at item 11.
// Byte 0 is always KeypadImageMarker, whatever BuildKeypadImage put there. The loop copies bytes 1
// to KeypadImageSize - 1 from ImageBytes, so the result is exactly KeypadImageSize bytes long.
QByteArray sampleImage()
{
    FakeKeypadFields fields;
    SetDefaultSettings(fields);
    fields.setText(u"Edit1", "1234");
    fields.setItemIndex(u"ComboBox1", 11);
    KeypadTransferState state;
    BuildKeypadImage(state, fields);
    QByteArray image(1, char(KeypadImageMarker));
    for (int i = 1; i < KeypadImageSize; ++i)
        image.append(char(state.ImageBytes[std::size_t(i)]));
    return image;
}

// One keypad transfer window with its adapter, state, fields and clock.
struct Rig
{
    Rig()
    {
        state.LinkTimerInterval = 11;
        SetDefaultSettings(fields);
        // The hook captures this, so a Rig must stay where it was built; each test makes its Rig
        // in place.
        view.onClose = [this] { engine.FormClose(); };
    }

    void requestIdentification()
    {
        // Eight bytes, the length of an identification reply; these flags make FormShow send a
        // single 'B'.
        state.ExpectedReplyLength = 8;
        state.IdentRequested = true;
        state.TransferActive = true;
    }

    void requestRead()
    {
        state.ExpectedReplyLength = KeypadImageSize;
        state.CurrentCommand = QStringLiteral("PC");
        state.TransferActive = true;
    }

    void requestWrite()
    {
        // Even with SendNextByte false, the marker goes out at the first tick; each later byte
        // waits for a 'D'.
        state.ExpectedReplyLength = KeypadImageSize;
        state.CurrentCommand = QStringLiteral("PZ");
        state.WriteIndex = 0;
        state.SendNextByte = false;
        state.TransferActive = true;
    }

    void tick(std::chrono::microseconds step = 5ms)
    {
        clock.time += step;
        engine.Timer1Timer();
    }

    bool closed() const { return view.closes > 0; }

    // Ticks in 5 ms steps until the window closes, giving up after 2000 ticks (10 s), and returns
    // the time used. A timeout is seen at the first tick at or past its deadline, so the result is
    // a multiple of 5 ms.
    std::chrono::microseconds tickUntilClosed()
    {
        const auto start = clock.time;
        for (int i = 0; i < 2000 && !closed(); ++i)
            tick();
        return std::chrono::duration_cast<std::chrono::microseconds>(clock.time - start);
    }

    FakeAdapter fake;
    KeypadTransferState state;
    AdapterLink link;
    FakeKeypadFields fields;
    FakeTransferClock clock;
    ScriptedView view;
    KeypadTransferEngine engine{state, link, fields, clock, view};
};

// TEST_F bodies reach Rig's members directly; the looping tests below make a fresh Rig for each
// case instead.
class KeypadTransferEngineTest : public ::testing::Test, protected Rig
{
};

} // namespace

TEST_F(KeypadTransferEngineTest, IdentificationSendsBAndReadsTheFirmware)
{
    // Queued before the window opens, these bytes must be drained by FormShow and never taken as
    // the reply.
    fake.queueRead("old");
    requestIdentification();
    engine.FormShow();
    EXPECT_EQ(fake.written(), QByteArray("B"));
    EXPECT_TRUE(fake.pendingRead().isEmpty()) << "stale bytes are drained when the window opens";
    EXPECT_EQ(view.progressValue, 2);
    EXPECT_FALSE(view.menusEnabled);

    // With five of the eight bytes in, the window stays open and the progress bar moves; the last
    // three complete the reply.
    fake.queueRead(KeypadIdent.left(5));
    tick();
    EXPECT_FALSE(closed());
    EXPECT_EQ(view.progressValue, 62);
    fake.queueRead(KeypadIdent.mid(5));
    tick();
    ASSERT_TRUE(closed());
    EXPECT_EQ(state.FirmwareText, "1.2");
    EXPECT_FALSE(state.NotKeypad);
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_TRUE(state.CurrentCommand.isEmpty());
    EXPECT_EQ(fake.openHandles(), 0);
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_EQ(view.mainTimerEnables, 1);
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(KeypadTransferEngineTest, BothIdentificationFlagsSendBOnce)
{
    requestIdentification();
    state.IdentBeforeWrite = true;
    engine.FormShow();
    EXPECT_EQ(fake.written(), QByteArray("B"));
}

TEST(KeypadTransferEngine, AnotherDeviceIsReportedEvenWhenQuiet)
{
    // The wrong-device message is shown whether or not QuietErrors is set.
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet);
        Rig r;
        r.state.QuietErrors = quiet;
        r.requestIdentification();
        r.engine.FormShow();
        r.fake.queueRead(DoorUnitIdent);
        r.tick();
        EXPECT_TRUE(r.closed());
        EXPECT_TRUE(r.state.NotKeypad);
        EXPECT_EQ(r.view.progressValue, 1);
        EXPECT_EQ(r.view.messages, QStringList{NotKeypad});
    }
}

TEST(KeypadTransferEngine, ReplyOfAnotherLengthTimesOutAtThe92ndUnit)
{
    // One reply is a byte longer than an identification, the other a byte short of an image.
    // Neither has the expected length, so nothing is read and the exchange waits for its timeout.
    const std::pair<bool, QByteArray> cases[] = {{true, QByteArray(9, 'X')}, {false, sampleImage().left(127)}};
    for (const auto& [identification, waiting] : cases) {
        SCOPED_TRACE(waiting.size());
        Rig r;
        if (identification)
            r.requestIdentification();
        else
            r.requestRead();
        r.engine.FormShow();
        r.fake.queueRead(waiting);
        const auto start = r.clock.time;
        // The clock is set rather than ticked, so the deadline of 92 TickUnit after FormShow is
        // checked to the microsecond.
        r.clock.time = start + 92 * KeypadTransferEngine::TickUnit - 1us;
        r.engine.Timer1Timer();
        EXPECT_FALSE(r.closed());
        r.clock.time = start + 92 * KeypadTransferEngine::TickUnit;
        r.engine.Timer1Timer();
        EXPECT_TRUE(r.closed());
        EXPECT_TRUE(r.state.TransferStopped);
        EXPECT_EQ(r.fake.pendingRead(), waiting) << "nothing of it was read";
        EXPECT_EQ(r.view.messages, QStringList{CommunicationError + QStringLiteral("  ")});
    }
}

TEST_F(KeypadTransferEngineTest, QuietIdentificationTimesOutWithoutAMessage)
{
    state.QuietErrors = true;
    requestIdentification();
    engine.FormShow();
    // QuietErrors only hides the timeout's message, and it is cleared so that the next exchange
    // reports.
    EXPECT_EQ(tickUntilClosed(), 1440ms);
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_FALSE(state.QuietErrors) << "the next exchange reports";
}

TEST_F(KeypadTransferEngineTest, ReadPutsTheImageIntoTheFields)
{
    requestRead();
    engine.FormShow();
    EXPECT_EQ(fake.written(), QByteArray("SM"));
    fake.queueRead(sampleImage());
    tick();
    ASSERT_TRUE(closed());
    EXPECT_EQ(fields.text(u"Edit1"), "1234");
    // Item 11, as put into the image by sampleImage, reads back as the text "15".
    EXPECT_EQ(fields.text(u"ComboBox1"), "15");
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(KeypadTransferEngineTest, AWrongMarkerIsReportedAndTheImageStillRead)
{
    requestRead();
    engine.FormShow();
    QByteArray image = sampleImage();
    // This is any first byte but the marker 'U'. The read still fills the fields and is not
    // counted as stopped; it only adds MarkerError.
    image[0] = 'U' + 1;
    fake.queueRead(image);
    tick();
    ASSERT_TRUE(closed());
    EXPECT_EQ(view.messages, QStringList{MarkerError});
    EXPECT_EQ(fields.text(u"Edit1"), "1234");
    EXPECT_FALSE(state.TransferStopped);
}

TEST_F(KeypadTransferEngineTest, WriteSendsTheImageOneBytePerAcknowledgement)
{
    fields.setText(u"Edit20", "87654321");
    fields.setChecked(u"CheckBox2", true);
    requestWrite();
    engine.FormShow();
    EXPECT_EQ(fake.written(), QByteArray("DM"));

    // The image as the fields are when the window opens.
    fields.setText(u"Edit20", "11");
    tick();
    EXPECT_EQ(fake.written(), QByteArray("DMU")) << "0x55 goes out at the first tick without waiting";
    tick();
    EXPECT_EQ(fake.written().size(), 3) << "nothing more without an acknowledgement";

    // After acknowledgement i the adapter holds "DM" plus i + 1 bytes. The 127th 'D' therefore
    // completes all 128 bytes of the image, for 130 in all.
    for (int i = 1; i < KeypadImageSize; ++i) {
        fake.queueRead("D");
        tick();
        ASSERT_EQ(fake.written().size(), 3 + i) << "byte " << i;
    }
    fake.queueRead("D");
    tick();
    EXPECT_EQ(fake.written().size(), 130) << "a 'D' after byte 127 sends nothing";
    EXPECT_FALSE(closed());
    fake.queueRead("Z");
    tick();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_TRUE(view.messages.isEmpty());

    // Dropping "DM" leaves the image as sent; byte 1 comes from CheckBox2 and bytes 116 to 119
    // from Edit20.
    const QByteArray sent = fake.written().mid(2);
    EXPECT_EQ(static_cast<unsigned char>(sent[1]), 1);
    EXPECT_EQ(sent.mid(116, 4), QByteArray("\x78\x56\x34\x12"))
        << "the PIN as it was when the window opened";
    EXPECT_EQ(view.progressValue, 127);
}

TEST_F(KeypadTransferEngineTest, WriteEndsAtZAnyTime)
{
    requestWrite();
    engine.FormShow();
    tick();
    fake.queueRead("Z");
    tick();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_EQ(fake.written(), QByteArray("DMU"));
}

TEST_F(KeypadTransferEngineTest, AWriteThatFailsIsReportedAtTheClose)
{
    requestWrite();
    engine.FormShow();
    // Writes fail only after FormShow has sent "DM", so the marker's write at the first tick is
    // the one that fails.
    fake.setWritesAcceptNothing(true);
    tick();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_FALSE(engine.LastWriteOk());
    EXPECT_EQ(view.messages, QStringList{UsbNotRecognised});
}

TEST_F(KeypadTransferEngineTest, NoAdapterClosesAtTheFirstTickWithoutMessage)
{
    // With opens failing, FormShow writes nothing and the window closes only at the first tick.
    fake.failOpens(-1);
    requestIdentification();
    engine.FormShow();
    EXPECT_TRUE(fake.written().isEmpty());
    tick();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_EQ(link.AdapterName, "------------");
}

TEST_F(KeypadTransferEngineTest, TwoWaitingBytesDuringAWriteAreNotReadAndItTimesOut)
{
    requestWrite();
    engine.FormShow();
    tick();
    fake.queueRead("D");
    tick();
    ASSERT_EQ(fake.written().size(), 4);
    // Two bytes wait where one acknowledgement is expected, so they stay unread and no byte goes
    // out. The timeout then runs from the last acknowledgement.
    fake.queueRead("DD");
    EXPECT_EQ(tickUntilClosed(), 1440ms) << "92 units after the last acknowledgement";
    EXPECT_EQ(fake.written().size(), 4);
    EXPECT_EQ(fake.pendingRead(), QByteArray("DD"));
    EXPECT_TRUE(state.TransferStopped);
}

TEST_F(KeypadTransferEngineTest, DrainConnectsAgainWhenBytesKeepComing)
{
    // Reads succeed once and then fail, so the drain takes "a" and connects again, closing the old
    // handle before the new one opens.
    fake.queueRead("abc");
    fake.failReadsAfter(1);
    requestIdentification();
    engine.FormShow();
    EXPECT_EQ(state.ReplyText, QByteArray("a"));
    EXPECT_EQ(fake.opens(), 2) << "the connect step ran again";
    EXPECT_EQ(fake.openHandles(), 1) << "the old link was closed first";
    EXPECT_TRUE(link.Connected);
    EXPECT_TRUE(view.messages.isEmpty()) << "the keypad's drain shows no message of its own";
    EXPECT_EQ(fake.written(), QByteArray("B"));
}

TEST_F(KeypadTransferEngineTest, ADrainWhoseConnectFailsClosesTheWindow)
{
    fake.queueRead("abc");
    fake.failReadsAfter(1);
    link.pripojporty(state.TransferStopped);
    fake.failOpens(-1);
    requestIdentification();
    // The drain's reconnect fails, which stops the transfer at once; the window only closes at the
    // next tick.
    engine.FormShow();
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_EQ(link.AdapterName, "------------");
    tick();
    EXPECT_TRUE(closed());
    EXPECT_EQ(fake.openHandles(), 0);
}
