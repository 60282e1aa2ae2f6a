/*
 * Frames data as compressed blocks and reads it back. The writer compresses the source chunk by
 * chunk and back-fills the leading total once every block is written. The reader walks the blocks
 * until that total is used up, decompressing each into the destination. It counts the bytes
 * produced against the caller's limit as it goes.
 */
#include "KitCompressedBlocks.h"

#include "KitError.h"
#include "KitLzrw.h"
#include "KitStreamRecords.h"

#include <QBuffer>

#include <limits>

namespace {

[[noreturn]] void fail()
{
    throw KitError(QString::fromLatin1(LzrwError));
}

} // namespace

void WriteCompressedBlocks(QIODevice& source, QIODevice& dest, qint64 count)
{
    WriteWhole(dest, [&](QIODevice& blocks) {
        // A zero placeholder: the real total is known only after the last block, and the seek
        // below writes it over this value.
        WriteLength(blocks, 0);
        qint64 total = 0;
        qint64 remaining = count;
        while (remaining > 0) {
            const QByteArray chunk = source.read(qMin<qint64>(remaining, LzrwChunkSize));
            // An empty read before Count bytes means the source has ended; a short but non-empty
            // read just leaves more for the next pass.
            if (chunk.isEmpty())
                throw KitError(QString::fromLatin1(SReadError));
            const QByteArray block = LzrwCompressBlock(chunk);
            WriteLength(blocks, std::int32_t(block.size()));
            WriteBytes(blocks, block);
            // Each block also adds its 4-byte length field, matching what the reader subtracts.
            total += block.size() + 4;
            if (total > std::numeric_limits<std::int32_t>::max())
                fail();
            remaining -= chunk.size();
        }
        blocks.seek(0);
        WriteLength(blocks, std::int32_t(total));
    });
}

void WriteCompressedBlocks(QByteArrayView data, QIODevice& dest)
{
    // Copied because QBuffer needs a QByteArray it can point to.
    QByteArray bytes = data.toByteArray();
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    WriteCompressedBlocks(source, dest, bytes.size());
}

void ReadCompressedBlocks(QIODevice& source, QIODevice& dest, qint64 maxBytes)
{
    qint64 total = ReadLength(source);
    if (total < 0)
        fail();
    qint64 written = 0;
    while (total > 0) {
        const std::int32_t length = ReadLength(source);
        // The length bound is tested before length + 4 is formed, and a block reaching past the
        // remaining total fails. Example: a total of 20 with two 6-byte blocks leaves 10, then 0.
        if (length < 1 || length > LzrwMaxBlockSize || length + 4 > total)
            fail();
        const QByteArray block = LzrwDecompressBlock(ReadBytes(source, length));
        written += block.size();
        // Checked after each block, so at most one block past MaxBytes is ever held.
        if (written > maxBytes)
            throw KitError(QString::fromLatin1(SInvalidStreamFormat));
        WriteBytes(dest, block);
        total -= length + 4;
    }
}

QByteArray ReadCompressedBlocks(QIODevice& source, qint64 maxBytes)
{
    QByteArray bytes;
    QBuffer dest(&bytes);
    dest.open(QIODevice::WriteOnly);
    ReadCompressedBlocks(source, dest, maxBytes);
    return bytes;
}
