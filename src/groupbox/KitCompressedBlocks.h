#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

// Block-compressed data: a 32-bit total (the sum of 4 + block length over all
// blocks), then each block as its 32-bit length and the block itself (see
// KitLzrw.h), one block per chunk of up to LzrwChunkSize input bytes.

// Compresses Count bytes from Source's current position into Dest. A source
// that ends before Count bytes throws KitError "Stream read error" and
// writes nothing.
void WriteCompressedBlocks(QIODevice& source, QIODevice& dest, qint64 count);
void WriteCompressedBlocks(QByteArrayView data, QIODevice& dest);

// Appends the decompressed bytes to Dest, at most MaxBytes of them: each
// reader names the most its record can be, as a few bytes of blocks can
// stand for a thousand times as many. Output beyond MaxBytes throws KitError
// "Invalid stream format" before more than one block past it is held. A block
// length that can't be (not 1..LzrwMaxBlockSize or beyond the total), a
// negative total or a bad block throws "LZRW Error!"; a stream that ends
// early, "Stream read error".
void ReadCompressedBlocks(QIODevice& source, QIODevice& dest, qint64 maxBytes);
QByteArray ReadCompressedBlocks(QIODevice& source, qint64 maxBytes);
