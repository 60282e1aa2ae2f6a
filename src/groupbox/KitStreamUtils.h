#pragma once

#include <QIODevice>
#include <QImage>
#include <QStringList>

class TKitWave;

// The resource records of the kit's lists, each plain (a 32-bit length, then
// the bytes) or compressed (the bytes as block-compressed data).

// Bitmap record. Colours: -1 writes the bitmap's own stream form, 2, 16 or
// 256 the BMP file of BuildDibImage; compressed, a monochrome bitmap always
// uses 2.
void WriteBitmapData(QIODevice& stream, const QImage& bitmap, bool compressed, int colours);
// No bytes give an empty bitmap.
QImage ReadBitmapData(QIODevice& stream, bool compressed);

// String-list record: the lines in cp1250, each ended by CR LF.
void WriteStringsData(QIODevice& stream, const QStringList& lines, bool compressed);
// Lines end at CR, LF or CR LF; the text ends at its first NUL.
QStringList ReadStringsData(QIODevice& stream, bool compressed);

// Wave record: the wave's RIFF file image.
void WriteWaveItem(QIODevice& stream, const TKitWave& wave, bool compressed);
void ReadWaveItem(QIODevice& stream, TKitWave& wave, bool compressed);
