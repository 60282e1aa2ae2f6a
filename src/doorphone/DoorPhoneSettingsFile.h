#pragma once

#include <QString>

class SettingFields;

namespace doorphone {

// The door unit's settings file (.XDI): 41 records in a fixed order, read
// back by position. Older files end after record 32 and still load.
inline constexpr int DoorPhoneSettingsRecords = 41;
inline constexpr int DoorPhoneSettingsMinimumRecords = 32;

// Writes the 41 records from the fields, replacing the file in one step; a
// failure raises InOutError and leaves the old file as it was.
void SaveToSettingsFile(const QString& path, const SettingFields& fields);

// Reads and checks the whole file, then sets the fields from it and calls
// EditsToCombos. A file that can't be read, or holds fewer than 32 whole
// records ("Read beyond end of file"), raises InOutError and changes no field.
void LoadFromSettingsFile(const QString& path, SettingFields& fields);

} // namespace doorphone
