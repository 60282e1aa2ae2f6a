#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

// Lets the rest of a scope run as an ordinary user, so that file
// permissions hold: they don't stop root. Run as root, the process takes the
// identity of user "nobody" while the guard lives (and takes root's back
// afterwards), and the paths given are handed to it first, so that the
// user owns them as it would its own files; what is not given stays root's,
// another user's files. It belongs to its own group and to teamGroup(),
// not to root's. Run as an ordinary user, nothing changes: the user's files
// are its own already. Make the files before the guard, in a TempFolder
// made for TempFolder::Use::OrdinaryUser, which that user can reach.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const QStringList& ownPaths = {})
    {
        if (::geteuid() != 0)
            return;
        handOver(ownPaths);
        rootGroups_.resize(std::size_t(::getgroups(0, nullptr)));
        if (::getgroups(int(rootGroups_.size()), rootGroups_.data()) != int(rootGroups_.size()))
            throw std::runtime_error("cannot read root's groups");
        const Ids user = ids();
        const gid_t team = *teamGroup();
        if (::setgroups(1, &team) != 0 || ::setegid(user.gid) != 0 || ::seteuid(user.uid) != 0) {
            // What was taken before the step that failed goes back first.
            takeRootsBack();
            throw std::runtime_error("cannot take an ordinary user's identity");
        }
        wasRoot_ = true;
    }
    ~OrdinaryUser()
    {
        if (wasRoot_)
            takeRootsBack();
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

    // A group the ordinary user belongs to besides its own, as a team it
    // shares files with: "users" for root's runs; an ordinary user's first
    // other group, if it has one.
    static std::optional<gid_t> teamGroup()
    {
        if (::geteuid() == 0) {
            const group* users = ::getgrnam("users");
            return users ? users->gr_gid : gid_t(100);
        }
        std::vector<gid_t> groups(std::size_t(::getgroups(0, nullptr)));
        groups.resize(std::size_t(std::max(0, ::getgroups(int(groups.size()), groups.data()))));
        for (const gid_t group : groups) {
            if (group != ::getegid())
                return group;
        }
        return std::nullopt;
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

    // Gives the path (a link itself, not what it names) to a third user,
    // neither the ordinary user nor root; root's runs only.
    static void handToAnotherUser(const QString& path)
    {
        static constexpr uid_t Another = 4242; // no account needs to hold the id
        if (::lchown(QFile::encodeName(path).constData(), Another, Another) != 0)
            throw std::runtime_error("cannot hand a file to another user");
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
    void takeRootsBack() const
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(rootGroups_.size(), rootGroups_.data()) != 0)
            std::terminate(); // the tests after this one would run with the wrong rights
    }

    bool wasRoot_ = false;
    std::vector<gid_t> rootGroups_;
};
