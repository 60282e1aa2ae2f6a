#include "platform/SingleInstance.h"

#include "support/FileSizeLimit.h"
#include "support/GoneProcess.h"
#include "support/OrdinaryUser.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/file.h>

// What a start cut short or a copy that crashed leaves behind: no process
// holds it, whatever it holds, so the next start takes it over, holds it
// against the starts after it, and removes it when it ends.
TEST(SingleInstance, TakesOverALockNoProcessHolds)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const struct
    {
        const char* what;
        QByteArray bytes;
        QFile::Permissions mode;
    } cases[] = {
        {"empty", "", QFile::ReadOwner | QFile::WriteOwner},
        {"naming a process that is gone", QByteArray::number(goneProcess()) + "\nVestibo\nhost\n",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther},
        {"unreadable", "1\n", {}},
        {"read-only", "1\n", QFile::ReadOwner},
        {"garbage", "\xff\xfe\x00\x01 not a process", QFile::ReadOwner | QFile::WriteOwner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder dir(TempFolder::Use::OrdinaryUser);
        dir.write("Vestibo.lock", c.bytes);
        ASSERT_TRUE(QFile::setPermissions(dir.file("Vestibo.lock"), c.mode));
        const OrdinaryUser user(OrdinaryUser::folderAndEntries(dir.path()));
        {
            SingleInstance first(QStringLiteral("Vestibo"), dir.path());
            EXPECT_TRUE(first.acquire());
            EXPECT_FALSE(SingleInstance(QStringLiteral("Vestibo"), dir.path()).acquire()) << "held now";
        }
        EXPECT_EQ(dir.entries(), QStringList());
    }
}

// A running copy's lock keeps every other start of that program out, and
// only for as long as the copy holds it; other programs start.
TEST(SingleInstance, OnlyARunningCopyKeepsAStartOut)
{
    TempFolder dir;
    auto first = std::make_unique<SingleInstance>(QStringLiteral("Vestibo"), dir.path());
    ASSERT_TRUE(first->acquire());
    EXPECT_EQ(dir.read("Vestibo.lock"), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    EXPECT_FALSE(SingleInstance(QStringLiteral("Vestibo"), dir.path()).acquire());
    EXPECT_TRUE(SingleInstance(QStringLiteral("Tastora"), dir.path()).acquire());
    first.reset();
    EXPECT_TRUE(SingleInstance(QStringLiteral("Vestibo"), dir.path()).acquire());
}

// Under a file-size limit of nothing the lock is made but nothing is
// written in it: it holds all the same.
TEST(SingleInstance, HoldsWhenNothingCanBeWrittenInTheLock)
{
    TempFolder dir;
    SingleInstance first(QStringLiteral("Vestibo"), dir.path());
    {
        const FileSizeLimit nothing(0);
        EXPECT_TRUE(first.acquire());
    }
    EXPECT_EQ(dir.read("Vestibo.lock"), QByteArray());
    EXPECT_FALSE(SingleInstance(QStringLiteral("Vestibo"), dir.path()).acquire());
}

// Where no lock can be made there is no guard to keep: every start goes on.
TEST(SingleInstance, WhereNoLockCanBeMadeEveryStartGoesOn)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    const ReadOnlyFolder readOnly(dir.path());
    SingleInstance first(QStringLiteral("Vestibo"), dir.path());
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(SingleInstance(QStringLiteral("Vestibo"), dir.path()).acquire());
    EXPECT_EQ(dir.entries(), QStringList());
}

// A lock file of another user in the user's folder is not this user's
// copy, even while that user holds it: it never keeps a start out, and it
// stays.
TEST(SingleInstance, AnotherUsersLockNeverKeepsAStartOut)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    if (!OrdinaryUser::canMakeAnotherUsersFiles())
        GTEST_SKIP() << "only root can make another user's files";
    const TempFolder dir(TempFolder::Use::OrdinaryUser);
    for (const char* name : {"Vestibo", "Tastora"}) {
        dir.write(QString::fromLatin1(name) + ".lock", "1\n");
        ASSERT_TRUE(QFile::setPermissions(dir.file(QString::fromLatin1(name) + ".lock"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                              | QFile::WriteOther));
    }
    QFile held(dir.file("Vestibo.lock"));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    const OrdinaryUser user({dir.path()});
    for (const char* name : {"Vestibo", "Tastora"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SingleInstance(QString::fromLatin1(name), dir.path()).acquire());
        EXPECT_EQ(dir.read(QString::fromLatin1(name) + ".lock"), "1\n");
    }
}
