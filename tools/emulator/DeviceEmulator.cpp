/*
 * Serves an emulated device on a pseudo-terminal from a thread of its own. start() opens and
 * raw-configures the pty, makes an eventfd for waking the thread and launches run(). Each pass of
 * run() takes the mutex, lets sendDue() push out whatever output is due and ends a write that has
 * gone silent. It then waits in ppoll on the eventfd and the master side until the next due time,
 * and hands bytes it reads to handle(). handle() feeds them one by one to the DeviceModel and
 * queues its replies as paced pieces. Every public call takes the same mutex, and events reach the
 * handler only after the lock is released.
 */
#include "DeviceEmulator.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

namespace emulator {

namespace {

using Clock = std::chrono::steady_clock;

// A write that stops for this long is over; the next byte is a command again.
constexpr auto WriteSilence = std::chrono::seconds(1);

// Reads errno at once, so it must run straight after the failing call; the result looks like
// "fcntl: " followed by the system's message.
QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

DeviceEmulator::DeviceEmulator(DeviceKind kind)
    : model_(kind)
{
}

DeviceEmulator::~DeviceEmulator()
{
    stop();
}

// While the thread runs, a second call changes nothing and reports whether the line is still
// plugged in. After a failure the emulator stays unstarted and start() may be tried again.
bool DeviceEmulator::start()
{
    std::lock_guard lock(mutex_);
    if (thread_.joinable())
        return !unplugged_;

    // Every failure path comes through here, so a half-opened pty or eventfd is closed before
    // false goes back.
    auto fail = [this](const char* what) {
        error_ = systemError(what);
        closeLine();
        if (wake_ >= 0)
            ::close(wake_);
        wake_ = -1;
        return false;
    };
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        return fail("posix_openpt");
    char name[128] = {};
    // The slave end can only be opened once the master is granted and unlocked.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, name, sizeof name) != 0)
        return fail("pseudo-terminal");
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        return fail(name);
    // Raw from the start, so nothing echoes or translates before the program
    // sets the line up itself.
    termios settings{};
    if (::tcgetattr(slave_, &settings) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&settings);
    if (::tcsetattr(slave_, TCSANOW, &settings) != 0)
        return fail("tcsetattr");
    // A non-blocking master lets a write in sendDue() return EAGAIN on a full line instead of
    // stalling the thread while it holds the mutex.
    if (::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0)
        return fail("fcntl");
    // The eventfd is how stop() breaks the ppoll in run(); non-blocking, so draining it never
    // waits.
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0)
        return fail("eventfd");

    ptyPath_ = QString::fromLocal8Bit(name);
    // Queued output and the unplugged state from an earlier run are reset, but received_ and sent_
    // keep accumulating across restarts.
    error_.clear();
    outgoing_.clear();
    unplugged_ = false;
    stopping_ = false;
    // The thread starts only after every field it reads is set, and still under the lock.
    thread_ = std::thread(&DeviceEmulator::run, this);
    return true;
}

// The eventfd write makes ppoll return even when it waits with no timeout, so join() doesn't
// depend on line traffic. The join runs without the mutex because run() takes it on every pass.
void DeviceEmulator::stop()
{
    if (!thread_.joinable())
        return;
    stopping_ = true;
    const std::uint64_t one = 1;
    if (::write(wake_, &one, sizeof one) < 0) {
        // The counter is full, so the thread is awake already.
    }
    thread_.join();
    // The line is closed only after the thread is gone, so run() never polls or reads a closed
    // descriptor.
    std::lock_guard lock(mutex_);
    closeLine();
    ::close(wake_);
    wake_ = -1;
}

QString DeviceEmulator::errorString() const
{
    std::lock_guard lock(mutex_);
    return error_;
}

QString DeviceEmulator::ptyPath() const
{
    std::lock_guard lock(mutex_);
    return ptyPath_;
}

void DeviceEmulator::setIdentification(const Identification& identification)
{
    std::lock_guard lock(mutex_);
    model_.setIdentification(identification);
}

bool DeviceEmulator::setImage(const QByteArray& image)
{
    std::lock_guard lock(mutex_);
    return model_.setImage(image);
}

void DeviceEmulator::setAckDelay(int milliseconds)
{
    std::lock_guard lock(mutex_);
    model_.setAckDelay(milliseconds);
}

void DeviceEmulator::setHostileMode(HostileMode mode, int at)
{
    std::lock_guard lock(mutex_);
    model_.setHostileMode(mode, at);
}

void DeviceEmulator::setLateBy(int bytes)
{
    std::lock_guard lock(mutex_);
    model_.setLateBy(bytes);
}

void DeviceEmulator::setEventHandler(std::function<void(const QString&)> handler)
{
    std::lock_guard lock(mutex_);
    eventHandler_ = std::move(handler);
}

QByteArray DeviceEmulator::image() const
{
    std::lock_guard lock(mutex_);
    return model_.image();
}

QByteArray DeviceEmulator::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

QByteArray DeviceEmulator::sent() const
{
    std::lock_guard lock(mutex_);
    return sent_;
}

// Counts every queued byte, including the rest of a partly written piece; the unplug marker adds
// nothing.
int DeviceEmulator::pendingBytes() const
{
    std::lock_guard lock(mutex_);
    qsizetype count = 0;
    for (const Outgoing& out : outgoing_)
        count += out.bytes.size();
    return int(count);
}

int DeviceEmulator::completedWrites() const
{
    std::lock_guard lock(mutex_);
    return model_.completedWrites();
}

bool DeviceEmulator::unplugged() const
{
    std::lock_guard lock(mutex_);
    return unplugged_;
}

// Both ends go back to -1, so a second call does nothing.
void DeviceEmulator::closeLine()
{
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = -1;
    slave_ = -1;
}

// Called with the mutex held. Queued replies are dropped, so pendingBytes() falls to zero; with
// master_ at -1, run() then waits on the eventfd alone.
void DeviceEmulator::unplugLocked()
{
    closeLine();
    outgoing_.clear();
    unplugged_ = true;
}

// Runs on the emulator thread. Each byte's reply is queued behind the earlier ones: a reply wanted
// whole becomes one piece, and any other becomes one-byte pieces. Only the first of these carries
// the delay; the others follow at line pace. Events are emitted after unlocking, so a handler may
// call back into the emulator.
void DeviceEmulator::handle(const char* bytes, int count)
{
    std::vector<QString> events;
    {
        std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        lastInput_ = now;
        for (int i = 0; i < count; ++i) {
            received_.append(bytes[i]);
            const Reaction reaction = model_.receive(std::uint8_t(bytes[i]));
            if (!reaction.event.isEmpty())
                events.push_back(reaction.event);
            const auto first = now + std::chrono::milliseconds(reaction.delayMs);
            // With an unplug point, only that many bytes go out before the marker; unplugAfter 3
            // on an 8-byte reply queues 3 bytes, then the unplug.
            const QByteArray reply =
                reaction.unplugAfter >= 0 ? reaction.reply.left(reaction.unplugAfter) : reaction.reply;
            // An empty reply, whole or not, queues no bytes.
            if (reaction.whole && !reply.isEmpty()) {
                outgoing_.push_back({reply, false, first});
            } else {
                for (qsizetype k = 0; k < reply.size(); ++k)
                    outgoing_.push_back({reply.mid(k, 1), false, k == 0 ? first : Clock::time_point{}});
            }
            if (reaction.unplugAfter >= 0)
                outgoing_.push_back({{}, true, first});
        }
    }
    emitEvents(events);
}

// Called with the mutex held. It sends pieces in order until one isn't due yet and returns that
// one's time. Example: one-byte pieces with no delay go out one ByteTime (4167 µs) apart, because
// each sets nextFree_ one byte later. A whole 8-byte piece waits 7 × 4167 µs ≈ 29.2 ms past its
// start.
std::optional<Clock::time_point> DeviceEmulator::sendDue()
{
    const auto now = Clock::now();
    while (!outgoing_.empty()) {
        Outgoing& head = outgoing_.front();
        // A piece is due when its last byte would be through the line.
        const auto due = std::max(nextFree_, head.notBefore)
            + ByteTime * int(std::max<qsizetype>(head.bytes.size() - 1, 0));
        if (due > now)
            return due;
        if (head.unplug) {
            unplugLocked();
            return std::nullopt;
        }
        const ssize_t n = ::write(master_, head.bytes.constData(), size_t(head.bytes.size()));
        // A full line or an interrupted write leaves the piece at the head and asks to be woken
        // one byte time later.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return now + ByteTime;
        if (n > 0)
            sent_.append(head.bytes.left(n));
        if (n > 0 && n < head.bytes.size()) {
            // The line took only part of it: the rest goes as soon as it takes more.
            head.bytes.remove(0, n);
            return now + ByteTime;
        }
        outgoing_.pop_front();
        // The line keeps its own clock: after a late wake-up what is due by now
        // goes out at once, as an adapter hands over what it holds, so a busy
        // machine never makes a reply slower than 2400 Bd.
        nextFree_ = due + ByteTime;
    }
    return std::nullopt;
}

// The handler is copied under the lock and called outside it, so it may use the emulator's other
// calls.
void DeviceEmulator::emitEvents(const std::vector<QString>& events)
{
    if (events.empty())
        return;
    std::function<void(const QString&)> handler;
    {
        std::lock_guard lock(mutex_);
        handler = eventHandler_;
    }
    if (handler) {
        for (const QString& event : events)
            handler(event);
    }
}

void DeviceEmulator::run()
{
    while (!stopping_) {
        int master = -1;
        std::optional<Clock::time_point> wakeAt;
        bool justUnplugged = false;
        {
            std::lock_guard lock(mutex_);
            // Comparing before and after sendDue() reports the unplug once, on the pass where it
            // happens.
            const bool wasUnplugged = unplugged_;
            wakeAt = sendDue();
            justUnplugged = unplugged_ && !wasUnplugged;
            // After a second without input during a write, the write ends and the next byte is
            // read as a command again; until then the wait is cut short to that deadline.
            if (model_.writing()) {
                const auto giveUp = lastInput_ + WriteSilence;
                if (Clock::now() >= giveUp)
                    model_.abandonWrite();
                else
                    wakeAt = wakeAt ? std::min(*wakeAt, giveUp) : giveUp;
            }
            // The descriptor is copied under the lock because an unplug sets master_ to -1. ppoll
            // skips a negative descriptor.
            master = master_;
        }
        if (justUnplugged)
            emitEvents({QStringLiteral("unplugged")});

        timespec timeout{};
        timespec* wait = nullptr;
        // With no due time, wait stays null and ppoll blocks until input or a wake-up.
        if (wakeAt) {
            const auto left = std::max(Clock::duration::zero(), *wakeAt - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout.tv_sec = time_t(ns / 1000000000);
            timeout.tv_nsec = long(ns % 1000000000);
            wait = &timeout;
        }
        pollfd fds[2] = {{wake_, POLLIN, 0}, {master, POLLIN, 0}};
        // EINTR just starts another pass; any other ppoll failure ends the thread.
        if (::ppoll(fds, 2, wait, nullptr) < 0 && errno != EINTR)
            break;
        // Draining the counter keeps the eventfd from waking every later ppoll.
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            if (::read(wake_, &count, sizeof count) < 0) {
                // Nothing to take: another wake-up took it.
            }
        }
        if (master >= 0 && (fds[1].revents & POLLIN)) {
            char buffer[256];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0)
                handle(buffer, int(n));
        }
    }
}

} // namespace emulator
