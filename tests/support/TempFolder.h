#pragma once

#include <QByteArray>
#include <QString>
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

private:
    QTemporaryDir dir_;
    QString previousCurrent_;
};
