#include "SingleInstance.h"

#include "FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::tempPath() : folder;
}

// The lock file, made when it is missing; -1 when it can't be opened. A
// file of this user's that it may not read or write (a mode changed by
// hand) gets its rights back: removing it instead could remove a file that
// another start has just locked.
int openLock(const QByteArray& path)
{
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(path.constData(), flags, 0600);
    if (fd >= 0 || errno != EACCES)
        return fd;
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()
        || ::chmod(path.constData(), 0600) != 0)
        return -1;
    return ::open(path.constData(), flags, 0600);
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SingleInstance::SingleInstance(const QString& name)
    : SingleInstance(name, runtimeFolder())
{
}

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : path_(QFile::encodeName(folder + u'/' + name + QStringLiteral(".lock")))
{
}

SingleInstance::~SingleInstance()
{
    if (fd_ < 0)
        return;
    // Removed while still locked: a start that opened it meanwhile finds,
    // once it has the lock, that the name is no longer this file's.
    ::unlink(path_.constData());
    ::close(fd_);
}

bool SingleInstance::acquire()
{
    if (fd_ >= 0)
        return true;
    // Another round only when the copy that held the lock ended between
    // this start's open and its lock, taking the file with it.
    for (int round = 0; round < 10; ++round) {
        FileDescriptor file(openLock(path_));
        struct stat info = {};
        if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            return true;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            return errno != EWOULDBLOCK;
        struct stat named = {};
        if (::stat(path_.constData(), &named) != 0 || !sameFile(info, named))
            continue;
        // For a person looking: which process holds it. The lock is what
        // counts, so a write that fails (a full folder, a file-size limit)
        // changes nothing.
        const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
        [[maybe_unused]] const bool noted = ::ftruncate(file.get(), 0) == 0
            && ::pwrite(file.get(), pid.constData(), std::size_t(pid.size()), 0) == ssize_t(pid.size());
        fd_ = file.release();
        return true;
    }
    return true;
}
