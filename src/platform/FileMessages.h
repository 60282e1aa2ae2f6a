#pragma once

#include <QString>

// How the programs tell that a file the user chose could not be read or
// written: the message names the file and says why, so a user can tell a
// missing file from a folder, a pipe or one too large.
namespace filemessages {

// "Cannot open file "<path>". <reason>"
QString cantOpen(const QString& path, const QString& reason);

// "Cannot read file "<path>". <reason>": it opened, but what it holds is not
// what the reader takes.
QString cantRead(const QString& path, const QString& reason);

// "Unable to write to <path>. <reason>"; without a reason the first part only.
// The reason is SaveFile's ("Disk full").
QString cantWrite(const QString& path, const QString& reason);

// "Cannot create file "<path>". <reason>": the kit's saves, which create the
// file anew.
QString cantCreate(const QString& path, const QString& reason);

// "Cannot use file "<path>". <holder> can't store its <part>: code page 1250
// has no character "<character>" (U+XXXX)." A file the user chose whose name
// or path would come back from `holder`, a cp1250 file, as something else.
QString cantStore(const QString& path, const QString& holder, const QString& part, const QString& character);

} // namespace filemessages
