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
    const qint64 totalAt = dest.pos();
    WriteLength(dest, 0);
    qint64 total = 0;
    qint64 remaining = count;
    while (remaining > 0) {
        const QByteArray chunk = source.read(qMin<qint64>(remaining, LzrwChunkSize));
        if (chunk.isEmpty())
            throw KitError(QString::fromLatin1(SReadError));
        const QByteArray block = LzrwCompressBlock(chunk);
        WriteLength(dest, std::int32_t(block.size()));
        WriteBytes(dest, block);
        total += block.size() + 4;
        if (total > std::numeric_limits<std::int32_t>::max())
            fail();
        remaining -= chunk.size();
    }
    const qint64 end = dest.pos();
    if (!dest.seek(totalAt))
        throw KitError(QString::fromLatin1(SWriteError));
    WriteLength(dest, std::int32_t(total));
    if (!dest.seek(end))
        throw KitError(QString::fromLatin1(SWriteError));
}

void WriteCompressedBlocks(QByteArrayView data, QIODevice& dest)
{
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
        if (length < 1 || length > LzrwMaxBlockSize || length + 4 > total)
            fail();
        const QByteArray block = LzrwDecompressBlock(ReadBytes(source, length));
        written += block.size();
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
