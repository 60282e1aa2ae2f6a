/*
 * Tests jpeg::decode on shipped pictures and on damaged bytes, and tests loadPicture on files.
 * loadPicture chooses a decoder by extension and throws AppError with a set text for files it
 * refuses. The refusal texts fall into two kinds: "Cannot open file" when the file itself is
 * missing, not regular or too large, and "Cannot load picture" when its bytes are no valid
 * picture.
 */
#include "platform/ErrorEdge.h"
#include "platform/JpegImage.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray shipped(const char* name)
{
    QFile f(QStringLiteral(SHIPPED_PICTURES_DIR "/") + QString::fromLatin1(name));
    // A file that cannot be opened gives an empty array, so decode tests then see a null picture
    // rather than stopping.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Jpeg, DecodesThePicturesWeShip)
{
    const QImage image = jpeg::decode(shipped("switch.jpg"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(460, 150));
    // The pixel at (5, 5) must be near white, which shows that pixel data was decoded and not only
    // the size.
    EXPECT_GT(qGray(image.pixel(5, 5)), 240); // white background
}

TEST(Jpeg, GarbageGivesNoPictureAndNoCrash)
{
    EXPECT_TRUE(jpeg::decode(QByteArray()).isNull());
    EXPECT_TRUE(jpeg::decode(QByteArray("\xFF\xD8\xFF\xE0 not really", 16)).isNull());
    EXPECT_TRUE(jpeg::decode(QByteArray(4000, 'x')).isNull());
    // A picture cut short still decodes what it has, as the library does.
    const QByteArray whole = shipped("button.jpg");
    // The result is not checked; the call only has to return.
    jpeg::decode(whole.left(whole.size() / 2));
}

TEST(Jpeg, PictureFilesByTheirExtension)
{
    TempFolder dir;
    dir.write("logo.JPG", shipped("tones.jpg"));
    // The upper-case extension is still taken as JPEG.
    EXPECT_EQ(loadPicture(dir.file("logo.JPG")).size(), QSize(300, 90));

    QImage bmp(3, 2, QImage::Format_RGB32);
    bmp.fill(Qt::red);
    ASSERT_TRUE(bmp.save(dir.file("logo.bmp")));
    EXPECT_EQ(loadPicture(dir.file("logo.bmp")).size(), QSize(3, 2));

    dir.write("bad.jpg", "not a picture");
    EXPECT_THROW(loadPicture(dir.file("bad.jpg")), AppError);
    EXPECT_THROW(loadPicture(dir.file("missing.bmp")), AppError);
}

TEST(Jpeg, OnlyARegularPictureFileWithinTheLimitIsRead)
{
    TempFolder dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.bmp")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    QFile large(dir.file("large.bmp"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte over MaxPictureFileBytes, so the size check alone must refuse it.
    ASSERT_TRUE(large.resize(MaxPictureFileBytes + 1)); // sparse: quick to make
    large.close();
    dir.write("bad.bmp", "BM not a picture");
    const struct
    {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.bmp", "Cannot open file \"%1\". File not found"},
        {"pipe.bmp", "Cannot open file \"%1\". Not a regular file"}, // no writer: must not wait
        {"zero.bmp", "Cannot open file \"%1\". Not a regular file"}, // would never end
        {"folder.bmp", "Cannot open file \"%1\". Not a regular file"},
        {"large.bmp", "Cannot open file \"%1\". File too large"},
        {"bad.bmp", "Cannot load picture \"%1\". Bitmap image is not valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromLatin1(c.name));
        try {
            loadPicture(path);
            ADD_FAILURE() << "loaded";
        } catch (const AppError& e) {
            // %1 becomes the full path given to loadPicture.
            EXPECT_EQ(e.text(), QString::fromLatin1(c.reason).arg(path));
        }
    }
}

// A BMP file whose header describes more rows than the file holds would be
// read with the missing rows unset: it is no picture, whatever its name.
TEST(Jpeg, ABitmapShorterThanItsHeaderIsNoPicture)
{
    TempFolder dir;
    QImage card(220, 80, QImage::Format_RGB32);
    card.fill(Qt::darkGreen);
    ASSERT_TRUE(card.save(dir.file("card.bmp")));
    const QByteArray whole = dir.read("card.bmp");
    // A row is 220 × 3 = 660 bytes, already a multiple of 4, so 80 rows make 52800 bytes, plus 54
    // header bytes, giving 52854.
    ASSERT_EQ(whole.size(), 52854); // 24 bits a pixel
    QImage indexed = card.convertToFormat(QImage::Format_Indexed8);
    ASSERT_TRUE(indexed.save(dir.file("indexed.bmp")));
    const QByteArray wholeIndexed = dir.read("indexed.bmp");
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"whole.bmp", whole, true},
        {"longer.bmp", whole + "trailing bytes", true},
        {"cut.bmp", whole.left(3000), false},
        {"one-byte-short.bmp", whole.chopped(1), false},
        {"header-only.bmp", whole.left(54), false},
        {"indexed.bmp", wholeIndexed, true},
        {"indexed-cut.bmp", wholeIndexed.left(wholeIndexed.size() - 220), false},
        {"cut-named.png", whole.left(3000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromLatin1(c.name));
        dir.write(QString::fromLatin1(c.name), c.bytes);
        try {
            const QImage image = loadPicture(path);
            EXPECT_TRUE(c.loads);
            EXPECT_EQ(image.size(), QSize(220, 80));
            // The rightmost pixel of the top row must hold the fill colour, so accepted files had
            // every pixel read.
            EXPECT_EQ(image.pixel(219, 0), QColor(Qt::darkGreen).rgb());
        } catch (const AppError& e) {
            EXPECT_FALSE(c.loads);
            EXPECT_EQ(e.text(), QStringLiteral("Cannot load picture \"%1\". Bitmap image is not valid").arg(path));
        }
    }
}
