#include "CapturedOutput.h"

#include "InOutError.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

CapturedOutput::CapturedOutput()
{
    // Close-on-exec: a program started meanwhile must not hold the write
    // end open, or the last byte would never be known to have come.
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw InOutError::fromErrno(errno);
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    path_ = QStringLiteral("/proc/self/fd/%1").arg(writeEnd_);
    try {
        reader_ = std::thread([this] {
            char chunk[65536];
            for (;;) {
                const ssize_t n = ::read(readEnd_, chunk, sizeof chunk);
                if (n > 0)
                    bytes_.append(chunk, n);
                else if (n == 0 || errno != EINTR)
                    return;
            }
        });
    } catch (...) {
        ::close(readEnd_);
        ::close(writeEnd_);
        throw;
    }
}

CapturedOutput::~CapturedOutput()
{
    stop();
    ::close(readEnd_);
}

QByteArray CapturedOutput::take()
{
    stop();
    return std::move(bytes_);
}

// The reader sees the end once no write end is open: the writer's is
// closed by now, and this one goes here.
void CapturedOutput::stop()
{
    if (writeEnd_ >= 0) {
        ::close(writeEnd_);
        writeEnd_ = -1;
    }
    if (reader_.joinable())
        reader_.join();
}
