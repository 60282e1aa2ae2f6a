#pragma once

#include <QString>

#include <cstdint>

// Where the kit's files live: its folder choices and the prefix rule that
// turns a choice into a folder path.

enum class TKitPathPrefix : std::uint8_t { ppWindows, ppSystem, ppProgram, ppFixed };

// The executable's full path.
QString ProgramPath();

// The executable's folder, with a trailing '/'.
QString ProgramDirectory();

// The folders of the platform this kit was first written for, as this user's
// folders with the same role: settings ("Windows folder": the user's
// configuration folder) and shared data ("system folder": the user's data
// folder). Never empty; no trailing '/'.
QString SystemDirectory();
QString WindowsDirectory();

// The folder for Prefix with or without a trailing '/'; ppFixed (and any
// other value) gives an empty text: the name is used as it stands.
QString BuildPathPrefix(TKitPathPrefix prefix, bool withSlash);

// The extension of a path's file name with its dot ("" when it has none).
QString ExtractFileExt(const QString& path);

// Path with its extension replaced by Extension (given with its dot).
QString ChangeFileExt(const QString& path, const QString& extension);
