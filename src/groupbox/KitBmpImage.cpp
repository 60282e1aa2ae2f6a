/*
 * Converts between QImage and BMP file bytes. Writing picks a depth and colour table, then bmpFile
 * lays out the file header, the info header, the table and the padded bottom-up rows by hand.
 * Reading has bmpheader check the header and find where the pixels start, then patches that offset
 * into a copy. Qt's BMP reader decodes the copy, and the result is brought to one of three
 * formats.
 */
#include "KitBmpImage.h"

#include "KitError.h"
#include "KitFileRead.h"

#include "platform/BmpHeader.h"

#include <QBuffer>
#include <QImageReader>
#include <QList>
#include <QtEndian>

#include <cstdint>

namespace {

using bmpheader::FileHeaderBytes;
using bmpheader::InfoHeaderBytes;

[[noreturn]] void invalid()
{
    throw KitError(QString::fromLatin1(SInvalidBitmap));
}

const QList<QRgb>& blackAndWhite()
{
    static const QList<QRgb> table{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return table;
}

const QList<QRgb>& standardColours()
{
    static const QList<QRgb> table{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return table;
}

void put16(QByteArray& out, std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A BMP file of Image: an indexed image (indexes below 2^Bits) with Table
// for 1, 4 and 8 bits, a 32-bit RGB one for 24 bits. Rows bottom-up, each
// padded to four bytes.
QByteArray bmpFile(const QImage& image, int bits, const QList<QRgb>& table)
{
    const int width = image.width();
    const int height = image.height();
    // Rows are padded to whole 32-bit words: 10 pixels at 4 bits are 40 bits, rounded up to 64, so
    // 8 bytes a row.
    const qint64 stride = (qint64(width) * bits + 31) / 32 * 4;
    // The table has 2^Bits four-byte entries, so 1, 4 and 8 bits give 8, 64 and 1024 bytes, and 24
    // bits has none.
    const qint64 tableBytes = bits <= 8 ? qint64(4) << bits : 0;
    const qint64 offset = FileHeaderBytes + InfoHeaderBytes + tableBytes;
    const qint64 imageSize = stride * height;
    QByteArray out;
    out.reserve(offset + imageSize);
    out.append("BM", 2);
    // Next come the total file size, the two reserved 16-bit words written as one zero, and the
    // pixel offset, which here counts the table.
    put32(out, std::uint32_t(offset + imageSize));
    put32(out, 0);
    put32(out, std::uint32_t(offset));
    put32(out, InfoHeaderBytes);
    put32(out, std::uint32_t(width));
    put32(out, std::uint32_t(height));
    put16(out, 1);
    put16(out, std::uint16_t(bits));
    // Compression 0 means uncompressed, followed by the image size. The four zeros after them are
    // the resolutions and colour counts, where a count of 0 means the full 2^Bits table.
    put32(out, 0);
    put32(out, std::uint32_t(imageSize));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (qint64 i = 0; i < tableBytes / 4; ++i) {
        // Entries past the given table are written as zero bytes, so a short table still fills all
        // 2^Bits slots the header promises.
        const QRgb c = i < table.size() ? table[i] : 0;
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    QByteArray row(stride, '\0');
    // The last image line is written first. row is cleared each time because the 1- and 4-bit
    // cases OR their bits in.
    for (int y = height - 1; y >= 0; --y) {
        row.fill('\0');
        auto* bytes = reinterpret_cast<std::uint8_t*>(row.data());
        const std::uint8_t* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            switch (bits) {
            case 1:
                // The leftmost pixel takes the high bit: x 0 goes to bit 7 of byte 0, and x 9 to
                // bit 6 of byte 1.
                bytes[x / 8] |= std::uint8_t((line[x] & 1) << (7 - x % 8));
                break;
            case 4:
                // Even x fills the high nibble and odd x the low one.
                bytes[x / 2] |= std::uint8_t((line[x] & 15) << (x % 2 ? 0 : 4));
                break;
            case 8:
                bytes[x] = line[x];
                break;
            default: {
                // The 24-bit case reads each line as 32-bit QRgb values, so it needs an RGB32
                // image, as BitmapStreamImage supplies.
                const QRgb c = reinterpret_cast<const QRgb*>(line)[x];
                bytes[3 * x] = std::uint8_t(qBlue(c));
                bytes[3 * x + 1] = std::uint8_t(qGreen(c));
                bytes[3 * x + 2] = std::uint8_t(qRed(c));
            }
            }
        }
        out.append(row);
    }
    return out;
}

QImage nearestIndexed(const QImage& bitmap, const QList<QRgb>& table)
{
    // ThresholdDither | AvoidDither maps each pixel to a table colour without spreading error to
    // its neighbours.
    return bitmap.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

bool monochrome(const QImage& bitmap)
{
    return bitmap.format() == QImage::Format_Mono || bitmap.format() == QImage::Format_MonoLSB;
}

} // namespace

qint64 PictureDataBytes(const QImage& picture)
{
    return 4 * qint64(picture.width()) * picture.height();
}

QByteArray BitmapStreamImage(const QImage& bitmap)
{
    if (bitmap.isNull())
        return {};
    if (monochrome(bitmap)) {
        QList<QRgb> table = bitmap.colorTable();
        if (table.size() < 2)
            table = blackAndWhite();
        return bmpFile(bitmap.convertToFormat(QImage::Format_Indexed8), 1, table);
    }
    if (bitmap.format() == QImage::Format_Indexed8)
        return bmpFile(bitmap, 8, bitmap.colorTable());
    return bmpFile(bitmap.convertToFormat(QImage::Format_RGB32), 24, {});
}

QByteArray BuildDibImage(const QImage& bitmap, int colours)
{
    if (bitmap.isNull())
        invalid();
    switch (colours) {
    case 2:
        return bmpFile(nearestIndexed(bitmap, blackAndWhite()), 1, blackAndWhite());
    case 16:
        return bmpFile(nearestIndexed(bitmap, standardColours()), 4, standardColours());
    case 256: {
        const QImage indexed = bitmap.format() == QImage::Format_Indexed8
                                   ? bitmap
                                   : bitmap.convertToFormat(QImage::Format_Indexed8,
                                                            Qt::ThresholdDither | Qt::AvoidDither);
        return bmpFile(indexed, 8, indexed.colorTable());
    }
    default:
        return BitmapStreamImage(bitmap);
    }
}

QImage ReadBmpImage(QByteArrayView bytes)
{
    // An empty result means the header failed bmpheader's checks against the bytes and
    // MaxBmpPixels.
    const std::optional<qint64> start = bmpheader::checkedPixelStart(bytes, MaxBmpPixels);
    if (!start)
        invalid();
    // Qt's reader takes the offset as given: hand it the one that holds.
    QByteArray file = bytes.toByteArray();
    // Byte 10 of a BMP file header holds the pixel-data offset. The copy is patched so files whose
    // offset omits the table are read the same way as standard ones.
    qToLittleEndian(std::uint32_t(*start), file.data() + 10);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    // Only the BMP reader sees the bytes, whatever else they resemble.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        invalid();
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_Indexed8:
        return image;
    case QImage::Format_MonoLSB:
        return image.convertToFormat(QImage::Format_Mono);
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

QImage LoadBmpFile(const QString& name)
{
    return ReadBmpImage(ReadKitFile(name, MaxBmpFileBytes));
}
