#include "QtSoundSystem.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace sound {
namespace {

// The sink is written to directly: so it reports itself idle only when it
// has played all it was given and run dry, where fed from a source it does
// so as soon as it has read the source's last byte.
class QtSink final : public SoundSink
{
public:
    QtSink(const QAudioDevice& device, const QAudioFormat& format, qint64 bufferBytes)
        : sink_(device, format)
    {
        sink_.setBufferSize(bufferBytes);
    }

    bool start() override
    {
        input_ = sink_.start();
        return input_ && sink_.state() != QAudio::StoppedState;
    }
    qint64 bufferSize() const override { return sink_.bufferSize(); }
    void stop() override { sink_.stop(); }

    qint64 room() const override { return sink_.bytesFree(); }
    qint64 write(const char* data, qint64 size) override { return input_->write(data, size); }
    bool playedAll() const override { return sink_.state() == QAudio::IdleState; }
    bool stopped() const override { return sink_.state() == QAudio::StoppedState; }

private:
    QAudioSink sink_;
    QIODevice* input_ = nullptr;
};

class QtSoundSystem final : public SoundSystem
{
public:
    // libpulse fails a request that the server leaves unanswered for 30 s,
    // and Qt's sink then waits for ever for a stream that will never be ready.
    std::chrono::milliseconds lostAfter() const override { return std::chrono::seconds(35); }
    int outputDeviceCount() override { return int(QMediaDevices::audioOutputs().size()); }

    std::unique_ptr<SoundSink> openDefaultOutput(const QAudioFormat& format, qint64 bufferBytes) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format))
            return nullptr;
        return std::make_unique<QtSink>(device, format, bufferBytes);
    }
};

} // namespace

std::shared_ptr<SoundSystem> qtSoundSystem()
{
    static const std::shared_ptr<SoundSystem> system = std::make_shared<QtSoundSystem>();
    return system;
}

} // namespace sound
