#include "KitStreamUtils.h"

#include "KitBmpImage.h"
#include "KitCompressedBlocks.h"
#include "KitStreamRecords.h"
#include "TKitWave.h"
#include "platform/Cp1250.h"

namespace {

void writeRecord(QIODevice& stream, const QByteArray& bytes, bool compressed)
{
    if (compressed) {
        WriteCompressedBlocks(bytes, stream);
    } else {
        WriteLength(stream, std::int32_t(bytes.size()));
        WriteBytes(stream, bytes);
    }
}

QByteArray readRecord(QIODevice& stream, bool compressed)
{
    if (compressed)
        return ReadCompressedBlocks(stream);
    return ReadBytes(stream, ReadLength(stream));
}

bool monochrome(const QImage& bitmap)
{
    return bitmap.format() == QImage::Format_Mono || bitmap.format() == QImage::Format_MonoLSB;
}

} // namespace

void WriteBitmapData(QIODevice& stream, const QImage& bitmap, bool compressed, int colours)
{
    if (compressed && monochrome(bitmap))
        colours = 2;
    const bool ownForm = colours != 2 && colours != 16 && colours != 256;
    writeRecord(stream, ownForm ? BitmapStreamImage(bitmap) : BuildDibImage(bitmap, colours), compressed);
}

QImage ReadBitmapData(QIODevice& stream, bool compressed)
{
    const QByteArray bytes = readRecord(stream, compressed);
    if (bytes.isEmpty())
        return {};
    return ReadBmpImage(bytes);
}

void WriteStringsData(QIODevice& stream, const QStringList& lines, bool compressed)
{
    QByteArray text;
    for (const QString& line : lines) {
        text += cp1250::encode(line);
        text += "\r\n";
    }
    writeRecord(stream, text, compressed);
}

QStringList ReadStringsData(QIODevice& stream, bool compressed)
{
    QByteArray text = readRecord(stream, compressed);
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    QStringList lines;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines.append(cp1250::decode(QByteArrayView(text).sliced(at, end - at)));
        if (end < text.size() && text[end] == '\r')
            ++end;
        if (end < text.size() && text[end] == '\n')
            ++end;
        at = end;
    }
    return lines;
}

void WriteWaveItem(QIODevice& stream, const TKitWave& wave, bool compressed)
{
    if (compressed)
        wave.SaveCompressed(stream);
    else
        wave.WriteData(stream);
}

void ReadWaveItem(QIODevice& stream, TKitWave& wave, bool compressed)
{
    if (compressed)
        wave.LoadCompressed(stream);
    else
        wave.ReadData(stream);
}
