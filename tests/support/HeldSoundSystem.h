#pragma once

#include "platform/SoundSystem.h"

#include <QByteArray>

#include <atomic>
#include <chrono>

// A sound system whose calls can be held, as a sound server that hangs holds
// them: a held call waits until release(). Like the sound library's own
// state, what held calls wait on is torn down when the process exits, and
// torn down under a waiting call it aborts the process, as libpulse does.
class HeldSoundSystem final : public sound::SoundSystem
{
public:
    // The next `count` device queries, or output starts, are held.
    void holdQueries(int count);
    void holdStarts(int count);
    // Lets the held calls go on; later ones are not held.
    void release();

    int heldCalls() const;
    // Device queries and outputs opened, held or not.
    int calls() const { return calls_; }
    int openOutputs() const { return openOutputs_; }
    // Every byte written to its outputs.
    QByteArray heard() const;

    std::atomic<int> devices = 1;
    // How long its held calls are waited for before they are taken as lost.
    std::chrono::milliseconds lost = std::chrono::hours(1);
    // Whether an output has played all it took, or never does.
    std::atomic<bool> outputsPlay = true;

    std::chrono::milliseconds lostAfter() const override { return lost; }
    int outputDeviceCount() override;
    std::unique_ptr<sound::SoundSink> openDefaultOutput(const QAudioFormat& format, qint64 bufferBytes) override;

private:
    friend class HeldSink;
    void holdIf(int& toHold);
    void hear(const char* data, qint64 size);

    int queriesToHold_ = 0;
    int startsToHold_ = 0;
    bool released_ = false;
    QByteArray heard_;
    std::atomic<int> openOutputs_ = 0;
    std::atomic<int> calls_ = 0;
};
