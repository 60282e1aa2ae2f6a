#include "KitPaths.h"

#include "KitStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The last '.' of the file name part, or -1 when the name has none.
qsizetype extensionStart(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? dot : -1;
}

bool usable(const QString& folder)
{
    return !folder.isEmpty() && QDir(folder) != QDir::root() && QDir(folder).exists();
}

// An existing folder of the user's: the standard location, else the home
// folder, else the temporary folder, so a prefix never ends up at the root.
QString userFolder(QStandardPaths::StandardLocation location)
{
    QString folder = QStandardPaths::writableLocation(location);
    if (!usable(folder))
        folder = QDir::homePath();
    if (!usable(folder))
        folder = QDir::tempPath();
    return WithoutBackslash(folder);
}

} // namespace

QString ProgramPath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString ProgramDirectory()
{
    return WithBackslash(QFileInfo(ProgramPath()).absolutePath());
}

QString SystemDirectory()
{
    return userFolder(QStandardPaths::GenericDataLocation);
}

QString WindowsDirectory()
{
    return userFolder(QStandardPaths::GenericConfigLocation);
}

QString BuildPathPrefix(TKitPathPrefix prefix, bool withSlash)
{
    QString folder;
    switch (prefix) {
    case TKitPathPrefix::ppWindows:
        folder = WindowsDirectory();
        break;
    case TKitPathPrefix::ppSystem:
        folder = SystemDirectory();
        break;
    case TKitPathPrefix::ppProgram:
        folder = ProgramDirectory();
        break;
    default:
        return {};
    }
    return withSlash ? WithBackslash(folder) : WithoutBackslash(folder);
}

QString ExtractFileExt(const QString& path)
{
    const qsizetype dot = extensionStart(path);
    return dot < 0 ? QString() : path.mid(dot);
}

QString ChangeFileExt(const QString& path, const QString& extension)
{
    const qsizetype dot = extensionStart(path);
    return (dot < 0 ? path : path.left(dot)) + extension;
}
