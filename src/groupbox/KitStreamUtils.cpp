/*
 * Encodes bitmaps, string lists and waves as resource records, each plain (a length, then the
 * bytes) or compressed, as the flag says, through writeRecord and readRecord. String lists are
 * stored as cp1250 lines, each ended by CR LF. Their in-memory cost is counted line by line with
 * lineDataBytes, so the writer refuses exactly what the reader would reject. Wave records are left
 * to TKitWave's own methods.
 */
#include "KitStreamUtils.h"

#include "KitBmpImage.h"
#include "KitCompressedBlocks.h"
#include "KitError.h"
#include "KitStreamRecords.h"
#include "TKitWave.h"
#include "platform/Cp1250.h"

namespace {

// What a line takes besides its characters.
constexpr qint64 LineBytes = 24;

void writeRecord(QIODevice& stream, const QByteArray& bytes, bool compressed)
{
    if (compressed) {
        WriteCompressedBlocks(bytes, stream);
    } else {
        WriteLength(stream, std::int32_t(bytes.size()));
        WriteBytes(stream, bytes);
    }
}

QByteArray readRecord(QIODevice& stream, bool compressed, qint64 maxBytes)
{
    if (compressed)
        return ReadCompressedBlocks(stream, maxBytes);
    // The stored length is checked against maxBytes before ReadBytes allocates anything.
    return ReadBytes(stream, CheckedCount(ReadLength(stream), maxBytes));
}

[[noreturn]] void refuseToWrite()
{
    throw KitError(QString::fromLatin1(SWriteError));
}

QByteArray storedText(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines) {
        text += cp1250::encode(line);
        // Every line, the last included, ends in CR LF, so ["a", "b"] is stored as "a\r\nb\r\n"
        // and reads back as two lines with no empty third one.
        text += "\r\n";
    }
    return text;
}

// Hands each line of a stored text to Take: lines end at CR, LF or CR LF,
// the text at its first NUL.
template <typename Take>
void eachLine(QByteArrayView text, Take take)
{
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        take(text.sliced(at, end - at));
        // A CR followed by an LF ends a single line, while LF CR ends two. Example: "a\r\r\nb"
        // gives "a", "" and "b".
        if (end < text.size() && text[end] == '\r')
            ++end;
        if (end < text.size() && text[end] == '\n')
            ++end;
        at = end;
    }
}

qint64 lineDataBytes(QByteArrayView line)
{
    // Example: "abc" takes 24 + 2 * 3 = 30 bytes.
    return LineBytes + 2 * line.size();
}

qint64 textDataBytes(const QByteArray& text)
{
    qint64 bytes = 0;
    eachLine(text, [&bytes](QByteArrayView line) { bytes += lineDataBytes(line); });
    return bytes;
}

bool monochrome(const QImage& bitmap)
{
    return bitmap.format() == QImage::Format_Mono || bitmap.format() == QImage::Format_MonoLSB;
}

} // namespace

void WriteBitmapData(QIODevice& stream, const QImage& bitmap, bool compressed, int colours)
{
    if (qint64(bitmap.width()) * bitmap.height() > MaxBmpPixels)
        refuseToWrite();
    // Compressed, a monochrome bitmap is always written with 2 colours, whatever Colours asks for.
    if (compressed && monochrome(bitmap))
        colours = 2;
    // Any other value, -1 for instance, writes the bitmap's own stream form.
    const bool ownForm = colours != 2 && colours != 16 && colours != 256;
    writeRecord(stream, ownForm ? BitmapStreamImage(bitmap) : BuildDibImage(bitmap, colours), compressed);
}

QImage ReadBitmapData(QIODevice& stream, bool compressed)
{
    const QByteArray bytes = readRecord(stream, compressed, MaxBmpFileBytes);
    // An empty record gives a null image without ReadBmpImage being called.
    if (bytes.isEmpty())
        return {};
    return ReadBmpImage(bytes);
}

qint64 StringsDataBytes(const QStringList& lines)
{
    return textDataBytes(storedText(lines));
}

void WriteStringsData(QIODevice& stream, const QStringList& lines, bool compressed)
{
    const QByteArray text = storedText(lines);
    // Both count: a line with a NUL in it stores more text than it reads back.
    if (text.size() > MaxStringsDataBytes || textDataBytes(text) > MaxStringsDataBytes)
        refuseToWrite();
    writeRecord(stream, text, compressed);
}

QStringList ReadStringsData(QIODevice& stream, bool compressed)
{
    const QByteArray text = readRecord(stream, compressed, MaxStringsDataBytes);
    QStringList lines;
    qint64 bytes = 0;
    eachLine(text, [&](QByteArrayView line) {
        bytes += lineDataBytes(line);
        if (bytes > MaxStringsDataBytes)
            throw KitError(QString::fromLatin1(SInvalidStreamFormat));
        lines.append(cp1250::decode(line));
    });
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
