#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A fresh folder per test, so tests can run in parallel. Optionally made the
// process's current directory (the programs' working folder) for its lifetime.
class TempFolder
{
public:
    // Who else the folder must serve. The temporary folder ($TMPDIR) may be
    // private to root or mounted noexec, and the checkout may sit where no
    // other user may enter: a folder handed to the ordinary user (see
    // OrdinaryUser) then lies where that user can reach it, and one that
    // holds programs to start where programs may run.
    enum class Use { ThisUser, OrdinaryUser, OrdinaryUsersPrograms };

    explicit TempFolder(Use use = Use::ThisUser, bool makeCurrent = false);
    ~TempFolder();

    // Why no temporary folder here serves `use`; nothing when one does.
    static std::optional<std::string> whyNoneServes(Use use);

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    // What the folder holds, hidden and special entries too (a pipe, a
    // socket, a dangling link): a save leaves nothing of its own there.
    QStringList entries() const;

private:
    QTemporaryDir dir_;
    QString previousCurrent_;
};

// Skips the test, with the reason, where no temporary folder serves `use`.
#define SKIP_WITHOUT_TEMP_FOLDER_FOR(use)                      \
    if (const auto why = TempFolder::whyNoneServes(use); why) \
    GTEST_SKIP() << *why
