/*
 * Holds chosen sound calls on a process-wide gate until release(). holdIf waits on the gate's
 * condition variable while a hold counter remains, and the gate counts the calls waiting. HeldSink
 * is the output handed out: it holds its start the same way, takes every write into heard_, and
 * keeps openOutputs_ up to date. The gate's destructor aborts if a call is still waiting at exit.
 */
#include "HeldSoundSystem.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {

// What held calls wait on, static as the sound library's mainloop is.
struct Gate
{
    ~Gate()
    {
        // A call still waiting when the static gate is destroyed ends the process.
        if (waiting > 0)
            std::abort();
    }
    std::mutex mutex;
    std::condition_variable opened;
    int waiting = 0;
};

Gate& gate()
{
    // One gate for every HeldSoundSystem in the process, so its lock guards the holding state of
    // all of them.
    static Gate g;
    return g;
}

} // namespace

class HeldSink final : public sound::SoundSink
{
public:
    explicit HeldSink(HeldSoundSystem& system)
        : system_(system)
    {
        ++system_.openOutputs_;
    }
    ~HeldSink() override { --system_.openOutputs_; }

    bool start() override
    {
        system_.holdIf(system_.startsToHold_);
        return true;
    }
    qint64 bufferSize() const override { return 0; }
    void stop() override {}

    // Always reports room for 4096 bytes, and write takes all it is given.
    qint64 room() const override { return 4096; }
    qint64 write(const char* data, qint64 size) override
    {
        system_.hear(data, size);
        return size;
    }
    bool playedAll() const override { return system_.outputsPlay; }
    bool stopped() const override { return false; }

private:
    HeldSoundSystem& system_;
};

void HeldSoundSystem::holdQueries(int count)
{
    const std::lock_guard lock(gate().mutex);
    queriesToHold_ = count;
}

void HeldSoundSystem::holdStarts(int count)
{
    const std::lock_guard lock(gate().mutex);
    startsToHold_ = count;
}

void HeldSoundSystem::release()
{
    {
        const std::lock_guard lock(gate().mutex);
        released_ = true;
    }
    // Notified after the lock is dropped; the waiters recheck released_ under the lock.
    gate().opened.notify_all();
}

int HeldSoundSystem::heldCalls() const
{
    const std::lock_guard lock(gate().mutex);
    return gate().waiting;
}

QByteArray HeldSoundSystem::heard() const
{
    const std::lock_guard lock(gate().mutex);
    return heard_;
}

int HeldSoundSystem::outputDeviceCount()
{
    // Counted before any hold, so a query that is still held already appears in calls().
    ++calls_;
    holdIf(queriesToHold_);
    return devices;
}

std::unique_ptr<sound::SoundSink> HeldSoundSystem::openDefaultOutput(const QAudioFormat&, qint64)
{
    ++calls_;
    return std::make_unique<HeldSink>(*this);
}

void HeldSoundSystem::holdIf(int& toHold)
{
    std::unique_lock lock(gate().mutex);
    // After release() nothing more is held, and with the counter at zero the call passes straight
    // through.
    if (released_ || toHold == 0)
        return;
    // With holdQueries(2), the first two queries wait here and the third passes.
    --toHold;
    ++gate().waiting;
    // waiting rises before the wait, so heldCalls() sees the call; the predicate keeps a spurious
    // wake from letting it go early.
    gate().opened.wait(lock, [this] { return released_; });
    --gate().waiting;
}

void HeldSoundSystem::hear(const char* data, qint64 size)
{
    const std::lock_guard lock(gate().mutex);
    // Appended under the gate's lock, the same lock heard() reads under.
    heard_.append(data, size);
}
