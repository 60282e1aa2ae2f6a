#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <functional>

// The small records of the kit's stored data (lists, container files, wave
// data): integers little-endian, texts in cp1250. Every read is checked
// against what the stream still holds, so stored bytes of any kind end in a
// KitError, never in a read past their end or a huge allocation.

// The class library's texts for stored data that can't be read or written.
inline constexpr char SReadError[] = "Stream read error";
inline constexpr char SWriteError[] = "Stream write error";
inline constexpr char SInvalidStreamFormat[] = "Invalid stream format";

void WriteLength(QIODevice& stream, std::int32_t value);
std::int32_t ReadLength(QIODevice& stream);

void WriteByteValue(QIODevice& stream, std::uint8_t value);
std::uint8_t ReadByteValue(QIODevice& stream);

// One length byte, then the characters; a longer text is cut to 255.
void WriteShortText(QIODevice& stream, const QString& text);
QString ReadShortText(QIODevice& stream);

void WriteBytes(QIODevice& stream, QByteArrayView bytes);
// Exactly Count bytes; a negative count or one beyond the stream's end
// throws "Stream read error" before anything is allocated.
QByteArray ReadBytes(QIODevice& stream, qint64 count);

// Runs Write on a stream in memory, whose positions start at 0, and then
// writes what it wrote to Stream in one piece: a writer that refuses part-way
// leaves Stream as it was.
void WriteWhole(QIODevice& stream, const std::function<void(QIODevice&)>& write);

// Bytes between the current position and the end.
qint64 BytesLeft(const QIODevice& stream);

// A count or length read from stored data, checked to lie in 0..Limit;
// anything else throws "Invalid stream format".
qint64 CheckedCount(qint64 value, qint64 limit);

// Moves to Position, which must lie within the stream ("Invalid stream
// format" otherwise).
void SeekTo(QIODevice& stream, qint64 position);
