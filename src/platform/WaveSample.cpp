#include "WaveSample.h"

#include "RegularFile.h"

#include <QtEndian>

#include <limits>

namespace sound {

namespace {

constexpr qsizetype ChunkHeaderBytes = 8;
constexpr qsizetype FormatBytes = 16;           // the PCM part every format chunk starts with
constexpr qsizetype ExtensibleFormatBytes = 40; // with the extension that names the sub-format

constexpr quint16 TagPcm = 1;
constexpr quint16 TagFloat = 3;
constexpr quint16 TagExtensible = 0xFFFE;
// The sub-format of the extensible chunk is a GUID whose first two bytes are
// the plain format tag and whose other fourteen are these.
constexpr char SubFormatTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

quint16 readU16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 readU32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

struct Format
{
    QAudioFormat::SampleFormat sample = QAudioFormat::Unknown;
    int bytesPerSample = 0; // in the file: 3 for 24 bits
    int channels = 0;
    int rate = 0;
};

// The format chunk's body, or nothing when it is no format we play or it
// contradicts itself.
std::optional<Format> readFormat(const QByteArray& wav, qsizetype body, qsizetype size)
{
    if (size < FormatBytes)
        return std::nullopt;
    quint16 tag = readU16(wav, body);
    if (tag == TagExtensible) {
        if (size < ExtensibleFormatBytes || wav.mid(body + 26, 14) != QByteArray(SubFormatTail, 14))
            return std::nullopt;
        tag = readU16(wav, body + 24);
    }
    Format format;
    format.channels = readU16(wav, body + 2);
    const quint32 rate = readU32(wav, body + 4);
    const quint16 blockAlign = readU16(wav, body + 12);
    const quint16 bits = readU16(wav, body + 14);
    if (tag == TagPcm && bits == 8)
        format.sample = QAudioFormat::UInt8;
    else if (tag == TagPcm && bits == 16)
        format.sample = QAudioFormat::Int16;
    else if (tag == TagPcm && (bits == 24 || bits == 32))
        format.sample = QAudioFormat::Int32;
    else if (tag == TagFloat && bits == 32)
        format.sample = QAudioFormat::Float;
    else
        return std::nullopt;
    format.bytesPerSample = bits / 8;
    if (format.channels == 0 || rate == 0 || rate > quint32(std::numeric_limits<int>::max())
        || blockAlign != format.channels * format.bytesPerSample)
        return std::nullopt;
    format.rate = int(rate);
    return format;
}

// The data's whole frames as the output takes them: 24-bit samples become
// the high three bytes of 32-bit ones.
QByteArray outputFrames(const Format& format, const char* data, qsizetype size)
{
    const qsizetype frameBytes = qsizetype(format.channels) * format.bytesPerSample;
    const qsizetype whole = size - size % frameBytes;
    if (format.bytesPerSample != 3)
        return QByteArray(data, whole);
    const qsizetype samples = whole / 3;
    QByteArray widened(samples * 4, Qt::Uninitialized);
    char* out = widened.data();
    for (qsizetype i = 0; i < samples; ++i) {
        out[4 * i] = 0;
        out[4 * i + 1] = data[3 * i];
        out[4 * i + 2] = data[3 * i + 1];
        out[4 * i + 3] = data[3 * i + 2];
    }
    return widened;
}

} // namespace

std::chrono::microseconds WaveSample::length() const
{
    return std::chrono::microseconds(format.durationForBytes(qint32(frames.size())));
}

std::optional<WaveSample> readWaveSample(const QByteArray& wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Format> format;
    qsizetype at = 12;
    while (at + ChunkHeaderBytes <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint64 size = readU32(wav, at + 4);
        const qsizetype body = at + ChunkHeaderBytes;
        if (size > quint64(wav.size() - body))
            return std::nullopt; // claims more than the file holds
        if (id == "fmt ") {
            format = readFormat(wav, body, qsizetype(size));
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt; // no format before the data: no sound
            WaveSample sample;
            sample.format.setSampleFormat(format->sample);
            sample.format.setChannelCount(format->channels);
            sample.format.setSampleRate(format->rate);
            sample.frames = outputFrames(*format, wav.constData() + body, qsizetype(size));
            return sample;
        }
        at = body + qsizetype(size) + qsizetype(size & 1); // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<WaveSample> readWaveSampleFile(const QString& path)
{
    const regularfile::Contents file = regularfile::readWhole(path, MaxSampleFileBytes);
    if (!file.ok())
        return std::nullopt;
    return readWaveSample(file.bytes);
}

} // namespace sound
