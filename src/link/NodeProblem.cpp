/*
 * Builds a human-readable reason why a device node can't be used, from an errno value. Busy errors
 * and errors other than permission get short texts. A permission error adds the node's owner,
 * group and mode when `stat` works, with names looked up through the reentrant passwd and group
 * calls.
 */
#include "NodeProblem.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace adapter {

namespace {

QString userName(uid_t uid)
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    // Falls back to the numeric id when the lookup fails or finds no entry.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString groupName(gid_t gid)
{
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

QString modeText(mode_t mode)
{
    static const char letters[] = "rwxrwxrwx";
    QString text;
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400 >> bit)) ? QLatin1Char(letters[bit]) : QLatin1Char('-');
    return text;
}

} // namespace

QString describeNodeProblem(const QString& path, int error)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A path that can't be resolved has an empty canonical path, so the text given is used as it
    // stands.
    const QString node = canonical.isEmpty() ? path : canonical;

    if (error == EBUSY || error == EWOULDBLOCK)
        return QStringLiteral("%1 is in use by another program").arg(node);
    if (error != EACCES && error != EPERM)
        return QStringLiteral("%1: %2").arg(node, QString::fromLocal8Bit(std::strerror(error)));

    struct stat info{};
    // When the node can't be examined, the message leaves out owner, group and mode.
    if (::stat(QFile::encodeName(node).constData(), &info) != 0)
        return QStringLiteral("No permission to use %1").arg(node);
    return QStringLiteral("No permission to use %1 (owner %2, group %3, mode %4)")
        .arg(node, userName(info.st_uid), groupName(info.st_gid), modeText(info.st_mode));
}

} // namespace adapter
