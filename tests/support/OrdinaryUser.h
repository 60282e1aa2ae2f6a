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
        if (const passwd* nobody = ::getpwnam("nobody")) {
            uid_ = nobody->pw_uid;
            gid_ = nobody->pw_gid;
        }
        for (const QString& path : ownPaths) {
            if (::lchown(QFile::encodeName(path).constData(), uid_, gid_) != 0)
                throw std::runtime_error("cannot hand a file to an ordinary user");
        }
        if (::setegid(gid_) != 0 || ::seteuid(uid_) != 0)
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

    // `folder` and everything in it, for the constructor.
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
    uid_t uid_ = 65534;
    gid_t gid_ = 65534;
    bool wasRoot_ = false;
};
