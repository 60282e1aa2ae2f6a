/*
 * Sends each open or start request to a test recorder when one is set, else to the desktop:
 * addresses and existing local files go to its URL handler, programs to a detached process.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace shell {
namespace {

std::function<void(const Request&)>& handlerSlot()
{
    // One handler for the whole process; an empty function means the desktop is used, and a set
    // one receives even empty targets.
    static std::function<void(const Request&)> handler;
    return handler;
}

bool looksLikeAddress(const QString& target)
{
    return target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
        || target.contains(QStringLiteral("://"))
        || target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

} // namespace

void setHandler(std::function<void(const Request&)> handler)
{
    handlerSlot() = std::move(handler);
}

void ShellOpen(const QString& target)
{
    if (handlerSlot()) {
        handlerSlot()({Kind::Open, target});
        return;
    }
    if (target.isEmpty())
        return;
    if (looksLikeAddress(target)) {
        QDesktopServices::openUrl(QUrl::fromUserInput(target));
        return;
    }
    if (QFileInfo(target).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

void StartProgram(const QString& executable)
{
    if (handlerSlot()) {
        handlerSlot()({Kind::StartProgram, executable});
        return;
    }
    // The new program inherits our current directory: its working folder.
    QProcess::startDetached(executable, {});
}

} // namespace shell
