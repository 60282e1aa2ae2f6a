/*
 * Checks the byte layout of the primitive stream records and that they read back. A length is four
 * little-endian bytes, a byte value is one byte, and short text is a count byte followed by one
 * byte per character. Each reader that runs out of data throws KitError with the text "Stream read
 * error".
 */
#include "groupbox/KitError.h"
#include "groupbox/KitStreamRecords.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the writer against a QBuffer over an in-memory array and returns the bytes it wrote.
QByteArray written(const std::function<void(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

} // namespace

TEST(KitStreamRecords, LayoutOfThePrimitiveRecords)
{
    // -2 is stored in two's complement, lowest byte first.
    EXPECT_EQ(written([](QIODevice& s) { WriteLength(s, -2); }).toHex(' '), "fe ff ff ff");
    EXPECT_EQ(written([](QIODevice& s) { WriteLength(s, 0x01020304); }).toHex(' '), "04 03 02 01");
    EXPECT_EQ(written([](QIODevice& s) { WriteByteValue(s, 0xAB); }).toHex(' '), "ab");
    EXPECT_EQ(written([](QIODevice& s) { WriteShortText(s, QStringLiteral("Žluť")); }).toHex(' '), "04 8e 6c 75 9d");
    EXPECT_EQ(written([](QIODevice& s) { WriteShortText(s, QString()); }).toHex(' '), "00");
    // Text longer than 255 characters is cut to 255, so the record is the count byte 255 plus 255
    // characters, 256 bytes in all.
    const QByteArray longText = written([](QIODevice& s) { WriteShortText(s, QString(300, u'x')); });
    EXPECT_EQ(longText.size(), 256);
    EXPECT_EQ(quint8(longText[0]), 255);
}

TEST(KitStreamRecords, ReadsBackWhatWasWritten)
{
    QByteArray bytes = written([](QIODevice& s) {
        WriteLength(s, -123456);
        WriteByteValue(s, 7);
        WriteShortText(s, QStringLiteral("Příliš žluťoučký"));
    });
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadLength(stream), -123456);
    EXPECT_EQ(ReadByteValue(stream), 7);
    EXPECT_EQ(ReadShortText(stream), QStringLiteral("Příliš žluťoučký"));
    EXPECT_EQ(BytesLeft(stream), 0);
}

// Each case stops short: three of four length bytes, no byte at all, a count of 5 with only 3
// characters, a request for 2^40 bytes, and a negative count. Every one must throw rather than
// return partial data.
TEST(KitStreamRecords, ReadingPastTheEndIsAStreamError)
{
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<void(QIODevice&)> read;
    } cases[] = {
        {"length", "\x01\x02\x03", [](QIODevice& s) { ReadLength(s); }},
        {"byte", "", [](QIODevice& s) { ReadByteValue(s); }},
        {"short text", "\x05" "abc", [](QIODevice& s) { ReadShortText(s); }},
        {"huge count", "", [](QIODevice& s) { ReadBytes(s, qint64(1) << 40); }},
        {"negative count", "abc", [](QIODevice& s) { ReadBytes(s, -1); }},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        try {
            c.read(stream);
            ADD_FAILURE() << c.name << " read";
        } catch (const KitError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Stream read error")) << c.name;
        }
    }
}
