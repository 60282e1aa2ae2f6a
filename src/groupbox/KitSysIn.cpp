/*
 * Answers two questions about the machine: the primary screen's bits per pixel, and the login name
 * of the effective user from the password database.
 */
#include "KitSysIn.h"

#include <QGuiApplication>
#include <QScreen>

#include <pwd.h>
#include <unistd.h>

#include <vector>

int DisplayColorDepth()
{
    // Without a QGuiApplication there is no screen to ask, so the answer is 0, the same as when
    // there is no primary screen.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

QString CurrentUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no limit, so a 16384-byte buffer is used instead.
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A failed lookup, a missing entry and an empty name all give the same placeholder.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name
        || !*found->pw_name)
        return QStringLiteral("(Unknown)");
    return QString::fromLocal8Bit(found->pw_name);
}
