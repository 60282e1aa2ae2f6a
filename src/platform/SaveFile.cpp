#include "SaveFile.h"

#include "ExtendedAttributes.h"
#include "FileDescriptor.h"
#include "InOutError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SaveFailure failureOf(int err)
{
    const int code = InOutError::fromErrno(err).code();
    return {code, InOutError::textOf(code)};
}

SaveFailure notRegular()
{
    return {InOutError::AccessDenied, QStringLiteral("Not a regular file")};
}

// Runs `io` (pread or pwrite) until `size` bytes from offset 0 on are
// done; `done` counts them. 0 or the errno of the call that failed.
template <typename Io, typename Bytes>
int wholeAt(Io io, int fd, Bytes* data, qsizetype size, qsizetype& done)
{
    done = 0;
    while (done < size) {
        const ssize_t n = io(fd, data + done, std::size_t(size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // a write that takes nothing, or a file shorter than it said a moment ago
        done += n;
    }
    return 0;
}

int writeAt(int fd, const char* data, qsizetype size, qsizetype& done)
{
    return wholeAt(::pwrite, fd, data, size, done);
}

int readAt(int fd, char* data, qsizetype size)
{
    qsizetype done = 0;
    return wholeAt(::pread, fd, data, size, done);
}

bool cutTo(int fd, qint64 size)
{
    return ::ftruncate(fd, off_t(size)) == 0;
}

// Where a save writes: the folder, held open from the moment it was reached,
// so that a link put on the way afterwards can't send the save elsewhere,
// and the file's name in it.
struct Target
{
    FileDescriptor folder{-1};
    QByteArray name;
};

// The owner of a folder everyone may write that has the sticky bit (as
// /tmp), where any user may put a name, a link or a second name of another
// file; nothing for any other folder. A folder that can't be looked at counts
// as shared and nobody's.
std::optional<uid_t> sharedFolderOwner(int folder)
{
    struct stat info = {};
    if (::fstat(folder, &info) != 0)
        return uid_t(-1);
    if ((info.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH))
        return std::nullopt;
    return info.st_uid;
}

// The system's rule against planted links (its own protection is not always
// on): in a shared folder a link is followed only when it is the user's or
// the folder owner's. Another user's link there could point a save at any
// file of this user's.
bool mayFollow(int folder, const struct stat& link)
{
    const std::optional<uid_t> owner = sharedFolderOwner(folder);
    return !owner || link.st_uid == ::geteuid() || link.st_uid == *owner;
}

// Whether another user may have put the file's names in its folder: a
// second name there may be one planted to reach a file of this user's
// elsewhere, so no save there writes through it.
bool othersMayPlantNames(int folder)
{
    const std::optional<uid_t> owner = sharedFolderOwner(folder);
    return owner && *owner != ::geteuid();
}

void pushNames(std::vector<QByteArray>& rest, const QByteArray& path)
{
    const QByteArrayList names = path.split('/');
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (!name->isEmpty())
            rest.push_back(*name);
    }
}

// Finds the file a save at `path` writes, one name at a time, from the root
// or the current folder, as the system reads a path: a link anywhere on the
// way, the last name included, is followed to what it names, which at the
// end need not be there yet (the save then makes it), and ".." after a
// link to a folder leads to that folder's parent. 0 or the errno of what
// stopped the way; a link the rule above refuses stops it as a denied access.
int reach(const QByteArray& path, Target& target)
{
    static constexpr int MaxLinks = 40; // as many as the system follows in one path
    target.folder.reset(::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (target.folder.get() < 0)
        return errno;
    std::vector<QByteArray> rest; // the names still to go, the next one last
    pushNames(rest, path);
    int links = 0;
    while (!rest.empty()) {
        const QByteArray name = rest.back();
        rest.pop_back();
        struct stat info = {};
        if (::fstatat(target.folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !rest.empty())
                return errno;
            target.name = name;
            return 0;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > MaxLinks)
                return ELOOP;
            if (!mayFollow(target.folder.get(), info))
                return EACCES;
            char link[PATH_MAX];
            const ssize_t size = ::readlinkat(target.folder.get(), name.constData(), link, sizeof link);
            if (size < 0)
                return errno;
            if (size == 0)
                return ENOENT;
            if (size == ssize_t(sizeof link))
                return ENAMETOOLONG;
            if (link[0] == '/') {
                target.folder.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (target.folder.get() < 0)
                    return errno;
            }
            pushNames(rest, QByteArray(link, size));
            continue;
        }
        if (rest.empty()) {
            target.name = name;
            return 0;
        }
        target.folder.reset(
            ::openat(target.folder.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (target.folder.get() < 0)
            return errno;
    }
    target.name = "."; // a link to the root folder
    return 0;
}

// A new file in the target's folder, readable and writable as the user's
// file-creation mask allows; -1 with errno set when the folder takes none.
// Its name is short, so beside a target whose name is as long as a name may
// be there is still room for it.
int createBeside(const Target& target, QByteArray& tempName)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = ".save-";
        for (int i = 0; i < 6; ++i)
            tempName += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
        const int fd =
            ::openat(target.folder.get(), tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes `bytes` into the new file and closes it: 0 once every byte has
// reached the disk, else the errno of the step that failed. Some file
// systems tell of a failed write only when the data reaches the disk or the
// file is closed, so both are checked.
int fillNewFile(FileDescriptor& file, const QByteArray& bytes)
{
    qsizetype done = 0;
    int err = writeAt(file.get(), bytes.constData(), bytes.size(), done);
    if (err == 0 && ::fsync(file.get()) != 0)
        err = errno;
    if (const int closeErr = file.close(); err == 0)
        err = closeErr;
    return err;
}

// The old file rewritten where it is, for a folder that takes no new file,
// a file of another user's, of a group the user may not give or with
// attributes the new file can't take, or a file with more than one name.
// Where others may plant names, a file with more than one is refused: it
// may not be the file the user meant. What the new bytes cover of it is
// kept, to be put back if a write fails, and it is cut to the new length
// only once every byte is there.
std::optional<SaveFailure> saveInPlace(const Target& target, const QByteArray& bytes, bool oneNameOnly)
{
    FileDescriptor file(
        ::openat(target.folder.get(), target.name.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (file.get() < 0)
        return failureOf(errno);
    struct stat info = {};
    if (::fstat(file.get(), &info) != 0)
        return failureOf(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular();
    if (oneNameOnly && info.st_nlink > 1)
        return failureOf(EACCES);
    const qint64 oldSize = info.st_size;
    QByteArray covered(qsizetype(std::min<qint64>(oldSize, bytes.size())), Qt::Uninitialized);
    if (const int err = readAt(file.get(), covered.data(), covered.size()); err != 0)
        return failureOf(err);

    qsizetype done = 0;
    int err = writeAt(file.get(), bytes.constData(), bytes.size(), done);
    if (err == 0 && ::fsync(file.get()) != 0)
        err = errno;
    if (err == 0 && bytes.size() < oldSize && !cutTo(file.get(), bytes.size()))
        err = errno;
    if (err != 0) {
        // Those places held data before, so writing them again needs no
        // room that the failed write did not find; a cut comes last, so the
        // rest of the old file is still there.
        qsizetype restored = 0;
        writeAt(file.get(), covered.constData(), std::min(done, covered.size()), restored);
        if (done > oldSize)
            cutTo(file.get(), oldSize);
        return failureOf(err);
    }
    if (const int closeErr = file.close(); closeErr != 0)
        return failureOf(closeErr);
    return std::nullopt;
}

bool refused(int err)
{
    return err == EACCES || err == EPERM;
}

} // namespace

std::optional<SaveFailure> SaveFile(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).fileName().isEmpty())
        return failureOf(ENOENT);
    Target target;
    if (const int err = reach(QFile::encodeName(path), target); err != 0)
        return failureOf(err);
    const int folder = target.folder.get();
    const char* name = target.name.constData();

    struct stat old = {};
    const bool exists = ::fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return notRegular();
    // A rename replaces a file whatever the file allows: one the user may
    // not write is refused here, as a write into it would be.
    if (exists && ::faccessat(folder, name, W_OK, AT_EACCESS) != 0)
        return failureOf(errno);

    // A new file would be this user's and have one name: another user's file
    // that this user may write keeps its owner, and a file with other names
    // is saved under all of them, only when written where it is (in a
    // folder with the sticky bit the rename would be refused anyway). Where
    // others may plant names, only the name saved to is replaced.
    const bool oneNameOnly = othersMayPlantNames(folder);
    const auto inPlace = [&] { return saveInPlace(target, bytes, oneNameOnly); };
    if (exists && (old.st_uid != ::geteuid() || (old.st_nlink > 1 && !oneNameOnly)))
        return inPlace();

    QByteArray tempName;
    FileDescriptor file(createBeside(target, tempName));
    if (file.get() < 0) {
        const int err = errno;
        if (exists && refused(err))
            return inPlace();
        return failureOf(err);
    }
    if (exists) {
        // The new file takes the user's main group (or the folder's) and the
        // folder's default access list: it gets the old file's group and
        // attributes, its access list among them, so a file shared with a
        // team or a colleague stays so. The mode comes last: with an access
        // list its group bits are the list's mask, which the list set and
        // the mode sets back to the old one. What can't be given leaves
        // only the write in place.
        if (::fchown(file.get(), uid_t(-1), old.st_gid) != 0
            || copyExtendedAttributes(folder, target.name, file.get()) != 0) {
            file.close();
            ::unlinkat(folder, tempName.constData(), 0);
            return inPlace();
        }
        (void)::fchmod(file.get(), old.st_mode & 07777); // the file keeps its mode where the user may set it
    }
    const int writeErr = fillNewFile(file, bytes);
    const int renameErr = writeErr == 0 && ::renameat(folder, tempName.constData(), folder, name) != 0 ? errno : 0;
    if (writeErr == 0 && renameErr == 0)
        return std::nullopt;
    ::unlinkat(folder, tempName.constData(), 0);
    return failureOf(writeErr != 0 ? writeErr : renameErr);
}

void keepRunningPastFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
