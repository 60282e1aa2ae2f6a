#pragma once

#include <QSaveFile>

// How the programs replace a file they save: the contents go to a temporary
// file in the same folder, which then takes the file's name, so a failed save
// leaves the old file as it was. Where the folder takes no new file but the
// user may rewrite the existing one, the contents are written into that file
// in place instead, as a plain write would; only then can a failure part-way
// leave the file cut short. A name that is no regular file (a pipe, a device)
// is never written in place: opening it could block or feed the bytes to
// another program.
class SaveFile : public QSaveFile
{
public:
    explicit SaveFile(const QString& name);

    bool open(OpenMode mode) override;
};
