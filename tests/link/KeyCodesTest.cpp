/*
 * Checks the key code helpers used for the door phone image: single key codes one per byte, and
 * phone numbers packed two keys per byte. The table maps D to 0, 1 to 9 to themselves, 0 to 10, *
 * to 11, # to 12, P to 13 and R to 14. Encoding writes a fixed count of slots in a 128-int image,
 * with 255 where the text runs out. Decoding reads from a reply byte array and stops where the
 * reply ends.
 */
#include "link/KeyCodes.h"
#include "platform/ErrorEdge.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (const int v : values)
        b.append(char(v));
    return b;
}

// Copies count ints from first onward, to compare one field's slots.
std::vector<int> slotRange(const std::array<int, 128>& image, int first, int count)
{
    return {image.begin() + first, image.begin() + first + count};
}

} // namespace

TEST(CharToCodeText, OneByteGivesItsDecimalText)
{
    // Exactly one byte gives its decimal value, so U gives 85; empty or longer input gives an
    // empty text.
    const struct { QByteArray in; const char* text; } rows[] = {
        {bytes({0}), "0"}, {bytes({7}), "7"}, {"U", "85"}, {bytes({255}), "255"},
        {"", ""}, {"12", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CharToCodeText(r.in), QString::fromLatin1(r.text)) << r.in.toHex().constData();
}

TEST(DigitCodeToKey, EveryCodeOfTheTable)
{
    // 16 decodes to a dash although KeyCodeOf has no code for it, so a dash is read but never
    // encoded.
    const struct { const char* code; const char* key; } rows[] = {
        {"0", "D"}, {"1", "1"}, {"5", "5"}, {"9", "9"}, {"10", "0"}, {"11", "*"}, {"12", "#"},
        {"13", "P"}, {"14", "R"}, {"15", ""}, {"16", "-"}, {"255", ""}, {"256", ""},
        // The unit stores none of these in a key position: no key.
        {"17", ""}, {"85", ""}, {"254", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(DigitCodeToKey(QString::fromLatin1(r.code)), QString::fromLatin1(r.key)) << r.code;
}

TEST(DigitCodeToKey, TextThatIsNoNumberRaisesConversionError)
{
    try {
        DigitCodeToKey(QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("'x' is not a valid integer value"));
    }
    // An empty text is no number either and also throws AppError.
    EXPECT_THROW(DigitCodeToKey(QString()), AppError);
}

TEST(KeyCodeOf, TableCharactersOnly)
{
    EXPECT_EQ(KeyCodeOf(u'D'), 0);
    EXPECT_EQ(KeyCodeOf(u'0'), 10);
    EXPECT_EQ(KeyCodeOf(u'7'), 7);
    EXPECT_EQ(KeyCodeOf(u'R'), 14);
    EXPECT_EQ(KeyCodeOf(u'p'), std::nullopt);
    EXPECT_EQ(KeyCodeOf(u' '), std::nullopt);
    EXPECT_EQ(KeyCodeOf(u'-'), std::nullopt);
}

TEST(EncodeKeyCode, OneKeyPerByteBlankPastTheText)
{
    // A character outside the table writes 255 but keeps its place, so p1 gives 255 then 1. Text
    // longer than count is cut, and the bytes just before and after the field stay 77.
    const struct { const char* text; int count; std::vector<int> expected; } rows[] = {
        {"1*", 2, {1, 11}},
        {"5", 2, {5, 255}},
        {"", 6, {255, 255, 255, 255, 255, 255}},
        {"D0#PR9", 6, {0, 10, 12, 13, 14, 9}},
        {"123", 2, {1, 2}},
        {"1A", 2, {1, 255}},
        {"p1", 2, {255, 1}},
    };
    for (const auto& r : rows) {
        std::array<int, 128> image;
        image.fill(77);
        EncodeKeyCode(QString::fromLatin1(r.text), r.count, 20, image);
        EXPECT_EQ(slotRange(image, 20, r.count), r.expected) << r.text;
        EXPECT_EQ(image[19], 77) << r.text;
        EXPECT_EQ(image[std::size_t(20 + r.count)], 77) << r.text;
    }
}

TEST(EncodeKeyCode, NeverWritesPastTheSlots)
{
    std::array<int, 128> image{};
    // Six keys are asked for at 126, but only 126 and 127 exist, and the call stops there.
    EncodeKeyCode(QStringLiteral("123456"), 6, 126, image);
    EXPECT_EQ(image[126], 1);
    EXPECT_EQ(image[127], 2);
}

TEST(DecodeKeyCode, KeysOfTheBytesInTurn)
{
    // Bytes with no key, such as 15, 20, 200 and 255, add nothing and do not repeat the key before
    // them.
    const struct { QByteArray reply; const char* keys; } rows[] = {
        {bytes({5, 255}), "5"},
        {bytes({255, 5}), "5"},
        {bytes({1, 15, 2}), "12"},
        {bytes({0, 10}), "D0"},
        {bytes({16, 1}), "-1"},
        {bytes({20, 3}), "3"},     // no key for 20, and no repeat of the one before
        {bytes({3, 200, 4}), "34"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(DecodeKeyCode(r.reply, 0, int(r.reply.size())), QString::fromLatin1(r.keys))
            << r.reply.toHex().constData();
}

TEST(DecodeKeyCode, StopsAtTheReplyEnd)
{
    // Start 1 and count 6 in a three-byte reply read only 1 and 2; a start past the end gives an
    // empty text.
    EXPECT_EQ(DecodeKeyCode(bytes({9, 1, 2}), 1, 6), QStringLiteral("12"));
    EXPECT_EQ(DecodeKeyCode(bytes({9}), 5, 2), QString());
}

// A packed phone number and its bytes; each row packs and unpacks.
TEST(PhoneNumber, PacksTwoKeysPerByteLowNibbleFirst)
{
    // 123 packs 1 low and 2 high into 0x21, then 3 with an end nibble into 0xF3, and the other six
    // bytes are 0xFF. Decoding starts after 64 filler bytes, so the start offset is really used.
    const struct { const char* text; std::vector<int> packed; } rows[] = {
        {"123", {0x21, 0xF3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"12", {0x21, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"D", {0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"0*#PR", {0xBA, 0xDC, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"1234567890*#PRD1", {0x21, 0x43, 0x65, 0x87, 0xA9, 0xCB, 0xED, 0x10}},
    };
    for (const auto& r : rows) {
        std::array<int, 128> image;
        image.fill(77);
        EncodePhoneNumber(QString::fromLatin1(r.text), 64, image);
        EXPECT_EQ(slotRange(image, 64, 8), r.packed) << r.text;
        EXPECT_EQ(image[63], 77);
        EXPECT_EQ(image[72], 77);

        QByteArray reply(64, '\x55');
        for (const int b : r.packed)
            reply.append(char(b));
        EXPECT_EQ(DecodePhoneNumber(reply, 64), QString::fromLatin1(r.text)) << r.text;
    }
}

TEST(PhoneNumber, EncodingTrimsAndCutsAtSixteenKeys)
{
    // Whitespace around the text is trimmed, and seventeen keys are cut to sixteen.
    const struct { const char* text; std::vector<int> packed; } rows[] = {
        {" 123 ", {0x21, 0xF3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"\t123\r\n", {0x21, 0xF3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"11111111111111112", {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}},
        // A character outside the table ends the number: what is read back
        // is what the unit dials.
        {"12 3", {0x21, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"1a23", {0xF1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& r : rows) {
        std::array<int, 128> image{};
        EncodePhoneNumber(QString::fromLatin1(r.text), 120, image);
        EXPECT_EQ(slotRange(image, 120, 8), r.packed) << r.text;
    }
}

TEST(PhoneNumber, DecodingEdgeCases)
{
    // 0x00 gives two D keys. A nibble F ends the number at once, even in the low half, and so does
    // a short reply. The ninth byte 0x99 lies past sixteen keys and is ignored.
    const struct { QByteArray reply; int start; const char* text; } rows[] = {
        {bytes({0x00, 0xF1}), 0, "DD1"},
        {bytes({0x1F, 0x22}), 0, ""},                 // the first nibble ends it
        {bytes({0xF1, 0x22}), 0, "1"},
        {bytes({0x21, 0x43, 0x65}), 0, "123456"},     // a short reply ends it
        {bytes({0x21, 0x43, 0x65}), 2, "56"},
        {bytes({0x21}), 4, ""},
        {bytes({0x21, 0x43, 0x65, 0x87, 0xA9, 0xCB, 0xED, 0x10, 0x99}), 0, "1234567890*#PRD1"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(DecodePhoneNumber(r.reply, r.start), QString::fromLatin1(r.text)) << r.reply.toHex().constData();
}
