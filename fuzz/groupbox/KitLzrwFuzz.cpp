#include "groupbox/KitCompressedBlocks.h"
#include "groupbox/KitError.h"
#include "groupbox/KitLzrw.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as one compressed block and as block-compressed data under
// a ceiling that some inputs reach: only the kit's error may come out. Any
// bytes must also survive compression.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        LzrwDecompressBlock(bytes);
    } catch (const KitError&) {
    }
    try {
        QBuffer source(&bytes);
        source.open(QIODevice::ReadOnly);
        ReadCompressedBlocks(source, 4 * LzrwChunkSize);
    } catch (const KitError&) {
    }
    const QByteArray chunk = bytes.left(LzrwChunkSize);
    if (LzrwDecompressBlock(LzrwCompressBlock(chunk)) != chunk)
        std::abort();
    QByteArray framed;
    QBuffer dest(&framed);
    dest.open(QIODevice::WriteOnly);
    WriteCompressedBlocks(bytes, dest);
    dest.close();
    QBuffer back(&framed);
    back.open(QIODevice::ReadOnly);
    if (ReadCompressedBlocks(back, bytes.size()) != bytes)
        std::abort();
    return 0;
}
