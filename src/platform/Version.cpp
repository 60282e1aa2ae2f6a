/*
 * Formats version texts and captions, and gives an executable the compiled-in version only when
 * its canonical path is the running program's own.
 */
#include "Version.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace version {

QString format(int major, int minor, int release, int build)
{
    return QString::asprintf("%d.%02d.%02d.%02d", major, minor, release, build);
}

QString caption(const QString& programName, const QString& versionText)
{
    return programName + QStringLiteral(" V") + versionText.left(4);
}

QString runningExecutable()
{
    return QCoreApplication::applicationFilePath();
}

QString ofExecutable(const QString& fileName)
{
    const QString self = QFileInfo(runningExecutable()).canonicalFilePath();
    // A missing file has an empty canonical path, so without the emptiness check a missing
    // `fileName` would match a running file that cannot be found.
    if (self.isEmpty() || QFileInfo(fileName).canonicalFilePath() != self)
        return {};
    return format(ORVEX_VERSION_MAJOR, ORVEX_VERSION_MINOR, ORVEX_VERSION_PATCH, ORVEX_VERSION_TWEAK);
}

} // namespace version
