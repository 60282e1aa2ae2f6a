#include "groupbox/KitError.h"
#include "groupbox/KitLzrw.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray repeated(char byte, int count)
{
    return QByteArray(count, byte);
}

// Random bytes drawn from the first Alphabet byte values.
QByteArray randomBytes(int size, int alphabet, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random.bounded(alphabet));
    return bytes;
}

void expectLzrwError(const QByteArray& block)
{
    try {
        LzrwDecompressBlock(block);
        ADD_FAILURE() << "accepted " << block.left(16).toHex(' ').constData();
    } catch (const KitError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("LZRW Error!"));
    }
}

} // namespace

// Worked out by hand from the format: control words, items, the hash's
// table and the stored fallback.
TEST(KitLzrw, KnownVectors)
{
    const struct {
        const char* name;
        QByteArray input;
        QByteArray block;
    } cases[] = {
        // a b c literals, then one copy 3 back of length 9: control 0001.
        {"repeated pattern", "abcabcabcabc", hex("40 1000 616263 0036")},
        // One run item of 100 - 16 = 84.
        {"short run", repeated('z', 100), hex("40 8000 00 0054 7a")},
        // Runs stop at 4095: 4095 (4079 stored) and 905 (889).
        {"long run", repeated('z', 5000), hex("40 c000 00 0fef 7a 00 0379 7a")},
        // The run leaves the hash table alone: "XYZ" is found 4095 back.
        {"largest distance", "XYZ" + repeated('a', 4092) + "XYZ", hex("40 1800 58595a 00 0fec 61 fff0")},
        // 4096 back is out of reach: three literals.
        {"one past the largest distance", "XYZ" + repeated('a', 4093) + "XYZ",
         hex("40 1000 58595a 00 0fed 61 58595a")},
        // 16 literals fill the first group; the run opens a second one.
        {"second control word", hex("000102030405060708090a0b0c0d0e0f") + repeated('q', 100),
         hex("40 0000 000102030405060708090a0b0c0d0e0f 8000 00 0054 71")},
        // Nothing to gain: stored, one byte longer.
        {"distinct bytes", hex("00010203040506070809"), hex("80 00010203040506070809")},
        {"empty", QByteArray(), hex("80")},
    };
    for (const auto& c : cases) {
        const QByteArray block = LzrwCompressBlock(c.input);
        EXPECT_EQ(block.toHex(' '), c.block.toHex(' ')) << c.name;
        EXPECT_EQ(LzrwDecompressBlock(c.block), c.input) << c.name;
    }
}

// Positions from 32768 on are kept as negative 16-bit values and never
// found again, so the data stays readable by the kit that wrote it.
TEST(KitLzrw, PositionsPast32767AreNeverMatched)
{
    const QByteArray input = repeated('a', 32768) + "XYZXYZ";
    const QByteArray block = LzrwCompressBlock(input);
    EXPECT_TRUE(block.endsWith("XYZXYZ")) << block.right(12).toHex(' ').constData();
    EXPECT_EQ(LzrwDecompressBlock(block), input);
}

TEST(KitLzrw, RoundTripsOverSizesAndAlphabets)
{
    const int sizes[] = {1, 2, 3, 15, 16, 17, 18, 19, 100, 4095, 4096, 4111, 20000, 32767, 32768, LzrwChunkSize};
    const int alphabets[] = {1, 2, 4, 16, 256};
    for (const int size : sizes) {
        for (const int alphabet : alphabets) {
            const QByteArray input = randomBytes(size, alphabet, quint32(size * 257 + alphabet));
            const QByteArray block = LzrwCompressBlock(input);
            EXPECT_LE(block.size(), size + 1);
            EXPECT_EQ(LzrwDecompressBlock(block), input) << size << " bytes of " << alphabet;
        }
    }
}

TEST(KitLzrw, ChunkLongerThanABlockIsRefused)
{
    EXPECT_THROW(LzrwCompressBlock(QByteArray(LzrwChunkSize + 1, 'x')), KitError);
}

// Every item is checked against the block and the output.
TEST(KitLzrw, MalformedBlocksRaiseTheKitError)
{
    QByteArray sixteenLiteralsThenHalfAControlWord = hex("40 0000") + QByteArray(16, 'L') + hex("ff");
    QByteArray runsPastTheChunk = hex("40 ff00");
    for (int i = 0; i < 8; ++i)
        runsPastTheChunk += hex("00 0fff 41");
    QByteArray storedPastTheChunk = hex("80") + QByteArray(LzrwChunkSize + 1, 's');
    const QByteArray cases[] = {
        QByteArray(),                        // no flag byte
        hex("41 0000 61"),                   // unknown flag
        hex("40 00"),                        // control word cut short
        hex("40 8000 00"),                   // copy item cut short
        hex("40 8000 00 00"),                // run item cut short
        hex("40 8000 00 0001"),              // run item without its byte
        hex("40 8000 0010"),                 // copy from before the start
        hex("40 4000 41 0020"),              // two back after one byte
        sixteenLiteralsThenHalfAControlWord, // next control word cut short
        runsPastTheChunk,                    // output beyond the chunk size
        storedPastTheChunk,                  // stored block too long
    };
    for (const QByteArray& block : cases)
        expectLzrwError(block);
}

TEST(KitLzrw, OverlappingCopyRepeatsItsStart)
{
    // 'a', then a copy one back of length 5.
    EXPECT_EQ(LzrwDecompressBlock(hex("40 4000 61 0012")), QByteArray("aaaaaa"));
}
