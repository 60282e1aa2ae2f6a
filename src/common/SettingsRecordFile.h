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

// Replaces the file with the records in one step (SaveFile): they go to a
// temporary file in the same folder, which then takes the file's name. A
// failure leaves any old file exactly as it was, unless the folder takes no
// new file: then a writable old file is rewritten in place. A folder or a
// device of that name is never replaced.
void WriteSettingsRecords(const QString& path, const QList<SettingsRecord>& records);
