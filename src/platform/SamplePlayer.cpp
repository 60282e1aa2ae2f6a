#include "SamplePlayer.h"

#include "SampleFeed.h"
#include "SoundThread.h"
#include "WaveSample.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace sound {
namespace {

// How often the output is looked at.
constexpr std::chrono::milliseconds PollInterval{5};
// The output's buffer asked for: the silence after the sample fills it, so
// it holds little to play through after the sample.
constexpr std::chrono::microseconds OutputBuffer{100000};
// The least silence after the sample, whatever buffer the output took.
constexpr std::chrono::microseconds SilentTail{50000};

enum class Progress { Opening, Refused, Started };

// Feeds the sample to the default output until the output has played it
// whole or the deadline has passed; runs on a sound thread.
void playWhole(SoundSystem& system, const WaveSample& sample, QDeadlineTimer deadline, std::atomic<Progress>& progress)
{
    const std::unique_ptr<SoundSink> sink
        = system.openDefaultOutput(sample.format, sample.format.bytesForDuration(OutputBuffer.count()));
    if (!sink || (!sample.frames.isEmpty() && !sink->start())) {
        progress = Progress::Refused;
        return;
    }
    progress = Progress::Started;
    if (sample.frames.isEmpty())
        return;
    const char silence = sample.format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : 0;
    const qint64 tail = std::max<qint64>(sink->bufferSize(), sample.format.bytesForDuration(SilentTail.count()));
    SampleFeed feed(sample.frames, sample.frames.size() + tail, silence);

    if (!feed.step(*sink)) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (feed.step(*sink))
                loop.quit();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        poll.start(PollInterval);
        guard.start(std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));
        loop.exec();
    }
    sink->stop();
}

} // namespace

SamplePlayer::SamplePlayer(std::shared_ptr<SoundSystem> system, PlayLimits limits)
    : system_(std::move(system))
    , limits_(limits)
{
}

int SamplePlayer::outputDeviceCount()
{
    const auto count = std::make_shared<std::atomic<int>>(0);
    const bool done = runOnSoundThread([system = system_, count] { *count = system->outputDeviceCount(); },
                                       limits_.allowance, system_->lostAfter());
    return done ? count->load() : 0;
}

void SamplePlayer::playFileSync(const QString& path)
{
    const std::optional<WaveSample> sample = readWaveSampleFile(path);
    if (!sample) {
        QApplication::beep();
        return;
    }
    const std::chrono::milliseconds bound
        = std::min(std::chrono::ceil<std::chrono::milliseconds>(sample->length()) + limits_.allowance, limits_.longest);
    const QDeadlineTimer deadline(bound);
    const auto progress = std::make_shared<std::atomic<Progress>>(Progress::Opening);
    runOnSoundThread([system = system_, sample = *sample, deadline, progress] {
        playWhole(*system, sample, deadline, *progress);
    }, bound, system_->lostAfter());
    if (progress->load() != Progress::Started)
        QApplication::beep();
}

} // namespace sound
