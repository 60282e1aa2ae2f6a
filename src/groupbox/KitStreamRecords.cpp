/*
 * Reads and writes the fixed-size and length-prefixed records of stored data on a QIODevice. Every
 * read goes through ReadBytes, which checks the count against BytesLeft before reading anything.
 * Every write goes through WriteBytes, which throws KitError when the device takes fewer bytes
 * than it was given.
 */
#include "KitStreamRecords.h"

#include "KitError.h"
#include "platform/Cp1250.h"

#include <QBuffer>
#include <QtEndian>

namespace {

constexpr int ShortTextLimit = 255;

} // namespace

void WriteLength(QIODevice& stream, std::int32_t value)
{
    char bytes[4];
    // Little-endian whatever the host's order: 258 is written as 02 01 00 00.
    qToLittleEndian(value, bytes);
    WriteBytes(stream, QByteArrayView(bytes, 4));
}

std::int32_t ReadLength(QIODevice& stream)
{
    const QByteArray bytes = ReadBytes(stream, 4);
    return qFromLittleEndian<std::int32_t>(bytes.constData());
}

void WriteByteValue(QIODevice& stream, std::uint8_t value)
{
    const char byte = char(value);
    WriteBytes(stream, QByteArrayView(&byte, 1));
}

std::uint8_t ReadByteValue(QIODevice& stream)
{
    return std::uint8_t(ReadBytes(stream, 1).at(0));
}

void WriteShortText(QIODevice& stream, const QString& text)
{
    // The text is cut after encoding, so the limit counts bytes and always fits the single length
    // byte.
    const QByteArray bytes = cp1250::encode(text).left(ShortTextLimit);
    WriteByteValue(stream, std::uint8_t(bytes.size()));
    WriteBytes(stream, bytes);
}

QString ReadShortText(QIODevice& stream)
{
    const std::uint8_t length = ReadByteValue(stream);
    return cp1250::decode(ReadBytes(stream, length));
}

void WriteBytes(QIODevice& stream, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (stream.write(bytes.data(), bytes.size()) != bytes.size())
        throw KitError(QString::fromLatin1(SWriteError));
}

QByteArray ReadBytes(QIODevice& stream, qint64 count)
{
    // Checking before reading means a corrupt count, say two billion, throws without a buffer of
    // that size being allocated.
    if (count < 0 || count > BytesLeft(stream))
        throw KitError(QString::fromLatin1(SReadError));
    QByteArray bytes = stream.read(count);
    if (bytes.size() != count)
        throw KitError(QString::fromLatin1(SReadError));
    return bytes;
}

void WriteWhole(QIODevice& stream, const std::function<void(QIODevice&)>& write)
{
    // Everything collects in memory first; if Write throws, nothing reaches Stream.
    QByteArray bytes;
    QBuffer whole(&bytes);
    whole.open(QIODevice::WriteOnly);
    write(whole);
    whole.close();
    WriteBytes(stream, bytes);
}

qint64 BytesLeft(const QIODevice& stream)
{
    if (stream.isSequential())
        return stream.bytesAvailable();
    // Clamped at 0 for a position beyond the end.
    return qMax<qint64>(0, stream.size() - stream.pos());
}

qint64 CheckedCount(qint64 value, qint64 limit)
{
    if (value < 0 || value > limit)
        throw KitError(QString::fromLatin1(SInvalidStreamFormat));
    return value;
}

void SeekTo(QIODevice& stream, qint64 position)
{
    // A position equal to the size, the very end, is allowed.
    if (position < 0 || position > stream.size() || !stream.seek(position))
        throw KitError(QString::fromLatin1(SInvalidStreamFormat));
}
