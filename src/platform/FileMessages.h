#pragma once

#include <QString>

#include <optional>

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

// A file the user chose whose name or path (`stored`, the `part` of it that
// goes into `holder`, a cp1250 file) would come back as something else:
// "Cannot use file "<path>". <holder> can't store its <part>: code page 1250
// has no character "<character>" (U+XXXX)." Nothing when cp1250 holds it.
std::optional<QString> cantStore(const QString& path, const QString& stored, const QString& holder,
                                 const QString& part);

} // namespace filemessages
