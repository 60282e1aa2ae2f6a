/*
 * Exercises the 24-bit pixel routines: grey scale, brighten, invert, mirror, flip and blend. Each
 * takes a source, a source rectangle, a target and a target point, and source and target may be
 * one picture; parts that fall outside either picture are skipped. Both 24-bit byte orders are
 * accepted and colours keep their meaning across them. Pictures of other formats are left
 * untouched, while BlendBitmaps throws EKitWrongPixelFormat for them. The helpers write and read
 * raw bytes in stored order, or paint by colour through QColor.
 */
#include "groupbox/KitBmp.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// A 24-bit picture in one colour (blue, green, red as stored).
QImage filled(int width, int height, std::array<uchar, 3> bgr)
{
    // Format_BGR888 keeps blue first in memory, so the three bytes are copied as given.
    QImage image(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::copy(bgr.begin(), bgr.end(), image.scanLine(y) + x * 3);
    return image;
}

// Reads the three bytes of pixel (x, y) in stored order, whatever the format's channel order.
std::array<uchar, 3> at(const QImage& image, int x, int y)
{
    const uchar* p = image.constScanLine(y) + x * 3;
    return {p[0], p[1], p[2]};
}

using Bgr = std::array<uchar, 3>;

// Filling through QColor puts the same colour in either byte order, unlike filled, which writes
// raw bytes.
QImage painted(QImage::Format format, QRgb colour)
{
    QImage image(3, 3, format);
    image.fill(QColor(colour));
    return image;
}

const QImage::Format byteOrders[] = {QImage::Format_RGB888, QImage::Format_BGR888};

} // namespace

TEST(KitBmp, GrayScaleWeighsTheChannels)
{
    // The cases fit weights of 0.3 red, 0.59 green and 0.11 blue, each product rounded on its own:
    // white gives 76 + 28 + 150 = 254, not 255.
    const struct {
        Bgr in;
        uchar grey;
    } cases[] = {
        {{0, 0, 255}, 76},    // red: 76.5 rounds to even
        {{255, 0, 0}, 28},    // blue
        {{0, 255, 0}, 150},   // green: 150.45
        {{255, 255, 255}, 254},
        {{0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        QImage image = filled(2, 2, c.in);
        // Source and target are the same picture, so the routine works in place.
        GrayScaleBitmap(image, Rect(0, 0, 2, 2), image, {0, 0});
        // Pixel (1, 1) is checked so the whole rectangle, not only its corner, is processed, and
        // all three bytes take the grey.
        EXPECT_EQ(at(image, 1, 1), (Bgr{c.grey, c.grey, c.grey}));
    }
    // Red-first pictures are read by their own order.
    QImage rgb(1, 1, QImage::Format_RGB888);
    // RGB888 stores red first, so here the red value lands in byte 0.
    rgb.setPixel(0, 0, qRgb(255, 0, 0));
    GrayScaleBitmap(rgb, Rect(0, 0, 1, 1), rgb, {0, 0});
    EXPECT_EQ(qRed(rgb.pixel(0, 0)), 76);
}

TEST(KitBmp, BrightnessClampsAndInvertReturns)
{
    // Adding 100 to 200, 50, 128 gives 300, 150, 228, and 300 is held at 255; subtracting 100
    // holds -50 at 0.
    QImage image = filled(1, 1, {200, 50, 128});
    BrightenBitmap(image, Rect(0, 0, 1, 1), image, {0, 0}, 100);
    EXPECT_EQ(at(image, 0, 0), (Bgr{255, 150, 228}));
    image = filled(1, 1, {200, 50, 128});
    BrightenBitmap(image, Rect(0, 0, 1, 1), image, {0, 0}, -100);
    EXPECT_EQ(at(image, 0, 0), (Bgr{100, 0, 28}));
    // An amount far past 255 still only saturates each byte.
    BrightenBitmap(image, Rect(0, 0, 1, 1), image, {0, 0}, 100000);
    EXPECT_EQ(at(image, 0, 0), (Bgr{255, 255, 255}));

    QImage picture = filled(3, 2, {1, 2, 3});
    // Byte 4 of row 1 is the middle byte of pixel 1, so the picture is not uniform.
    picture.scanLine(1)[4] = 250;
    const QImage before = picture;
    InvertBitmap(picture, Rect(0, 0, 3, 2), picture, {0, 0});
    // Each byte becomes 255 minus itself: 1, 2, 3 become 254, 253, 252.
    EXPECT_EQ(at(picture, 0, 0), (Bgr{254, 253, 252}));
    InvertBitmap(picture, Rect(0, 0, 3, 2), picture, {0, 0});
    EXPECT_EQ(picture, before);
}

TEST(KitBmp, MirrorAndFlipWorkOnThePictureInsideTheWorkArea)
{
    // A 3 × 2 picture inside a 5 × 4 work area.
    QImage work = filled(5, 4, {9, 9, 9});
    // First bytes 0, 1, 2 in row 0 and 10, 11, 12 in row 1; everything else stays 9.
    for (int x = 0; x < 3; ++x) {
        work.scanLine(0)[x * 3] = uchar(x);
        work.scanLine(1)[x * 3] = uchar(10 + x);
    }
    MirrorBitmap(work, Rect(0, 0, 5, 4), work, {0, 0});
    // The expectations confine the mirror to columns 0 to 2 of the first two rows; column 3 keeps
    // 9.
    EXPECT_EQ(at(work, 0, 0)[0], 2);
    EXPECT_EQ(at(work, 1, 0)[0], 1);
    EXPECT_EQ(at(work, 2, 0)[0], 0);
    EXPECT_EQ(at(work, 0, 1)[0], 12);
    EXPECT_EQ(at(work, 3, 0)[0], 9) << "the spare columns stay";
    FlipBitmap(work, Rect(0, 0, 5, 4), work, {0, 0});
    // Flip swaps only rows 0 and 1: row 0 now starts with 12 from the mirrored second row, and row
    // 2 keeps 9.
    EXPECT_EQ(at(work, 0, 0)[0], 12);
    EXPECT_EQ(at(work, 0, 1)[0], 2);
    EXPECT_EQ(at(work, 0, 2)[0], 9);

    // Into another picture, at a point.
    QImage target = filled(5, 4, {7, 7, 7});
    // Work's row 0 now reads 12, 11, 10; mirrored and placed from (1, 1) it becomes 10 at x 1 and
    // 12 at x 3, while target pixels outside stay 7.
    MirrorBitmap(work, Rect(0, 0, 5, 4), target, {1, 1});
    EXPECT_EQ(at(target, 1, 1)[0], 10);
    EXPECT_EQ(at(target, 3, 1)[0], 12);
    EXPECT_EQ(at(target, 0, 0)[0], 7);
}

TEST(KitBmp, FlipHandlesRowsOfAnyWidth)
{
    // 12000 pixels: 36000 bytes a row.
    QImage wide = filled(12002, 4, {0, 0, 0});
    // Marks the first byte of pixel 11999 in row 0, near the end of a long row.
    wide.scanLine(0)[11999 * 3] = 1;
    FlipBitmap(wide, Rect(0, 0, 12002, 4), wide, {0, 0});
    // The expectations put the marked byte in row 1 and clear it from row 0.
    EXPECT_EQ(at(wide, 11999, 1)[0], 1);
    EXPECT_EQ(at(wide, 11999, 0)[0], 0);
}

TEST(KitBmp, BlendMixesByStrengthAndStaysInRange)
{
    // The results follow fill + strength × (image − fill), held to 0..255: 100 + 0.6 × 100 = 160,
    // and 10 + 3 × 240 = 730 becomes 255.
    const struct {
        uchar image, fill;
        double strength;
        uchar result;
    } cases[] = {
        {200, 100, double(0.6f), 160},
        {100, 200, double(0.6f), 140},
        {200, 100, 1.0, 200},
        {200, 100, 0.0, 100},
        {250, 10, 3.0, 255},   // 10 + 720
        {250, 10, -2.0, 0},    // 10 - 480
        {10, 250, 3.0, 0},
    };
    for (const auto& c : cases) {
        const QImage image = filled(2, 1, {c.image, c.image, c.image});
        const QImage fill = filled(2, 1, {c.fill, c.fill, c.fill});
        QImage target = filled(2, 1, {1, 1, 1});
        BlendBitmaps(image, fill, Rect(0, 0, 2, 1), {0, 0}, c.strength, target, {0, 0});
        // Pixel (1, 0) is checked so more than the first pixel is blended.
        EXPECT_EQ(at(target, 1, 0), (Bgr{c.result, c.result, c.result})) << c.strength;
    }
}

TEST(KitBmp, BlendChecksEveryPicture)
{
    const QImage good = filled(2, 2, {0, 0, 0});
    // Format_RGB32 is not a 24-bit format; each case puts it into one of the three roles.
    const QImage bad(2, 2, QImage::Format_RGB32);
    QImage target = good;
    QImage badTarget = bad;
    const struct {
        const QImage& image;
        const QImage& fill;
        QImage& target;
        const char* message;
    } cases[] = {
        {bad, good, target, "Wrong PixelFormat in Source 1 bitmap!"},
        {good, bad, target, "Wrong PixelFormat in Source 2 bitmap!"},
        {good, good, badTarget, "Wrong PixelFormat in Target bitmap!"},
    };
    for (const auto& c : cases) {
        try {
            // Each role is checked, and the message names which picture failed.
            BlendBitmaps(c.image, c.fill, Rect(0, 0, 2, 2), {0, 0}, 0.5, c.target, {0, 0});
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const EKitWrongPixelFormat& e) {
            EXPECT_EQ(e.text().toStdString(), c.message);
        }
    }
    // A 24-bit picture passes, so CheckPixelFormat returns true.
    EXPECT_TRUE(CheckPixelFormat(good, QStringLiteral("x")));
}

TEST(KitBmp, AreasOutsideThePicturesAreLeftOut)
{
    QImage image = filled(4, 4, {10, 10, 10});
    // Source pixel (0, 0) lands at (2, 2); the rest falls outside.
    InvertBitmap(image, Rect(-2, -2, 100, 100), image, {0, 0});
    // Target (0, 0) would take source (-2, -2), which lies outside, so it keeps 10; (2, 2) becomes
    // 255 − 10 = 245.
    EXPECT_EQ(at(image, 0, 0)[0], 10);
    EXPECT_EQ(at(image, 2, 2)[0], 245);
    // These calls aim wholly or partly outside the pictures, even with sizes near the int limit,
    // and have no expectations of their own beyond returning.
    InvertBitmap(image, Rect(0, 0, 4, 4), image, {1'000'000, 0});
    MirrorBitmap(image, Rect(3, 3, 2, 2), image, {0, 0});
    FlipBitmap(image, Rect(0, 0, 2'000'000'000, 2'000'000'000), image, {-5, -5});
    QImage fill = filled(1, 1, {0, 0, 0});
    BlendBitmaps(image, fill, Rect(0, 0, 4, 4), {0, 0}, 0.5, image, {0, 0});
    // With a black fill at strength 0.5, 10 becomes 0 + 0.5 × 10 = 5.
    EXPECT_EQ(at(image, 0, 0)[0], 5);
    EXPECT_EQ(at(image, 1, 1)[0], 10) << "only where the fill has pixels";
    // Pictures of another format are left alone by the unchecked routines.
    QImage other(2, 2, QImage::Format_RGB32);
    other.fill(0xFF102030);
    GrayScaleBitmap(other, Rect(0, 0, 2, 2), other, {0, 0});
    // The RGB32 pixel is unchanged, since only BlendBitmaps reports a wrong format.
    EXPECT_EQ(other.pixel(0, 0), 0xFF102030u);
}

TEST(KitBmp, ASourceInTheOtherByteOrderKeepsRedRed)
{
    const QRgb reddish = qRgb(200, 30, 10);
    const TRect all = Rect(0, 0, 3, 3);
    // Invert gives 255 − 200, 255 − 30, 255 − 10 = 55, 225, 245; brighten by 20 gives 220, 50, 30;
    // mirror and flip of a uniform picture keep its colour.
    const struct {
        const char* name;
        std::function<void(const QImage&, QImage&)> apply;
        QRgb result;
    } cases[] = {
        // 60 + 18 + 1; read the other way round it would be 3 + 18 + 22.
        {"grey", [&](const QImage& s, QImage& t) { GrayScaleBitmap(s, all, t, {0, 0}); }, qRgb(79, 79, 79)},
        {"invert", [&](const QImage& s, QImage& t) { InvertBitmap(s, all, t, {0, 0}); }, qRgb(55, 225, 245)},
        {"brighten", [&](const QImage& s, QImage& t) { BrightenBitmap(s, all, t, {0, 0}, 20); }, qRgb(220, 50, 30)},
        {"mirror", [&](const QImage& s, QImage& t) { MirrorBitmap(s, all, t, {0, 0}); }, reddish},
        {"flip", [&](const QImage& s, QImage& t) { FlipBitmap(s, all, t, {0, 0}); }, reddish},
    };
    for (const auto& c : cases) {
        for (const QImage::Format from : byteOrders) {
            // The target always has the other byte order than the source.
            const QImage::Format to = from == QImage::Format_RGB888 ? QImage::Format_BGR888 : QImage::Format_RGB888;
            const QImage source = painted(from, reddish);
            QImage target = painted(to, qRgb(0, 0, 0));
            c.apply(source, target);
            // pixel() compares by colour, not by stored bytes, so a swap of red and blue would
            // show here.
            EXPECT_EQ(target.pixel(0, 0), c.result) << c.name << " from format " << from;
            EXPECT_EQ(source.pixel(0, 0), reddish) << c.name << " leaves its source alone";
        }
    }
}

TEST(KitBmp, BlendOfMixedByteOrdersKeepsRedRed)
{
    // Half of each: red 0 + 100, green 0 + 15, blue 100 - 45.
    const QRgb result = qRgb(100, 15, 55);
    // All eight combinations of byte order for the picture, the fill and the target.
    for (const QImage::Format imageOrder : byteOrders) {
        for (const QImage::Format fillOrder : byteOrders) {
            for (const QImage::Format targetOrder : byteOrders) {
                const QImage image = painted(imageOrder, qRgb(200, 30, 10));
                const QImage fill = painted(fillOrder, qRgb(0, 0, 100));
                QImage target = painted(targetOrder, qRgb(0, 0, 0));
                BlendBitmaps(image, fill, Rect(0, 0, 3, 3), {0, 0}, 0.5, target, {0, 0});
                // The far corner (2, 2) is checked, not only the first pixel.
                EXPECT_EQ(target.pixel(2, 2), result) << imageOrder << " " << fillOrder << " " << targetOrder;
            }
        }
    }
}
