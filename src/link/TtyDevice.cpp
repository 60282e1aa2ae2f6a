#include "TtyDevice.h"

#include "NodeProblem.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace adapter {

namespace {

constexpr int ReadTimeoutMs = 500;
constexpr int WriteTimeoutMs = 1000;
// What poll reports of a line that hung up or failed.
constexpr short LineDown = POLLHUP | POLLERR | POLLNVAL;

bool speedFor(std::uint32_t baudRate, speed_t& speed)
{
    struct Rate
    {
        std::uint32_t baud;
        speed_t speed;
    };
    static const Rate rates[] = {
        {300, B300},     {600, B600},       {1200, B1200},     {2400, B2400},
        {4800, B4800},   {9600, B9600},     {19200, B19200},   {38400, B38400},
        {57600, B57600}, {115200, B115200}, {230400, B230400},
    };
    for (const Rate& rate : rates) {
        if (rate.baud == baudRate) {
            speed = rate.speed;
            return true;
        }
    }
    return false;
}

int remainingMs(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

// A pseudo-terminal has no modem lines: there is nothing to set.
bool hasNoModemLines(int error)
{
    return error == ENOTTY || error == EINVAL;
}

// The open raises DTR and RTS; the door unit wants DTR set and RTS cleared.
// One call sets both, so RTS is not high while DTR is put right.
bool setConnectLines(int fd)
{
    int bits = 0;
    if (::ioctl(fd, TIOCMGET, &bits) == 0) {
        bits = (bits | TIOCM_DTR) & ~TIOCM_RTS;
        if (::ioctl(fd, TIOCMSET, &bits) == 0)
            return true;
    }
    return hasNoModemLines(errno);
}

} // namespace

TtyDevice::TtyDevice(int fd)
    : fd_(fd)
{
}

TtyDevice::~TtyDevice()
{
    ::close(fd_);
}

Status TtyDevice::setBitMode(std::uint8_t mask, std::uint8_t mode)
{
    // A kernel tty is always the plain serial interface that mode 0 asks for.
    (void)mask;
    return mode == 0 ? Ok : NotSupported;
}

Status TtyDevice::setModemLine(int line, bool on)
{
    int bits = line;
    if (::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits) == 0)
        return Ok;
    return hasNoModemLines(errno) ? Ok : IoError;
}

Status TtyDevice::setDtr(bool on)
{
    return setModemLine(TIOCM_DTR, on);
}

Status TtyDevice::setRts(bool on)
{
    return setModemLine(TIOCM_RTS, on);
}

Status TtyDevice::setBaudRate(std::uint32_t baudRate)
{
    speed_t speed = B0;
    if (!speedFor(baudRate, speed))
        return InvalidParameter;
    termios settings{};
    if (::tcgetattr(fd_, &settings) != 0)
        return IoError;
    ::cfsetispeed(&settings, speed);
    ::cfsetospeed(&settings, speed);
    return ::tcsetattr(fd_, TCSANOW, &settings) == 0 ? Ok : IoError;
}

short TtyDevice::pollFor(short events, int timeoutMs)
{
    pollfd entry{fd_, events, 0};
    int n = 0;
    do {
        n = ::poll(&entry, 1, timeoutMs);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return POLLERR;
    return n > 0 ? entry.revents : 0;
}

Status TtyDevice::write(const std::uint8_t* data, std::uint32_t size, std::uint32_t& written)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WriteTimeoutMs);
    while (written < size) {
        const ssize_t n = ::write(fd_, data + written, size - written);
        if (n > 0) {
            written += std::uint32_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return IoError;
        const short events = pollFor(POLLOUT, remainingMs(deadline));
        if (events & LineDown)
            return IoError;
        if (!(events & POLLOUT))
            break; // the line stays blocked: report what went out
    }
    return Ok;
}

Status TtyDevice::read(std::uint8_t* data, std::uint32_t size, std::uint32_t& received)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReadTimeoutMs);
    while (received < size) {
        const short events = pollFor(POLLIN, remainingMs(deadline));
        // Bytes that came before a hang-up are read before it is reported.
        if (!(events & POLLIN)) {
            if (events & LineDown)
                return IoError;
            break; // time-out: what came is the answer
        }
        const ssize_t n = ::read(fd_, data + received, size - received);
        if (n > 0)
            received += std::uint32_t(n);
        else if (n == 0)
            return IoError; // readable yet empty: the line hung up
        else if (errno != EAGAIN && errno != EINTR)
            return IoError;
    }
    return Ok;
}

Status TtyDevice::queueStatus(std::uint32_t& receiveCount, std::uint32_t& transmitCount)
{
    // The count comes before the hang-up is looked at, so an answer that
    // arrived just before the line dropped is still counted and read.
    int queued = 0;
    if (::ioctl(fd_, FIONREAD, &queued) != 0)
        return IoError;
    receiveCount = queued > 0 ? std::uint32_t(queued) : 0;
    int outgoing = 0;
    if (::ioctl(fd_, TIOCOUTQ, &outgoing) == 0 && outgoing > 0)
        transmitCount = std::uint32_t(outgoing);
    return pollFor(0, 0) & LineDown ? IoError : Ok;
}

OpenResult openTty(const QString& path)
{
    OpenResult result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // No such node, or a tty whose other end is gone: nothing is there.
        if (error == ENOENT || error == ENXIO || error == ENODEV || error == EIO || error == ENOTDIR)
            return result;
        result.status = DeviceNotUsable;
        result.problem = describeNodeProblem(path, error);
        return result;
    }
    auto refuse = [&](int error) {
        ::close(fd);
        result.status = DeviceNotUsable;
        result.problem = describeNodeProblem(path, error);
        return std::move(result);
    };
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return refuse(errno == EWOULDBLOCK ? EBUSY : errno);

    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return refuse(errno);
    ::cfmakeraw(&settings);
    // No hang-up on close (HUPCL): a close leaves DTR and RTS as they are.
    // One command closes and reopens the line between its steps, and a door
    // unit that takes power or reset from these lines must not see them drop.
    settings.c_cflag &= ~(CSIZE | CSTOPB | PARENB | CRTSCTS | HUPCL);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    if (::tcsetattr(fd, TCSANOW, &settings) != 0)
        return refuse(errno);
    // After the speed is set: a change from speed 0 raises both lines again.
    if (!setConnectLines(fd))
        return refuse(errno);

    result.device = std::make_unique<TtyDevice>(fd);
    result.status = Ok;
    return result;
}

} // namespace adapter
