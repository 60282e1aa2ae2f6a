#include "Sound.h"

#include "SampleFeed.h"
#include "WaveSample.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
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
// How often the output is looked at.
constexpr std::chrono::milliseconds PollInterval{5};
// The output's buffer asked for: the silence after the sample fills it, so
// it holds little to play through after the sample.
constexpr std::chrono::microseconds OutputBuffer{100000};
// The least silence after the sample, whatever buffer the output took.
constexpr std::chrono::microseconds SilentTail{50000};

// The default output as the feed sees it. Written to directly, it reports
// itself idle only when it has played all it was given and run dry; fed
// from a source it does so as soon as it has read the source's last byte.
class SinkOutput final : public SoundOutput
{
public:
    SinkOutput(QAudioSink& sink, QIODevice& device)
        : sink_(sink)
        , device_(device)
    {
    }
    qint64 room() const override { return sink_.bytesFree(); }
    qint64 write(const char* data, qint64 size) override { return device_.write(data, size); }
    bool playedAll() const override { return sink_.state() == QAudio::IdleState; }
    bool stopped() const override { return sink_.state() == QAudio::StoppedState; }

private:
    QAudioSink& sink_;
    QIODevice& device_;
};

// Feeds the sample to the default output and returns when the output has
// played it whole. False when the output refuses the sample before a sound.
bool playWhole(const WaveSample& sample)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(sample.format))
        return false;
    if (sample.frames.isEmpty())
        return true;
    QAudioSink sink(device, sample.format);
    sink.setBufferSize(sample.format.bytesForDuration(OutputBuffer.count()));
    QIODevice* input = sink.start();
    if (!input || sink.state() == QAudio::StoppedState)
        return false;
    const char silence = sample.format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : 0;
    const qint64 tail = std::max<qint64>(sink.bufferSize(), sample.format.bytesForDuration(SilentTail.count()));
    SampleFeed feed(sample.frames, sample.frames.size() + tail, silence);
    SinkOutput output(sink, *input);

    const std::chrono::microseconds length = sample.length();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (feed.step(output))
            loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    feed.step(output);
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
