/*
 * Checks the bitmap writer and reader against exact byte layouts and round trips. BuildDibImage
 * writes a 14-byte file header, a 40-byte info header, a colour table of 2, 16 or 256 entries and
 * bottom-up pixel rows padded to four bytes. BitmapStreamImage picks the depth from the image's
 * own format. ReadBmpImage reads these files and files from Qt's own BMP writer, and throws
 * KitError on malformed input. The helpers build RGB32 pictures from rows of colours, compare
 * pictures pixel by pixel and patch little-endian header fields in place.
 */
#include "groupbox/KitBmpImage.h"
#include "groupbox/KitError.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Width comes from the first row and height from the row count, so every row must be as long as
// the first; Format_RGB32 keeps each given colour exactly.
QImage rgbImage(std::initializer_list<std::initializer_list<QRgb>> rows)
{
    QImage image(int(rows.begin()->size()), int(rows.size()), QImage::Format_RGB32);
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (const QRgb c : row)
            image.setPixel(x++, y, c);
        ++y;
    }
    return image;
}

// The size assertion returns early, so the loops never index past a smaller picture; each mismatch
// reports its x,y.
void expectSamePixels(const QImage& actual, const QImage& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            EXPECT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

// Overwrites four bytes at byte offset at, lowest byte first, as BMP header fields are stored; at
// + 4 must not pass the array's size.
void setUInt32(QByteArray& bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

} // namespace

TEST(KitBmpImage, MonochromeLayoutByteForByte)
{
    const QImage image = rgbImage({{black, white, black}, {white, white, black}});
    // Worked layout: 0x46 = 70 bytes = 14 + 40 + 8 of colour table + 8 of pixels, and the bits
    // start at 0x3e = 62 = 14 + 40 + 8. The bottom row white, white, black becomes bits 110, so
    // c0; the top row black, white, black becomes 40; each row fills four bytes.
    const QByteArray expected = hex("424d 46000000 00000000 3e000000"          // file header, bits at 62
                                    "28000000 03000000 02000000 0100 0100"     // 3 x 2, 1 bit
                                    "00000000 08000000 00000000 00000000 00000000 00000000"
                                    "00000000 ffffff00"                        // black, white
                                    "c0000000 40000000");                      // bottom row first
    // Comparing spaced hex strings makes a failure show the differing bytes.
    EXPECT_EQ(BuildDibImage(image, 2).toHex(' '), expected.toHex(' '));
}

TEST(KitBmpImage, SixteenColourLayout)
{
    const QImage image = rgbImage({{qRgb(255, 0, 0), white, black},
                                   {qRgb(0, 0, 255), qRgb(128, 128, 128), qRgb(192, 192, 192)}});
    const QByteArray dib = BuildDibImage(image, 16);
    // 16 colour entries of four bytes give 64; each row of three 4-bit pixels takes two bytes,
    // padded to four, so two rows take 8.
    EXPECT_EQ(dib.size(), 14 + 40 + 64 + 8);
    // Pixel offset 0x76 = 118 = 14 + 40 + 64, right after the colour table.
    EXPECT_EQ(dib.mid(10, 4).toHex(' '), "76 00 00 00");
    // Offset 28 holds 4 bits per pixel and offset 34 the 8 bytes of pixels.
    EXPECT_EQ(dib.mid(28, 2).toHex(' '), "04 00");
    EXPECT_EQ(dib.mid(34, 4).toHex(' '), "08 00 00 00");
    // Red 9, white 15, black 0; blue 12, grey 8, silver 7.
    EXPECT_EQ(dib.right(8).toHex(' '), "c8 70 00 00 9f 00 00 00");
    // Reading back must give the same colours, so the nibble indices agree with the table the
    // writer chose.
    expectSamePixels(ReadBmpImage(dib), image);
}

TEST(KitBmpImage, EightBitKeepsTheColourTable)
{
    QImage image(3, 2, QImage::Format_Indexed8);
    image.setColorTable({qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90)});
    const uchar pixels[2][3] = {{0, 1, 2}, {2, 2, 1}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, pixels[y][x]);
    }
    const QByteArray dib = BuildDibImage(image, 256);
    // 256 entries of four bytes take 1024 bytes.
    EXPECT_EQ(dib.size(), 14 + 40 + 1024 + 8);
    // Entries come from the image's own colour table and are stored blue, green, red, zero:
    // qRgb(10, 20, 30) becomes 1e 14 0a 00.
    EXPECT_EQ(dib.mid(54, 12).toHex(' '), "1e 14 0a 00 3c 32 28 00 5a 50 46 00");
    // Bottom row 2 2 1 first, then top row 0 1 2, each padded with one zero byte to four.
    EXPECT_EQ(dib.right(8).toHex(' '), "02 02 01 00 00 01 02 00");
    const QImage back = ReadBmpImage(dib);
    // An 8-bit file reads back as an indexed picture, not RGB.
    EXPECT_EQ(back.format(), QImage::Format_Indexed8);
    expectSamePixels(back, image);
}

TEST(KitBmpImage, OwnFormsByDepth)
{
    const QImage rgb = rgbImage({{qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)}});
    // An RGB32 picture is written at 24 bits (0x18) with its pixels at 54, so no colour table
    // comes between.
    const QByteArray file = BitmapStreamImage(rgb);
    EXPECT_EQ(file.mid(28, 2).toHex(' '), "18 00");
    EXPECT_EQ(file.mid(10, 4).toHex(' '), "36 00 00 00");
    // Each pixel is stored blue, green, red; three pixels take 9 bytes, padded to 12.
    EXPECT_EQ(file.mid(54).toHex(' '), "03 02 01 06 05 04 09 08 07 00 00 00");
    expectSamePixels(ReadBmpImage(file), rgb);

    QImage mono(9, 1, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    mono.fill(0);
    mono.setPixel(8, 0, 1);
    const QByteArray monoFile = BitmapStreamImage(mono);
    EXPECT_EQ(monoFile.mid(28, 2).toHex(' '), "01 00");
    // Format_Mono is written at 1 bit with its own table: red as 00 00 ff 00, then blue as ff 00
    // 00 00.
    EXPECT_EQ(monoFile.mid(54, 8).toHex(' '), "00 00 ff 00 ff 00 00 00");
    const QImage back = ReadBmpImage(monoFile);
    EXPECT_EQ(back.format(), QImage::Format_Mono);
    expectSamePixels(back, mono);

    // A null picture gives an empty result from BitmapStreamImage but makes BuildDibImage throw.
    EXPECT_TRUE(BitmapStreamImage(QImage()).isEmpty());
    EXPECT_THROW(BuildDibImage(QImage(), 2), KitError);
}

// The kit's older files point the pixel offset at the colour table.
TEST(KitBmpImage, ReadsBothLayouts)
{
    const QImage image = rgbImage({{qRgb(255, 0, 0), white, black}, {qRgb(0, 0, 255), black, white}});
    for (const int colours : {2, 16, 256}) {
        QByteArray older = BuildDibImage(image, colours);
        const QImage standard = ReadBmpImage(older);
        // Offset 54 = 14 + 40, the start of the colour table; the reader must still reach the same
        // pixels.
        setUInt32(older, 10, 54);
        expectSamePixels(ReadBmpImage(older), standard);
    }
}

TEST(KitBmpImage, BadFilesAreNotValidBitmaps)
{
    // A 2 × 2, 16-colour file whose header fields sit at byte 10 (pixel offset), 14 (header size),
    // 18 and 22 (width, height), 26 (planes, then bits), 30 (compression) and 46 (colours used).
    const QByteArray good = BuildDibImage(rgbImage({{black, white}, {white, black}}), 16);
    // Each case patches its own copy of good, so the cases don't affect each other.
    auto patched = [&good](int at, quint32 value) {
        QByteArray bytes = good;
        setUInt32(bytes, at, value);
        return bytes;
    };
    // 0xFFFFFFFE reads as -2 when signed; 0x00030001 writes 1 plane and 3 bits; 17 colours exceed
    // the 16 that 4 bits hold.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not BM", "XY" + good.mid(2)},
        {"header cut short", good.left(30)},
        {"pixels cut short", good.left(good.size() - 1)},
        {"zero width", patched(18, 0)},
        {"negative width", patched(18, 0xFFFFFFFE)},
        {"huge height", patched(22, 0x7FFFFFFF)},
        {"odd depth", patched(26, 0x00030001)},
        {"unknown compression", patched(30, 9)},
        {"more colours than the depth holds", patched(46, 17)},
        {"odd header size", patched(14, 200)},
        {"offset past the end", patched(10, 100000)},
    };
    // Every case must throw KitError with this one text; returning at all counts as a failure.
    for (const auto& c : cases) {
        try {
            ReadBmpImage(c.bytes);
            ADD_FAILURE() << c.name << " read";
        } catch (const KitError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Bitmap image is not valid")) << c.name;
        }
    }
}

TEST(KitBmpImage, ReadsStandardFilesOfOtherWriters)
{
    const QImage image = rgbImage({{qRgb(9, 99, 199), white}, {black, qRgb(200, 100, 50)}});
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    // The file comes from Qt's own BMP writer, not from the kit's.
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    expectSamePixels(ReadBmpImage(file), image);
}
