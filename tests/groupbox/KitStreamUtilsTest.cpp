/*
 * Checks the framed records for bitmaps, string lists and wave sounds. Each record is written
 * either plain, as a four-byte little-endian length followed by the payload, or as compressed
 * blocks. Each is then read back by the matching reader. The helpers build the expected bytes
 * independently: lengthOf builds the plain prefix, compressedForm calls WriteCompressedBlocks, and
 * bmpHeader writes BMP headers by hand. The last two tests feed records that claim more than each
 * kind's ceiling. Readers must throw KitError after reading only a bounded amount, and writers
 * must refuse oversize input without writing anything.
 */
#include "groupbox/KitBmpImage.h"
#include "groupbox/KitCompressedBlocks.h"
#include "groupbox/KitError.h"
#include "groupbox/KitStreamUtils.h"
#include "groupbox/TKitWave.h"
#include "KitBlocks.h"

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

// The size of bytes as four little-endian bytes, the prefix of a plain record.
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

// A 5x3 checkerboard of pure red and blue, colours that every depth from 16 colours up keeps
// exactly.
QImage sample()
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
    return image;
}

// The headers and colour table of a BMP file of Width x Height at Bits per
// pixel, without its pixels.
QByteArray bmpHeader(qint64 width, qint64 height, int bits)
{
    // A colour table of 4 bytes per entry exists only up to 8 bits: 8 bytes at 1 bit, 1024 at 8,
    // none at 24. Rows are padded to whole 4-byte words: 5 pixels at 24 bits is 120 bits, giving
    // (120+31)/32*4 = 16 bytes.
    const qint64 table = bits <= 8 ? qint64(4) << bits : 0;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header. The fields written below are the
    // file size, pixel offset, header size, width, height, planes and bit count, at their standard
    // BMP offsets.
    QByteArray header(54 + table, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian(std::uint32_t(54 + table + stride * height), header.data() + 2);
    qToLittleEndian(std::uint32_t(54 + table), header.data() + 10);
    qToLittleEndian(std::uint32_t(40), header.data() + 14);
    qToLittleEndian(std::int32_t(width), header.data() + 18);
    qToLittleEndian(std::int32_t(height), header.data() + 22);
    qToLittleEndian(std::uint16_t(1), header.data() + 26);
    qToLittleEndian(std::uint16_t(bits), header.data() + 28);
    // Only the second colour-table entry is set; the first stays zero.
    if (table)
        header.replace(54 + 4, 4, QByteArray::fromHex("ffffff00"));
    return header;
}

// The full file size, header plus padded rows. For example, 4096x4097 at 1 bit is 62 + 512*4097
// bytes.
qint64 bmpFileBytes(qint64 width, qint64 height, int bits)
{
    return bmpHeader(width, height, bits).size() + (width * bits + 31) / 32 * 4 * height;
}

// A minimal RIFF wave image: header and a few samples.
QByteArray waveImage()
{
    // 44 header bytes followed by four 8-bit samples. Other tests take the first 44 bytes as a
    // header with no samples.
    QByteArray bytes = QByteArray::fromHex("52494646 28000000 57415645 666d7420 10000000 0100 0100"
                                           "401f0000 401f0000 0100 0800 64617461 04000000");
    return bytes + QByteArray("\x80\x90\x70\x80", 4);
}

} // namespace

// With -1 colours a plain record carries BitmapStreamImage. An explicit count carries
// BuildDibImage at that count. The compressed form is exactly the WriteCompressedBlocks output of
// the DIB, with no length prefix of its own.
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

// Every form and colour count must read back to the same size, and the reader must end exactly at
// the end of the record.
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
                // At two colours, both red and blue come back black.
                const QRgb expected = colours == 2 ? qRgb(0, 0, 0) : image.pixel(x, 1);
                EXPECT_EQ(back.pixel(x, 1), expected) << compressed << colours << x;
            }
        }
    }
    QByteArray none = lengthOf({});
    QBuffer stream(&none);
    stream.open(QIODevice::ReadOnly);
    // A plain record of length zero reads as a null image instead of failing.
    EXPECT_TRUE(ReadBitmapData(stream, false).isNull());
}

// Every line, the last one included, is followed by CR LF. Each č is stored as a single byte.
TEST(KitStreamUtils, StringsRecordStartsWithTheTextLength)
{
    const QStringList lines{QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ččč")};
    const QByteArray text("a\r\nbb\r\n\xe8\xe8\xe8\r\n");
    EXPECT_EQ(written([&](QIODevice& s) { WriteStringsData(s, lines, false); }), lengthOf(text) + text);
    EXPECT_EQ(written([&](QIODevice& s) { WriteStringsData(s, lines, true); }), compressedForm(text));
}

// CR LF, a lone LF and a lone CR each end a line. A final line without a break is kept, and a
// trailing break adds no empty line. A NUL ends the text, so "c" after it is dropped.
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

// Data() holds exactly the loaded bytes, so the plain record is their length followed by the bytes
// themselves, and both forms restore them unchanged.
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

// Stored bytes that ask for more than a record of their kind can be end in
// the kit's error, before the reader holds more than that: a plain record at
// its length, compressed blocks one block past the ceiling, a picture at its
// header. Each stream is a few megabytes at most.
TEST(KitStreamUtils, OversizedRecordsEndInTheKitsError)
{
    enum Reader { Bitmap, Strings, Wave };
    // The wave header alone, with no samples.
    const QByteArray riff = waveImage().left(44);
    // The stored streams are a few megabytes but declare far more. The 8800x8800 24-bit picture is
    // about 232 MB, over MaxBmpFileBytes. The 8192x8192 1-bit picture is only about 8 MB, yet it
    // fails on its pixel count with a different message. The 4096x4097 plain picture is one row
    // past the largest accepted size.
    const struct {
        const char* name;
        Reader reader;
        bool compressed;
        QByteArray stored;
        qint64 maxBytes; // how far compressed blocks may be read
        const char* message;
    } cases[] = {
        {"blocks of a 232 MB picture", Bitmap, true,
         kitblocks::Blocks(bmpHeader(8800, 8800, 24), bmpFileBytes(8800, 8800, 24)), MaxBmpFileBytes,
         "Invalid stream format"},
        {"picture of 8192 x 8192 pixels", Bitmap, true,
         kitblocks::Blocks(bmpHeader(8192, 8192, 1), bmpFileBytes(8192, 8192, 1)), MaxBmpFileBytes,
         "Bitmap image is not valid"},
        {"plain picture one row past the pixel ceiling", Bitmap, false,
         lengthOf(QByteArray(bmpFileBytes(4096, 4097, 1), '\0')) + bmpHeader(4096, 4097, 1)
             + QByteArray(bmpFileBytes(4096, 4097, 1) - bmpHeader(4096, 4097, 1).size(), '\0'),
         0, "Bitmap image is not valid"},
        {"plain picture longer than any", Bitmap, false, kitblocks::int32(MaxBmpFileBytes + 1) + "BM", 0,
         "Invalid stream format"},
        {"blocks of a gigabyte of text", Strings, true, kitblocks::Blocks("text", 1 << 30, 'a'),
         MaxStringsDataBytes, "Invalid stream format"},
        {"three million empty lines", Strings, true, kitblocks::Blocks({}, 3000000, '\n'), MaxStringsDataBytes,
         "Invalid stream format"},
        {"plain text longer than any", Strings, false, kitblocks::int32(MaxStringsDataBytes + 1) + "a", 0,
         "Invalid stream format"},
        {"blocks of a gigabyte of sound", Wave, true, kitblocks::Blocks(riff, 1 << 30), MaxWaveBytes,
         "Invalid stream format"},
        {"plain sound longer than any", Wave, false, kitblocks::int32(MaxWaveBytes + 1) + riff, 0,
         "Invalid stream format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.stored;
        // Keeps every case small, so a failure cannot come from the input itself being large.
        ASSERT_LT(bytes.size(), 5 * 1024 * 1024);
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        try {
            switch (c.reader) {
            case Bitmap:
                ReadBitmapData(stream, c.compressed);
                break;
            case Strings:
                ReadStringsData(stream, c.compressed);
                break;
            case Wave: {
                TKitWave wave;
                ReadWaveItem(stream, wave, c.compressed);
                break;
            }
            }
            // Reached only if the reader returned normally.
            ADD_FAILURE() << "read";
        } catch (const KitError& e) {
            EXPECT_EQ(e.text(), QString::fromLatin1(c.message));
        }
        // For compressed input, the position shows that reading stopped close to the ceiling
        // instead of draining the stream.
        if (c.compressed) {
            EXPECT_LE(stream.pos(), kitblocks::StopsWithin(c.maxBytes));
        }
    }
}

// The largest record of each kind the kit writes loads again; the writer
// refuses anything larger, as the reader would, and writes nothing of it.
TEST(KitStreamUtils, LargestRecordsRoundTripAndLargerAreRefused)
{
    // Writes a record, reads it back, and requires the reader to consume every written byte.
    auto roundTrip = [](const std::function<void(QIODevice&)>& write, const std::function<void(QIODevice&)>& read) {
        QByteArray bytes = written(write);
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        read(stream);
        EXPECT_EQ(stream.pos(), bytes.size());
    };
    // The writer must throw "Stream write error" and leave the buffer empty, so a refused record
    // leaves no partial bytes behind.
    auto refused = [](const std::function<void(QIODevice&)>& write) {
        QByteArray bytes;
        QBuffer stream(&bytes);
        stream.open(QIODevice::WriteOnly);
        try {
            write(stream);
            ADD_FAILURE() << "written";
        } catch (const KitError& e) {
            EXPECT_EQ(e.text(), "Stream write error");
        }
        EXPECT_TRUE(bytes.isEmpty());
    };

    // 4096x4096 at one bit is the largest picture accepted; one more row is refused.
    QImage largest(4096, 4096, QImage::Format_Mono);
    largest.fill(1);
    for (const bool compressed : {false, true}) {
        roundTrip([&](QIODevice& s) { WriteBitmapData(s, largest, compressed, 2); },
                  [&](QIODevice& s) { EXPECT_EQ(ReadBitmapData(s, compressed).size(), largest.size()); });
        refused([&](QIODevice& s) { WriteBitmapData(s, QImage(4096, 4097, QImage::Format_Mono), compressed, 2); });
    }

    // A line costs 24 bytes and two a character.
    const QStringList longest{QString((MaxStringsDataBytes - 24) / 2, u'a')};
    EXPECT_EQ(StringsDataBytes(longest), MaxStringsDataBytes);
    // The CR splits "c\rd" into two lines, "c" and "d", at 24+2 each. With "ab" at 24+4 and "" at
    // 24, the total is 24+4+24+24+2+24+2.
    EXPECT_EQ(StringsDataBytes({"ab", "", "c\rd"}), 24 + 4 + 24 + 24 + 2 + 24 + 2);
    for (const bool compressed : {false, true}) {
        roundTrip([&](QIODevice& s) { WriteStringsData(s, longest, compressed); },
                  [&](QIODevice& s) { EXPECT_EQ(ReadStringsData(s, compressed), longest); });
        // One character over the limit is refused, and so are enough empty lines to pass the limit
        // on the per-line cost alone.
        refused([&](QIODevice& s) { WriteStringsData(s, {longest[0] + u'a'}, compressed); });
        refused([&](QIODevice& s) { WriteStringsData(s, QStringList(MaxStringsDataBytes / 24 + 1, QString()), compressed); });
        // Past a NUL the text is stored but never read back.
        refused([&](QIODevice& s) {
            WriteStringsData(s, {QStringLiteral("a") + QChar(0) + QString(MaxStringsDataBytes, u'b')}, compressed);
        });
    }

    TKitWave wave;
    // The 44-byte header plus silent samples, totalling exactly MaxWaveBytes.
    QByteArray image = waveImage().left(44) + QByteArray(MaxWaveBytes - 44, '\x80');
    QBuffer source(&image);
    source.open(QIODevice::ReadOnly);
    wave.LoadWaveStream(source);
    for (const bool compressed : {false, true}) {
        roundTrip([&](QIODevice& s) { WriteWaveItem(s, wave, compressed); },
                  [&](QIODevice& s) {
                      TKitWave back;
                      ReadWaveItem(s, back, compressed);
                      EXPECT_EQ(back.Size(), MaxWaveBytes);
                  });
    }
    // One byte over the limit makes loading throw, and the wave keeps its earlier contents of
    // MaxWaveBytes bytes.
    image.append('\x80');
    source.seek(0);
    EXPECT_THROW(wave.LoadWaveStream(source), KitError);
    EXPECT_EQ(wave.Size(), MaxWaveBytes);
}
