#pragma once

#include <QString>
#include <QStringList>

// The programs keep everything in one working folder, the process's current
// directory. File names there are matched without regard to case, as on the
// platform the shipped files come from ("Cesky.lng", "CESKY.LNG").
namespace workfolder {

// The process's current directory, without a trailing separator.
QString current();

// The path of the entry `name` inside `folder`: the existing entry whose name
// matches ignoring case, or folder + "/" + name when there is none.
QString pathOf(const QString& folder, const QString& name);

// True when `path` names an existing file; its last part is matched ignoring
// case inside its folder.
bool fileExists(const QString& path);

// The existing file that `path` names (matching its last part ignoring case),
// or `path` itself when there is none.
QString resolve(const QString& path);

// File names (no folder) in `folder` whose extension equals `extension`
// ignoring case, sorted ignoring case so menus keep a stable order.
QStringList filesWithExtension(const QString& folder, const QString& extension);

// The part of a path after its last separator ("/" or "\").
QString fileNamePart(const QString& path);

// A file name's extension as the programs compare it: the text after the
// last ".", trimmed and upper-cased; empty without a ".".
QString upperExtension(const QString& fileName);

} // namespace workfolder
