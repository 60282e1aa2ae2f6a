#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// BMP file images of the kit's stored bitmaps. Written in the standard
// layout, whose pixel offset counts the colour table; read in that layout and
// in the kit's older one, whose offset stops at the end of the info header.

inline constexpr char SInvalidBitmap[] = "Bitmap image is not valid";

// The most pixels a picture of the kit has, 4096 x 4096: far beyond any
// glyph, image strip or background of its controls, and at 32 bits 64 MiB,
// well within what Qt's image reader takes.
inline constexpr qint64 MaxBmpPixels = qint64(1) << 24;
// The largest BMP file of such a picture: the headers, a full colour table
// and 32 bits a pixel.
inline constexpr qint64 MaxBmpFileBytes = 14 + 124 + 12 + 256 * 4 + 4 * MaxBmpPixels;

// What a picture takes in memory at most: 32 bits a pixel, the depth it is
// drawn at, whatever depth it is held at.
qint64 PictureDataBytes(const QImage& picture);

// The bitmap's own stream form: 1 bit with its two colours for monochrome,
// 8 bits with its colour table for indexed, 24 bits otherwise. An empty
// bitmap gives no bytes.
QByteArray BitmapStreamImage(const QImage& bitmap);

// The bitmap at 1, 4 or 8 bits for Colours 2, 16 or 256 (black and white,
// the 16 standard colours, or its own colours), each pixel the nearest
// colour; any other count gives its own depth as BitmapStreamImage does. An
// empty bitmap throws KitError "Bitmap image is not valid".
QByteArray BuildDibImage(const QImage& bitmap, int colours);

// Reads a BMP file image: 1 bit gives a monochrome bitmap, 4 and 8 bits an
// indexed one, any other depth 32-bit RGB. Bytes that aren't a BMP file, or
// whose header asks for more pixels than they hold or than MaxBmpPixels,
// throw KitError "Bitmap image is not valid".
QImage ReadBmpImage(QByteArrayView bytes);

// Reads a BMP file of at most MaxBmpFileBytes (see ReadKitFile); one that
// can't be read throws KitError "Cannot open file "name". reason", one that
// isn't a bitmap as ReadBmpImage does.
QImage LoadBmpFile(const QString& name);
