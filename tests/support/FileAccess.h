#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// What besides its mode says who may read and write a file: its POSIX
// access-control list and its extended attributes.
namespace FileAccess {

// A file its owner shares with a colleague (user 4242, whom no account
// needs to hold) to read and write, and with the rest of its group only to
// read: the mode's group bits are the mask (rw-), not the group's rights.
inline constexpr char SharedWithAColleague[] = "user::rw-,user:4242:rw-,group::r--,mask::rw-,other::---";

// The file's access list on one line, with numeric ids
// ("user::rw-,user:4242:rw-,group::r--,mask::rw-,other::---"); "" where it
// has none beyond its mode.
std::string accessListOf(const QString& path);
// Gives the file that list (or a folder, as its default list for new
// files); false where the file system keeps no lists.
bool setAccessList(const QString& path, const char* text);
bool setDefaultAccessList(const QString& folder, const char* text);

// A user attribute ("user.<name>") of the file; nothing where it has none.
std::optional<QByteArray> userAttribute(const QString& path, const char* name);
// false where the file system keeps no user attributes.
bool setUserAttribute(const QString& path, const char* name, const QByteArray& value);

} // namespace FileAccess
