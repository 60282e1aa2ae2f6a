#pragma once

#include <QByteArray>
#include <QString>

// One running copy per program: a lock file named after the program in the
// user's runtime folder (the temp folder where there is none), locked (an
// advisory flock) for as long as the copy runs. The system drops that lock
// however a process ends, so a lock held is always a running copy's, and a
// file no process holds is taken over whatever it holds: nothing (a start
// cut short while writing it), what can't be read, a process that is gone.
// Where no lock can be made at all (a folder that takes no file, another
// user's file) there is no guard to keep and nothing to lose: the program
// starts.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& name);
    // The lock `name`.lock in `folder`.
    SingleInstance(const QString& name, const QString& folder);
    // Gives the lock up and removes its file.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another running process holds the lock: the program ends
    // at once. True otherwise; this object then holds the lock until it is
    // destroyed, if one could be made.
    bool acquire();

private:
    QByteArray path_;
    int fd_ = -1;
};
