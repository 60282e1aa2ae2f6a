/*
 * Replaces the adapter backend in-process for tests. One State, shared through a shared_ptr, is
 * held by the FakeAdapter, its opener and every device it opens, so a device that outlives the
 * adapter still has valid state. Every access goes through the one mutex. Configuration calls
 * steer what opens, writes, reads and queue queries return. Each device call appends a line to
 * `calls` and updates the matching record. The constructor installs the fake opener and keeps what
 * installOpener returned; the destructor installs that value again.
 */
#include "FakeAdapter.h"

#include <algorithm>
#include <mutex>

struct FakeAdapter::State
{
    // Mutable so that locked() can lock through a const State.
    mutable std::mutex mutex;
    // 0: opens succeed; positive: that many more fail; negative: every open fails.
    int failCount = 0;
    adapter::Status failStatus = adapter::DeviceNotFound;
    QString failProblem;
    QByteArray pending;
    bool writesAcceptNothing = false;
    // -1: reads are unlimited. At 0, every read returns IoError.
    int readsLeft = -1;
    adapter::Status queueStatus = adapter::Ok;
    std::function<QByteArray(std::uint8_t)> responder;

    int openAttempts = 0;
    int opens = 0;
    int closes = 0;
    QString lastSerial;
    std::optional<std::uint8_t> bitMask;
    std::optional<std::uint8_t> bitMode;
    std::optional<bool> dtr;
    std::optional<bool> rts;
    std::optional<std::uint32_t> baudRate;
    QByteArray written;
    QStringList calls;
};

namespace {

class FakeDevice : public adapter::Device
{
public:
    explicit FakeDevice(std::shared_ptr<FakeAdapter::State> state)
        : state_(std::move(state))
    {
    }

    // Each device's destruction counts as one close, which is how openHandles() falls back to
    // zero.
    ~FakeDevice() override
    {
        std::lock_guard lock(state_->mutex);
        ++state_->closes;
        state_->calls << QStringLiteral("close");
    }

    adapter::Status setBitMode(std::uint8_t mask, std::uint8_t mode) override
    {
        std::lock_guard lock(state_->mutex);
        state_->bitMask = mask;
        state_->bitMode = mode;
        state_->calls << QStringLiteral("bitmode %1 %2").arg(mask).arg(mode);
        return adapter::Ok;
    }

    adapter::Status setDtr(bool on) override
    {
        std::lock_guard lock(state_->mutex);
        state_->dtr = on;
        state_->calls << (on ? QStringLiteral("dtr set") : QStringLiteral("dtr clear"));
        return adapter::Ok;
    }

    adapter::Status setRts(bool on) override
    {
        std::lock_guard lock(state_->mutex);
        state_->rts = on;
        state_->calls << (on ? QStringLiteral("rts set") : QStringLiteral("rts clear"));
        return adapter::Ok;
    }

    adapter::Status setBaudRate(std::uint32_t baudRate) override
    {
        std::lock_guard lock(state_->mutex);
        state_->baudRate = baudRate;
        state_->calls << QStringLiteral("baud %1").arg(baudRate);
        return adapter::Ok;
    }

    adapter::Status write(const std::uint8_t* data, std::uint32_t size, std::uint32_t& written) override
    {
        std::function<QByteArray(std::uint8_t)> responder;
        {
            std::lock_guard lock(state_->mutex);
            // The call returns Ok, records nothing and leaves the caller's `written` as it came
            // in.
            if (state_->writesAcceptNothing)
                return adapter::Ok;
            const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
            state_->written.append(bytes);
            state_->calls << QStringLiteral("write ") + QString::fromLatin1(bytes.toHex(' '));
            responder = state_->responder;
        }
        // `written` is set to the full size, not added to.
        written = size;
        // The responder runs unlocked: it may call back into the fake.
        if (responder) {
            // The lock is taken again for each reply, so another thread's read may see the replies
            // to the first bytes before the rest are queued.
            for (std::uint32_t i = 0; i < size; ++i) {
                const QByteArray reply = responder(data[i]);
                std::lock_guard lock(state_->mutex);
                state_->pending.append(reply);
            }
        }
        return adapter::Ok;
    }

    adapter::Status read(std::uint8_t* data, std::uint32_t size, std::uint32_t& received) override
    {
        std::lock_guard lock(state_->mutex);
        // The countdown drops once per read, even when no bytes are pending; once it reaches 0,
        // every later read fails.
        if (state_->readsLeft == 0)
            return adapter::IoError;
        if (state_->readsLeft > 0)
            --state_->readsLeft;
        // `received` is overwritten: with 3 bytes pending and a size of 10, it becomes 3 and the
        // queue is empty.
        received = std::uint32_t(std::min<qsizetype>(size, state_->pending.size()));
        std::copy_n(state_->pending.constData(), received, data);
        state_->pending.remove(0, received);
        return adapter::Ok;
    }

    adapter::Status queueStatus(std::uint32_t& receiveCount, std::uint32_t& transmitCount) override
    {
        std::lock_guard lock(state_->mutex);
        // Counts are filled even when the configured status is an error; transmitCount is always
        // 0.
        receiveCount = std::uint32_t(state_->pending.size());
        transmitCount = 0;
        return state_->queueStatus;
    }

private:
    std::shared_ptr<FakeAdapter::State> state_;
};

class FakeOpener : public adapter::Opener
{
public:
    explicit FakeOpener(std::shared_ptr<FakeAdapter::State> state)
        : state_(std::move(state))
    {
    }

    adapter::OpenResult open(const std::string& serial) override
    {
        adapter::OpenResult result;
        std::lock_guard lock(state_->mutex);
        // Every attempt is counted and its serial kept, whether or not it fails.
        ++state_->openAttempts;
        state_->lastSerial = QString::fromStdString(serial);
        // failOpens(2) makes two opens fail and lets the third open; a negative count is never
        // decremented.
        if (state_->failCount != 0) {
            if (state_->failCount > 0)
                --state_->failCount;
            state_->calls << QStringLiteral("open failed");
            result.status = state_->failStatus;
            result.problem = state_->failProblem;
            return result;
        }
        ++state_->opens;
        state_->calls << QStringLiteral("open ") + state_->lastSerial;
        result.device = std::make_unique<FakeDevice>(state_);
        result.status = adapter::Ok;
        return result;
    }

private:
    std::shared_ptr<FakeAdapter::State> state_;
};

// The member is copied while the lock is held, so the caller gets a consistent value.
template <typename T>
T locked(const FakeAdapter::State& state, T FakeAdapter::State::*member)
{
    std::lock_guard lock(state.mutex);
    return state.*member;
}

} // namespace

// Members are initialised in declaration order, so state_ exists before the opener takes it and
// the opener before it is installed.
FakeAdapter::FakeAdapter()
    : state_(std::make_shared<State>())
    , opener_(std::make_unique<FakeOpener>(state_))
    , previous_(adapter::installOpener(opener_.get()))
{
}

// The stored opener goes back before opener_ is destroyed.
FakeAdapter::~FakeAdapter()
{
    adapter::installOpener(previous_);
}

// The failure settings are replaced, not added to the remaining count.
void FakeAdapter::failOpens(int count, adapter::Status status, const QString& problem)
{
    std::lock_guard lock(state_->mutex);
    state_->failCount = count;
    state_->failStatus = status;
    state_->failProblem = problem;
}

// The bytes go after any already pending, including replies queued by the responder.
void FakeAdapter::queueRead(const QByteArray& bytes)
{
    std::lock_guard lock(state_->mutex);
    state_->pending.append(bytes);
}

void FakeAdapter::setWritesAcceptNothing(bool acceptNothing)
{
    std::lock_guard lock(state_->mutex);
    state_->writesAcceptNothing = acceptNothing;
}

void FakeAdapter::failReadsAfter(int reads)
{
    std::lock_guard lock(state_->mutex);
    state_->readsLeft = reads;
}

void FakeAdapter::setQueueStatus(adapter::Status status)
{
    std::lock_guard lock(state_->mutex);
    state_->queueStatus = status;
}

void FakeAdapter::setResponder(std::function<QByteArray(std::uint8_t)> responder)
{
    std::lock_guard lock(state_->mutex);
    state_->responder = std::move(responder);
}

int FakeAdapter::openAttempts() const
{
    return locked(*state_, &State::openAttempts);
}

int FakeAdapter::opens() const
{
    return locked(*state_, &State::opens);
}

int FakeAdapter::closes() const
{
    return locked(*state_, &State::closes);
}

QString FakeAdapter::lastSerial() const
{
    return locked(*state_, &State::lastSerial);
}

std::optional<std::uint8_t> FakeAdapter::bitMask() const
{
    return locked(*state_, &State::bitMask);
}

std::optional<std::uint8_t> FakeAdapter::bitMode() const
{
    return locked(*state_, &State::bitMode);
}

std::optional<bool> FakeAdapter::dtr() const
{
    return locked(*state_, &State::dtr);
}

std::optional<bool> FakeAdapter::rts() const
{
    return locked(*state_, &State::rts);
}

std::optional<std::uint32_t> FakeAdapter::baudRate() const
{
    return locked(*state_, &State::baudRate);
}

QByteArray FakeAdapter::written() const
{
    return locked(*state_, &State::written);
}

QByteArray FakeAdapter::pendingRead() const
{
    return locked(*state_, &State::pending);
}

QStringList FakeAdapter::calls() const
{
    return locked(*state_, &State::calls);
}

int FakeAdapter::openHandles() const
{
    std::lock_guard lock(state_->mutex);
    return state_->opens - state_->closes;
}
