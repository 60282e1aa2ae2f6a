/*
 * Drives one TransferEngine exchange from fuzzer bytes. The first byte picks an identification, an
 * image read or an image write, plus a few flags; later bytes script the fake adapter's replies
 * and faults and the clock's ticks. FuzzView serves as both the window and the lamp, counts closes
 * and main-timer re-enables, and can re-enter the engine's timer from inside its message pump. The
 * engine opens with FormShow and runs on Timer1Timer until the window closes or the input ends,
 * then gets three silent two-second ticks before the end state is checked.
 */
#include "FakeSettingFields.h"
#include "link/AdapterLink.h"
#include "link/DoorPhoneImage.h"
#include "link/TransferEngine.h"
#include "link/testing/FakeAdapter.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Reads the input one byte at a time. Once it is used up, next returns 0 and take returns fewer
// bytes, so a short input still plays out, with zero for every later choice.
class Script
{
public:
    Script(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }

    bool more() const { return size_ > 0; }

    std::uint8_t next()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }

    QByteArray take(int count)
    {
        QByteArray bytes;
        while (count-- > 0 && more())
            bytes.append(char(next()));
        return bytes;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

class FuzzClock : public TransferClock
{
public:
    std::chrono::steady_clock::time_point now() const override { return time; }
    std::chrono::steady_clock::time_point time{};
};

class FuzzView : public ExchangeView, public ActivityLamp
{
public:
    void setProgress(int value) override
    {
        // Any progress outside 0 to 127 stops the run as a failure.
        if (value < 0 || value > 127)
            std::abort();
        progress_ = value;
    }
    int progress() const override { return progress_; }
    void setLamp(const QColor&) override {}
    QColor schemeColor() const override { return Qt::gray; }
    void showMessage(const QString&) override {}
    void tlenable(bool) override {}
    void setTimerEnabled(bool) override {}
    void setTimerInterval(int) override {}
    // Each close is counted before FormClose runs; the final check wants exactly one.
    void closeWindow() override
    {
        ++closes;
        engine->FormClose();
    }
    // When set, runs a tick nested inside the engine's own message pumping, so Timer1Timer is
    // entered again while it is already running.
    void processPendingMessages() override
    {
        if (nestedTick)
            nestedTick();
    }
    // Counted separately from closes; the final check also wants exactly one of these.
    void enableMainTimer() override { ++closed; }
    QString text(TransferText) const override { return QStringLiteral("text"); }

    TransferEngine* engine = nullptr;
    std::function<void()> nestedTick;
    int closes = 0;
    int closed = 0;

private:
    int progress_ = 0;
};

QByteArray sampleImage()
{
    QByteArray image(DoorPhoneImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i);
    image[0] = char(DoorPhoneImageMarker);
    image[13] = 2;
    return image;
}

} // namespace

// The unit's side of one exchange scripted by the input: replies in pieces of
// any length and content, ticks at any spacing, failing writes and reads, a
// reopen that fails. Whatever the unit does, the window closes once, within
// the time-out, and gives the adapter back; an image that can't be built
// sends nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Script script(data, size);
    const std::uint8_t road = script.next();

    FakeAdapter fake;
    TransferState state;
    state.LinkTimerInterval = 11;
    AdapterLink link;
    FakeSettingFields fields(&state);
    FuzzClock clock;
    FuzzView view;
    TransferEngine engine(state, link, fields, clock, view, view);
    view.engine = &engine;

    // Example: road 0x1A is 26, and 26 % 3 is 2, but bit 0x08 is set, so it is an identification.
    // Road 0x02 gives 2 % 3 == 2 with no 0x08, so it is a write.
    const bool identification = road % 3 == 0 || (road & 0x08);
    const bool write = !identification && road % 3 == 2;
    const bool badField = write && (road & 0x10);
    state.QuietErrors = road & 0x04;
    state.TransferActive = true;
    if (identification) {
        state.ExpectedReplyLength = IdentReplySize;
        state.IdentRequested = true;
        state.IdentBeforeWrite = road & 0x40;
    } else {
        state.ExpectedReplyLength = DoorPhoneImageSize;
        state.CurrentCommand = write ? QStringLiteral("PZ") : QStringLiteral("PC");
    }
    if (write) {
        state.ReplyText = sampleImage();
        ParseDoorPhoneImage(state, fields);
        // Emptying this field after parsing leaves an image that can't be built, and then nothing
        // may be sent.
        if (badField)
            fields.setText(u"Edit147", QString());
    }
    if (road & 0x20) {
        // Captures by reference; the lambda is held by view, which lives in this same scope as the
        // clock and the engine.
        view.nestedTick = [&] {
            clock.time += 5ms;
            engine.Timer1Timer();
        };
    }

    // Connected already: the connect step's pauses would only slow the run.
    link.Link = std::make_unique<TFT232>(AdapterLink::Serial);
    link.Connected = true;
    // Zero to three bytes are waiting before FormShow, so a reply can be there before anything is
    // sent.
    fake.queueRead(script.take(script.next() % 4));
    engine.FormShow();
    // Taken right after FormShow for the bad-field check at the end.
    const bool sentNothing = fake.written().isEmpty();

    while (script.more() && view.closes == 0) {
        switch (script.next() % 6) {
        case 0: fake.queueRead(script.take(script.next() % 140)); break;
        case 1: fake.queueRead(script.take(1)); break;
        case 2:
            // Each tick moves the clock on by 0 to 2040 ms, a byte times 8.
            clock.time += std::chrono::milliseconds(script.next()) * 8;
            engine.Timer1Timer();
            break;
        case 3: fake.setWritesAcceptNothing(script.next() & 1); break;
        // The argument runs from -1 to 2.
        case 4: fake.failReadsAfter(int(script.next() % 4) - 1); break;
        case 5: fake.failOpens(script.next() % 2); break;
        }
    }
    // With the unit silent from now on, the time-out ends any exchange.
    for (int i = 0; i < 3 && view.closes == 0; ++i) {
        clock.time += 2s;
        engine.Timer1Timer();
    }

    // Every road must end with one close, one main-timer re-enable, the adapter released and
    // disconnected, and the transfer no longer active.
    if (view.closes != 1 || view.closed != 1 || link.Link || link.Connected || state.TransferActive)
        std::abort();
    // A write with the bad field must have sent nothing from first to last and be marked stopped.
    if (badField && !(sentNothing && fake.written().isEmpty() && state.TransferStopped))
        std::abort();
    return 0;
}
