#pragma once

#include <QByteArray>

// Gives the open file `to` the extended attributes of the file `name` in
// the folder open as `folder` (an O_PATH descriptor will do), and takes from
// it those that file lacks. Its access-control list is one of them, so the
// new file lets in whom the old one let in, and no one else: not those a
// folder's default list would have added. 0, or the errno of the first
// attribute that could not be read, given or taken.
int copyExtendedAttributes(int folder, const QByteArray& name, int to);
