/*
 * Tests emptiness, then length, then extension, so an argument under 8 characters such as "a.XDI"
 * is TooShort, never a settings file.
 */
#include "CommandLine.h"

#include "platform/WorkFolder.h"

namespace doorphone {

StartArgument classifyStartArgument(const QString& argument)
{
    if (argument.isEmpty())
        return StartArgument::None;
    if (argument.size() < 8)
        return StartArgument::TooShort;
    const QString ext = workfolder::upperExtension(argument);
    if (ext == u"XDI")
        return StartArgument::SettingsFile;
    if (ext == u"XDL")
        return StartArgument::CardFile;
    return StartArgument::WrongExtension;
}

} // namespace doorphone
