#pragma once

#include "NameCards.h"

#include <QString>

#include <optional>

// The name-card file (".XDL"): an ini file in cp1250 with the Windows profile
// rules. Section "N" keys "1" to "24" hold the card lines, "R" key "1" the card
// size "1" to "4", "F" keys "1" to "4" the picture paths.
namespace namecards {

// The size a stored text chooses, compared as text in byte order: up to "1"
// (so also empty and "0") the smallest, "2" and "3" their sizes, from "4" on
// (so also "9" or "A") the largest; anything else ("10", "25") chooses none.
std::optional<CardSize> CardSizeFromText(const QString& text);

// The extension a chosen file name is judged by: the text after its last
// ".", or the whole name without one, trimmed and upper-cased.
QString CardFileExtension(const QString& fileName);

// Reads the whole file before anything changes; a missing key keeps its
// default (empty lines and paths), a size text that chooses none keeps
// `currentSize`. Raises AppError naming the file and the reason when it
// can't be read; only a regular file of at most IniFile::MaxFileBytes is read.
NameCards readNameCardFile(const QString& path, CardSize currentSize);

// Writes every key, empty values too, replacing their values in place and
// keeping every other line of an existing file. The file is replaced whole
// or not at all (where the folder takes no new file, a writable file is
// rewritten in place); raises AppError naming the file and the reason when it
// can't be written.
void writeNameCardFile(const QString& path, const NameCards& cards);

} // namespace namecards
