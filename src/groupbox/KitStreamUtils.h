#pragma once

#include <QIODevice>
#include <QImage>
#include <QStringList>

class TKitWave;

// The resource records of the kit's lists, each plain (a 32-bit length, then
// the bytes) or compressed (the bytes as block-compressed data). Each kind
// has a ceiling that the kit's own data never reaches; the writer refuses
// what the reader would, so whatever the kit writes loads again. A record
// beyond its ceiling throws KitError "Invalid stream format" when read (a
// compressed one after at most one block past it), "Stream write error"
// when written.

// Bitmap record. Colours: -1 writes the bitmap's own stream form, 2, 16 or
// 256 the BMP file of BuildDibImage; compressed, a monochrome bitmap always
// uses 2. A bitmap of more than MaxBmpPixels is refused.
void WriteBitmapData(QIODevice& stream, const QImage& bitmap, bool compressed, int colours);
// No bytes give an empty bitmap. At most MaxBmpFileBytes are read.
QImage ReadBitmapData(QIODevice& stream, bool compressed);

// The most a string list's lines take in memory (StringsDataBytes), and the
// most bytes of its stored text: some two million characters, more than
// twice what the programs take of a text file of their own.
inline constexpr qint64 MaxStringsDataBytes = 4 * 1024 * 1024;

// What Lines take in memory once stored and read back: two bytes a
// character and as much again as 12 characters for every line.
qint64 StringsDataBytes(const QStringList& lines);

// String-list record: the lines in cp1250, each ended by CR LF. Lines whose
// text or StringsDataBytes is above MaxStringsDataBytes are refused.
void WriteStringsData(QIODevice& stream, const QStringList& lines, bool compressed);
// Lines end at CR, LF or CR LF; the text ends at its first NUL.
QStringList ReadStringsData(QIODevice& stream, bool compressed);

// Wave record: the wave's RIFF file image.
void WriteWaveItem(QIODevice& stream, const TKitWave& wave, bool compressed);
void ReadWaveItem(QIODevice& stream, TKitWave& wave, bool compressed);
