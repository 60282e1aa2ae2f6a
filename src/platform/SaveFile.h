#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Why a save failed: the run-time's code (InOutError) and its text ("Disk
// full", "File access denied", "Not a regular file"), for a message that
// names the file.
struct SaveFailure
{
    int code;
    QString reason;
};

// Replaces the file at `path` with `bytes`; every file the programs and the
// kit write goes through here. The bytes go to a new file in the same
// folder, which takes the file's name only once every byte was written and
// has reached the disk, so a save that fails part-way (a full disk, a
// file-size limit) leaves the old file byte for byte and nothing beside it.
// The new file takes what says who may read and write the old one: its
// group, its extended attributes (its access-control list among them) and
// its mode. An existing file the user may not write is refused ("File access
// denied") and kept, whatever its folder allows. Where a new file can't stand
// for the old one, the bytes are written into it in place: the folder takes
// no new file, the file is another user's that this user may write (it
// keeps its owner), its group or an attribute is one the user may not give,
// or it has other names (hard links), which then see the save too. In a
// folder everyone may write that has the sticky bit and is not the user's,
// where another user may have planted the name, a file with other names is
// never written through: only the name saved to is replaced. A failure
// part-way in place puts back what it overwrote and the old length. A path
// naming anything but a regular file (a folder, a pipe, a device) is never
// written. The path is read as the system reads it: a link is followed (the
// file it points to is replaced, or made when it is not there yet, and the
// link stays), and ".." after a link leads to the parent of what it names;
// but in a shared folder as above another user's link (neither the user's
// nor the folder owner's) is refused ("File access denied"), as the system's
// protection against planted links does when it is on.
std::optional<SaveFailure> SaveFile(const QString& path, const QByteArray& bytes);

// A write past the user's file-size limit (ulimit -f) ends the process
// unless its signal is ignored; ignored, the write fails and the save is
// told like one on a full disk, and nothing the user has open is lost. Both
// programs call this first thing, before they write any file.
void keepRunningPastFileSizeLimit();
