#pragma once

#include <QFile>
#include <QString>

#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

// Takes from a folder the right to create files for its lifetime (the files
// in it keep their own modes), then gives it back so the folder can be
// removed. Permissions don't stop root: a test using it skips when
// `ignoredByThisUser()`.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path)
        : path_(QFile::encodeName(path))
    {
        if (::chmod(path_.constData(), 0555) != 0)
            throw std::runtime_error("cannot make the folder read-only");
    }
    ~ReadOnlyFolder() { ::chmod(path_.constData(), 0700); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    static bool ignoredByThisUser() { return ::geteuid() == 0; }

private:
    QByteArray path_;
};
