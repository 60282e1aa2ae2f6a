#pragma once

#include "common/SettingsRecord.h"

#include <QList>
#include <QString>

// Settings files on disk: records back to back, nothing else. Failures raise
// InOutError with the run-time's code; its text names the file and says why
// ("Cannot open file "<path>". File not found").

// The whole records at the start of the file, at least minRecords (fewer read
// beyond its end) and at most maxRecords; an incomplete record at the end is
// not one. Only regular files are read: a folder, a device or a pipe is
// refused as access denied.
QList<SettingsRecord> ReadSettingsRecords(const QString& path, int minRecords, int maxRecords);

// Replaces the file with the records through SaveFile: a failure leaves any
// old file byte for byte, and a folder or a device of that name is never
// replaced.
void WriteSettingsRecords(const QString& path, const QList<SettingsRecord>& records);
