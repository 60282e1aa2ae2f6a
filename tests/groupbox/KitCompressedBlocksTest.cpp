/*
 * Checks the compressed-block stream: a four-byte little-endian total counting the bytes after it,
 * then for each chunk of at most LzrwChunkSize input bytes a four-byte length and an LZRW block.
 * ReadCompressedBlocks returns or writes the decoded data and throws KitError past a ceiling.
 * Framing it can't accept gives "LZRW Error!", and input that ends early gives "Stream read
 * error". The helpers run the writer and reader on memory buffers and read and write little-endian
 * 32-bit values.
 */
#include "groupbox/KitCompressedBlocks.h"
#include "groupbox/KitError.h"
#include "groupbox/KitLzrw.h"
#include "KitBlocks.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray compressed(const QByteArray& data)
{
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    WriteCompressedBlocks(data, dest);
    return out;
}

// Takes the bytes by value so the buffer wraps its own array; the default ceiling is 1 << 20 =
// 1048576 bytes.
QByteArray decompressed(QByteArray stored, qint64 maxBytes = 1 << 20)
{
    QBuffer source(&stored);
    source.open(QIODevice::ReadOnly);
    return ReadCompressedBlocks(source, maxBytes);
}

std::int32_t int32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<std::int32_t>(bytes.constData() + at);
}

QByteArray int32(std::int32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A fixed seed gives the same bytes on every run; values are drawn from 0 to alphabet − 1, so
// alphabet 1 gives all zeros.
QByteArray randomBytes(int size, int alphabet, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random.bounded(alphabet));
    return bytes;
}

} // namespace

TEST(KitCompressedBlocks, FramingOfOneBlock)
{
    // Total 4 + 7, the block length, the block of 100 equal bytes.
    const QByteArray framed = hex("0b000000 07000000 40 8000 00 0054 7a");
    // The total 0x0b = 11 covers the four-byte length 7 and the seven block bytes.
    EXPECT_EQ(compressed(QByteArray(100, 'z')).toHex(' '), framed.toHex(' '));
    EXPECT_EQ(decompressed(framed), QByteArray(100, 'z'));
}

TEST(KitCompressedBlocks, EmptyDataIsAZeroTotal)
{
    // Empty input gives only the zero total, with no block after it.
    EXPECT_EQ(compressed(QByteArray()), hex("00000000"));
    EXPECT_EQ(decompressed(hex("00000000")), QByteArray());
}

TEST(KitCompressedBlocks, LongStreamsSplitIntoChunks)
{
    const QByteArray data = randomBytes(40000, 256, 7);
    const QByteArray framed = compressed(data);
    // The first length sits at byte 4; the second follows the total, the first length and the
    // first block, at 8 + first.
    const std::int32_t first = int32At(framed, 4);
    const std::int32_t second = int32At(framed, 8 + first);
    // Random bytes don't compress: two stored blocks of 32781 and 7219 bytes.
    EXPECT_EQ(first, LzrwChunkSize + 1);
    EXPECT_EQ(second, 40000 - LzrwChunkSize + 1);
    // The total counts both blocks and their two four-byte lengths, and the file adds the total's
    // own four bytes.
    EXPECT_EQ(int32At(framed, 0), first + second + 8);
    EXPECT_EQ(framed.size(), 4 + first + second + 8);
    EXPECT_EQ(decompressed(framed), data);
}

TEST(KitCompressedBlocks, RoundTripsOverSizesAndAlphabets)
{
    // Sizes straddle the chunk boundary: exactly one chunk, one byte past it and exactly two
    // chunks.
    for (const int size : {1, 1000, LzrwChunkSize, LzrwChunkSize + 1, 2 * LzrwChunkSize, 100000}) {
        for (const int alphabet : {1, 3, 256}) {
            const QByteArray data = randomBytes(size, alphabet, quint32(size + alphabet));
            EXPECT_EQ(decompressed(compressed(data)), data) << size << " bytes of " << alphabet;
        }
    }
}

TEST(KitCompressedBlocks, TotalGoesWhereTheRecordStarts)
{
    QByteArray out("head");
    QBuffer dest(&out);
    dest.open(QIODevice::ReadWrite);
    // The record starts at byte 4, after "head"; the total is written there, not at byte 0, and
    // the position ends after the last block.
    dest.seek(4);
    WriteCompressedBlocks(QByteArray(100, 'z'), dest);
    EXPECT_EQ(dest.pos(), out.size());
    EXPECT_EQ(out.toHex(' '), ("head" + hex("0b000000 07000000 40 8000 00 0054 7a")).toHex(' '));
}

TEST(KitCompressedBlocks, WriterStopsAtTheEndOfAShortSource)
{
    QByteArray data(10, 'x');
    QBuffer source(&data);
    source.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    // Asking for 50 bytes from a 10-byte source throws instead of writing a short record.
    EXPECT_THROW(WriteCompressedBlocks(source, dest, 50), KitError);
}

TEST(KitCompressedBlocks, ImpossibleFramingRaisesAnError)
{
    // The seven-byte block of 100 'z' bytes from the framing test.
    const QByteArray block = hex("40 8000 00 0054 7a");
    // "block past the total": a total of 10 leaves 6 bytes after the length, but the length says
    // 7; "blocks missing": a total of 22 promises more than the one block given.
    const struct {
        const char* name;
        QByteArray stored;
        const char* message;
    } cases[] = {
        {"negative total", int32(-1), "LZRW Error!"},
        {"zero block length", int32(4) + int32(0), "LZRW Error!"},
        {"negative block length", int32(8) + int32(-5), "LZRW Error!"},
        {"block longer than any", int32(40000) + int32(LzrwMaxBlockSize + 1), "LZRW Error!"},
        {"block past the total", int32(10) + int32(7) + block, "LZRW Error!"},
        {"garbage block", int32(8) + int32(4) + hex("40 8000 00"), "LZRW Error!"},
        {"truncated total", hex("0b00"), "Stream read error"},
        {"truncated block", int32(11) + int32(7) + block.left(5), "Stream read error"},
        {"blocks missing", int32(22) + int32(7) + block, "Stream read error"},
    };
    for (const auto& c : cases) {
        try {
            // Every case must throw KitError with its message; returning counts as a failure.
            decompressed(c.stored);
            ADD_FAILURE() << c.name << " accepted";
        } catch (const KitError& e) {
            EXPECT_EQ(e.text(), QString::fromLatin1(c.message)) << c.name;
        }
    }
}

// However much the blocks stand for, the reader holds no more than its
// ceiling and the one block that passes it.
TEST(KitCompressedBlocks, OutputStopsAtTheReadersCeiling)
{
    // Three full chunks plus 100 bytes.
    const qint64 ceiling = 3 * LzrwChunkSize + 100;
    // Output of exactly the ceiling is accepted.
    EXPECT_EQ(decompressed(kitblocks::Blocks({}, ceiling, 'q'), ceiling), QByteArray(ceiling, 'q'));

    // 1.2 MB of blocks that decode to 983 MB.
    QByteArray stored = kitblocks::Blocks({}, 30000 * qint64(LzrwChunkSize));
    ASSERT_LT(stored.size(), 1300000);
    QBuffer source(&stored);
    source.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    try {
        // This overload writes into dest and throws "Invalid stream format" once the output would
        // pass the ceiling.
        ReadCompressedBlocks(source, dest, ceiling);
        ADD_FAILURE() << "read past the ceiling";
    } catch (const KitError& e) {
        EXPECT_EQ(e.text(), "Invalid stream format");
    }
    // Only the three chunks that fit wholly under the ceiling reach dest.
    EXPECT_EQ(out.size(), 3 * LzrwChunkSize);
    // The source stopped after the total and four blocks, the fourth being the one that passes the
    // ceiling.
    EXPECT_EQ(source.pos(), 4 + 4 * kitblocks::FillBlockBytes());
}
