/*
 * Wraps the libacl and extended-attribute calls behind Qt paths for tests. setList parses a
 * textual list and applies it as either the access list or a folder's default list. accessListOf
 * reads the access list back as one comma-separated line with numeric ids. User attributes get the
 * "user." prefix added to the name they are called by.
 */
#include "support/FileAccess.h"

#include <QFile>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>

namespace FileAccess {

namespace {

bool setList(const QString& path, acl_type_t type, const char* text)
{
    const acl_t list = ::acl_from_text(text);
    // Text that libacl cannot parse gives no list, and so false.
    if (!list)
        return false;
    // The parsed list is freed whether or not it could be set.
    const bool set = ::acl_set_file(QFile::encodeName(path).constData(), type, list) == 0;
    ::acl_free(list);
    return set;
}

QByteArray attributeName(const char* name)
{
    return QByteArray("user.") + name;
}

} // namespace

std::string accessListOf(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    // acl_extended_file returns 1 only when the file has entries beyond its mode; 0, or -1 on
    // error, both give "".
    if (::acl_extended_file(file.constData()) != 1)
        return {};
    const acl_t list = ::acl_get_file(file.constData(), ACL_TYPE_ACCESS);
    if (!list)
        return {};
    char* text = ::acl_to_any_text(list, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string line = text ? text : "";
    ::acl_free(text);
    ::acl_free(list);
    return line;
}

bool setAccessList(const QString& path, const char* text)
{
    return setList(path, ACL_TYPE_ACCESS, text);
}

bool setDefaultAccessList(const QString& folder, const char* text)
{
    return setList(folder, ACL_TYPE_DEFAULT, text);
}

std::optional<QByteArray> userAttribute(const QString& path, const char* name)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray attribute = attributeName(name);
    // Values up to 256 bytes; a longer one makes getxattr fail and reads as absent, like a missing
    // attribute.
    char value[256];
    const ssize_t size = ::getxattr(file.constData(), attribute.constData(), value, sizeof value);
    if (size < 0)
        return std::nullopt;
    return QByteArray(value, qsizetype(size));
}

bool setUserAttribute(const QString& path, const char* name, const QByteArray& value)
{
    // Flags 0: the attribute is created, or replaced if present.
    return ::setxattr(QFile::encodeName(path).constData(), attributeName(name).constData(), value.constData(),
                      std::size_t(value.size()), 0)
        == 0;
}

} // namespace FileAccess
