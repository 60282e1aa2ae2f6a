/*
 * Looks up names in the working folder ignoring case. An exact path is tried first, and only when
 * it does not exist is the folder's listing scanned for a case-insensitive match. `resolve` and
 * `fileExists` split a path with `fileNamePart` and hand its folder and name to `pathOf`, and
 * `filesWithExtension` lists files in a fixed order.
 */
#include "WorkFolder.h"

#include "Cp1250.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace workfolder {

QString current()
{
    QString dir = QDir::currentPath();
    // The root "/" keeps its only slash; any other trailing slash is dropped.
    if (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    return dir;
}

QString pathOf(const QString& folder, const QString& name)
{
    const QString exact = folder + u'/' + name;
    if (QFileInfo::exists(exact))
        return exact;
    // Hidden and system entries are listed too, so dot-files still match; the first match in the
    // listing wins.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry;
    }
    return exact;
}

QString resolve(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString name = fileNamePart(path);
    if (name.isEmpty())
        return path;
    // Everything before the separator; "/name" leaves "", taken as the root, and a bare "name" is
    // looked up in ".".
    QString folder = path.left(path.size() - name.size() - 1);
    if (folder.isEmpty())
        folder = path.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
    const QString found = pathOf(folder, name);
    return QFileInfo::exists(found) ? found : path;
}

bool fileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(resolve(path));
    return info.exists() && info.isFile();
}

QStringList filesWithExtension(const QString& folder, const QString& extension)
{
    QStringList found;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        // At least one character must come before the dot: for "WAV", "a.wav" matches but ".wav"
        // does not.
        if (entry.size() > extension.size() + 1 && entry.at(entry.size() - extension.size() - 1) == u'.'
            && entry.right(extension.size()).compare(extension, Qt::CaseInsensitive) == 0)
            found.append(entry);
    }
    // Names equal ignoring case are ordered by plain comparison, so "a.WAV" comes before "a.wav"
    // and the order never depends on the listing.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return found;
}

QString fileNamePart(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

QString upperExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    return trimControlsAndBlanks(fileName.mid(dot + 1)).toUpper();
}

} // namespace workfolder
