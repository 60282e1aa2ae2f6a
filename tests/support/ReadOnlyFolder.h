#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <exception>
#include <stdexcept>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Takes from a folder the right to create files for its lifetime (the files
// in it keep their own modes), then gives it back so the folder can be
// removed. Permissions don't stop root: run as root, the folder and what is
// in it go to an ordinary user ("nobody"), whose identity the process takes
// while the guard lives, so they hold all the same. Make the folder's files
// before the guard.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path)
        : path_(QFile::encodeName(path))
    {
        const bool root = ::geteuid() == 0;
        if (root)
            handToOrdinaryUser(path);
        if (::chmod(path_.constData(), 0555) != 0)
            throw std::runtime_error("cannot make the folder read-only");
        if (root && (::setegid(gid_) != 0 || ::seteuid(uid_) != 0))
            throw std::runtime_error("cannot take an ordinary user's identity");
        wasRoot_ = root;
    }
    ~ReadOnlyFolder()
    {
        ::chmod(path_.constData(), 0700);
        if (wasRoot_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            std::terminate(); // the tests after this one would run with the wrong rights
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    void handToOrdinaryUser(const QString& path)
    {
        if (const passwd* nobody = ::getpwnam("nobody")) {
            uid_ = nobody->pw_uid;
            gid_ = nobody->pw_gid;
        }
        const QStringList entries =
            QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        bool handed = ::lchown(path_.constData(), uid_, gid_) == 0;
        for (const QString& entry : entries)
            handed = handed && ::lchown(QFile::encodeName(path + u'/' + entry).constData(), uid_, gid_) == 0;
        if (!handed)
            throw std::runtime_error("cannot hand the folder to an ordinary user");
    }

    QByteArray path_;
    uid_t uid_ = 65534;
    gid_t gid_ = 65534;
    bool wasRoot_ = false;
};
