#pragma once

#include "platform/ErrorEdge.h"

// A failed file operation, with the code and the text the original run-time
// showed for it ("File not found", "I/O error 32"). The codes are those of
// the platform the settings files come from, so a user sees the same text
// for the same trouble; a reader that knows the file puts its name first.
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
    // The same failure told with the file it concerns and the reason.
    InOutError(int code, const QString& text);

    // The error for a failed system call's errno.
    static InOutError fromErrno(int err);
    // The run-time's text for `code` ("File not found", "I/O error 3").
    static QString textOf(int code);

    int code() const { return code_; }

private:
    int code_;
};
