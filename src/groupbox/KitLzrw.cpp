/*
 * Compresses and decompresses single blocks in the LZRW layout described in the header. The
 * compressor walks the chunk once; at each position it tries a run of one repeated byte, then a
 * copy found through a 4096-slot table of the last position seen for each hash, and otherwise
 * writes a literal. Each item sets one control bit, and every 16 items the finished control word
 * goes into the slot reserved before them. If the output would not be shorter, the chunk is stored
 * instead. The decompressor replays the control bits, checks each item against the block and the
 * chunk size, and throws KitError on any malformed input.
 */
#include "KitLzrw.h"

#include "KitError.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int HashSize = 4096;
// Copies reach back less than this.
constexpr int DistanceLimit = 4096;
// A copy length is stored as length - 3 in 4 bits, so copies run from 3 to 18 bytes.
constexpr int MinCopy = 3;
constexpr int MaxCopy = 18;
// A run length is stored as length - 16; shorter repeats are left to copies and literals.
constexpr int MinRun = 16;
constexpr int MaxRun = 4095;
constexpr int GroupItems = 16;
// Past the last whole-size check the compressor may still reserve a control
// word and write the largest item.
constexpr int Overrun = 2 + 4;

[[noreturn]] void fail()
{
    throw KitError(QString::fromLatin1(LzrwError));
}

// The hash over the three bytes at a position; bytes past the end count as 0
// (no copy can start there, so they never change the output).
int hashAt(const std::uint8_t* in, int n, int x)
{
    const std::uint32_t b0 = in[x];
    const std::uint32_t b1 = x + 1 < n ? in[x + 1] : 0;
    const std::uint32_t b2 = x + 2 < n ? in[x + 2] : 0;
    // The result is masked to 12 bits, 0..4095, which matches HashSize.
    return int(((((((b0 << 4) ^ b1) << 4) ^ b2) * 40543u) >> 4) & 0xFFF);
}

void putWord(std::vector<std::uint8_t>& out, int at, std::uint16_t value)
{
    // Big-endian: high byte first.
    out[at] = std::uint8_t(value >> 8);
    out[at + 1] = std::uint8_t(value);
}

} // namespace

QByteArray LzrwCompressBlock(QByteArrayView chunk)
{
    const int n = int(chunk.size());
    // A chunk that is too large throws before anything is written.
    if (chunk.size() > LzrwChunkSize)
        fail();
    const auto* in = reinterpret_cast<const std::uint8_t*>(chunk.data());
    // Positions are kept as signed 16-bit values, so blocks come out byte for
    // byte as the kit always wrote them: those from 32768 on read back
    // negative and are never matched.
    std::array<std::int16_t, HashSize> table;
    // -1 marks an empty slot.
    table.fill(-1);
    // The loop stops once y passes n. A last iteration can add a 2-byte control word and a 4-byte
    // run, so with the flag byte n + 1 + 6 bytes is enough.
    std::vector<std::uint8_t> out(std::size_t(n) + 1 + Overrun);
    out[0] = LzrwCompressedFlag;
    // control is where the current group's control word will go. y starts at 3, after the flag
    // byte and that first word.
    int control = 1;
    int y = 3;
    int x = 0;
    int items = 0;
    std::uint16_t command = 0;
    // The condition y <= n gives up as soon as the output can't be shorter than storing the chunk.
    while (x < n && y <= n) {
        // On the 17th item the full word is written and a new slot is reserved.
        if (items == GroupItems) {
            putWord(out, control, command);
            control = y;
            y += 2;
            items = 0;
        }
        int run = 1;
        // The run count includes the first byte. Twenty equal bytes give run = 20, written as
        // 0x00, 0x00, 0x04, then the byte.
        while (x + run < n && run < MaxRun && in[x + run] == in[x])
            ++run;
        if (run >= MinRun) {
            out[y] = 0;
            out[y + 1] = std::uint8_t((run - MinRun) >> 8);
            out[y + 2] = std::uint8_t(run - MinRun);
            out[y + 3] = in[x];
            y += 4;
            x += run;
            command = std::uint16_t(command << 1 | 1);
        } else {
            const int h = hashAt(in, n, x);
            const int candidate = table[h];
            // The slot is replaced before the match is checked, so it always holds the latest
            // position with this hash. A colliding candidate fails the byte comparison below.
            table[h] = std::int16_t(std::uint16_t(x));
            int length = 0;
            if (candidate != -1 && x - candidate < DistanceLimit) {
                // A match may overlap x itself; the decoder's byte-by-byte copy reproduces that.
                while (length < MaxCopy && x + length < n && in[x + length] == in[candidate + length])
                    ++length;
            }
            if (length >= MinCopy) {
                // Distance 100 and length 5 give (100 << 4) | 2 = 0x0642. The distance is never 0,
                // while a run's first 12 bits are always 0, and that is how the decoder tells them
                // apart.
                putWord(out, y, std::uint16_t((x - candidate) << 4 | (length - MinCopy)));
                y += 2;
                x += length;
                command = std::uint16_t(command << 1 | 1);
            } else {
                out[y++] = in[x++];
                command = std::uint16_t(command << 1);
            }
        }
        ++items;
    }
    // The last group's bits are shifted to the top so its first item sits at bit 15; 5 items shift
    // by 11.
    putWord(out, control, std::uint16_t(std::uint32_t(command) << (GroupItems - items)));
    // A compressed form of n bytes or fewer is shorter than the stored form of n + 1 bytes;
    // anything longer is stored.
    if (y > n) {
        QByteArray stored(1, char(LzrwStoredFlag));
        stored.append(chunk);
        return stored;
    }
    return QByteArray(reinterpret_cast<const char*>(out.data()), y);
}

QByteArray LzrwDecompressBlock(QByteArrayView block)
{
    const int length = int(block.size());
    if (length < 1 || length > LzrwMaxBlockSize)
        fail();
    const auto* in = reinterpret_cast<const std::uint8_t*>(block.data());
    // A stored block is returned without its flag byte.
    if (in[0] == LzrwStoredFlag)
        return block.sliced(1).toByteArray();
    // A compressed block needs at least the flag byte and its first control word.
    if (in[0] != LzrwCompressedFlag || length < 3)
        fail();
    std::vector<std::uint8_t> out;
    out.reserve(LzrwChunkSize);
    // room keeps the total output within LzrwChunkSize.
    auto room = [&out](int count) { return int(out.size()) + count <= LzrwChunkSize; };
    std::uint16_t command = std::uint16_t(in[1] << 8 | in[2]);
    int bits = GroupItems;
    int x = 3;
    while (x < length) {
        if (bits == 0) {
            if (x + 2 > length)
                fail();
            command = std::uint16_t(in[x] << 8 | in[x + 1]);
            bits = GroupItems;
            x += 2;
        }
        // The top bit belongs to the current item.
        if ((command & 0x8000) == 0) {
            if (x >= length || !room(1))
                fail();
            out.push_back(in[x++]);
        } else {
            if (x + 2 > length)
                fail();
            // Distance is 12 bits; 0 marks a run.
            const int distance = in[x] << 4 | in[x + 1] >> 4;
            if (distance == 0) {
                if (x + 4 > length)
                    fail();
                // Bytes 0x00 0x00 0x04 give a count of 4 + 16 = 20.
                const int count = (in[x + 1] << 8 | in[x + 2]) + MinRun;
                if (!room(count))
                    fail();
                out.insert(out.end(), std::size_t(count), in[x + 3]);
                x += 4;
            } else {
                const int count = (in[x + 1] & 15) + MinCopy;
                // A distance larger than the output so far would reach before its start.
                if (distance > int(out.size()) || !room(count))
                    fail();
                // One byte at a time: an overlapping copy repeats its start.
                for (int k = 0; k < count; ++k) {
                    // Distance 1 with count 5 repeats the last byte five times.
                    const std::uint8_t byte = out[out.size() - std::size_t(distance)];
                    out.push_back(byte);
                }
                x += 2;
            }
        }
        // The loop ends at the block's end even partway through a group; the unused zero bits of
        // the last word are never read.
        command = std::uint16_t(command << 1);
        --bits;
    }
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
}
