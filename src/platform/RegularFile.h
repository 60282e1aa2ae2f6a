#pragma once

#include <QByteArray>
#include <QString>

// Files whose path comes from the user, a dialog or another file are read
// only when they are regular files of a bounded size: a pipe would hold the
// window until something writes to it, a device such as /dev/zero never
// ends, and a folder is no file. Nothing here ever waits on the path.
namespace regularfile {

enum class Refusal {
    None,
    CantOpen,   // the open failed: `error` says why (missing, no permission...)
    NotRegular, // a folder, a pipe, a device or a socket
    TooLarge,   // more bytes than the reader takes
    CantRead,   // the read failed: `error` says why
};

struct Contents
{
    QByteArray bytes;
    Refusal refusal = Refusal::None;
    int error = 0; // errno of CantOpen and CantRead

    bool ok() const { return refusal == Refusal::None; }
    // Nothing is at the path.
    bool missing() const;
    // Why the file was refused, for a message: the run-time's text of a
    // failed open or read ("File not found", "File access denied"), "Not a
    // regular file" or "File too large".
    QString reason() const;
};

// The whole file, refused as too large when it holds more than maxBytes.
Contents readWhole(const QString& path, qint64 maxBytes);

// The first maxBytes bytes of the file; whatever follows is not read.
Contents readStart(const QString& path, qint64 maxBytes);

} // namespace regularfile
