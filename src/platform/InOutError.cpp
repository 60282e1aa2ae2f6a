/*
 * Maps failures to the run-time's numeric codes and texts. fromErrno folds each errno into one
 * code, the one-argument constructor asks textOf for that code's text, and a code without a text
 * of its own shows as "I/O error <code>".
 */
#include "InOutError.h"

#include <cerrno>

QString InOutError::textOf(int code)
{
    switch (code) {
    case InOutError::FileNotFound:
        return QStringLiteral("File not found");
    case InOutError::AccessDenied:
        return QStringLiteral("File access denied");
    case InOutError::ReadBeyondEnd:
        return QStringLiteral("Read beyond end of file");
    case InOutError::DiskFull:
        return QStringLiteral("Disk full");
    default:
        // Codes with no listed text land here, PathNotFound or SharingViolation among them: 32
        // gives "I/O error 32".
        return QStringLiteral("I/O error %1").arg(code);
    }
}

InOutError::InOutError(int code)
    : InOutError(code, textOf(code))
{
}

InOutError::InOutError(int code, const QString& text)
    : AppError(text)
    , code_(code)
{
}

InOutError InOutError::fromErrno(int err)
{
    switch (err) {
    case ENOENT:
        return InOutError(FileNotFound);
    case ENOTDIR:
        return InOutError(PathNotFound);
    case EMFILE:
    case ENFILE:
        return InOutError(TooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // the platform refuses to open a folder as a file this way
        return InOutError(AccessDenied);
    case ENXIO:
    case ENODEV:
        return InOutError(NotReady);
    case EBUSY:
    case ETXTBSY:
        return InOutError(SharingViolation);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return InOutError(DiskFull);
    case ENAMETOOLONG:
        return InOutError(NameTooLong);
    case EIO:
        return InOutError(DeviceError);
    case ELOOP:
        return InOutError(CannotResolveName);
    // Any errno not listed, EINVAL for one, becomes GeneralFailure, so its text reads "I/O error
    // 31".
    default:
        return InOutError(GeneralFailure);
    }
}
