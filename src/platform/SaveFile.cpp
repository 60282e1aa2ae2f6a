#include "SaveFile.h"

#include "FileDescriptor.h"
#include "InOutError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SaveFailure failureOf(int err)
{
    const int code = InOutError::fromErrno(err).code();
    return {code, InOutError::textOf(code)};
}

SaveFailure notRegular()
{
    return {InOutError::AccessDenied, QStringLiteral("Not a regular file")};
}

// Runs `io` (pread or pwrite) until `size` bytes from offset 0 on are
// done; `done` counts them. 0 or the errno of the call that failed.
template <typename Io, typename Bytes>
int wholeAt(Io io, int fd, Bytes* data, qsizetype size, qsizetype& done)
{
    done = 0;
    while (done < size) {
        const ssize_t n = io(fd, data + done, std::size_t(size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // a write that takes nothing, or a file shorter than it said a moment ago
        done += n;
    }
    return 0;
}

int writeAt(int fd, const char* data, qsizetype size, qsizetype& done)
{
    return wholeAt(::pwrite, fd, data, size, done);
}

int readAt(int fd, char* data, qsizetype size)
{
    qsizetype done = 0;
    return wholeAt(::pread, fd, data, size, done);
}

bool cutTo(int fd, qint64 size)
{
    return ::ftruncate(fd, off_t(size)) == 0;
}

// A new file beside `target`, named after it, readable and writable as the
// user's file-creation mask allows; -1 with errno set when the folder takes
// none.
int createBeside(const QByteArray& target, QByteArray& tempName)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = target + '.';
        for (int i = 0; i < 6; ++i)
            tempName += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

std::optional<SaveFailure> saveThroughNewFile(int fd, const QByteArray& tempName, const QByteArray& target,
                                              const QByteArray& bytes)
{
    FileDescriptor file(fd);
    qsizetype done = 0;
    int err = writeAt(file.get(), bytes.constData(), bytes.size(), done);
    // Some file systems tell of a failed write only when the data reaches
    // the disk or the file is closed: both are checked before the rename.
    if (err == 0 && ::fsync(file.get()) != 0)
        err = errno;
    if (const int closeErr = file.close(); err == 0)
        err = closeErr;
    if (err == 0 && ::rename(tempName.constData(), target.constData()) != 0)
        err = errno;
    if (err == 0)
        return std::nullopt;
    ::unlink(tempName.constData());
    return failureOf(err);
}

// The folder takes no new file: the old one is rewritten where it is. What
// the new bytes cover of it is kept, to be put back if a write fails, and it
// is cut to the new length only once every byte is there.
std::optional<SaveFailure> saveInPlace(const QByteArray& target, const QByteArray& bytes)
{
    FileDescriptor file(::open(target.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return failureOf(errno);
    struct stat info = {};
    if (::fstat(file.get(), &info) != 0)
        return failureOf(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular();
    const qint64 oldSize = info.st_size;
    QByteArray covered(qsizetype(std::min<qint64>(oldSize, bytes.size())), Qt::Uninitialized);
    if (const int err = readAt(file.get(), covered.data(), covered.size()); err != 0)
        return failureOf(err);

    qsizetype done = 0;
    int err = writeAt(file.get(), bytes.constData(), bytes.size(), done);
    if (err == 0 && ::fsync(file.get()) != 0)
        err = errno;
    if (err == 0 && bytes.size() < oldSize && !cutTo(file.get(), bytes.size()))
        err = errno;
    if (err != 0) {
        // Those places held data before, so writing them again needs no
        // room that the failed write did not find; a cut comes last, so the
        // rest of the old file is still there.
        qsizetype restored = 0;
        writeAt(file.get(), covered.constData(), std::min(done, covered.size()), restored);
        if (done > oldSize)
            cutTo(file.get(), oldSize);
        return failureOf(err);
    }
    if (const int closeErr = file.close(); closeErr != 0)
        return failureOf(closeErr);
    return std::nullopt;
}

} // namespace

std::optional<SaveFailure> SaveFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.fileName().isEmpty())
        return failureOf(ENOENT);
    const QByteArray target =
        QFile::encodeName(info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());

    struct stat old = {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return notRegular();

    QByteArray tempName;
    const int fd = createBeside(target, tempName);
    if (fd < 0) {
        const int err = errno;
        if (exists && (err == EACCES || err == EPERM))
            return saveInPlace(target, bytes);
        return failureOf(err);
    }
    if (exists)
        (void)::fchmod(fd, old.st_mode & 07777); // the file keeps its mode where the user may set it
    return saveThroughNewFile(fd, tempName, target, bytes);
}

void keepRunningPastFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
