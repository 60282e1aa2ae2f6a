#include "CommandLine.h"

#include "platform/Cp1250.h"

namespace doorphone {

QString upperExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    return delphiTrim(fileName.mid(dot + 1)).toUpper();
}

StartArgument classifyStartArgument(const QString& argument)
{
    if (argument.isEmpty())
        return StartArgument::None;
    if (argument.size() < 8)
        return StartArgument::TooShort;
    const QString ext = upperExtension(argument);
    if (ext == u"XDI")
        return StartArgument::SettingsFile;
    if (ext == u"XDL")
        return StartArgument::CardFile;
    return StartArgument::WrongExtension;
}

} // namespace doorphone
