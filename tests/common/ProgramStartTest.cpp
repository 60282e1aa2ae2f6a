#include "support/GoneProcess.h"
#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Program
{
    const char* name;
    const char* exe;
};

constexpr Program Programs[] = {{"Vestibo", VESTIBO_EXE}, {"Tastora", TASTORA_EXE}};

// What a start may take on a busy machine.
constexpr int StartTime = 20000;

// One start of a program as an ordinary user (see OrdinaryUser), in a
// working folder of its own, with `runtime` as its runtime folder and its
// temp folder (so a lock can go nowhere else). Ended when it goes, if it
// still runs.
class Start
{
public:
    enum class Limit { None, NoFileSize };

    // `exe`: the program where the ordinary user can reach it.
    Start(const QString& exe, const QString& runtime, Limit limit = Limit::None)
    {
        // The language file Config.ini names, so that the language load
        // keeps Config.ini.
        work_.write("English.lng", "[Name]\r\n");
        OrdinaryUser::handOver(OrdinaryUser::folderAndEntries(work_.path()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("TMPDIR", runtime);
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(work_.path());
        const bool root = ::geteuid() == 0;
        const OrdinaryUser::Ids user = OrdinaryUser::ids();
        process_.setChildProcessModifier([root, user, limit] {
            if (limit == Limit::NoFileSize) {
                rlimit size = {};
                ::getrlimit(RLIMIT_FSIZE, &size);
                size.rlim_cur = 0;
                ::setrlimit(RLIMIT_FSIZE, &size);
            }
            if (root && (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0))
                ::_exit(127);
        });
        watcher_.addPath(work_.path());
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { folderChanged_ = true; });
        process_.start(exe, {});
    }
    ~Start() { end(); }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    // It came up: its main window's show wrote Config.ini.
    bool cameUp() const
    {
        return QTest::qWaitFor([this] { return QFile::exists(work_.file("Config.ini")); }, StartTime);
    }
    // It got as far as its main window's show, which writes Config.ini,
    // whether or not that write could go through.
    bool reachedItsWindow()
    {
        return QTest::qWaitFor([this] { return folderChanged_; }, StartTime);
    }
    // It ended at once, without a window and without a word.
    bool endedSilently()
    {
        return process_.waitForFinished(StartTime) && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0 && !QFile::exists(work_.file("Config.ini"));
    }
    // Ends it as a crash or a power cut would: nothing of it tidies up.
    void end()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished();
    }

private:
    TempFolder work_{TempFolder::Use::OrdinaryUser};
    QProcess process_;
    QFileSystemWatcher watcher_;
    bool folderChanged_ = false;
};

// Gives the runtime folder, and the lock left in it, to the ordinary user
// the programs run as.
void prepareRuntime(const TempFolder& runtime)
{
    OrdinaryUser::handOver(OrdinaryUser::folderAndEntries(runtime.path()));
}

QString lockName(const Program& program)
{
    return QString::fromLatin1(program.name) + ".lock";
}

// Each test starts copies of the programs of its own, in a folder it gives
// the ordinary user: the build may sit in a folder no other user may enter
// (root's home is one).
class ProgramStart : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUsersPrograms);
        for (const Program& program : Programs) {
            if (!QFile::copy(QString::fromUtf8(program.exe), exe(program))
                || !QFile::setPermissions(exe(program), QFile::ReadOwner | QFile::ExeOwner))
                throw std::runtime_error("cannot copy a program");
        }
        OrdinaryUser::handOver(OrdinaryUser::folderAndEntries(copies_.path()));
    }

    QString exe(const Program& program) const { return copies_.file(QString::fromLatin1(program.name)); }

private:
    TempFolder copies_{TempFolder::Use::OrdinaryUsersPrograms};
};

} // namespace

// A lock file no running copy holds never keeps a start out: the program
// comes up over what a start cut short (under a file-size limit, by a crash
// or a power cut), a copy that was killed or a hand left behind.
TEST_F(ProgramStart, ALockNoRunningCopyHoldsIsTakenOver)
{
    const struct
    {
        const char* what;
        std::function<void(const Program&, const TempFolder& runtime)> leave;
    } cases[] = {
        {"an empty lock file",
         [](const Program& program, const TempFolder& runtime) { runtime.write(lockName(program), ""); }},
        {"a lock naming a process that is gone",
         [](const Program& program, const TempFolder& runtime) {
             runtime.write(lockName(program),
                           QByteArray::number(goneProcess()) + '\n' + program.name + "\nlocalhost\n");
         }},
        {"a lock that can't be read",
         [](const Program& program, const TempFolder& runtime) {
             runtime.write(lockName(program), "1\n");
             ASSERT_TRUE(QFile::setPermissions(runtime.file(lockName(program)), {}));
         }},
        {"the lock of a copy that was killed",
         [this](const Program& program, const TempFolder& runtime) {
             prepareRuntime(runtime);
             Start killed(exe(program), runtime.path());
             ASSERT_TRUE(killed.cameUp());
             killed.end();
             ASSERT_TRUE(QFile::exists(runtime.file(lockName(program))));
         }},
    };
    for (const Program& program : Programs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << program.name << ", " << c.what);
            const TempFolder runtime(TempFolder::Use::OrdinaryUser);
            c.leave(program, runtime);
            prepareRuntime(runtime);
            Start start(exe(program), runtime.path());
            EXPECT_TRUE(start.cameUp());
        }
    }
}

// While a copy runs, a second start of the same program ends at once,
// without a window or a word; the other program starts beside it.
TEST_F(ProgramStart, ASecondStartWhileTheFirstRunsEndsSilently)
{
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.name);
        const TempFolder runtime(TempFolder::Use::OrdinaryUser);
        prepareRuntime(runtime);
        Start first(exe(program), runtime.path());
        ASSERT_TRUE(first.cameUp());
        Start second(exe(program), runtime.path());
        EXPECT_TRUE(second.endedSilently());
        Start other(exe(&program == &Programs[0] ? Programs[1] : Programs[0]), runtime.path());
        EXPECT_TRUE(other.cameUp());
    }
}

// A runtime folder (and temp folder) that takes no file: there is no lock
// to keep, and the program comes up.
TEST_F(ProgramStart, WhereNoLockCanBeMadeTheProgramComesUp)
{
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.name);
        const TempFolder runtime(TempFolder::Use::OrdinaryUser);
        prepareRuntime(runtime);
        ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::ExeOwner));
        Start start(exe(program), runtime.path());
        EXPECT_TRUE(start.cameUp());
        ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}

// Under a file-size limit of nothing (ulimit -f 0) the program comes up
// though no file can take a byte, and its lock file stays empty. Ended then
// as a crash would end it, it leaves that empty lock, and the next start
// without the limit comes up over it.
TEST_F(ProgramStart, AStartUnderAFileSizeLimitOfNothingComesUpAndLeavesNothingInTheWay)
{
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.name);
        const TempFolder runtime(TempFolder::Use::OrdinaryUser);
        prepareRuntime(runtime);
        {
            Start limited(exe(program), runtime.path(), Start::Limit::NoFileSize);
            EXPECT_TRUE(limited.reachedItsWindow());
            limited.end();
        }
        EXPECT_EQ(runtime.read(lockName(program)), QByteArray());
        Start next(exe(program), runtime.path());
        EXPECT_TRUE(next.cameUp());
    }
}
