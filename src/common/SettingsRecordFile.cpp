#include "SettingsRecordFile.h"

#include "common/InOutError.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

#include <QFileInfo>

#include <cerrno>

namespace {

// Qt reports a failure without errno for the checks it makes itself (an
// existing file it may not write): those count as `otherwise`.
InOutError failureFrom(int err, int otherwise)
{
    return InOutError::fromErrno(err != 0 ? err : otherwise);
}

} // namespace

QList<SettingsRecord> ReadSettingsRecords(const QString& path, int maxRecords)
{
    const regularfile::Contents file = regularfile::readStart(path, qint64(maxRecords) * SettingsRecord::Size);
    switch (file.refusal) {
    case regularfile::Refusal::None:
        break;
    case regularfile::Refusal::CantOpen:
    case regularfile::Refusal::CantRead:
        throw InOutError::fromErrno(file.error);
    case regularfile::Refusal::NotRegular:
    case regularfile::Refusal::TooLarge:
        throw InOutError(InOutError::AccessDenied);
    }

    QList<SettingsRecord> records;
    for (qsizetype at = 0; at + SettingsRecord::Size <= file.bytes.size(); at += SettingsRecord::Size)
        records.append(SettingsRecord(QByteArrayView(file.bytes).sliced(at, SettingsRecord::Size)));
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
