#include "WaveSample.h"

#include "RegularFile.h"

#include <QtEndian>

namespace sound {

namespace {

constexpr qsizetype ChunkHeaderBytes = 8;
constexpr qsizetype FormatBytes = 16; // the PCM part every format chunk starts with
constexpr qsizetype ByteRateOffset = 8;

quint32 readU32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

std::optional<std::chrono::milliseconds> sampleLength(const QByteArray& wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 byteRate = 0;
    qsizetype at = 12;
    while (at + ChunkHeaderBytes <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint64 size = readU32(wav, at + 4);
        const qsizetype body = at + ChunkHeaderBytes;
        if (size > quint64(wav.size() - body))
            return std::nullopt; // claims more than the file holds
        if (id == "fmt ") {
            if (size < quint64(FormatBytes))
                return std::nullopt;
            byteRate = readU32(wav, body + ByteRateOffset);
        } else if (id == "data") {
            if (byteRate == 0)
                return std::nullopt; // no format before the data: no length
            // Whole milliseconds, rounded up, so a sound never outlasts it.
            return std::chrono::milliseconds((size * 1000 + byteRate - 1) / byteRate);
        }
        at = body + qsizetype(size) + qsizetype(size & 1); // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> sampleFileLength(const QString& path)
{
    const regularfile::Contents file = regularfile::readWhole(path, MaxSampleFileBytes);
    if (!file.ok())
        return std::nullopt;
    return sampleLength(file.bytes);
}

} // namespace sound
