#pragma once

#include "support/OrdinaryUser.h"

#include <QFile>
#include <QString>

#include <stdexcept>

#include <sys/stat.h>

// Takes from a folder the right to create files for its lifetime (the files
// in it keep their own modes), then gives it back so the folder can be
// removed. The process is an ordinary user meanwhile, who owns the folder
// and what is in it (see OrdinaryUser), so the rights hold for root too.
// Make the folder's files before the guard.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path)
        : user_(OrdinaryUser::folderAndEntries(path))
        , path_(QFile::encodeName(path))
    {
        if (::chmod(path_.constData(), 0555) != 0)
            throw std::runtime_error("cannot make the folder read-only");
    }
    ~ReadOnlyFolder() { ::chmod(path_.constData(), 0700); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    OrdinaryUser user_;
    QByteArray path_;
};
