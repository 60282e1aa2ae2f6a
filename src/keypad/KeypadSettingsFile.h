#pragma once

#include <QString>

class KeypadFields;

// The keypad's settings file (.XVP): 33 records of 50 bytes in a fixed order,
// read back by position. Choices are stored as their item indexes.
namespace keypad {

inline constexpr int KeypadSettingsRecords = 33;

// Writes the 33 records from the fields, replacing the file in one step; a
// failure raises InOutError and leaves the old file as it was.
void SaveXvpFile(const QString& path, const KeypadFields& fields);

// Reads and checks the whole file, then sets the fields from it. A file that
// can't be read, holds fewer than 33 whole records ("Read beyond end of
// file") or a choice value that is no integer raises AppError and changes no
// field.
void LoadXvpFile(const QString& path, KeypadFields& fields);

} // namespace keypad
