#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One running copy per program: a lock file named after the program in the
// user's runtime folder (the temp folder where there is none). A lock left
// behind by a crashed copy is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& name);

    // True when this process now holds the lock, until it ends.
    bool acquire();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
