#include "ExtendedAttributes.h"

#include <QByteArrayList>

#include <cerrno>
#include <map>

#include <sys/types.h>
#include <sys/xattr.h>

namespace {

// Name to value.
using Attributes = std::map<QByteArray, QByteArray>;

// Runs `get` (a call that fills a buffer and says how much it needs) until
// what it returns fits: an attribute may grow between the two calls. 0 or
// the errno.
template <typename Get>
int fetch(Get get, QByteArray& out)
{
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return errno;
        out.resize(qsizetype(size));
        const ssize_t got = get(out.data(), std::size_t(out.size()));
        if (got >= 0) {
            out.resize(qsizetype(got));
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
}

// Every attribute of a file, through `list` and `get`; a file system that
// keeps none has none to give.
template <typename List, typename Get>
int readAll(List list, Get get, Attributes& out)
{
    QByteArray names;
    if (const int err = fetch(list, names); err != 0)
        return err == ENOTSUP ? 0 : err;
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value;
        const int err = fetch([&](char* buffer, std::size_t size) { return get(name.constData(), buffer, size); },
                              value);
        if (err == ENODATA)
            continue; // taken away since the list was read
        if (err != 0)
            return err;
        out[name] = value;
    }
    return 0;
}

} // namespace

int copyExtendedAttributes(int folder, const QByteArray& name, int to)
{
    // The attribute calls take no folder descriptor; the system's own name
    // for the open folder reaches the file without walking its path again.
    const QByteArray from = "/proc/self/fd/" + QByteArray::number(folder) + '/' + name;
    Attributes old;
    int err = readAll([&](char* buffer, std::size_t size) { return ::llistxattr(from.constData(), buffer, size); },
                      [&](const char* attribute, char* buffer, std::size_t size) {
                          return ::lgetxattr(from.constData(), attribute, buffer, size);
                      },
                      old);
    if (err != 0)
        return err;
    Attributes now;
    err = readAll([&](char* buffer, std::size_t size) { return ::flistxattr(to, buffer, size); },
                  [&](const char* attribute, char* buffer, std::size_t size) {
                      return ::fgetxattr(to, attribute, buffer, size);
                  },
                  now);
    if (err != 0)
        return err;
    for (const auto& [attribute, value] : now) {
        if (!old.contains(attribute) && ::fremovexattr(to, attribute.constData()) != 0)
            return errno;
    }
    for (const auto& [attribute, value] : old) {
        const auto same = now.find(attribute);
        if (same != now.end() && same->second == value)
            continue; // one the system gave it already, as a security label
        if (::fsetxattr(to, attribute.constData(), value.constData(), std::size_t(value.size()), 0) != 0)
            return errno;
    }
    return 0;
}
