#include "SaveFile.h"

#include "FileDescriptor.h"
#include "InOutError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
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

// A new file in `target`'s folder, readable and writable as the user's
// file-creation mask allows; -1 with errno set when the folder takes none.
// Its name is short, so beside a target whose name is as long as a name may
// be there is still room for it.
int createBeside(const QByteArray& target, QByteArray& tempName)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = folder + ".save-";
        for (int i = 0; i < 6; ++i)
            tempName += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes `bytes` into the new file and closes it: 0 once every byte has
// reached the disk, else the errno of the step that failed. Some file
// systems tell of a failed write only when the data reaches the disk or the
// file is closed, so both are checked.
int fillNewFile(int fd, const QByteArray& bytes)
{
    FileDescriptor file(fd);
    qsizetype done = 0;
    int err = writeAt(file.get(), bytes.constData(), bytes.size(), done);
    if (err == 0 && ::fsync(file.get()) != 0)
        err = errno;
    if (const int closeErr = file.close(); err == 0)
        err = closeErr;
    return err;
}

// The old file rewritten where it is, for a folder that takes no new file
// or a file of another user's. What the new bytes cover of it is kept, to be
// put back if a write fails, and it is cut to the new length only once every
// byte is there.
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

// The file a save at `path` writes: a link is followed to the file it
// names, which need not be there yet (the save then makes it); anything
// else, or nothing, at `path` is the file itself. Nothing for a chain of
// links that never ends.
std::optional<QByteArray> followLinks(QByteArray path)
{
    for (int depth = 0; depth < 40; ++depth) {
        char link[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), link, sizeof link);
        if (size < 0)
            return path;
        if (size == ssize_t(sizeof link))
            return std::nullopt;
        const QByteArray named(link, size);
        path = named.startsWith('/') ? named : path.left(path.lastIndexOf('/') + 1) + named;
    }
    return std::nullopt;
}

bool refused(int err)
{
    return err == EACCES || err == EPERM;
}

} // namespace

std::optional<SaveFailure> SaveFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.fileName().isEmpty())
        return failureOf(ENOENT);
    const std::optional<QByteArray> followed = followLinks(QFile::encodeName(info.absoluteFilePath()));
    if (!followed)
        return failureOf(ELOOP);
    const QByteArray& target = *followed;

    struct stat old = {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return notRegular();
    // A rename replaces a file whatever the file allows: one the user may
    // not write is refused here, as a write into it would be.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return failureOf(errno);

    // A new file would be this user's: another user's file that this user
    // may write keeps its owner only when written where it is (in a folder
    // with the sticky bit the rename would be refused anyway).
    if (exists && old.st_uid != ::geteuid())
        return saveInPlace(target, bytes);

    QByteArray tempName;
    const int fd = createBeside(target, tempName);
    if (fd < 0) {
        const int err = errno;
        if (exists && refused(err))
            return saveInPlace(target, bytes);
        return failureOf(err);
    }
    if (exists)
        (void)::fchmod(fd, old.st_mode & 07777); // the file keeps its mode where the user may set it
    const int writeErr = fillNewFile(fd, bytes);
    const int renameErr = writeErr == 0 && ::rename(tempName.constData(), target.constData()) != 0 ? errno : 0;
    if (writeErr == 0 && renameErr == 0)
        return std::nullopt;
    ::unlink(tempName.constData());
    return failureOf(writeErr != 0 ? writeErr : renameErr);
}

void keepRunningPastFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
