#pragma once

#include "platform/ErrorEdge.h"

// A failed file operation, with the code and the text the original run-time
// showed for it ("File not found", "I/O error 32"). The codes are those of
// the platform the settings files come from, so a user sees the same message
// for the same trouble.
class InOutError : public AppError
{
public:
    static constexpr int FileNotFound = 2;
    static constexpr int PathNotFound = 3;
    static constexpr int TooManyOpenFiles = 4;
    static constexpr int AccessDenied = 5;
    static constexpr int NotReady = 21;
    static constexpr int GeneralFailure = 31;
    static constexpr int SharingViolation = 32;
    static constexpr int ReadBeyondEnd = 100;
    static constexpr int DiskFull = 101;
    static constexpr int NameTooLong = 206;
    static constexpr int DeviceError = 1117;
    static constexpr int CannotResolveName = 1921;

    explicit InOutError(int code);

    // The error for a failed system call's errno.
    static InOutError fromErrno(int err);

    int code() const { return code_; }

private:
    int code_;
};
