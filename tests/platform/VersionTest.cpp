/*
 * Checks three version helpers. format pads every part after the first to two digits. caption
 * joins a program name, " V" and the first four characters of a version text. ofExecutable reads
 * the running program's version, which must match PROJECT_VERSION_TEXT part by part, and gives an
 * empty text for a file without a version.
 */
#include "platform/Version.h"
#include "support/TempFolder.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

TEST(Version, EveryPartAfterTheFirstHasTwoDigitsAtLeast)
{
    const struct
    {
        int major, minor, release, build;
        const char* text;
    } cases[] = {
        {1, 2, 3, 4, "1.02.03.04"},
        {2, 1, 3, 4, "2.01.03.04"},
        {10, 11, 12, 13, "10.11.12.13"},
        {0, 0, 0, 0, "0.00.00.00"},
        {2, 0, 0, 0, "2.00.00.00"},
        // Each part is a 16-bit half of the version resource: wider numbers
        // keep all their digits.
        {123, 100, 65535, 7, "123.100.65535.07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(version::format(c.major, c.minor, c.release, c.build), c.text) << c.text;
}

TEST(Version, TheCaptionShowsTheFirstFourCharactersOfTheVersion)
{
    const struct
    {
        const char* program;
        const char* version;
        const char* caption;
    } cases[] = {
        {"Vestibo", "1.02.03.04", "Vestibo V1.02"},
        {"Vestibo", "2.00.00.00", "Vestibo V2.00"},
        {"Tastora", "10.11.12.13", "Tastora V10.1"},
        {"Tastora", "0.00.00.00", "Tastora V0.00"},
        {"VelaKeyBoard", "1.02.03.04", "VelaKeyBoard V1.02"},
        // A file without a version gives an empty text.
        {"Vestibo", "", "Vestibo V"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(version::caption(c.program, c.version), c.caption) << c.caption;
    EXPECT_EQ(version::caption("Vestibo", version::format(1, 2, 3, 4)), "Vestibo V1.02");
}

TEST(Version, TheRunningProgramHasTheProjectVersionOtherFilesNone)
{
    const QString own = version::ofExecutable(version::runningExecutable());
    // The same padding rule as format, written as a pattern: one or more digits, then three parts
    // of at least two.
    static const QRegularExpression form(QStringLiteral("^\\d+\\.\\d{2,}\\.\\d{2,}\\.\\d{2,}$"));
    EXPECT_TRUE(form.match(own).hasMatch()) << own.toStdString();
    const QStringList parts = own.split(u'.');
    const QStringList project = QStringLiteral(PROJECT_VERSION_TEXT).split(u'.');
    ASSERT_EQ(parts.size(), 4);
    ASSERT_EQ(project.size(), 4);
    // Parts are compared as numbers, so a padded "02" matches a project part written "2".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parts.at(i).toInt(), project.at(i).toInt()) << i;

    TempFolder dir;
    // A plain-text file and a path that does not exist both give an empty text rather than an
    // error.
    dir.write("Tastora", "not this program");
    EXPECT_EQ(version::ofExecutable(dir.file("Tastora")), "");
    EXPECT_EQ(version::ofExecutable(dir.file("missing")), "");
}
