/*
 * Exercises TransferEngine on its own, with a FakeAdapter for the serial link and a
 * FakeTransferClock that moves only when a test moves it. ScriptedView records lamp colours,
 * messages, progress, timer settings and closes. Each test builds a Rig and sets the state an
 * identification, read or write request would leave. It then calls FormShow to open the exchange
 * and ticks Timer1Timer until the window closes, which runs FormClose. Time-outs count clock time
 * in TickUnit units from the show or from the last acknowledgement, so several tests put the clock
 * 1 µs before and exactly at 92 units to pin the boundary.
 */
#include "link/AdapterLink.h"
#include "link/DoorPhoneImage.h"
#include "link/KeyCodes.h"
#include "link/TransferEngine.h"
#include "link/testing/FakeAdapter.h"
#include "support/FakeSettingFields.h"
#include "support/ScriptedTransferView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

// Scheme is what schemeColor returns, so a last lamp of Scheme shows the engine put the lamp back.
const QColor Scheme(192, 220, 192);
const QColor Magenta(255, 0, 255);
const QColor Teal(0, 128, 128);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

const QString CommunicationError = QStringLiteral("Chyba komunikace");
const QString UsbNotRecognised = QStringLiteral("USB nelse rozpoznatg");

// The time-out's length: 92 units of 15.625 ms.
constexpr auto TimeoutAfter = 92 * TransferEngine::TickUnit;

// The door-phone transfer window, with the main window's activity lamp.
class ScriptedView : public ScriptedTransferView, public ActivityLamp
{
public:
    // Each TransferText key maps to the text the tests compare view.messages against.
    ScriptedView()
        : ScriptedTransferView({{TransferText::CommunicationError, CommunicationError},
                                {TransferText::WrongDevice, QStringLiteral("Není připojen VelaDoorPhone !")},
                                {TransferText::UsbNotRecognised, UsbNotRecognised},
                                {TransferText::MemoryInvalid, QStringLiteral("Obsah paměti není správný")}})
    {
    }
    // Every colour is kept in order, so tests can check the first, the last or the whole sequence.
    void setLamp(const QColor& color) override { lamps << color; }
    QColor schemeColor() const override { return Scheme; }

    QList<QColor> lamps;
};

// Marker, every byte its own index, and a busy-tone byte the fields take.
QByteArray sampleImage()
{
    // Byte i holds i, so each decoded field shows the offset it came from;
    // ImageReadSetsEveryFieldOnce relies on this.
    QByteArray image(DoorPhoneImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i);
    image[0] = char(DoorPhoneImageMarker);
    image[13] = 2;
    return image;
}

// One transfer window with its adapter, state, fields and clock.
struct Rig
{
    Rig()
    {
        state.LinkTimerInterval = 11;
        // Closing the view runs the engine's FormClose, as a real window's close would.
        view.onClose = [this] { engine.FormClose(); };
    }

    void requestIdentification()
    {
        state.ExpectedReplyLength = IdentReplySize;
        state.IdentRequested = true;
        state.TransferActive = true;
    }

    void requestRead()
    {
        state.ExpectedReplyLength = DoorPhoneImageSize;
        state.CurrentCommand = QStringLiteral("PC");
        state.TransferActive = true;
    }

    // Fields that all go into the image, and the write requested.
    void requestWrite()
    {
        // The fields are parsed from sampleImage so the built image is known; ReplyText is cleared
        // again so the write starts with no reply.
        state.ReplyText = sampleImage();
        ParseDoorPhoneImage(state, fields);
        state.ReplyText.clear();
        state.ExpectedReplyLength = DoorPhoneImageSize;
        state.CurrentCommand = QStringLiteral("PZ");
        state.WriteIndex = 0;
        // SendNextByte starts false and FormShow sets it, so the lead byte goes out at the first
        // tick.
        state.SendNextByte = false;
        state.TransferActive = true;
    }

    void tick(std::chrono::microseconds step = 5ms)
    {
        // The clock moves before the tick, so each tick sees the time step it stands for.
        clock.time += step;
        engine.Timer1Timer();
    }

    bool closed() const { return view.closes > 0; }

    // Ticks every 5 ms until the window closes; how long that took.
    std::chrono::microseconds tickUntilClosed()
    {
        const auto start = clock.time;
        // 2000 ticks of 5 ms make 10 s, far past the 1437.5 ms time-out (92 × 15.625 ms), so a
        // window that never closes ends the loop instead of hanging the test.
        for (int i = 0; i < 2000 && !closed(); ++i)
            tick();
        return std::chrono::duration_cast<std::chrono::microseconds>(clock.time - start);
    }

    // The bytes a write sends: 'W' 'P', the lead byte and bytes 1 to 127 as built.
    QByteArray writtenImage() const
    {
        QByteArray bytes("WPU");
        for (int i = 1; i < DoorPhoneImageSize; ++i)
            bytes.append(char(state.ImageSlots[std::size_t(i)] & 0xff));
        return bytes;
    }

    FakeAdapter fake;
    TransferState state;
    AdapterLink link;
    FakeSettingFields fields{&state};
    FakeTransferClock clock;
    ScriptedView view;
    TransferEngine engine{state, link, fields, clock, view, view};
};

class TransferEngineTest : public ::testing::Test, protected Rig
{
};

TEST_F(TransferEngineTest, IdentificationFillsTheFieldsAndEndsTheWindow)
{
    // Bytes already waiting are drained into ReplyText when the window opens, before 'V' is sent.
    fake.queueRead("old");
    requestIdentification();
    engine.FormShow();

    EXPECT_EQ(fake.written(), QByteArray("V"));
    EXPECT_TRUE(fake.pendingRead().isEmpty()) << "stale bytes are drained when the window opens";
    EXPECT_EQ(state.ReplyText, QByteArray("old"));
    EXPECT_EQ(state.CurrentCommand, QStringLiteral("VER"));
    EXPECT_FALSE(state.IdentRequested);
    EXPECT_EQ(view.progressValue, 2);
    EXPECT_EQ(view.lamps.first(), Magenta);
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_TRUE(view.timerOn);

    // A reply of exactly the expected length completes the identification at the next tick.
    fake.queueRead(QByteArray("V\x17N\x02S\x01U\x11", 8));
    tick();
    EXPECT_EQ(view.interval, TransferEngine::PollInterval);
    ASSERT_TRUE(closed());
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(state.FirmwareText, QStringLiteral("2.3"));
    EXPECT_EQ(state.PanelButtons, QStringLiteral("2"));
    EXPECT_EQ(fields.text(u"Edit156"), QStringLiteral("NOC"));
    EXPECT_EQ(fields.text(u"Edit157"), QStringLiteral("17"));
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_FALSE(state.TransferActive);
    EXPECT_TRUE(state.CurrentCommand.isEmpty());
    EXPECT_FALSE(link.Connected);
    EXPECT_EQ(fake.openHandles(), 0);
    EXPECT_EQ(link.AdapterName, QStringLiteral("Orvex-Link"));
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_FALSE(view.timerOn);
    // When the window closed, the lamp went back to the scheme colour and the main timer was
    // enabled once.
    EXPECT_EQ(view.lamps.last(), Scheme);
    EXPECT_EQ(view.mainTimerEnables, 1);
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(TransferEngineTest, BothIdentificationFlagsSendVOnce)
{
    requestIdentification();
    state.IdentBeforeWrite = true;
    engine.FormShow();
    // With both IdentRequested and IdentBeforeWrite set, the show still sends a single 'V'.
    EXPECT_EQ(fake.written(), QByteArray("V"));
}

TEST(TransferEngine, ReplyInPiecesCompletesAtExactlyTheExpectedCount)
{
    struct Case
    {
        const char* name;
        bool identification;
        QByteArray reply;
        int progressStep;
        QColor lamp;
    };
    const Case cases[] = {
        {"identification", true, QByteArray("V\x17N\x04S\x00U\x11", 8), 60, Blue},
        {"read", false, sampleImage(), 12, Scheme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        if (c.identification)
            r.requestIdentification();
        else
            r.requestRead();
        r.engine.FormShow();

        const int before = r.view.progressValue;
        r.fake.queueRead(c.reply.left(3));
        r.tick();
        r.fake.queueRead(c.reply.mid(3, 2));
        r.tick();
        // Five bytes are waiting; the engine reads nothing until the full count is there.
        EXPECT_FALSE(r.closed());
        EXPECT_EQ(r.fake.pendingRead().size(), 5) << "a partial reply stays in the adapter";
        // Two ticks each add progressStep: 2 × 60 = 120 for the identification and 2 × 12 = 24 for
        // the read, capped at 127.
        EXPECT_EQ(r.view.progressValue, std::min(before + 2 * c.progressStep, 127));
        EXPECT_EQ(r.view.lamps.last(), c.lamp);

        r.fake.queueRead(c.reply.mid(5));
        r.tick();
        EXPECT_EQ(r.view.closes, 1);
        EXPECT_EQ(r.state.ReplyText, c.reply);
        EXPECT_FALSE(r.state.TransferStopped);
        EXPECT_TRUE(r.view.messages.isEmpty()) << r.view.messages.join('|').toStdString();
    }
}

TEST_F(TransferEngineTest, ImageReadSetsEveryFieldOnce)
{
    requestRead();
    engine.FormShow();
    EXPECT_EQ(fake.written(), QByteArray("RP"));
    fake.queueRead(sampleImage());
    tick();
    ASSERT_TRUE(closed());
    // With byte i holding i, Edit146 comes from byte 1, Edit157 from byte 61 and PanelButtons from
    // byte 63; the phone number is decoded from offset 120.
    EXPECT_EQ(fields.text(u"Edit146"), QStringLiteral("1"));
    EXPECT_EQ(fields.text(u"Edit157"), QStringLiteral("61"));
    EXPECT_EQ(state.PanelButtons, QStringLiteral("63"));
    EXPECT_EQ(fields.text(u"Edit68"), DecodePhoneNumber(sampleImage(), 120));
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST(TransferEngine, ReplyThatNeverHasTheExpectedLengthTimesOutAtThe92ndUnit)
{
    struct Case
    {
        const char* name;
        bool identification;
        QByteArray waiting;
    };
    // Nine bytes is one more than the identification replies above and 127 one fewer than the
    // image; neither is the exact count, so neither is read.
    const Case cases[] = {{"identification of 9 bytes", true, QByteArray(9, 'V')},
                          {"image of 127 bytes", false, sampleImage().left(127)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        if (c.identification)
            r.requestIdentification();
        else
            r.requestRead();
        r.engine.FormShow();
        r.fake.queueRead(c.waiting);

        const auto start = r.clock.time;
        // At 1 µs before 92 units (1437.5 ms), only 91 whole units have passed, so the window
        // stays open.
        r.clock.time = start + TimeoutAfter - 1us;
        r.engine.Timer1Timer();
        EXPECT_FALSE(r.closed());
        EXPECT_EQ(r.state.ReplyTicks, 91);
        // At exactly 92 units the exchange times out; nothing was drained, so the message ends in
        // just two spaces.
        r.clock.time = start + TimeoutAfter;
        r.engine.Timer1Timer();
        EXPECT_EQ(r.view.closes, 1);
        EXPECT_EQ(r.fake.pendingRead(), c.waiting) << "nothing of it was read";
        EXPECT_TRUE(r.state.TransferStopped);
        EXPECT_TRUE(r.view.lamps.contains(Red));
        EXPECT_EQ(r.view.messages, QStringList{CommunicationError + QStringLiteral("  ")});
        EXPECT_EQ(r.fake.openHandles(), 0);
    }
}

TEST_F(TransferEngineTest, TimeOutCountsTimeNotTicks)
{
    requestIdentification();
    engine.FormShow();
    // Ticks at 5 ms: the 92nd unit of 15.625 ms is reached at 1440 ms.
    EXPECT_EQ(tickUntilClosed(), 1440ms);
    EXPECT_TRUE(state.TransferStopped);
}

TEST_F(TransferEngineTest, QuietIdentificationStaysSilentALaterOneReports)
{
    fake.queueRead("ab");
    // QuietErrors silences this time-out's message and is cleared afterwards, so only this one
    // exchange is quiet.
    state.QuietErrors = true;
    requestIdentification();
    engine.FormShow();
    tickUntilClosed();
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_FALSE(state.QuietErrors);

    // Long after: the next identification counts from its own start.
    clock.time += 10s;
    // closes is reset so closed() only sees the second window.
    view.closes = 0;
    fake.queueRead(QByteArray("x\0y", 3));
    // TransferStopped from the first exchange is cleared by hand before the next request.
    state.TransferStopped = false;
    requestIdentification();
    engine.FormShow();
    tick();
    EXPECT_FALSE(closed());
    // The first tick took 5 ms, so 5 + 1435 = 1440 ms from the second show; the count restarted
    // there, not at the first show ten seconds earlier.
    EXPECT_EQ(tickUntilClosed(), 1435ms);
    EXPECT_TRUE(state.TransferStopped);
    // The bytes last drained, as far as the message box shows them.
    EXPECT_EQ(view.messages, QStringList{CommunicationError + QStringLiteral("  x")});
}

TEST_F(TransferEngineTest, KeypadAnsweringIsReported)
{
    requestIdentification();
    engine.FormShow();
    // A reply of the expected length from a keypad sets KeypadAttached and the wrong-device
    // message instead of the firmware fields.
    fake.queueRead(QByteArray("K\0V\x0cX\x01\0\0", 8));
    tick();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(state.KeypadAttached);
    EXPECT_EQ(view.progressValue, 1);
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("Není připojen VelaDoorPhone !")});
    EXPECT_TRUE(state.FirmwareText.isEmpty());
}

TEST_F(TransferEngineTest, WrongMarkerIsReportedOnceAndTheImageStillDecoded)
{
    requestRead();
    engine.FormShow();
    QByteArray image = sampleImage();
    // Clearing byte 0 breaks only the marker; every other byte still decodes.
    image[0] = 0;
    fake.queueRead(image);
    tick();
    EXPECT_TRUE(closed());
    EXPECT_EQ(view.messages, QStringList{QStringLiteral("Obsah paměti není správný")});
    EXPECT_EQ(fields.text(u"Edit146"), QStringLiteral("1"));
    EXPECT_FALSE(state.TransferStopped);
}

TEST_F(TransferEngineTest, WritePumpSendsOneImageBytePerAcknowledgement)
{
    requestWrite();
    engine.FormShow();
    // The show sends 'W' 'P' and sets SendNextByte; no image byte goes out yet.
    EXPECT_EQ(fake.written(), QByteArray("WP"));
    EXPECT_TRUE(state.SendNextByte);

    tick();
    EXPECT_EQ(fake.written(), QByteArray("WPU")) << "the lead byte goes out at the first tick without waiting";
    tick();
    EXPECT_EQ(fake.written().size(), 3) << "nothing more without an acknowledgement";

    const QByteArray image = writtenImage();
    // Each 'D' releases exactly one more byte: after i acknowledgements, 3 + i bytes are out, the
    // bar shows i and the lamp is teal.
    for (int i = 1; i < DoorPhoneImageSize; ++i) {
        fake.queueRead("D");
        tick();
        ASSERT_EQ(fake.written(), image.left(3 + i)) << "byte " << i;
        EXPECT_EQ(view.progressValue, std::min(i, 127));
        EXPECT_EQ(view.lamps.last(), Teal);
    }
    // After byte 127 nothing is left to send, and a further 'D' does not end the write either.
    fake.queueRead("D");
    tick();
    EXPECT_EQ(fake.written(), image) << "a 'D' after byte 127 sends nothing";
    EXPECT_FALSE(closed());

    // 'Z' ends the write as a success; the lamp turns yellow before it returns to the scheme
    // colour.
    fake.queueRead("Z");
    tick();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_TRUE(engine.LastWriteOk());
    EXPECT_EQ(view.lamps.at(view.lamps.size() - 2), Yellow);
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_EQ(fake.openHandles(), 0);
}

TEST_F(TransferEngineTest, WriteFinishedByZAtAnyPoint)
{
    requestWrite();
    engine.FormShow();
    tick();
    fake.queueRead("D");
    tick();
    // A 'Z' after one acknowledgement ends the write successfully, with only 'W' 'P', the lead
    // byte and byte 1 sent.
    fake.queueRead("Z");
    tick();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_EQ(fake.written(), writtenImage().left(4));
}

TEST_F(TransferEngineTest, TwoWaitingBytesDuringAWriteAreNotReadAndTheWriteTimesOut)
{
    requestWrite();
    engine.FormShow();
    tick();
    // The pause puts the last acknowledgement well after the show, so the time-out below can only
    // count from it.
    clock.time += 1s;
    fake.queueRead("D");
    tick();
    const auto lastAck = clock.time;
    // Two waiting bytes are not a single answer, so the engine leaves them unread and sends
    // nothing.
    fake.queueRead("DD");
    clock.time = lastAck + TimeoutAfter - 1us;
    engine.Timer1Timer();
    EXPECT_FALSE(closed()) << "the count runs from the last acknowledgement";
    EXPECT_EQ(fake.pendingRead(), QByteArray("DD"));
    EXPECT_EQ(fake.written(), writtenImage().left(4));

    clock.time = lastAck + TimeoutAfter;
    engine.Timer1Timer();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(state.TransferStopped);
    // The drained bytes shown are the last 'D' that was read, not the two left waiting.
    EXPECT_EQ(view.messages, QStringList{CommunicationError + QStringLiteral("  D")});
}

TEST_F(TransferEngineTest, AnyOtherSingleByteRestartsTheCount)
{
    requestWrite();
    engine.FormShow();
    tick();
    clock.time += 1s;
    // A single byte other than 'D' or 'Z' sends nothing but restarts the count; 2 s after the
    // show, past 1437.5 ms, the window is still open.
    fake.queueRead("?");
    tick();
    clock.time += 1s;
    tick();
    EXPECT_FALSE(closed());
    EXPECT_EQ(fake.written().size(), 3);
}

TEST_F(TransferEngineTest, AnswerThatCantBeReadDoesNotHoldTheWriteOpen)
{
    requestWrite();
    engine.FormShow();
    tick();
    fake.queueRead("D");
    // Every read now fails, so the queued 'D' never reaches the engine.
    fake.failReadsAfter(0);
    // After the first tick at 5 ms, 100 ms ticks fall at 105, 205 … 1405 and 1505 ms; 1505 ms is
    // the first at or past 1437.5 ms.
    for (int i = 0; i < 20 && !closed(); ++i)
        tick(100ms);
    EXPECT_TRUE(closed());
    EXPECT_EQ(clock.time - std::chrono::steady_clock::time_point{}, 1505ms) << "timed out 92 units after the show";
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_EQ(fake.written(), QByteArray("WPU"));
}

TEST(TransferEngine, FailedWriteStopsTheExchangeAndIsReportedAtClose)
{
    struct Case
    {
        const char* name;
        bool identification;
        int acceptedBytes; // before the adapter takes no more
    };
    // For the identification no byte is accepted; for the write three bytes go out and the fourth
    // fails.
    for (const Case& c : {Case{"identification request", true, 0}, Case{"image byte", false, 3}}) {
        SCOPED_TRACE(c.name);
        Rig r;
        if (c.identification) {
            r.requestIdentification();
            r.fake.setWritesAcceptNothing(true);
        } else {
            r.requestWrite();
            // 'W' 'P' 'U' go out and the unit acknowledges; then the adapter is gone.
            r.fake.setResponder([&r](std::uint8_t) {
                if (r.fake.written().size() < 3)
                    return QByteArray();
                r.fake.setWritesAcceptNothing(true);
                return QByteArray("D");
            });
        }
        r.engine.FormShow();
        for (int i = 0; i < 5 && !r.closed(); ++i)
            r.tick();

        EXPECT_EQ(r.view.closes, 1);
        EXPECT_FALSE(r.engine.LastWriteOk());
        EXPECT_TRUE(r.state.TransferStopped) << "a byte that did not go out fails the exchange";
        EXPECT_EQ(r.fake.written().size(), c.acceptedBytes);
        // The failure is reported once, as the USB message, when the window closes.
        EXPECT_EQ(r.view.messages, QStringList{UsbNotRecognised});
        EXPECT_EQ(r.fake.openHandles(), 0);
    }
}

// A line that drops during a write (unplugged, hung up): the adapter reports
// the line gone and takes no byte. Whether or not the unit's last answer came
// before the drop, the write ends at the next tick as a failed write, not at
// the time-out, and the closing window reports the adapter.
TEST(TransferEngine, WriteWhoseLineDropsEndsAtOnceAsAFailedWrite)
{
    struct Case
    {
        const char* name;
        QByteArray lastAnswer; // queued just before the drop
        int progress;          // the bar after the drop
    };
    // With the last answer the bar reaches 2 and without it stays at 1; ReplyText is 'D' either
    // way, from that answer or from the earlier acknowledgement.
    for (const Case& c : {Case{"answer before the drop", "D", 2}, Case{"no answer", "", 1}}) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.requestWrite();
        r.engine.FormShow();
        r.tick();
        r.fake.queueRead("D");
        r.tick();
        ASSERT_EQ(r.fake.written().size(), 4);
        r.fake.queueRead(c.lastAnswer);
        // IoError for the queue status, with writes refused, is how the fake reports the line as
        // gone.
        r.fake.setQueueStatus(adapter::IoError);
        r.fake.setWritesAcceptNothing(true);

        // A single 5 ms tick ends the write, long before the 1437.5 ms time-out.
        EXPECT_EQ(r.tickUntilClosed(), 5ms);
        EXPECT_EQ(r.state.ReplyText, QByteArray("D"));
        EXPECT_TRUE(r.fake.pendingRead().isEmpty()) << "what came before the drop is read";
        EXPECT_EQ(r.view.progressValue, c.progress);
        EXPECT_FALSE(r.engine.LastWriteOk());
        EXPECT_TRUE(r.state.TransferStopped);
        EXPECT_FALSE(r.state.TransferActive);
        EXPECT_EQ(r.view.messages, QStringList{UsbNotRecognised});
        EXPECT_EQ(r.fake.written().size(), 4);
        EXPECT_EQ(r.fake.openHandles(), 0);
    }
}

// Only a write ends early on a dropped line: a read or an identification
// keeps its time-out and its message.
TEST(TransferEngine, ReadWhoseLineDropsTimesOut)
{
    Rig r;
    r.requestRead();
    r.engine.FormShow();
    // The same line status during a read changes nothing: the read times out at 1440 ms with the
    // communication message, and LastWriteOk stays true.
    r.fake.setQueueStatus(adapter::IoError);
    EXPECT_EQ(r.tickUntilClosed(), 1440ms);
    EXPECT_TRUE(r.engine.LastWriteOk());
    EXPECT_EQ(r.view.messages, QStringList{CommunicationError + QStringLiteral("  ")});
}

TEST_F(TransferEngineTest, ImageThatCantBeBuiltSendsNothing)
{
    requestWrite();
    // The value "x" in Edit147 makes CheckDoorPhoneImage return an error before anything is built.
    fields.setText(u"Edit147", QStringLiteral("x"));
    const auto error = CheckDoorPhoneImage(state, fields);
    ASSERT_TRUE(error);
    // The slots are filled with 7 so the check below can tell whether the show built an image over
    // them.
    state.ImageSlots.fill(7);

    engine.FormShow();
    EXPECT_EQ(view.messages, QStringList{error->text()});
    EXPECT_TRUE(fake.written().isEmpty());
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_FALSE(state.SendNextByte);
    EXPECT_EQ(state.ImageSlots[2], 7);
    EXPECT_FALSE(closed()) << "the window closes at its first tick, not while it opens";

    tick();
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(fake.written().isEmpty());
    EXPECT_EQ(view.messages.size(), 1) << "no adapter message: nothing failed to go out";
    EXPECT_EQ(fake.openHandles(), 0);
}

TEST_F(TransferEngineTest, NoAdapterClosesAtTheFirstTickWithoutMessage)
{
    // With opens failing, the show finds no adapter, stops the transfer at once and sends nothing.
    fake.failOpens(-1);
    requestIdentification();
    engine.FormShow();
    EXPECT_FALSE(closed());
    EXPECT_TRUE(state.TransferStopped);
    tick();
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_FALSE(view.timerOn);
    EXPECT_TRUE(fake.written().isEmpty());
    EXPECT_TRUE(view.menusEnabled);
}

TEST_F(TransferEngineTest, DrainReopensWhenBytesKeepComing)
{
    fake.queueRead("abc");
    // Reads fail after the first byte, so the drain gets 'a' and then reopens the adapter.
    fake.failReadsAfter(1);
    requestIdentification();
    engine.FormShow();

    EXPECT_EQ(state.ReplyText, QByteArray("a"));
    EXPECT_TRUE(link.Connected);
    EXPECT_EQ(link.AdapterName, QStringLiteral("Orvex-Link"));
    EXPECT_EQ(fake.opens(), 2);
    EXPECT_EQ(fake.openHandles(), 1) << "the old link is closed before the reopen";
    EXPECT_EQ(fake.written(), QByteArray("V"));
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST(TransferEngine, FailedReopenEndsTheWindowAndSlowsTheNextFirstTick)
{
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "reported");
        Rig r;
        r.fake.queueRead("abc");
        r.fake.failReadsAfter(1);
        // Connected already, so the only open left is the drain's reopen.
        bool stopped = false;
        // pripojporty opens the link before the show, so failOpens(1) hits the drain's reopen.
        r.link.pripojporty(stopped);
        r.fake.failOpens(1);
        r.state.QuietErrors = quiet;
        r.requestIdentification();
        r.state.IdentBeforeWrite = true;
        r.engine.FormShow();

        EXPECT_EQ(r.state.ReplyText, QByteArray("a")) << "what was read is handed on";
        EXPECT_EQ(r.link.AdapterName, QStringLiteral("--------"));
        EXPECT_FALSE(r.link.Connected);
        EXPECT_FALSE(r.state.IdentRequested);
        EXPECT_FALSE(r.state.IdentBeforeWrite);
        EXPECT_TRUE(r.state.TransferStopped);
        EXPECT_FALSE(r.engine.LastWriteOk());
        EXPECT_TRUE(r.fake.written().isEmpty());
        // Only the exchange that is not quiet reports the failed reopen.
        EXPECT_EQ(r.view.messages, quiet ? QStringList{} : QStringList{CommunicationError + QStringLiteral(" Rdd")});
        // A failed reopen switches the timer to RetryInterval and leaves the window for its first
        // tick to close.
        EXPECT_EQ(r.view.interval, TransferEngine::RetryInterval);
        EXPECT_TRUE(r.view.timerOn);
        EXPECT_FALSE(r.closed());

        r.tick(100ms);
        EXPECT_EQ(r.view.closes, 1);
        EXPECT_EQ(r.view.messages.last(), UsbNotRecognised);
        EXPECT_EQ(r.view.interval, TransferEngine::RetryInterval) << "the next window's first tick comes after 100 ms";

        // With reads working again, the next window starts at RetryInterval and drops to
        // PollInterval after its first tick.
        r.fake.failReadsAfter(-1);
        r.requestIdentification();
        r.engine.FormShow();
        EXPECT_EQ(r.view.interval, TransferEngine::RetryInterval);
        EXPECT_TRUE(r.engine.LastWriteOk());
        r.tick();
        EXPECT_EQ(r.view.interval, TransferEngine::PollInterval);
    }
}

TEST_F(TransferEngineTest, ReadWhoseDrainBreaksOffDecodesWhatCameAndFails)
{
    requestRead();
    engine.FormShow();
    fake.queueRead(sampleImage());
    // Reads fail after ten bytes, so the drain stops part-way through the image.
    fake.failReadsAfter(10);
    tick();
    EXPECT_TRUE(closed());
    EXPECT_EQ(state.ReplyText, sampleImage().left(10));
    // Byte 1 was among the ten bytes read, so Edit146 is set; byte 61 was not, so Edit157 stays
    // empty.
    EXPECT_EQ(fields.text(u"Edit146"), QStringLiteral("1"));
    EXPECT_TRUE(fields.text(u"Edit157").isEmpty()) << "nothing is read past the end of what came";
    EXPECT_TRUE(state.TransferStopped);
    ASSERT_EQ(view.messages.size(), 1);
    EXPECT_TRUE(view.messages.first().startsWith(CommunicationError + QStringLiteral("  U")));
}

TEST_F(TransferEngineTest, TickInsideTheRepaintMayCompleteTheExchange)
{
    requestIdentification();
    engine.FormShow();
    const QByteArray reply("V\x17N\x04S\x00U\x11", 8);
    int nested = 0;
    // The view calls onPendingMessages while a tick lets messages run; the first call queues the
    // rest of the reply and ticks from inside it.
    view.onPendingMessages = [&] {
        if (nested++ == 0) {
            fake.queueRead(reply.mid(4));
            tick();
        }
    };
    fake.queueRead(reply.left(4));
    tick();
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(state.FirmwareText, QStringLiteral("2.3"));
    EXPECT_FALSE(state.TransferStopped);
    EXPECT_EQ(view.mainTimerEnables, 1);
    // A tick after the window closed changes nothing.
    tick();
    EXPECT_EQ(view.closes, 1) << "a closed window ignores later ticks";
}

TEST_F(TransferEngineTest, TickInsideTheRepaintRunsNoFurtherTicks)
{
    requestIdentification();
    engine.FormShow();
    int repaints = 0;
    // Every repaint ticks again, and a count of one shows the inner tick never calls back into the
    // view.
    view.onPendingMessages = [&] {
        ++repaints;
        tick();
    };
    fake.queueRead("V\x17");
    tick();
    EXPECT_EQ(repaints, 1) << "the inner tick lets no messages run";
    // Only two bytes came, so the identification still times out.
    tickUntilClosed();
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_EQ(view.closes, 1);
}

TEST_F(TransferEngineTest, TicksWhileAMessageIsUpDoNothing)
{
    requestIdentification();
    engine.FormShow();
    // The time-out's message box ticks with a full reply waiting, and the stopped exchange takes
    // none of it.
    view.onMessage = [&] {
        fake.queueRead(QByteArray("V\x17N\x04S\x00U\x11", 8));
        tick();
    };
    // The clock sits at exactly 92 units, so this tick times out and shows the message.
    clock.time += TimeoutAfter;
    engine.Timer1Timer();
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(state.TransferStopped);
    EXPECT_TRUE(state.FirmwareText.isEmpty()) << "a timed-out exchange takes no late reply";
}

// The window ends only when its exchange does; should it still be closed
// early, the exchange is cancelled, and a write cut off, which may have left
// part of a new image in the unit, is reported as a time-out reports it.
TEST(TransferEngine, WindowClosedFromOutsideCancelsTheExchange)
{
    enum class Road { Identification, Read, Write, WriteWithoutAdapter };
    struct Case
    {
        const char* name;
        Road road;
        QStringList messages;
    };
    const Case cases[] = {
        {"identification", Road::Identification, {}},
        {"read", Road::Read, {}},
        {"write", Road::Write, {CommunicationError + QStringLiteral("  D")}},
        {"write that found no adapter", Road::WriteWithoutAdapter, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        switch (c.road) {
        case Road::Identification:
            r.requestIdentification();
            break;
        case Road::Read:
            r.requestRead();
            break;
        case Road::WriteWithoutAdapter:
            r.fake.failOpens(-1);
            [[fallthrough]];
        case Road::Write:
            r.requestWrite();
            break;
        }
        r.engine.FormShow();
        // Without an adapter the first tick would close the window itself.
        if (c.road != Road::WriteWithoutAdapter) {
            // With a 'D' queued between two ticks, a write has sent byte 1 after an
            // acknowledgement, while a read or identification just waits with the 'D' unread.
            r.tick();
            r.fake.queueRead("D");
            r.tick();
        }
        // The lamps are cleared so only the colours set by FormClose itself are checked.
        r.view.lamps.clear();
        // FormClose cancels the exchange; only the cut-off write that reached an adapter reports,
        // as a time-out would, with the drained 'D'.
        r.engine.FormClose();

        EXPECT_TRUE(r.state.TransferStopped);
        EXPECT_FALSE(r.state.TransferActive);
        EXPECT_EQ(r.view.messages, c.messages);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(r.view.lamps, QList<QColor>({Red, Scheme}));
        }
        EXPECT_EQ(r.fake.openHandles(), 0);
        EXPECT_TRUE(r.view.menusEnabled);
        EXPECT_EQ(r.view.mainTimerEnables, 1);
    }
}

} // namespace
