/*
 * Checks the field rules without opening any window: the key filters that decide which typed
 * characters a field takes, and the exit checks that correct or refuse a field's text when the
 * field is left. The filter tests feed characters one at a time through typed, as a field would
 * receive them, and compare the characters kept. The exit-check tests compare both the corrected
 * text and the message chosen for each input. The last test expects a text that is not a number to
 * raise AppError with the conversion message.
 */
#include "doorphone/InputRules.h"
#include "platform/ErrorEdge.h"

#include <gtest/gtest.h>

using namespace doorphone;

namespace {

// Types `keys` through a filter as the field would receive them.
QString typed(KeyFilter filter, const QString& keys, const QString& panel = QStringLiteral("4"))
{
    // filterKey returns a null QChar to drop a key. Any other result is appended, and it may
    // differ from the key typed, as the Phone row's lower-case letters show.
    QString out;
    for (QChar k : keys) {
        const QChar c = filterKey(filter, k, panel);
        if (!c.isNull())
            out.append(c);
    }
    return out;
}

} // namespace

// Phone turns p, r, s and h (either case) into P, R, * and #, and drops A, the blank, x and -.
// PanelDigits accepts 1 up to the panel's button count, so panel "2" lets only 1 and 2 through,
// and 255 is taken as 4. Decimal turns a point into a comma.
TEST(KeyFilters, LetThroughOnlyTheirKeys)
{
    const struct
    {
        KeyFilter filter;
        const char* panel;
        const char* keys;
        const char* entered;
    } cases[] = {
        {KeyFilter::Phone, "4", "0123456789*#PRprsShHA x-", "0123456789*#PRPR**##"},
        {KeyFilter::Digits, "4", "12ab3.,-", "123"},
        {KeyFilter::PanelDigits, "4", "0123456", "1234"},
        {KeyFilter::PanelDigits, "2", "0123456", "12"},
        {KeyFilter::PanelDigits, "1", "0123456", "1"},
        {KeyFilter::PanelDigits, "255", "0123456", "1234"}, // an unknown count is handled like 4
        {KeyFilter::Decimal, "4", "1,5.x", "1,5,"},
        {KeyFilter::OneToNine, "4", "0123456789", "123456789"},
        {KeyFilter::OneToFive, "4", "0123456789", "12345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typed(c.filter, QString::fromLatin1(c.keys), QString::fromLatin1(c.panel)),
                  QString::fromLatin1(c.entered))
            << c.keys << " panel " << c.panel;
    }
}

// Backspace must come back unchanged for every filter on both a one-button and a four-button
// panel; every row has passes set to true.
TEST(KeyFilters, BackspacePassesEveryFilter)
{
    const struct
    {
        KeyFilter filter;
        bool passes;
    } cases[] = {
        {KeyFilter::None, true},      {KeyFilter::Phone, true},       {KeyFilter::Digits, true},
        {KeyFilter::PanelDigits, true}, {KeyFilter::Decimal, true}, {KeyFilter::OneToNine, true},
        {KeyFilter::OneToFive, true},
    };
    const QChar backspace(u'\b');
    for (const auto& c : cases) {
        for (const char* panel : {"1", "4"}) {
            EXPECT_EQ(filterKey(c.filter, backspace, QString::fromLatin1(panel)), c.passes ? backspace : QChar())
                << int(c.filter) << " panel " << panel;
        }
    }
}

TEST(KeyFilters, DropFormatCharacters)
{
    // Joiners and direction marks type nothing a field could keep.
    for (const KeyFilter filter : {KeyFilter::Phone, KeyFilter::Digits, KeyFilter::PanelDigits, KeyFilter::Decimal,
                                   KeyFilter::OneToNine, KeyFilter::OneToFive}) {
        // The characters are the zero-width non-joiner and joiner, the left-to-right and
        // right-to-left marks, the byte-order mark and the soft hyphen. None is not in the filter
        // list.
        for (const char16_t c : {u'\u200C', u'\u200D', u'\u200E', u'\u200F', u'\uFEFF', u'\u00AD'})
            EXPECT_TRUE(filterKey(filter, QChar(c), QStringLiteral("4")).isNull()) << int(filter) << " " << int(c);
    }
}

// External and Code refuse a one-character text with a message but accept an empty one; the blanks
// in " 1 " do not count toward its length, yet they stay in the text. Password refuses anything
// under four characters, empty included. The numeric checks never refuse; they correct instead.
// AtLeastOne and NotEmpty put 1 for empty or zero input. Rings raises anything below 4 to 04 and
// pads to two digits. Tens rounds to the nearest ten within 60 to 150, so 65 becomes 70. Flash
// rounds to hundreds up to 600, and Pause to hundreds up to 1000.
TEST(ExitChecks, CorrectOrRefuseAsTheRulesSay)
{
    using M = ExitOutcome::Message;
    const struct
    {
        ExitCheck check;
        const char* input;
        const char* output;
        M message;
    } cases[] = {
        {ExitCheck::External, "1", "1", M::ExternalCodeLength},
        {ExitCheck::External, " 1 ", " 1 ", M::ExternalCodeLength},
        {ExitCheck::External, "", "", M::None},
        {ExitCheck::External, "12", "12", M::None},
        {ExitCheck::External, "123456", "123456", M::None},
        {ExitCheck::Code, "5", "5", M::CodeLength},
        {ExitCheck::Code, "", "", M::None},
        {ExitCheck::Code, "55", "55", M::None},
        {ExitCheck::Password, "", "", M::ServicePassword},
        {ExitCheck::Password, "123", "123", M::ServicePassword},
        {ExitCheck::Password, "1234", "1234", M::None},
        {ExitCheck::AtLeastOne, "", "1", M::None},
        {ExitCheck::AtLeastOne, "0", "1", M::None},
        {ExitCheck::AtLeastOne, "00", "1", M::None},
        {ExitCheck::AtLeastOne, "7", "7", M::None},
        {ExitCheck::NotEmpty, "", "1", M::None},
        {ExitCheck::NotEmpty, "3", "3", M::None},
        {ExitCheck::CallTime, "0,7", "0,5", M::None},
        {ExitCheck::CallTime, "5,", "0,5", M::None},
        {ExitCheck::CallTime, ",5", "0,5", M::None},
        {ExitCheck::CallTime, "", "0,5", M::None},
        {ExitCheck::CallTime, "0,5", "0,5", M::None},
        {ExitCheck::CallTime, "0.5", "0,5", M::None}, // a point is accepted
        {ExitCheck::CallTime, "0", "0,5", M::None},
        {ExitCheck::CallTime, "1", "1", M::None},
        {ExitCheck::CallTime, "2,7", "2", M::None},
        {ExitCheck::CallTime, "9,9", "9", M::None},
        {ExitCheck::CallTime, "10", "9", M::None},
        {ExitCheck::CallTime, "12", "9", M::None},
        {ExitCheck::CallTime, "13", "15", M::None},
        {ExitCheck::CallTime, "22", "15", M::None},
        {ExitCheck::CallTime, "23", "30", M::None},
        {ExitCheck::CallTime, "999", "30", M::None},
        {ExitCheck::Rings, "", "04", M::None},
        {ExitCheck::Rings, "3", "04", M::None},
        {ExitCheck::Rings, "4", "04", M::None},
        {ExitCheck::Rings, "7", "07", M::None},
        {ExitCheck::Rings, "25", "25", M::None},
        {ExitCheck::Tens, "", "60", M::None},
        {ExitCheck::Tens, "59", "60", M::None},
        {ExitCheck::Tens, "64", "60", M::None},
        {ExitCheck::Tens, "65", "70", M::None},
        {ExitCheck::Tens, "145", "150", M::None},
        {ExitCheck::Tens, "151", "150", M::None},
        {ExitCheck::Flash, "", "100", M::None},
        {ExitCheck::Flash, "250", "300", M::None},
        {ExitCheck::Flash, "249", "200", M::None},
        {ExitCheck::Flash, "999", "600", M::None},
        {ExitCheck::Pause, "", "500", M::None},
        {ExitCheck::Pause, "950", "1000", M::None},
        {ExitCheck::Pause, "2000", "1000", M::None},
        {ExitCheck::Pause, "840", "800", M::None},
    };
    // CallTime snaps to 0,5, whole numbers 1 to 9, 15 or 30. For example, 2,7 becomes 2, 12
    // becomes 9, 13 becomes 15 and 23 becomes 30.
    for (const auto& c : cases) {
        const ExitOutcome out = applyExitCheck(c.check, QString::fromUtf8(c.input));
        EXPECT_EQ(out.text, QString::fromUtf8(c.output)) << int(c.check) << " '" << c.input << "'";
        EXPECT_EQ(out.message, c.message) << int(c.check) << " '" << c.input << "'";
    }
}

// "1,,2" holds two commas, so it cannot be read as one decimal number; the error text quotes the
// input as given.
TEST(ExitChecks, ANonNumberRaisesTheConversionError)
{
    try {
        applyExitCheck(ExitCheck::CallTime, QStringLiteral("1,,2"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("'1,,2' is not a valid floating point value"));
    }
    // Tens raises the same error type for a plain non-number.
    EXPECT_THROW(applyExitCheck(ExitCheck::Tens, QStringLiteral("x")), AppError);
}
