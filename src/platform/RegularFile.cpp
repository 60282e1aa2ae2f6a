#include "RegularFile.h"

#include "FileDescriptor.h"
#include "InOutError.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile {

namespace {

Contents refused(Refusal refusal, int error = 0)
{
    Contents contents;
    contents.refusal = refusal;
    contents.error = error;
    return contents;
}

// Reads up to `limit` bytes; with `wholeOnly` a larger file is refused.
Contents readFile(const QString& path, qint64 limit, bool wholeOnly)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can act on it (a
    // serial port's control lines), and a pipe would wait for a writer.
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0)
        return refused(Refusal::CantOpen, errno);
    if (!S_ISREG(info.st_mode))
        return refused(Refusal::NotRegular);
    // Non-blocking all the same, and checked again once open, in case
    // something else took the name in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return refused(Refusal::CantOpen, errno);
    const FileDescriptor file(fd);
    if (::fstat(file.get(), &info) != 0)
        return refused(Refusal::CantOpen, errno);
    if (!S_ISREG(info.st_mode))
        return refused(Refusal::NotRegular);
    if (wholeOnly && info.st_size > limit)
        return refused(Refusal::TooLarge);

    const qint64 wanted = wholeOnly ? limit + 1 : limit;
    // One byte past the file's present size finds its end in one read.
    Contents contents;
    contents.bytes.resize(qsizetype(std::min<qint64>(wanted, qint64(info.st_size) + 1)));
    qsizetype got = 0;
    while (got < wanted) {
        if (got == contents.bytes.size()) // the file has grown since it was looked at
            contents.bytes.resize(qsizetype(std::min<qint64>(wanted, 2 * qint64(got))));
        const ssize_t n = ::read(file.get(), contents.bytes.data() + got, std::size_t(contents.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refused(Refusal::CantRead, errno);
        if (n == 0)
            break;
        got += n;
    }
    contents.bytes.resize(got);
    if (wholeOnly && got > limit)
        return refused(Refusal::TooLarge);
    return contents;
}

} // namespace

bool Contents::missing() const
{
    return refusal == Refusal::CantOpen && (error == ENOENT || error == ENOTDIR);
}

QString Contents::reason() const
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::CantOpen:
    case Refusal::CantRead:
        return InOutError::textOf(InOutError::fromErrno(error).code());
    case Refusal::NotRegular:
        return QStringLiteral("Not a regular file");
    case Refusal::TooLarge:
        return QStringLiteral("File too large");
    }
    return {};
}

Contents readWhole(const QString& path, qint64 maxBytes)
{
    return readFile(path, maxBytes, true);
}

Contents readStart(const QString& path, qint64 maxBytes)
{
    return readFile(path, maxBytes, false);
}

} // namespace regularfile
