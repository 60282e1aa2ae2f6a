#include "KitInstanceMutex.h"

#include <QCryptographicHash>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

KitInstanceMutex::KitInstanceMutex(const QString& name)
{
    // One namespace per user, as a session's mutex names are.
    QByteArray id = "orvex-kit." + QByteArray::number(getuid()) + '.' + name.toUtf8();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t room = sizeof(address.sun_path) - 1;
    if (std::size_t(id.size()) > room)
        id = "orvex-kit." + QByteArray::number(getuid()) + '.'
            + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    // A leading zero byte puts the name in the abstract namespace: no file,
    // gone with the process.
    std::memcpy(address.sun_path + 1, id.constData(), std::size_t(id.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(id.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        socket_ = fd;
        return;
    }
    alreadyExisted_ = errno == EADDRINUSE;
    ::close(fd);
}

KitInstanceMutex::~KitInstanceMutex()
{
    if (socket_ >= 0)
        ::close(socket_);
}
