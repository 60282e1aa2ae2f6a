/*
 * Table tests for the string helpers. IsBlank accepts only spaces, so a tab is not blank. The
 * delimiter pair adds or removes one trailing '/': an empty string gains "/", and "a//" loses only
 * one slash. TrimText strips control characters as well as spaces at both ends, so text made only
 * of these becomes empty.
 */
#include "groupbox/KitStrings.h"

#include <gtest/gtest.h>

TEST(KitStrings, IsBlankCountsOnlyBlanks)
{
    const struct {
        const char* text;
        bool blank;
    } cases[] = {{"", true}, {"  ", true}, {" a ", false}, {"\t", false}, {" \t ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsBlank(QString::fromLatin1(c.text)), c.blank) << '"' << c.text << '"';
}

TEST(KitStrings, TrailingDelimiterRules)
{
    const struct {
        const char* text;
        const char* with;
        const char* without;
    } cases[] = {
        {"", "/", ""},
        {"  ", "  /", "  "},
        {"/", "/", ""},
        {"/home/", "/home/", "/home"},
        {"/home", "/home/", "/home"},
        {"a//", "a//", "a/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithBackslash(QString::fromLatin1(c.text)), QString::fromLatin1(c.with)) << c.text;
        EXPECT_EQ(WithoutBackslash(QString::fromLatin1(c.text)), QString::fromLatin1(c.without)) << c.text;
    }
}

TEST(KitStrings, TrimTextDropsControlsAndBlanks)
{
    EXPECT_EQ(TrimText(QStringLiteral("\t\r Caption \n")), QStringLiteral("Caption"));
    EXPECT_EQ(TrimText(QStringLiteral(" \x01 ")), QString());
}
