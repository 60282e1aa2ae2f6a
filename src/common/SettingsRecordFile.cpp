#include "SettingsRecordFile.h"

#include "common/InOutError.h"
#include "platform/FileMessages.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

#include <QFileInfo>

#include <cerrno>

namespace {

// A save that failed, naming the file. Qt reports a failure without errno
// for the checks it makes itself (an existing file it may not write): those
// count as `otherwise`.
InOutError writeFailure(const QString& path, int err, int otherwise)
{
    const int code = InOutError::fromErrno(err != 0 ? err : otherwise).code();
    return InOutError(code, filemessages::cantWrite(path, InOutError::textOf(code)));
}

InOutError openFailure(const QString& path, int code, const QString& reason)
{
    return InOutError(code, filemessages::cantOpen(path, reason));
}

} // namespace

QList<SettingsRecord> ReadSettingsRecords(const QString& path, int minRecords, int maxRecords)
{
    const regularfile::Contents file = regularfile::readStart(path, qint64(maxRecords) * SettingsRecord::Size);
    switch (file.refusal) {
    case regularfile::Refusal::None:
        break;
    case regularfile::Refusal::CantOpen:
    case regularfile::Refusal::CantRead: {
        const int code = InOutError::fromErrno(file.error).code();
        throw openFailure(path, code, InOutError::textOf(code));
    }
    case regularfile::Refusal::NotRegular:
    case regularfile::Refusal::TooLarge:
        throw openFailure(path, InOutError::AccessDenied, file.reason());
    }

    QList<SettingsRecord> records;
    for (qsizetype at = 0; at + SettingsRecord::Size <= file.bytes.size(); at += SettingsRecord::Size)
        records.append(SettingsRecord(QByteArrayView(file.bytes).sliced(at, SettingsRecord::Size)));
    if (records.size() < minRecords) {
        throw InOutError(InOutError::ReadBeyondEnd,
                         filemessages::cantRead(path, InOutError::textOf(InOutError::ReadBeyondEnd)));
    }
    return records;
}

void WriteSettingsRecords(const QString& path, const QList<SettingsRecord>& records)
{
    QByteArray bytes;
    for (const SettingsRecord& record : records)
        bytes += record.bytes();

    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        throw InOutError(InOutError::AccessDenied, filemessages::cantWrite(path, QStringLiteral("Not a regular file")));

    SaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw writeFailure(path, errno, EACCES);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw writeFailure(path, errno, EIO); // the file object drops any temporary file
    errno = 0;
    if (!file.commit())
        throw writeFailure(path, errno, EIO);
}
