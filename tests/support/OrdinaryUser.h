#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <exception>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

// Lets the rest of a scope run as an ordinary user, so that file
// permissions hold: they don't stop root. Run as root, the process takes the
// identity of user "nobody" while the guard lives (and takes root's back
// afterwards), and the paths given are handed to it first, so that the
// user owns them as it would its own files; what is not given stays root's,
// another user's files. Run as an ordinary user, nothing changes: the
// user's files are its own already. Make the files before the guard.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const QStringList& ownPaths = {})
    {
        if (::geteuid() != 0)
            return;
        handOver(ownPaths);
        const Ids user = ids();
        if (::setegid(user.gid) != 0 || ::seteuid(user.uid) != 0)
            throw std::runtime_error("cannot take an ordinary user's identity");
        wasRoot_ = true;
    }
    ~OrdinaryUser()
    {
        if (wasRoot_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            std::terminate(); // the tests after this one would run with the wrong rights
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    struct Ids
    {
        uid_t uid = 65534;
        gid_t gid = 65534;
    };
    // The ordinary user root's runs become.
    static Ids ids()
    {
        Ids user;
        if (const passwd* nobody = ::getpwnam("nobody")) {
            user.uid = nobody->pw_uid;
            user.gid = nobody->pw_gid;
        }
        return user;
    }

    // Gives the paths to that user when root runs the test; an ordinary
    // user owns them already.
    static void handOver(const QStringList& paths)
    {
        if (::geteuid() != 0)
            return;
        const Ids user = ids();
        for (const QString& path : paths) {
            if (::lchown(QFile::encodeName(path).constData(), user.uid, user.gid) != 0)
                throw std::runtime_error("cannot hand a file to an ordinary user");
        }
    }

    // `folder` and everything in it.
    static QStringList folderAndEntries(const QString& folder)
    {
        QStringList paths{folder};
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& entry : entries)
            paths.append(folder + u'/' + entry);
        return paths;
    }

    // Files of another user can be made for a test only by root, which then
    // runs the test as the ordinary user.
    static bool canMakeAnotherUsersFiles() { return ::geteuid() == 0; }

private:
    bool wasRoot_ = false;
};
