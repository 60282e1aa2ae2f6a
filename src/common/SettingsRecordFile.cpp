/*
 * Reads and writes settings files as runs of 50-byte records. Reading asks regularfile for the
 * file's start with a limit of maxRecords records. Each refusal becomes an InOutError with a
 * cannot-open text, the bytes are cut into whole records, and the minimum count is checked.
 * Writing joins the records' bytes and hands them to SaveFile in one call, and a failure becomes
 * an InOutError.
 */
#include "SettingsRecordFile.h"

#include "platform/FileMessages.h"
#include "platform/InOutError.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

namespace {

InOutError openFailure(const QString& path, int code, const QString& reason)
{
    return InOutError(code, filemessages::cantOpen(path, reason));
}

} // namespace

QList<SettingsRecord> ReadSettingsRecords(const QString& path, int minRecords, int maxRecords)
{
    // The limit is maxRecords times 50, for example 500 bytes for 10 records. It is computed in
    // qint64 so that a large count cannot overflow int.
    const regularfile::Contents file = regularfile::readStart(path, qint64(maxRecords) * SettingsRecord::Size);
    switch (file.refusal) {
    case regularfile::Refusal::None:
        break;
    case regularfile::Refusal::CantOpen:
    // Open and read failures carry the system's errno. It is turned into the run-time's code, and
    // that code's own text becomes the reason.
    case regularfile::Refusal::CantRead: {
        const int code = InOutError::fromErrno(file.error).code();
        throw openFailure(path, code, InOutError::textOf(code));
    }
    // These refusals have no errno. They are reported as access denied, with the reader's own
    // reason text.
    case regularfile::Refusal::NotRegular:
    case regularfile::Refusal::TooLarge:
        throw openFailure(path, InOutError::AccessDenied, file.reason());
    }

    QList<SettingsRecord> records;
    // A record is taken only while a whole 50 bytes remain. For example, 120 bytes give records at
    // 0 and 50, and bytes 100 to 119 are dropped.
    for (qsizetype at = 0; at + SettingsRecord::Size <= file.bytes.size(); at += SettingsRecord::Size)
        records.append(SettingsRecord(QByteArrayView(file.bytes).sliced(at, SettingsRecord::Size)));
    // A short file is reported as a read past the end, with a cannot-read text rather than
    // cannot-open. An empty file passes when minRecords is 0.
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
    // The file is handed over whole, so the records replace it in one save.
    if (const std::optional<SaveFailure> failure = SaveFile(path, bytes))
        throw InOutError(failure->code, filemessages::cantWrite(path, failure->reason));
}
