#include "Sound.h"

#include "WaveSample.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

namespace sound {
namespace {

// A sample never holds the program longer than its own length and this
// much for the device to start, nor longer than the guard at all: a stuck
// device must not hang the program.
constexpr std::chrono::milliseconds StartAllowance{5000};
constexpr std::chrono::milliseconds LongestWait{30000};
// How often the output is asked how far it has played.
constexpr std::chrono::milliseconds PollInterval{5};
// Silence fed after the sample: the output's count of what it played is an
// estimate, and stopping it drops what it still holds, so what may be
// dropped is this silence and never the sample's end.
constexpr std::chrono::microseconds SilentTail{50000};

// Feeds the sample to the default output and returns when the output has
// played its last frame. The output takes the last frame a buffer's length
// before it is heard, and a sink stopped then drops what it still holds, so
// the end is the output's own count of what it played, not its running out of
// data. False when the output refuses the sample before a sound.
bool playWhole(const WaveSample& sample)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(sample.format))
        return false;
    if (sample.frames.isEmpty())
        return true;
    QBuffer source;
    const char silence = sample.format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : 0;
    source.setData(sample.frames + QByteArray(sample.format.bytesForDuration(SilentTail.count()), silence));
    source.open(QIODevice::ReadOnly);
    QAudioSink sink(device, sample.format);
    sink.start(&source);
    if (sink.state() == QAudio::StoppedState)
        return false;

    const std::chrono::microseconds length = sample.length();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (sink.state() == QAudio::StoppedState || sink.processedUSecs() >= length.count())
            loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(PollInterval);
    guard.start(std::min(std::chrono::ceil<std::chrono::milliseconds>(length) + StartAllowance, LongestWait));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
    return true;
}

class QtPlayer final : public Player
{
public:
    int outputDeviceCount() override { return int(QMediaDevices::audioOutputs().size()); }

    void playFileSync(const QString& path) override
    {
        const std::optional<WaveSample> sample = readWaveSampleFile(path);
        if (!sample || !playWhole(*sample))
            QApplication::beep();
    }
};

Player& qtPlayer()
{
    static QtPlayer player;
    return player;
}

Player*& current()
{
    static Player* p = &qtPlayer();
    return p;
}

} // namespace

Player& player()
{
    return *current();
}

void setPlayer(Player* p)
{
    current() = p ? p : &qtPlayer();
}

} // namespace sound
