/*
 * Creates a fresh temporary folder for each test, in a base folder chosen for who must use it.
 * baseFor tries the candidates in order and caches the first that serves a Use for the rest of the
 * run. serves requires write and search access and, for the ordinary user, entry as that user and,
 * where programs run, no noexec mount. TempFolder makes a QTemporaryDir there and can switch the
 * current directory until it is destroyed; whyNoneServes explains an empty base so a test can
 * skip.
 */
#include "support/TempFolder.h"

#include "support/OrdinaryUser.h"

#include <QDir>
#include <QFile>

#include <map>
#include <stdexcept>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

bool ordinaryUserMayEnter(const QByteArray& folder)
{
    // A process that is not root is taken to be the ordinary user already, so no other identity is
    // tried.
    if (::geteuid() != 0)
        return true; // the user's own folders
    const OrdinaryUser user;
    // AT_EACCESS makes faccessat check the effective ids, so the result reflects the identity in
    // force while user exists.
    return ::faccessat(AT_FDCWD, folder.constData(), X_OK, AT_EACCESS) == 0;
}

bool programsMayRun(const QByteArray& folder)
{
    struct statvfs info = {};
    // Programs placed on a filesystem mounted noexec could not be started.
    return ::statvfs(folder.constData(), &info) == 0 && (info.f_flag & ST_NOEXEC) == 0;
}

bool serves(const QString& base, TempFolder::Use use)
{
    const QByteArray folder = QFile::encodeName(base);
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return false;
    switch (use) {
    case TempFolder::Use::ThisUser:
        return true;
    case TempFolder::Use::OrdinaryUser:
        return ordinaryUserMayEnter(folder);
    case TempFolder::Use::OrdinaryUsersPrograms:
        return ordinaryUserMayEnter(folder) && programsMayRun(folder);
    }
    return false;
}

// The user's own choice first, then the system's usual ones.
QStringList candidates()
{
    return {QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"), QStringLiteral("/dev/shm")};
}

// The first candidate that serves `use`, found once per run; empty where
// none does.
QString baseFor(TempFolder::Use use)
{
    // An empty result is cached too, so each Use probes the candidates at most once per run.
    static std::map<TempFolder::Use, QString> found;
    const auto known = found.find(use);
    if (known != found.end())
        return known->second;
    QString base;
    for (const QString& candidate : candidates()) {
        if (serves(candidate, use)) {
            base = candidate;
            break;
        }
    }
    return found[use] = base;
}

// Where none serves, the folder lies where a plain one would: a test that
// needs more skips (SKIP_WITHOUT_TEMP_FOLDER_FOR), and a fixture may hold
// such a folder for all its tests.
QString templateFor(TempFolder::Use use)
{
    const QString base = baseFor(use);
    return (base.isEmpty() ? QDir::tempPath() : base) + QStringLiteral("/orvex-test-XXXXXX");
}

} // namespace

TempFolder::TempFolder(Use use, bool makeCurrent)
    : dir_(templateFor(use))
{
    // QTemporaryDir creates the folder from the XXXXXX template during construction; a failure
    // throws, so no test runs without its folder.
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    if (makeCurrent) {
        previousCurrent_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
}

TempFolder::~TempFolder()
{
    // An empty previousCurrent_ means the constructor left the current directory alone.
    if (!previousCurrent_.isEmpty())
        QDir::setCurrent(previousCurrent_);
}

std::optional<std::string> TempFolder::whyNoneServes(Use use)
{
    if (!baseFor(use).isEmpty())
        return std::nullopt;
    const char* need = use == Use::OrdinaryUsersPrograms ? "the ordinary user may enter and start a program in"
        : use == Use::OrdinaryUser                        ? "the ordinary user may enter"
                                                          : "this user may write";
    return "no temporary folder here is one " + std::string(need) + " (tried "
        + candidates().join(QStringLiteral(", ")).toStdString() + ")";
}

void TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QStringList TempFolder::entries() const
{
    return QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QByteArray TempFolder::read(const QString& name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
