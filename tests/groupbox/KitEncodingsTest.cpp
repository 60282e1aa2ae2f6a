/*
 * Checks the kit's two byte encodings. The first is a keyed transform that takes a 16-bit key and
 * that EncodeKeyed and DecodeKeyed undo for each other. The second is a printable form, written by
 * ToPrintable and read back by FromPrintable, made of a decimal length, a colon and groups of
 * characters from '0' to 'o'. Fixed vectors pin the exact output, and round trips over all 256
 * byte values cover every input. The length cases fix how FromPrintable reads, cuts and rejects
 * the text before the colon, throwing KitError with the offending text.
 */
#include "groupbox/KitEncodings.h"
#include "groupbox/KitError.h"

#include <gtest/gtest.h>

namespace {

// Every byte value once, in order from 0 to 255, so that a single round trip covers the whole byte
// range.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

} // namespace

TEST(KitEncodings, KnownVectors)
{
    const struct {
        QByteArray text;
        std::uint16_t key;
        QByteArray keyed;
    } cases[] = {
        {"abc", 40917, QByteArray::fromHex("fefeeb")},
        {"abc", 0, QByteArray::fromHex("61f21b")},
        {"Vestibo", 40917, QByteArray::fromHex("c9858ca0c63dca")},
        {QByteArray::fromHex("00ff"), 40917, QByteArray::fromHex("9ffd")},
        {"", 40917, ""},
    };
    // Each vector is checked in both directions, so a change to either function alone breaks the
    // test.
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeKeyed(c.text, c.key).toHex(), c.keyed.toHex()) << c.text.toStdString();
        EXPECT_EQ(DecodeKeyed(c.keyed, c.key), c.text);
    }
}

TEST(KitEncodings, PrintableVectors)
{
    const struct {
        QByteArray text;
        QByteArray printable;
    } cases[] = {
        {"", "0:"},
        {"a", "1:HB0P"}, // padded with two blanks
        {"abc", "3:HF9S"},
        {"Vestibo", "7:EVEcM6URKb0P"},
        {QByteArray::fromHex("00ff"), "2:0?lP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToPrintable(c.text), c.printable);
        EXPECT_EQ(FromPrintable(c.printable), c.text);
    }
}

TEST(KitEncodings, EveryByteSurvivesBothEncodings)
{
    const QByteArray bytes = allBytes();
    // The round trip must hold in both orders for key 0, a middle value and 0xFFFF, so neither
    // function may lose information on any byte under any of these keys.
    for (std::uint16_t key : {std::uint16_t(0), std::uint16_t(40917), std::uint16_t(0xFFFF)}) {
        EXPECT_EQ(DecodeKeyed(EncodeKeyed(bytes, key), key), bytes);
        EXPECT_EQ(EncodeKeyed(DecodeKeyed(bytes, key), key), bytes);
    }
    // Lengths 0 to 4 cover an empty text, a group short by two bytes, a group short by one byte, a
    // full group of three bytes and a group plus one byte. The vectors show how groups are
    // counted: seven bytes take twelve characters.
    for (qsizetype length = 0; length <= 4; ++length) {
        for (int b = 0; b < 256; ++b) {
            const QByteArray text(length, char(b));
            EXPECT_EQ(FromPrintable(ToPrintable(text)), text);
        }
    }
    // The prefix "256:" is four characters long, so mid(4) is exactly the group text whose
    // characters are range-checked.
    const QByteArray printable = ToPrintable(bytes);
    EXPECT_TRUE(printable.startsWith("256:"));
    for (char c : printable.mid(4)) {
        EXPECT_GE(c, '0');
        EXPECT_LE(c, 'o');
    }
    EXPECT_EQ(FromPrintable(printable), bytes);
}

TEST(KitEncodings, PrintableLengthCutsOrKeeps)
{
    const struct {
        QByteArray printable;
        QByteArray text;
    } cases[] = {
        {"2:HF9S", "ab"},
        {"9:HF9S", "abc"},      // longer than the data: all of it
        {"-1:HF9S", ""},        // a negative length keeps nothing
        {" 3:HF9S", "abc"},     // leading blanks are allowed
        {"$3:HF9S", "abc"},     // hexadecimal, as the run-time reads it
        {"3:HF9SHF", "abc"},    // a part shorter than a group is skipped
        {"3:HF9S:x", "abc"},    // only the first ':' separates
        {"3:", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FromPrintable(c.printable), c.text) << c.printable.toStdString();
}

TEST(KitEncodings, PrintableWithoutValidLengthIsAConversionError)
{
    const struct {
        QByteArray printable;
        const char* message;
    } cases[] = {
        {"HF9S", "'' is not a valid integer value"},
        {":HF9S", "'' is not a valid integer value"},
        {"a3:HF9S", "'a3' is not a valid integer value"},
        {"3 :HF9S", "'3 ' is not a valid integer value"},
        {"99999999999:HF9S", "'99999999999' is not a valid integer value"},
    };
    // The length is the text before the first colon, and it is empty when there is no colon, so
    // "HF9S" and ":HF9S" both report ''. Trailing blanks and values too large for the integer fail
    // just as letters do.
    for (const auto& c : cases) {
        try {
            FromPrintable(c.printable);
            ADD_FAILURE() << "no error for " << c.printable.toStdString();
        } catch (const KitError& e) {
            EXPECT_EQ(e.text(), QString::fromLatin1(c.message));
        }
    }
}

TEST(KitEncodings, GarbageGroupsDecodeWithoutFault)
{
    // Bytes outside '0' to 'o' still decode: the eight bytes make two four-character groups, and
    // the result is cut to the stated five.
    const QByteArray garbage = "5:" + QByteArray::fromHex("00ff7f80ffffffff");
    EXPECT_EQ(FromPrintable(garbage).size(), 5);
}
