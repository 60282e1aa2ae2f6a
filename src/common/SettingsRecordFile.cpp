#include "SettingsRecordFile.h"

#include "common/InOutError.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Qt reports a failure without errno for the checks it makes itself (an
// existing file it may not write): those count as `otherwise`.
InOutError failureFrom(int err, int otherwise)
{
    return InOutError::fromErrno(err != 0 ? err : otherwise);
}

} // namespace

QList<SettingsRecord> ReadSettingsRecords(const QString& path, int maxRecords)
{
    // Non-blocking, so a pipe given as the file can't hang the window.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw InOutError::fromErrno(errno);
    const Descriptor file(fd);
    struct stat info = {};
    if (::fstat(file.get(), &info) != 0)
        throw InOutError::fromErrno(errno);
    if (!S_ISREG(info.st_mode))
        throw InOutError(InOutError::AccessDenied);

    QByteArray bytes(qsizetype(maxRecords) * SettingsRecord::Size, '\0');
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw InOutError::fromErrno(errno);
        if (n == 0)
            break;
        got += n;
    }

    QList<SettingsRecord> records;
    for (qsizetype at = 0; at + SettingsRecord::Size <= got; at += SettingsRecord::Size)
        records.append(SettingsRecord(QByteArrayView(bytes).sliced(at, SettingsRecord::Size)));
    return records;
}

void WriteSettingsRecords(const QString& path, const QList<SettingsRecord>& records)
{
    QByteArray bytes;
    for (const SettingsRecord& record : records)
        bytes += record.bytes();

    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        throw InOutError(InOutError::AccessDenied);

    SaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw failureFrom(errno, EACCES);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw failureFrom(errno, EIO); // the file object drops any temporary file
    errno = 0;
    if (!file.commit())
        throw failureFrom(errno, EIO);
}
