/*
 * Tests SettingsRecord, one 50-byte record: setKey and setValue write into a byte template,
 * cutting keys to 16 bytes and values to 32, and reading from given bytes uses only the first 50.
 */
#include "common/SettingsRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsRecord, FillsTheValueAreaFromItsTemplate)
{
    SettingsRecord r;
    r.setKey(QStringLiteral("Tim1: "));
    r.setValue(QStringLiteral("12"));
    // The expected bytes are length 6, the six key bytes, ten zeros up to byte 16, length 2 at
    // byte 17, "12", 29 blanks to byte 48, and a zero at byte 49.
    const QByteArray expected = QByteArray("\x06Tim1: ", 7) + QByteArray(10, '\0') + QByteArray("\x02" "12") +
                                QByteArray(29, ' ') + QByteArray(1, '\0');
    EXPECT_EQ(r.bytes().toHex(' '), expected.toHex(' '));
    EXPECT_EQ(r.value(), QStringLiteral("12"));
}

// The keypad writer reuses one record: the blank after a five-character key
// and the last byte of an earlier 32-character value stay.
TEST(SettingsRecord, AReusedRecordKeepsWhatItsTemplateDoesNotReach)
{
    SettingsRecord r;
    r.setKey(QStringLiteral("CB01: "));
    r.setValue(QString(32, u'9'));
    // A 32-character value fills the area up to byte 49.
    EXPECT_EQ(r.bytes().at(49), '9');
    r.setKey(QStringLiteral("CoB4:"));
    r.setValue(QStringLiteral("5"));
    // The key length is 5, but byte 6 keeps the blank from "CB01: ".
    EXPECT_EQ(r.bytes().left(17), QByteArray("\x05" "CoB4: ", 7) + QByteArray(10, '\0'));
    EXPECT_EQ(r.bytes().mid(17, 32), QByteArray("\x01" "5") + QByteArray(30, ' '));
    EXPECT_EQ(r.bytes().at(49), '9');
    EXPECT_EQ(r.value(), QStringLiteral("5"));
}

TEST(SettingsRecord, CutsLongKeysAndValues)
{
    SettingsRecord r;
    r.setKey(QString(20, u'k'));
    r.setValue(QStringLiteral("Ř") + QString(40, u'v'));
    EXPECT_EQ(r.bytes().at(0), 16);
    EXPECT_EQ(r.bytes().mid(1, 16), QByteArray(16, 'k'));
    EXPECT_EQ(r.bytes().at(17), 32);
    // The value is cut to 32 bytes: the encoded "Ř" plus 31 'v'.
    EXPECT_EQ(r.bytes().mid(18), QByteArray("\xD8") + QByteArray(31, 'v'));
    EXPECT_EQ(r.value(), QStringLiteral("Ř") + QString(31, u'v'));
}

TEST(SettingsRecord, ReadsOnlyItsOwnFiftyBytes)
{
    // Input shorter than 50 bytes is padded with zeros.
    EXPECT_EQ(SettingsRecord(QByteArrayView("\x01k")).bytes(), QByteArray("\x01k") + QByteArray(48, '\0'));
    QByteArray bytes(60, 'x');
    bytes[17] = 40;
    EXPECT_EQ(SettingsRecord(bytes).bytes().size(), 50);
    // Of the 60 bytes, 50 are read; the length 40 is read as 32.
    EXPECT_EQ(SettingsRecord(bytes).value(), QString(32, u'x'));
}

} // namespace
