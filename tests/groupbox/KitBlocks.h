#pragma once

#include "groupbox/KitLzrw.h"

#include <QByteArray>
#include <QtEndian>

// Hand-built block-compressed data that stands for far more than it holds:
// one compressed chunk of a repeated byte takes some 40 bytes, so a few
// megabytes of blocks decode to gigabytes.
namespace kitblocks {

inline QByteArray int32(std::int32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The stored bytes of one block of a whole chunk of one repeated byte, its
// length included; every byte value takes the same room.
inline qint64 FillBlockBytes()
{
    return 4 + LzrwCompressBlock(QByteArray(LzrwChunkSize, '\0')).size();
}

// Block-compressed data of Start followed by Fill, Size bytes in all.
inline QByteArray Blocks(const QByteArray& start, qint64 size, char fill = '\0')
{
    QByteArray blocks;
    auto add = [&blocks](const QByteArray& chunk) {
        const QByteArray block = LzrwCompressBlock(chunk);
        blocks += int32(std::int32_t(block.size())) + block;
    };
    qint64 left = size;
    QByteArray first = start.left(LzrwChunkSize);
    first.append(QByteArray(qMin<qint64>(left, LzrwChunkSize) - first.size(), fill));
    add(first);
    left -= first.size();
    const QByteArray whole = LzrwCompressBlock(QByteArray(LzrwChunkSize, fill));
    const QByteArray stored = int32(std::int32_t(whole.size())) + whole;
    blocks.reserve(blocks.size() + left / LzrwChunkSize * stored.size() + stored.size());
    for (; left >= LzrwChunkSize; left -= LzrwChunkSize)
        blocks += stored;
    if (left > 0)
        add(QByteArray(left, fill));
    return int32(std::int32_t(blocks.size())) + blocks;
}

// How far a reader of Blocks (Start no longer than a chunk) may have got when
// it stops at MaxBytes: to the block that passed it, and no further.
inline qint64 StopsWithin(qint64 maxBytes)
{
    // The first block holds Start as literals: a chunk's worth at most.
    return 4 + (4 + LzrwMaxBlockSize) + (maxBytes / LzrwChunkSize + 1) * FillBlockBytes();
}

} // namespace kitblocks
