/*
 * Checks how the door-unit program sorts the argument it was started with, by its length and by
 * the extension that ends it.
 */
#include "doorphone/CommandLine.h"

#include <gtest/gtest.h>

using doorphone::StartArgument;

// Under 8 characters is too short; the extension matches in any case and despite trailing spaces,
// but must end the name, so "a.XDI.bak" is wrong.
TEST(CommandLine, ClassifiesTheArgument)
{
    const struct
    {
        const char* argument;
        StartArgument expected;
    } cases[] = {
        {"", StartArgument::None},
        {"a.XDI", StartArgument::TooShort},
        {"abc.XDI", StartArgument::TooShort}, // 7 characters
        {"abcd.XDI", StartArgument::SettingsFile},
        {"/tmp/settings.xdi", StartArgument::SettingsFile},
        {"/tmp/settings.XdI ", StartArgument::SettingsFile},
        {"/tmp/cards.XDL", StartArgument::CardFile},
        {"/tmp/settings.txt", StartArgument::WrongExtension},
        {"/tmp/no_extension", StartArgument::WrongExtension},
        {"/tmp/a.XDI.bak", StartArgument::WrongExtension},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doorphone::classifyStartArgument(QString::fromLatin1(c.argument)), c.expected) << c.argument;
}
