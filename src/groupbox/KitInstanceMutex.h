#pragma once

#include <QString>

// A name that exists while a process of this user holds it, as a named mutex
// does: the kit's mark of a running copy. It is an abstract socket name, so it
// writes no file and can't meet the programs' own single-instance lock files.
class KitInstanceMutex
{
public:
    explicit KitInstanceMutex(const QString& name);
    ~KitInstanceMutex();
    KitInstanceMutex(const KitInstanceMutex&) = delete;
    KitInstanceMutex& operator=(const KitInstanceMutex&) = delete;

    // True when this process holds the name.
    bool Held() const { return socket_ >= 0; }
    // True when another holder had the name already.
    bool AlreadyExisted() const { return alreadyExisted_; }

private:
    int socket_ = -1;
    bool alreadyExisted_ = false;
};
