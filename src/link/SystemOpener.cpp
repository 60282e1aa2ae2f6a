/*
 * Opens the adapter by trying backends in turn: a tty named by `ORVEX_LINK_TTY`, then each by-id
 * link whose name carries the serial, then libftdi1. The first success wins. Each failure's
 * problem text is collected, so the final result says either that nothing was found or why every
 * found adapter was unusable. The by-id folder sits behind a mutex because it can be changed and
 * read from different threads.
 */
#include "SystemOpener.h"

#include "FtdiDevice.h"
#include "TtyDevice.h"

#include <QDir>
#include <QFile>

#include <mutex>

namespace adapter {

namespace {

const QString defaultByIdFolder = QStringLiteral("/dev/serial/by-id");

std::mutex folderMutex;
QString byIdFolder;

} // namespace

void setSerialByIdFolder(const QString& folder)
{
    std::lock_guard lock(folderMutex);
    byIdFolder = folder;
}

QString serialByIdFolder()
{
    std::lock_guard lock(folderMutex);
    // An empty setting means the default folder.
    return byIdFolder.isEmpty() ? defaultByIdFolder : byIdFolder;
}

QStringList serialTtyLinks(const QString& folder, const QString& serial)
{
    QStringList links;
    if (serial.isEmpty())
        return links;
    // The serial must sit between '_' and '-', so serial "Orvex" doesn't match a name carrying
    // "Orvex2".
    const QString tag = QLatin1Char('_') + serial + QLatin1Char('-');
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        if (name.contains(tag))
            links << dir.filePath(name);
    }
    return links;
}

OpenResult SystemOpener::open(const std::string& serial)
{
    QStringList problems;
    // Records a failed attempt's problem text, if it has one, and reports whether to stop.
    auto opened = [&problems](OpenResult& result) {
        if (result.status == Ok)
            return true;
        if (!result.problem.isEmpty())
            problems << result.problem;
        return false;
    };

    const QByteArray namedTty = qgetenv("ORVEX_LINK_TTY");
    if (!namedTty.isEmpty()) {
        OpenResult result = openTty(QFile::decodeName(namedTty));
        if (opened(result))
            return result;
    }
    for (const QString& link : serialTtyLinks(serialByIdFolder(), QString::fromStdString(serial))) {
        OpenResult result = openTty(link);
        if (opened(result))
            return result;
    }
    OpenResult result = openFtdi(serial);
    if (opened(result))
        return result;

    OpenResult failed;
    // Failures that left no text count as not found; any collected text makes the result not
    // usable and is joined into one message.
    failed.status = problems.isEmpty() ? DeviceNotFound : DeviceNotUsable;
    failed.problem = problems.join(QStringLiteral("; "));
    return failed;
}

} // namespace adapter
