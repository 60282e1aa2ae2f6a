#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The kit's block compression, the published LZRW1/KH algorithm, byte for
// byte as the kit's stored data uses it. A block is the output of one chunk
// of input:
//  - byte 0: LzrwCompressedFlag, or LzrwStoredFlag followed by the chunk
//    unchanged (chosen when compressing would not make it shorter);
//  - compressed: a big-endian 16-bit control word before each group of up to
//    16 items, its bits from the top down: 0 literal (1 byte), 1 copy or run.
//    Copy: 2 bytes, big-endian v, distance v >> 4 (1..4095 back), length
//    (v & 15) + 3. Run: 0x00, big-endian (length - 16), the byte; 16..4095.

inline constexpr unsigned char LzrwCompressedFlag = 0x40;
inline constexpr unsigned char LzrwStoredFlag = 0x80;
// The largest chunk one block holds, and the largest block.
inline constexpr int LzrwChunkSize = 32781;
inline constexpr int LzrwMaxBlockSize = LzrwChunkSize + 1;

inline constexpr char LzrwError[] = "LZRW Error!";

// Compresses one chunk of at most LzrwChunkSize bytes (a longer one throws
// KitError "LZRW Error!").
QByteArray LzrwCompressBlock(QByteArrayView chunk);

// Decompresses one block. Every item is checked against the block and the
// output: an unknown flag byte, a truncated control word or item, a copy from
// before the start or output beyond LzrwChunkSize throws KitError
// "LZRW Error!".
QByteArray LzrwDecompressBlock(QByteArrayView block);
