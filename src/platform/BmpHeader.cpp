/*
 * Checks a BMP file's bytes before any image reader trusts its header: it reads either the 12-byte
 * core header or a longer info header, rejects unsupported depths, compressions and sizes, and
 * works out where the pixels begin. The colour table, and for BITFIELDS with a 40-byte header
 * twelve bytes of masks, follow the header, so the pixel start is never placed before their end.
 * Uncompressed files must also hold every padded row the header claims.
 */
#include "BmpHeader.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace bmpheader {

namespace {

constexpr int CoreHeaderBytes = 12;
constexpr int LargestHeaderBytes = 124;
constexpr std::uint32_t RgbBits = 0;
constexpr std::uint32_t Rle8Bits = 1;
constexpr std::uint32_t Rle4Bits = 2;
constexpr std::uint32_t BitFields = 3;

std::uint16_t get16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(bytes.data() + at);
}

std::uint32_t get32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.data() + at);
}

} // namespace

std::optional<qint64> checkedPixelStart(QByteArrayView bytes, qint64 maxPixels)
{
    if (bytes.size() < FileHeaderBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const qint64 headerSize = get32(bytes, FileHeaderBytes);
    if (headerSize != CoreHeaderBytes && (headerSize < InfoHeaderBytes || headerSize > LargestHeaderBytes))
        return std::nullopt;
    if (FileHeaderBytes + headerSize > bytes.size())
        return std::nullopt;
    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    int bits = 0;
    std::uint32_t compression = RgbBits;
    qint64 coloursUsed = 0;
    int entrySize = 4;
    if (headerSize == CoreHeaderBytes) {
        width = get16(bytes, 18);
        height = get16(bytes, 20);
        planes = get16(bytes, 22);
        bits = get16(bytes, 24);
        entrySize = 3;
    } else {
        // Info headers store signed 32-bit sizes; a negative height means top-down rows, so only
        // its magnitude is kept below.
        width = std::int32_t(get32(bytes, 18));
        height = std::int32_t(get32(bytes, 22));
        planes = get16(bytes, 26);
        bits = get16(bytes, 28);
        compression = get32(bytes, 30);
        coloursUsed = get32(bytes, 46);
    }
    height = std::llabs(height);
    if (width < 1 || height < 1 || planes != 1)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;
    const bool rle = (compression == Rle8Bits && bits == 8) || (compression == Rle4Bits && bits == 4);
    if (!rle && compression != RgbBits && !(compression == BitFields && (bits == 16 || bits == 32)))
        return std::nullopt;
    qint64 tableEntries = 0;
    if (bits <= 8) {
        if (coloursUsed > (qint64(1) << bits))
            return std::nullopt;
        // A colour count of 0 means the full table: 8 bits gives 256 entries of entrySize bytes.
        tableEntries = coloursUsed ? coloursUsed : qint64(1) << bits;
    }
    const qint64 masks = compression == BitFields && headerSize == InfoHeaderBytes ? 12 : 0;
    const qint64 tableEnd = FileHeaderBytes + headerSize + masks + tableEntries * entrySize;
    // An offset that points into the header or colour table is moved past them.
    const qint64 start = qMax<qint64>(get32(bytes, 10), tableEnd);
    if (start > bytes.size())
        return std::nullopt;
    // Checked before the reader sizes its picture: run-length pixels cost the
    // file next to nothing.
    if (width * height > maxPixels)
        return std::nullopt;
    if (!rle) {
        // Rows pad to 4 bytes: a width of 10 at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes.
        const qint64 stride = (width * bits + 31) / 32 * 4;
        if (stride * height > bytes.size() - start)
            return std::nullopt;
    }
    return start;
}

} // namespace bmpheader
