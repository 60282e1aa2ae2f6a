#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The largest picture file read: far above any logo or card picture (a
// 220 x 80 bitmap is some 50 KiB), small enough to read whole.
inline constexpr qint64 MaxPictureFileBytes = 32 * 1024 * 1024;
// The most pixels a picture has: no picture of these programs comes near
// this; a larger one is damaged or hostile and would only exhaust memory.
inline constexpr qint64 MaxPicturePixels = 40'000'000;

// JPEG pictures are decoded with the IJG library, for the pictures stored
// with the windows and for JPEG files chosen in the picture dialogs.
namespace jpeg {

// A null image when the bytes are no JPEG picture the library can read, or
// one of more than MaxPicturePixels.
QImage decode(const QByteArray& bytes);

} // namespace jpeg

// Loads a picture file: JPEG (".jpg", ".jpeg") through the JPEG library, the
// other formats through Qt. Only a regular file of at most
// MaxPictureFileBytes is read, and a BMP file only when it holds the pixels
// its header describes. Raises AppError with the loader's message, which
// names the file, when the file can't be read or is no picture.
QImage loadPicture(const QString& path);

// A picture stored with the program (a Qt resource path such as
// ":/pictures/switch.jpg"), decoded the same way.
QImage storedPicture(const QString& resource);
