#include "platform/ErrorEdge.h"
#include "platform/JpegImage.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QByteArray shipped(const char* name)
{
    QFile f(QStringLiteral(SHIPPED_PICTURES_DIR "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Jpeg, DecodesThePicturesWeShip)
{
    const QImage image = jpeg::decode(shipped("switch.jpg"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(460, 150));
    EXPECT_GT(qGray(image.pixel(5, 5)), 240); // white background
}

TEST(Jpeg, GarbageGivesNoPictureAndNoCrash)
{
    EXPECT_TRUE(jpeg::decode(QByteArray()).isNull());
    EXPECT_TRUE(jpeg::decode(QByteArray("\xFF\xD8\xFF\xE0 not really", 16)).isNull());
    EXPECT_TRUE(jpeg::decode(QByteArray(4000, 'x')).isNull());
    // A picture cut short still decodes what it has, as the library does.
    const QByteArray whole = shipped("button.jpg");
    jpeg::decode(whole.left(whole.size() / 2));
}

TEST(Jpeg, PictureFilesByTheirExtension)
{
    TempFolder dir;
    dir.write("logo.JPG", shipped("tones.jpg"));
    EXPECT_EQ(loadPicture(dir.file("logo.JPG")).size(), QSize(300, 90));

    QImage bmp(3, 2, QImage::Format_RGB32);
    bmp.fill(Qt::red);
    ASSERT_TRUE(bmp.save(dir.file("logo.bmp")));
    EXPECT_EQ(loadPicture(dir.file("logo.bmp")).size(), QSize(3, 2));

    dir.write("bad.jpg", "not a picture");
    EXPECT_THROW(loadPicture(dir.file("bad.jpg")), AppError);
    EXPECT_THROW(loadPicture(dir.file("missing.bmp")), AppError);
}
