#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh folder per test, so tests can run in parallel. Optionally made the
// process's current directory (the programs' working folder) for its lifetime.
class TempFolder
{
public:
    explicit TempFolder(bool makeCurrent = false);
    ~TempFolder();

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
