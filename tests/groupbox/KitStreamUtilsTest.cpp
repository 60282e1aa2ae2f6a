#include "groupbox/KitBmpImage.h"
#include "groupbox/KitCompressedBlocks.h"
#include "groupbox/KitError.h"
#include "groupbox/KitStreamUtils.h"
#include "groupbox/TKitWave.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray written(const std::function<void(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

QByteArray lengthOf(const QByteArray& bytes)
{
    QByteArray length(4, '\0');
    qToLittleEndian(std::int32_t(bytes.size()), length.data());
    return length;
}

QByteArray compressedForm(const QByteArray& bytes)
{
    return written([&bytes](QIODevice& s) { WriteCompressedBlocks(bytes, s); });
}

QImage sample()
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
    return image;
}

// A minimal RIFF wave image: header and a few samples.
QByteArray waveImage()
{
    QByteArray bytes = QByteArray::fromHex("52494646 28000000 57415645 666d7420 10000000 0100 0100"
                                           "401f0000 401f0000 0100 0800 64617461 04000000");
    return bytes + QByteArray("\x80\x90\x70\x80", 4);
}

} // namespace

TEST(KitStreamUtils, BitmapRecordForms)
{
    const QImage image = sample();
    EXPECT_EQ(written([&](QIODevice& s) { WriteBitmapData(s, image, false, -1); }),
              lengthOf(BitmapStreamImage(image)) + BitmapStreamImage(image));
    EXPECT_EQ(written([&](QIODevice& s) { WriteBitmapData(s, image, false, 16); }),
              lengthOf(BuildDibImage(image, 16)) + BuildDibImage(image, 16));
    EXPECT_EQ(written([&](QIODevice& s) { WriteBitmapData(s, image, true, 256); }),
              compressedForm(BuildDibImage(image, 256)));
    // Compressed, a monochrome bitmap is written with two colours whatever
    // was asked; plain, as asked.
    const QImage mono = image.convertToFormat(QImage::Format_Mono);
    EXPECT_EQ(written([&](QIODevice& s) { WriteBitmapData(s, mono, true, -1); }),
              compressedForm(BuildDibImage(mono, 2)));
    EXPECT_EQ(written([&](QIODevice& s) { WriteBitmapData(s, mono, false, 16); }),
              lengthOf(BuildDibImage(mono, 16)) + BuildDibImage(mono, 16));
}

TEST(KitStreamUtils, BitmapRecordsReadBack)
{
    const QImage image = sample();
    for (const bool compressed : {false, true}) {
        for (const int colours : {-1, 2, 16, 256}) {
            QByteArray bytes = written([&](QIODevice& s) { WriteBitmapData(s, image, compressed, colours); });
            QBuffer stream(&bytes);
            stream.open(QIODevice::ReadOnly);
            const QImage back = ReadBitmapData(stream, compressed);
            EXPECT_EQ(stream.pos(), bytes.size());
            ASSERT_EQ(back.size(), image.size());
            // Pure red and blue survive every depth but black and white.
            for (int x = 0; x < 5; ++x) {
                const QRgb expected = colours == 2 ? qRgb(0, 0, 0) : image.pixel(x, 1);
                EXPECT_EQ(back.pixel(x, 1), expected) << compressed << colours << x;
            }
        }
    }
    QByteArray none = lengthOf({});
    QBuffer stream(&none);
    stream.open(QIODevice::ReadOnly);
    EXPECT_TRUE(ReadBitmapData(stream, false).isNull());
}

TEST(KitStreamUtils, StringsRecordStartsWithTheTextLength)
{
    const QStringList lines{QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ččč")};
    const QByteArray text("a\r\nbb\r\n\xe8\xe8\xe8\r\n");
    EXPECT_EQ(written([&](QIODevice& s) { WriteStringsData(s, lines, false); }), lengthOf(text) + text);
    EXPECT_EQ(written([&](QIODevice& s) { WriteStringsData(s, lines, true); }), compressedForm(text));
}

TEST(KitStreamUtils, StringsRecordLineBreaks)
{
    const struct {
        QByteArray text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\n\nc", {"a", "b", "", "c"}},
        {"a\r\n\r\n", {"a", ""}},
        {QByteArray("a\r\nb\0c\r\n", 8), {"a", "b"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        QByteArray bytes = lengthOf(c.text) + c.text;
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        EXPECT_EQ(ReadStringsData(stream, false), c.lines) << c.text.toHex(' ').constData();
    }
}

TEST(KitStreamUtils, WaveRecordForms)
{
    QByteArray image = waveImage();
    TKitWave wave;
    QBuffer source(&image);
    source.open(QIODevice::ReadOnly);
    wave.LoadWaveStream(source);
    EXPECT_EQ(written([&](QIODevice& s) { WriteWaveItem(s, wave, false); }), lengthOf(image) + image);
    EXPECT_EQ(written([&](QIODevice& s) { WriteWaveItem(s, wave, true); }), compressedForm(image));
    for (const bool compressed : {false, true}) {
        QByteArray bytes = written([&](QIODevice& s) { WriteWaveItem(s, wave, compressed); });
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        TKitWave back;
        ReadWaveItem(stream, back, compressed);
        EXPECT_EQ(back.Data(), image);
    }
}
