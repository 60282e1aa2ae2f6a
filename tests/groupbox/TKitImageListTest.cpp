/*
 * Tests for the image-list items: how an item reads and writes its stored bytes, and how it
 * copies, appends, resizes and draws its image strips. The helpers build the stored bytes by hand.
 * storedItem writes a flags byte, then height, width, a fixed 4, a masked byte and an image count,
 * with the integers little-endian through int32, followed by the strip and an optional mask
 * through WriteBitmapData. A test can then compare an item's written bytes with these byte for
 * byte. stripOf and maskOf lay images side by side, each in its own colourOf colour, so a pixel
 * tells which image it came from.
 */
#include "groupbox/KitError.h"
#include "groupbox/KitStreamUtils.h"
#include "groupbox/TKitImageList.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixed RGB values the tests compare pixels with. Black also marks each image's left column, and
// blue, green and yellow play the canvas, fill and dither colours in the drawing tests.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb blue = qRgb(0, 0, 255);
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb yellow = qRgb(255, 255, 0);

// Writes the value lowest byte first, as the stored layout keeps its integers: int32(3) is 03 00
// 00 00.
QByteArray int32(std::int32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Runs a writer against a write-only QBuffer over a fresh byte array and returns what it wrote, so
// output can be compared as plain bytes.
QByteArray written(const std::function<void(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

// Image i is filled with a colour of its own, except its left column: black
// in the strip, white (transparent) in the mask.
QRgb colourOf(int i)
{
    // Red falls and green rises with the index, so neighbouring images differ and none is black:
    // image 1 is (254, 11, 20).
    return qRgb(255 - i % 200, 10 + i % 100, 20);
}

QImage stripOf(int width, int height, int count)
{
    // The images sit side by side, each width pixels wide. Image i covers columns i * width to i *
    // width + width - 1, and only its first column is black.
    QImage strip(count * width, height, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                strip.setPixel(i * width + x, y, x == 0 ? black : colourOf(i));
        }
    }
    return strip;
}

QImage maskOf(int width, int height, int count)
{
    // Filling with index 0 leaves every pixel visible; only the first column of each image is then
    // set to index 1.
    QImage mask(count * width, height, QImage::Format_Mono);
    mask.setColorTable({black, white});
    mask.fill(0);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y)
            mask.setPixel(i * width, y, 1);
    }
    return mask;
}

// Builds the bytes an item stores: the header fields in this order, then the strip and, if masked,
// the mask, but only when count is above zero. A caller may pass its own strip or mask that is
// narrower or wider than count images, to build layouts the reader must refuse or must accept with
// spare pixels.
QByteArray storedItem(int width, int height, int count, bool masked, std::uint8_t flags = 0,
                      const QImage& strip = {}, const QImage& mask = {})
{
    QByteArray bytes = QByteArray(1, char(flags)) + int32(height) + int32(width) + int32(4)
                       + QByteArray(1, masked ? '\1' : '\0') + int32(count);
    if (count > 0) {
        // Bit 0 of flags selects compression. The strip's colour count follows from the pixel
        // format the flags carry, while the mask is always written with two colours.
        const bool compressed = flags & 1;
        const int colours = ColoursByPixelFormat(PixelFormatFromFlags(flags));
        bytes += written([&](QIODevice& s) {
            WriteBitmapData(s, strip.isNull() ? stripOf(width, height, count) : strip, compressed, colours);
            if (masked)
                WriteBitmapData(s, mask.isNull() ? maskOf(width, height, count) : mask, compressed, 2);
        });
    }
    return bytes;
}

// bytes is taken by value so the read-only buffer reads from its own copy for the whole call.
void readInto(TKitListItem& item, QByteArray bytes)
{
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    item.ReadItemData(stream);
}

// Adds a fresh item to the list and loads a generated layout of count images into it, so
// list-level calls can reach it.
TKitImageListItem* addItem(TKitImageList& list, int width, int height, int count, bool masked)
{
    auto* item = list.ImageItem(list.AddItem());
    readInto(*item, storedItem(width, height, count, masked));
    return item;
}

// Fails the test if action returns normally, and compares the text if it throws KitError. Any
// other exception type is not caught here and leaves the test through gtest.
void expectError(const std::function<void()>& action, const QString& message)
{
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const KitError& e) {
        EXPECT_EQ(e.text(), message);
    }
}

// A 10 by 10 opaque canvas in one colour, so any pixel an image does not cover keeps that colour.
QImage canvas(QRgb colour = blue)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Each case is generated, read and written back, and the output must equal the generated bytes
// exactly. This covers the header order, compression and each pixel-format flag.
TEST(KitImageList, StoredLayoutRoundTrips)
{
    const struct {
        const char* name;
        int count;
        bool masked;
        std::uint8_t flags;
    } cases[] = {
        {"no images", 0, false, 0},
        {"plain", 3, false, 0},
        {"masked", 2, true, 0},
        {"masked, compressed, 8 bits", 2, true, lifCompressed | lif8Bit},
        {"16 colours", 1, false, lif4Bit},
        {"monochrome", 2, false, lifMono},
    };
    for (const auto& c : cases) {
        const QByteArray stored = storedItem(5, 3, c.count, c.masked, c.flags);
        TKitImageListItem item;
        readInto(item, stored);
        EXPECT_EQ(item.ImageCount(), c.count) << c.name;
        EXPECT_EQ(item.Masked(), c.masked) << c.name;
        EXPECT_EQ(item.Width(), 5);
        EXPECT_EQ(item.Height(), 3);
        // UsedWidth counts the images only: 5 pixels times the image count, and 0 for an empty
        // item.
        EXPECT_EQ(item.UsedWidth(), 5 * c.count);
        EXPECT_EQ(written([&](QIODevice& s) { item.WriteItemData(s); }), stored) << c.name;
    }
}

// Every size the reader takes is written and loads again; a larger one is
// refused when it is written, and nothing of the list goes out.
TEST(KitImageList, SizesRoundTripUpToWhatTheReaderTakes)
{
    const struct {
        const char* name;
        int width;
        int height;
        int count;
        bool written;
    } cases[] = {
        {"widest", 32768, 1, 0, true},
        {"tallest", 1, 32768, 0, true},
        {"widest, two images", 32768, 1, 2, true},
        {"tallest, one image", 1, 32768, 1, true},
        {"too wide", 32769, 1, 0, false},
        {"too tall", 1, 32769, 0, false},
        {"far too wide", 0x7fffffff, 16, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A blank first item stands before the tested one, so the read-back checks item 1 and that
        // both items return.
        TKitImageList list;
        list.AddItem();
        auto* item = list.ImageItem(list.AddItem());
        if (c.count > 0) {
            readInto(*item, storedItem(c.width, c.height, c.count, false));
        } else {
            // Without images there is no strip to read, so the size goes through the setters; this
            // lets the empty cases reach 32769 and beyond.
            item->SetWidth(c.width);
            item->SetHeight(c.height);
        }
        QByteArray bytes;
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadWrite);
        if (!c.written) {
            // A size over 32768 must make WriteItems throw before any byte reaches the stream,
            // including the blank first item's bytes.
            expectError([&] { list.WriteItems(stream, true); }, QStringLiteral("Stream write error"));
            EXPECT_TRUE(bytes.isEmpty());
            continue;
        }
        list.WriteItems(stream, true);
        stream.seek(0);
        TKitImageList back;
        back.ReadItems(stream, true);
        ASSERT_EQ(back.Count(), 2);
        EXPECT_EQ(back.ImageItem(1)->Width(), c.width);
        EXPECT_EQ(back.ImageItem(1)->Height(), c.height);
        EXPECT_EQ(back.ImageItem(1)->ImageCount(), c.count);
        // The reloaded item holds exactly as much data as the source counted for storing, so
        // nothing beyond the used strip survives.
        EXPECT_EQ(back.ImageItem(1)->ItemDataBytes(), item->StoredDataBytes());
    }
}

TEST(KitImageList, StoredItemsThatCantBeAreRefused)
{
    const QImage narrow = stripOf(5, 3, 1);
    // Layouts the reader must reject with KitError: a zero width, a negative height, a width of
    // 40000, and a count of -1 after a one-byte flags field. Also rejected are a strip one image
    // wide for two images, a mask one image wide for two masked images, data one byte short, and a
    // 3-pixel-tall strip for 4-pixel-tall images.
    const QByteArray cases[] = {
        storedItem(0, 3, 0, false),
        storedItem(5, -1, 0, false),
        storedItem(40000, 3, 0, false),
        int32(0).left(1) + int32(3) + int32(5) + int32(4) + QByteArray(1, '\0') + int32(-1),
        storedItem(5, 3, 2, false, 0, narrow),
        storedItem(5, 3, 2, true, 0, {}, maskOf(5, 3, 1)),
        storedItem(5, 3, 2, false).chopped(1),
        storedItem(5, 4, 1, false, 0, narrow),
    };
    for (const QByteArray& stored : cases) {
        TKitImageListItem item;
        // On failure the first 20 bytes are printed in hex to tell the cases apart.
        EXPECT_THROW(readInto(item, stored), KitError) << stored.left(20).toHex(' ').constData();
    }
}

TEST(KitImageList, WritingTrimsTheStrip)
{
    TKitImageListItem item;
    // Two used images stored in a strip and a mask four images wide.
    readInto(item, storedItem(5, 3, 2, true, 0, stripOf(5, 3, 4), maskOf(5, 3, 4)));
    EXPECT_EQ(item.UsedWidth(), 10) << "only the images are used";
    EXPECT_EQ(item.ImageStrip().width(), 20);
    // The spare pixels take memory until the save drops them.
    EXPECT_EQ(item.ItemDataBytes(), 2 * 4 * 20 * 3);
    // StoredDataBytes counts only the 10 used columns: 2 * 4 * 10 * 3 = 240, half the 480 held
    // now.
    EXPECT_EQ(item.StoredDataBytes(), 2 * 4 * 10 * 3);
    const QByteArray stored = written([&](QIODevice& s) { item.WriteItemData(s); });
    // The output matches a plain two-image item, so the two spare images are dropped.
    EXPECT_EQ(stored, storedItem(5, 3, 2, true));
    EXPECT_EQ(item.UsedWidth(), 10);
    // Writing also shrinks the item's own strip to the used width.
    EXPECT_EQ(item.ImageStrip().width(), 10);
    TKitImageListItem back;
    readInto(back, stored);
    EXPECT_EQ(back.ItemDataBytes(), 2 * 4 * 10 * 3);
}

// An item whose drawing strip was taken away still writes one image wide per
// image it holds, black, so what it writes loads again; a copy of it is the
// same black images, as the writer has them.
TEST(KitImageList, AMissingStripIsWrittenAndCopiedBlack)
{
    TKitImageListItem item;
    readInto(item, storedItem(5, 3, 2, false));
    // Replacing the strip with a null image leaves an item that counts two images but has no
    // pixels for them.
    item.ImageStrip() = QImage();
    TKitImageListItem copy;
    copy.Assign(item);
    ASSERT_EQ(copy.ImageCount(), 2);
    EXPECT_EQ(copy.ImageStrip().size(), QSize(10, 3));
    // (9, 2) lies inside image 1 away from its first column, so black there shows the strip was
    // rebuilt black.
    EXPECT_EQ(copy.ImageStrip().pixel(9, 2), black);

    TKitImageListItem back;
    readInto(back, written([&](QIODevice& s) { item.WriteItemData(s); }));
    ASSERT_EQ(back.ImageCount(), 2);
    EXPECT_EQ(back.ImageStrip().size(), QSize(10, 3));
    EXPECT_EQ(back.ImageStrip().pixel(9, 2), black);
    // The copy and the item it came from produce identical bytes.
    EXPECT_EQ(written([&](QIODevice& s) { copy.WriteItemData(s); }),
              written([&](QIODevice& s) { item.WriteItemData(s); }));
}

TEST(KitImageList, ImagesAppendedToAStripWithSparePixelsSurviveASave)
{
    // A picture and a mask unlike anything in the stored strip.
    QImage picture(5, 3, QImage::Format_RGB32);
    // Index 1 is white as in maskOf. The mask alternates by (x + y) % 2, so each mask pixel is
    // checked on its own.
    QImage pictureMask(5, 3, QImage::Format_Mono);
    pictureMask.setColorTable({black, white});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Each pixel gets a colour from its x and y, unlike the flat colours of stripOf.
            picture.setPixel(x, y, qRgb(50 * x, 100 * y, 7));
            pictureMask.setPixel(x, y, (x + y) % 2);
        }
    }
    // Runs once without and once with a mask, so both strips are checked.
    for (const bool masked : {false, true}) {
        // Two images in a strip with room for four: the spare pixels hold
        // pictures of their own.
        TKitImageListItem item;
        readInto(item, storedItem(5, 3, 2, masked, 0, stripOf(5, 3, 4), maskOf(5, 3, 4)));
        TKitImageListItem one;
        readInto(one, storedItem(5, 3, 1, masked, 0, picture, pictureMask));
        item.AppendImages(one);
        // The appended image starts right after the two used images, at 10, over the spare pixels
        // at 10 to 19, not after the full 20-pixel strip.
        EXPECT_EQ(item.ImageX(2), 10) << masked;

        TKitImageListItem reloaded;
        readInto(reloaded, written([&](QIODevice& s) { item.WriteItemData(s); }));
        ASSERT_EQ(reloaded.ImageCount(), 3) << masked;
        // Column 1 of images 0 and 1 (x 1 and x 6) keeps its own colour through the save.
        EXPECT_EQ(reloaded.ImageStrip().pixel(1, 1), colourOf(0)) << masked;
        EXPECT_EQ(reloaded.ImageStrip().pixel(6, 1), colourOf(1)) << masked;
        // Every pixel of the appended image, and of its mask when masked, must come back as
        // appended rather than as the spare image that sat there.
        const int x0 = reloaded.ImageX(2);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(reloaded.ImageStrip().pixel(x0 + x, y), picture.pixel(x, y))
                    << masked << " at " << x << "," << y;
                if (masked) {
                    EXPECT_EQ(reloaded.MaskStrip().pixelIndex(x0 + x, y), pictureMask.pixelIndex(x, y))
                        << "mask at " << x << "," << y;
                }
            }
        }
    }
}

TEST(KitImageList, AppendNeedsTheSameSize)
{
    TKitImageList list;
    auto* small = addItem(list, 16, 16, 1, false);
    auto* large = addItem(list, 24, 24, 1, false);
    // The sizes differ, so AppendImages throws and the target keeps its one image. ChangeLocked
    // being false shows the failed append left no lock held.
    expectError([&] { large->AppendImages(*small); }, QStringLiteral("Invalid image size"));
    EXPECT_EQ(large->ImageCount(), 1);
    EXPECT_FALSE(large->ChangeLocked());
}

TEST(KitImageList, StripsHoldAtMost32768Pixels)
{
    TKitImageList list;
    // The target starts empty at 16 by 1. 2049 images need 2049 * 16 = 32784 columns, over 32768,
    // while 2048 need exactly 32768.
    auto* target = addItem(list, 16, 1, 0, false);
    auto* tooMany = addItem(list, 16, 1, 2049, false);
    auto* enough = addItem(list, 16, 1, 2048, false);
    expectError([&] { target->AppendImages(*tooMany); }, QStringLiteral("Too many images"));
    EXPECT_EQ(target->ImageCount(), 0);
    EXPECT_FALSE(target->ChangeLocked());
    target->AppendImages(*enough);
    EXPECT_EQ(target->ImageCount(), 2048);
    EXPECT_EQ(target->ImageX(2047), 2047 * 16);
    // With the strip full at 32768 columns, even one more 16-pixel image is refused and the count
    // stays 2048.
    expectError([&] { target->AppendImages(*addItem(list, 16, 1, 1, false)); }, QStringLiteral("Too many images"));
    EXPECT_EQ(target->ImageCount(), 2048);
}

TEST(KitImageList, AppendedImagesKeepTheirPixelsAndSlots)
{
    TKitImageList list;
    // A masked one-image target receives two plain images and then one masked image.
    auto* target = addItem(list, 4, 2, 1, true);
    auto* plain = addItem(list, 4, 2, 2, false);
    auto* masked = addItem(list, 4, 2, 1, true);
    QSignalSpy changes(target, &TKitCustomComponent::OnChange);
    target->AppendImages(*plain);
    target->AppendImages(*masked);
    // One OnChange per successful append.
    EXPECT_EQ(changes.count(), 2);
    // Each slot holds the image's x offset, plus 0x10000 where the image has a mask: the plain
    // images at 4 and 8 lack it, the masked ones at 0 and 12 carry it.
    EXPECT_EQ(target->StripSlots(), QList<std::uint32_t>({0x10000, 4, 8, 0x1000C}));
    EXPECT_EQ(target->UsedWidth(), 16);
    // x 5, 9 and 13 are column 1 of images 1, 2 and 3, which came from plain images 0 and 1 and
    // from masked image 0.
    EXPECT_EQ(target->ImageStrip().pixel(5, 1), colourOf(0));
    EXPECT_EQ(target->ImageStrip().pixel(9, 1), colourOf(1));
    EXPECT_EQ(target->ImageStrip().pixel(13, 1), colourOf(0));
    // The plain images hide nothing; the masked one keeps its mask.
    EXPECT_EQ(target->MaskStrip().pixelIndex(4, 0), 0);
    EXPECT_EQ(target->MaskStrip().pixelIndex(12, 0), 1);
    // Appending the target to itself doubles it to 8 images. x 29 is column 1 of image 7, a copy
    // of image 3, so it reads colourOf(0).
    target->AppendImages(*target);
    EXPECT_EQ(target->ImageCount(), 8);
    EXPECT_EQ(target->ImageStrip().pixel(29, 0), colourOf(0));
}

TEST(KitImageList, SizeAndMaskSetters)
{
    TKitImageList list;
    auto* item = addItem(list, 4, 2, 3, false);
    QSignalSpy changes(item, &TKitCustomComponent::OnChange);
    // A zero width, the current width and a negative height change nothing and emit no signal.
    item->SetWidth(0);
    item->SetWidth(4);
    item->SetHeight(-2);
    EXPECT_EQ(item->ImageCount(), 3);
    EXPECT_EQ(changes.count(), 0);
    // Turning the mask on keeps the images, adds 0x10000 to each slot and creates a mask as large
    // as the strip, 3 * 4 = 12 by 2.
    item->SetMasked(true);
    EXPECT_EQ(item->ImageCount(), 3);
    EXPECT_EQ(item->StripSlots(), QList<std::uint32_t>({0x10000, 0x10004, 0x10008}));
    EXPECT_EQ(item->MaskStrip().size(), QSize(12, 2));
    item->SetMasked(false);
    EXPECT_TRUE(item->MaskStrip().isNull());
    EXPECT_EQ(item->StripSlots(), QList<std::uint32_t>({0, 4, 8}));
    // A different width drops all images.
    item->SetWidth(5);
    EXPECT_EQ(item->ImageCount(), 0);
    EXPECT_EQ(item->UsedWidth(), 0);
    // Three signals in total: the two mask switches and the width change.
    EXPECT_EQ(changes.count(), 3);
}

// Image 1 (4 x 4, left column masked) drawn at (2, 2) on blue.
TEST(KitImageList, DrawStyles)
{
    // (2, 2) and (2, 3) lie in the masked first column, (3, 2) and (3, 3) inside the image; x + y
    // is odd only at (3, 2) and (2, 3). TColor keeps red in the low byte, so fill 0x00FF00 is
    // green and dither 0x00FFFF is yellow. Styles 1 and 0 with a dither colour put it on both odd
    // points. At masked (2, 2), style 1 shows the fill and style 0 the dither.
    const struct {
        const char* name;
        std::uint8_t style;
        TColor fill;
        TColor dither;
        std::uint8_t kind;
        QRgb at22, at32, at33, at23;
    } cases[] = {
        {"style 3", 3, clNone, clNone, 0, blue, colourOf(1), colourOf(1), blue},
        {"style 2 without fill", 2, clNone, clNone, 0, blue, colourOf(1), colourOf(1), blue},
        {"style 2 on green", 2, 0x00FF00, clNone, 0, green, colourOf(1), colourOf(1), green},
        {"style 1, one odd", 1, 0x00FF00, 0x00FFFF, 0, green, yellow, colourOf(1), yellow},
        {"style 0, any even", 0, 0x00FF00, 0x00FFFF, 0, yellow, yellow, colourOf(1), yellow},
        {"style 0 without dither", 0, 0x00FF00, clNone, 0, green, colourOf(1), colourOf(1), green},
        {"the mask", 3, clNone, clNone, 1, white, black, black, white},
    };
    for (const auto& c : cases) {
        TKitImageList list;
        auto* item = addItem(list, 4, 4, 2, true);
        item->SetPaintStyle(c.style);
        item->SetFillColor(c.fill);
        item->SetDitherColor(c.dither);
        // Kind 1 draws the mask: white where it hides a pixel, black elsewhere.
        item->SetImageKind(c.kind);
        QImage target = canvas();
        {
            QPainter painter(&target);
            list.Draw(painter, 2, 2, 0, 1);
            // Draw must leave the painter's composition mode as it found it.
            EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        }
        EXPECT_EQ(target.pixel(2, 2), c.at22) << c.name;
        EXPECT_EQ(target.pixel(3, 2), c.at32) << c.name;
        EXPECT_EQ(target.pixel(3, 3), c.at33) << c.name;
        EXPECT_EQ(target.pixel(2, 3), c.at23) << c.name;
        // Columns 1 and 6 lie just outside the image's columns 2 to 5, so drawing stays within its
        // 4 by 4 area.
        EXPECT_EQ(target.pixel(1, 2), blue) << c.name;
        EXPECT_EQ(target.pixel(6, 2), blue) << c.name;
    }
}

TEST(KitImageList, UnmaskedImagesAreCopied)
{
    TKitImageList list;
    addItem(list, 4, 4, 2, false);
    QImage target = canvas();
    {
        QPainter painter(&target);
        // Unmasked images are drawn opaque, so image 1's black first column lands on (0, 0).
        list.Draw(painter, 0, 0, 0, 1);
        // Image 2 is past the last image and item 1 does not exist, so neither call touches (5,
        // 5).
        list.Draw(painter, 5, 5, 0, 2);
        list.Draw(painter, 5, 5, 1, 0);
    }
    EXPECT_EQ(target.pixel(0, 0), black);
    EXPECT_EQ(target.pixel(1, 0), colourOf(1));
    EXPECT_EQ(target.pixel(5, 5), blue);
}

TEST(KitImageList, PictureOperations)
{
    TKitImageList list;
    addItem(list, 4, 3, 2, true);
    // Lookups on a missing item give -1 or false instead of throwing.
    EXPECT_EQ(list.ImageCount(0), 2);
    EXPECT_EQ(list.ImageCount(1), -1);
    EXPECT_EQ(list.ImageCount(-1), -1);
    EXPECT_TRUE(list.ValidImage(0, 1));
    EXPECT_FALSE(list.ValidImage(0, 2));
    EXPECT_FALSE(list.ValidImage(1, 0));
    // Image 1 of a 4 by 3 item starts at x 4.
    EXPECT_EQ(list.ImageRect(0, 1), Bounds(4, 0, 4, 3));
    EXPECT_EQ(list.Dimension(0, 0), 4);
    EXPECT_EQ(list.Dimension(0, 1), 3);
    // Index 0 gives the width and 1 the height; any other index, or a missing item, gives 0.
    EXPECT_EQ(list.Dimension(0, 7), 0);
    EXPECT_EQ(list.Dimension(3, 0), 0);
    EXPECT_TRUE(list.IsMasked(0));
    EXPECT_FALSE(list.IsMasked(1));
    EXPECT_EQ(list.Canvas(0), &list.ImageItem(0)->ImageStrip());
    EXPECT_EQ(list.Canvas(1), nullptr);
    // A valid image gives 0, an index past the images 0xFFFFFF.
    EXPECT_EQ(list.TransparentColor(0, 1), 0);
    EXPECT_EQ(list.TransparentColor(0, 5), 0xFFFFFF);
    const QRgb c = colourOf(1);
    // Pixel returns the colour as a TColor with red in the low byte; a missing item gives
    // 0xFFFFFF.
    EXPECT_EQ(list.Pixel(QPoint(2, 1), 0, 1), TColor(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16));
    EXPECT_EQ(list.Pixel(QPoint(2, 1), 2, 1), 0xFFFFFF);
    QImage copy;
    // GetBitmap copies one image out at its own size.
    list.GetBitmap(0, 1, copy);
    EXPECT_EQ(copy.size(), QSize(4, 3));
    EXPECT_EQ(copy.pixel(1, 0), c);
    EXPECT_TRUE(list.Palette(0).isEmpty());
}

TEST(KitImageList, DrawIntoRectangleThroughTheDrawingRoutines)
{
    TKitImageList list;
    addItem(list, 4, 4, 2, true);
    QImage target = canvas();
    // drawn starts non-empty to show that DrawRect overwrites it.
    TRect drawn = Rect(1, 1, 1, 1);
    {
        QPainter painter(&target);
        list.DrawRect(painter, Rect(5, 5, 10, 10), drawn, 1, 0, 0);
    }
    // The out rectangle becomes the 4 by 4 area from (5, 5) where the image was placed.
    EXPECT_EQ(drawn, Rect(5, 5, 9, 9));
    // (5, 5) is the masked first column, so the canvas shows there; (6, 5) is inside image 1.
    EXPECT_EQ(target.pixel(5, 5), blue);
    EXPECT_EQ(target.pixel(6, 5), colourOf(1));
    drawn = Rect(1, 1, 1, 1);
    QPainter painter(&target);
    // With 7 in place of 1, nothing is drawn and drawn is reset to an empty rectangle.
    list.DrawRect(painter, Rect(5, 5, 10, 10), drawn, 7, 0, 0);
    EXPECT_EQ(drawn, TRect{});
}

TEST(KitImageList, AssignCopiesFieldsAndImages)
{
    TKitImageList list;
    auto* source = addItem(list, 4, 2, 2, true);
    source->SetPaintStyle(1);
    source->SetFillColor(0x123456);
    source->SetDescription(QStringLiteral("icons"));
    TKitImageList other;
    auto* copy = other.ImageItem(other.AddItem());
    // Assign works across lists, taking size, mask, paint settings, description, slots and images,
    // so both items write the same bytes.
    copy->Assign(*source);
    EXPECT_EQ(copy->Width(), 4);
    EXPECT_EQ(copy->Height(), 2);
    EXPECT_TRUE(copy->Masked());
    EXPECT_EQ(copy->PaintStyle(), 1);
    EXPECT_EQ(copy->FillColor(), 0x123456);
    EXPECT_EQ(copy->Description(), QStringLiteral("icons"));
    EXPECT_EQ(copy->StripSlots(), source->StripSlots());
    EXPECT_EQ(written([&](QIODevice& s) { copy->WriteItemData(s); }),
              written([&](QIODevice& s) { source->WriteItemData(s); }));
}

// Every strip the reader takes can be copied, also wider ones than appending
// builds; the copy writes what its source writes.
TEST(KitImageList, ACopyTakesEveryStripTheReaderTakes)
{
    // Strip widths are 16384 * 2 = 32768, 16 * 2049 = 32784, 8 * 5000 = 40000 and 32768 * 2 =
    // 65536; all but the first exceed what AppendImages allows.
    const struct {
        const char* name;
        int width;
        int count;
        bool masked;
    } cases[] = {
        {"as wide as appending builds", 16384, 2, false},
        {"one image wider", 16, 2049, false},
        {"masked, wider", 8, 5000, true},
        {"widest", 32768, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKitImageList list;
        auto* source = addItem(list, c.width, 1, c.count, c.masked);
        ASSERT_EQ(source->ImageCount(), c.count);
        const QByteArray stored = written([&](QIODevice& s) { source->WriteItemData(s); });

        TKitImageList copies;
        // The copy starts as a different masked item, so Assign must replace everything it held.
        auto* copy = addItem(copies, 4, 2, 2, true);
        copy->Assign(*source);
        EXPECT_EQ(copy->StripSlots(), source->StripSlots());
        EXPECT_EQ(copy->UsedWidth(), c.width * c.count);
        // Column 1 of the last image shows the whole strip was copied.
        EXPECT_EQ(copy->ImageStrip().pixel(c.width * (c.count - 1) + 1, 0), colourOf(c.count - 1));
        EXPECT_EQ(written([&](QIODevice& s) { copy->WriteItemData(s); }), stored);

        // And a whole list of them.
        TKitImageList listCopy;
        // Assigning the whole list copies its item the same way.
        listCopy.Assign(list);
        ASSERT_EQ(listCopy.Count(), 1);
        EXPECT_EQ(written([&](QIODevice& s) { listCopy.ImageItem(0)->WriteItemData(s); }), stored);
    }
}

TEST(KitImageList, ACopyLeavesTheSpareStripBehind)
{
    TKitImageList list;
    // A stored strip of two images with room for a third.
    QImage wide = stripOf(4, 2, 3);
    auto* source = list.ImageItem(list.AddItem());
    readInto(*source, storedItem(4, 2, 2, false, 0, wide));
    TKitImageListItem copy;
    copy.Assign(*source);
    // The copy keeps only the 8 used columns, not the 12 of the stored strip.
    EXPECT_EQ(copy.ImageStrip().width(), 8);
    EXPECT_EQ(copy.ImageCount(), 2);
    // Images appended to the copy follow its two.
    copy.AppendImages(*source);
    // The source's two images land at 8 and 12; x 13 is column 1 of the source's image 1.
    EXPECT_EQ(copy.ImageX(3), 12);
    EXPECT_EQ(copy.ImageStrip().pixel(13, 0), colourOf(1));
}
