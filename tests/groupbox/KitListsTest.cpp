/*
 * Exercises the kit's item lists (text, sound, bitmap and image-strip lists) and the container
 * files they save to. Items and lists are written to in-memory buffers or temporary files and read
 * back. Byte layouts are spelled out as expected hex, so flag bits, little-endian counts and
 * position tables are pinned down exactly. Many cases feed bad or oversized input and check that
 * reader or writer throws KitError while the list, its signals and the target stream stay as they
 * were. Later tests cover moving items between lists, copying by Assign, and fetching empty
 * bitmaps from a list's configured source.
 */
#include "groupbox/KitBmpImage.h"
#include "groupbox/KitCompressedBlocks.h"
#include "groupbox/KitContainerFile.h"
#include "groupbox/KitError.h"
#include "groupbox/KitPaths.h"
#include "groupbox/KitStreamRecords.h"
#include "groupbox/KitStreamUtils.h"
#include "groupbox/TKitBitmapList.h"
#include "groupbox/TKitImageList.h"
#include "groupbox/TKitStringList.h"
#include "groupbox/TKitWave.h"
#include "groupbox/TKitWaveList.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Turns spaced hex text into bytes; fromHex skips the spaces, so "08 03000000" gives five bytes.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Four bytes little-endian, the order every count, length and offset in the stored layouts uses:
// int32(12) gives 0c 00 00 00.
QByteArray int32(std::int32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Runs a writer against a fresh write-only buffer and returns what it wrote, so layouts can be
// compared as byte arrays.
QByteArray written(const std::function<void(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

// Takes the bytes by value because QBuffer wraps a non-const array. withTable must match how the
// bytes were written: it says whether the count is followed by one position per item.
void readInto(TKitCustomContainer& list, QByteArray bytes, bool withTable)
{
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    list.ReadItems(stream, withTable);
}

// Appends a new item and fills it; AddItem returns the new index, which StringItem turns back into
// the typed item.
TKitStringListItem* addText(TKitStringList& list, const QStringList& lines, const QString& description = {},
                            std::uint16_t ident = 0)
{
    auto* item = list.StringItem(list.AddItem());
    item->SetItems(lines);
    item->SetDescription(description);
    item->SetIdent(ident);
    return item;
}

// One string per item with its lines joined by '|', so an item with no lines shows as "" and both
// order and line splits are checked in one comparison.
QStringList linesOf(const TKitStringList& list)
{
    QStringList all;
    for (int i = 0; i < list.Count(); ++i)
        all += list.StringItem(i)->Items().join(u'|');
    return all;
}

// A 44-byte RIFF WAVE header followed by four copies of sample; later tests take left(44) as the
// header alone.
QByteArray waveImage(char sample)
{
    return hex("52494646 28000000 57415645 666d7420 10000000 0100 0100 401f0000 401f0000 0100 0800"
               "64617461 04000000")
        + QByteArray(4, sample);
}

QImage picture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Passes only when action throws KitError with exactly this text; name labels the failing case of
// a table. Any other exception type escapes to gtest.
void expectError(const std::function<void()>& action, const QString& message, const char* name = "")
{
    try {
        action();
        ADD_FAILURE() << name << ": no error";
    } catch (const KitError& e) {
        EXPECT_EQ(e.text(), message) << name;
    }
}

} // namespace

// Each item starts with a flag byte: 0x08 marks stored data (int32 length, then bytes), 0x04 an
// int32 ident, 0x02 a description (length byte, then text), 0x01 compressed data. The described
// case's 0x0e is 0x08|0x04|0x02, and each text line ends in "\r\n".
TEST(KitLists, ItemHeaderLayout)
{
    const struct {
        const char* name;
        QStringList lines;
        QString description;
        std::uint16_t ident;
        // In the compressed case the stored length 8 covers everything after it: 4 + 1 + the 3
        // text bytes.
        bool compressed;
        // The exact bytes WriteItemData must produce and ReadItemData must accept.
        QByteArray stored;
    } cases[] = {
        {"empty", {}, {}, 0, false, hex("00")},
        {"ident only", {}, {}, 0x1234, false, hex("04 34120000")},
        {"described text", {"x"}, "Popis", 7, false, hex("0e 05") + "Popis" + hex("07000000 03000000") + "x\r\n"},
        {"compressed text", {"x"}, {}, 0, true, hex("09 08000000 04000000 80") + "x\r\n"},
        {"long description", {}, QString(300, u'd'), 0, false, hex("02 ff") + QByteArray(255, 'd')},
    };
    for (const auto& c : cases) {
        TKitStringListItem item;
        item.SetItems(c.lines);
        item.SetDescription(c.description);
        item.SetIdent(c.ident);
        item.SetItemCompressed(c.compressed);
        EXPECT_EQ(written([&](QIODevice& s) { item.WriteItemData(s); }).toHex(' '), c.stored.toHex(' ')) << c.name;
        TKitStringListItem back;
        QByteArray bytes = c.stored;
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        back.ReadItemData(stream);
        EXPECT_EQ(back.Items(), c.lines) << c.name;
        // The description sits behind a one-byte length, so 300 characters are cut to 255 on write
        // and only those come back.
        EXPECT_EQ(back.Description(), c.description.left(255)) << c.name;
        EXPECT_EQ(back.Ident(), c.ident) << c.name;
        EXPECT_EQ(back.ItemCompressed(), c.compressed) << c.name;
    }
}

TEST(KitLists, ListFramingWithAndWithoutTable)
{
    TKitStringList list;
    addText(list, {"a"});
    addText(list, {"bc"});
    // Flag, a length of 3 and the line with its terminator make 8 bytes, so with the table the
    // first item starts at 4 + 2 × 4 = 12 and the second at 12 + 8 = 20.
    const QByteArray first = hex("08 03000000") + "a\r\n";
    const QByteArray second = hex("08 04000000") + "bc\r\n";
    // Count, one absolute position per item, the items.
    EXPECT_EQ(written([&](QIODevice& s) { list.WriteItems(s, true); }).toHex(' '),
              (int32(2) + int32(12) + int32(12 + first.size()) + first + second).toHex(' '));
    // Without the table the count is followed directly by the items.
    EXPECT_EQ(written([&](QIODevice& s) { list.WriteItems(s, false); }), int32(2) + first + second);
    TKitStringList empty;
    // An empty list writes just its count, with no table.
    EXPECT_EQ(written([&](QIODevice& s) { empty.WriteItems(s, true); }), int32(0));
    // Reading must be told the same framing the writer used.
    for (const bool withTable : {false, true}) {
        TKitStringList back;
        readInto(back, written([&](QIODevice& s) { list.WriteItems(s, withTable); }), withTable);
        EXPECT_EQ(linesOf(back), QStringList({"a", "bc"}));
    }
}

TEST(KitLists, AddDeleteMoveAndRoundTrip)
{
    TempFolder folder;
    TKitStringList list;
    addText(list, {"one"}, "first", 1);
    addText(list, {"two", "lines"});
    addText(list, {"three"}, {}, 3);
    addText(list, {});
    // MoveItem(0, 2) takes "one" out and reinserts it at index 2, after "two|lines" and "three".
    list.MoveItem(0, 2);
    EXPECT_EQ(linesOf(list), QStringList({"two|lines", "three", "one", ""}));
    // Index 1 now holds "three", which is dropped.
    list.DeleteItem(1);
    EXPECT_EQ(linesOf(list), QStringList({"two|lines", "one", ""}));
    list.StringItem(0)->SetItemCompressed(true);
    list.SaveToContainerFile(folder.file("texts.txt"));
    // The container file begins with a length byte of 8 and the eight-character signature of a
    // text list.
    EXPECT_TRUE(folder.read("texts.txt").startsWith("\x08KitSLL30"));

    TKitStringList back;
    back.LoadFromContainerFile(folder.file("texts.txt"));
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(linesOf(back), linesOf(list));
    EXPECT_TRUE(back.StringItem(0)->ItemCompressed());
    EXPECT_EQ(back.StringItem(1)->Description(), QStringLiteral("first"));
    EXPECT_EQ(back.StringItem(1)->Ident(), 1);
    // Saving what was loaded reproduces the file byte for byte, so flags, descriptions and idents
    // all survive.
    back.SaveToContainerFile(folder.file("again.txt"));
    EXPECT_EQ(folder.read("again.txt"), folder.read("texts.txt"));

    // Three items remain, so 3 is one past the end.
    expectError([&] { list.DeleteItem(3); }, QStringLiteral("List index out of bounds (3)"));
    expectError([&] { list.MoveItem(0, -1); }, QStringLiteral("List index out of bounds (-1)"));
}

TEST(KitLists, WaveAndBitmapListsRoundTrip)
{
    TempFolder folder;
    TKitWaveList sounds;
    // The first sound item stays without data.
    sounds.AddItem();
    {
        QByteArray image = waveImage('\x42');
        QBuffer stream(&image);
        stream.open(QIODevice::ReadOnly);
        auto* item = sounds.WaveItem(sounds.AddItem());
        item->Wave().LoadWaveStream(stream);
        item->SetItemCompressed(true);
    }
    sounds.SaveToContainerFile(folder.file("s.wav"));
    TKitWaveList soundsBack;
    soundsBack.LoadFromContainerFile(folder.file("s.wav"));
    ASSERT_EQ(soundsBack.Count(), 2);
    // A sound without data is only its header.
    EXPECT_FALSE(soundsBack.WaveItem(0)->Wave().HasData());
    // Data returns the whole loaded image, header included.
    EXPECT_EQ(soundsBack.WaveItem(1)->Wave().Data(), waveImage('\x42'));

    TKitBitmapList bitmaps;
    const TKitSavePixelFormat formats[] = {TKitSavePixelFormat::spfDefault, TKitSavePixelFormat::spfMono,
                                           TKitSavePixelFormat::spf4bit, TKitSavePixelFormat::spf8bit};
    // Four formats, each uncompressed then compressed: eight items in the order the check below
    // decodes with i / 2 and i % 2.
    for (const TKitSavePixelFormat format : formats) {
        for (const bool compressed : {false, true}) {
            auto* item = bitmaps.BitmapItem(bitmaps.AddItem());
            item->SetBitmap(picture(7, 3, qRgb(255, 255, 255)));
            item->SetPixelFormat(format);
            item->SetItemCompressed(compressed);
        }
    }
    // A ninth item with no bitmap, which must come back null.
    bitmaps.AddItem();
    bitmaps.SaveToContainerFile(folder.file("b.bmp"));
    TKitBitmapList bitmapsBack;
    bitmapsBack.LoadFromContainerFile(folder.file("b.bmp"));
    ASSERT_EQ(bitmapsBack.Count(), 9);
    for (int i = 0; i < 8; ++i) {
        const auto* item = bitmapsBack.BitmapItem(i);
        EXPECT_EQ(item->PixelFormat(), formats[i / 2]) << i;
        EXPECT_EQ(item->ItemCompressed(), i % 2 == 1) << i;
        EXPECT_EQ(item->StoredBitmap().size(), QSize(7, 3)) << i;
        // (6, 2) is the bottom-right corner of the 7×3 picture; white must survive even the mono
        // and 4-bit formats.
        EXPECT_EQ(item->StoredBitmap().pixel(6, 2), qRgb(255, 255, 255)) << i;
    }
    EXPECT_TRUE(bitmapsBack.BitmapItem(8)->StoredBitmap().isNull());
    bitmapsBack.SaveToContainerFile(folder.file("b2.bmp"));
    // Resaving what was loaded must reproduce the first file exactly.
    EXPECT_EQ(folder.read("b2.bmp"), folder.read("b.bmp"));
}

// A list that fails to read stays as it was and hears of nothing.
TEST(KitLists, BadStoredListsLeaveTheListAlone)
{
    // One valid item, used to build streams that break just after it.
    const QByteArray good = hex("08 03000000") + "a\r\n";
    const struct {
        const char* name;
        QByteArray stored;
        bool withTable;
    } cases[] = {
        {"negative count", int32(-1), false},
        {"count beyond the data", int32(1000) + good, false},
        {"table cut short", int32(2) + int32(9), true},
        {"second item missing", int32(2) + good, false},
        {"item cut short", int32(1) + good.left(6), false},
        {"text longer than the stream", int32(1) + hex("08 ffffff7f") + "a", false},
        {"bad compressed text", int32(1) + hex("09 08000000 04000000 40800000"), false},
    };
    // Each case breaks differently: "table cut short" gives count 2 but one offset, "item cut
    // short" keeps flag, length and one text byte, and the long-text case claims 0x7fffffff bytes.
    for (const auto& c : cases) {
        TKitStringList list;
        addText(list, {"kept"});
        // Spying starts here, so setting up the kept item does not count.
        QSignalSpy changes(&list, &TKitCustomComponent::OnChange);
        EXPECT_THROW(readInto(list, c.stored, c.withTable), KitError) << c.name;
        EXPECT_EQ(linesOf(list), QStringList({"kept"})) << c.name;
        EXPECT_EQ(changes.count(), 0) << c.name;
        // The throw must not leave the list change-locked.
        EXPECT_FALSE(list.ChangeLocked()) << c.name;
    }
}

// A list holds at most MaxListItems items, each at least its flag byte and,
// with the table, its offset: five megabytes of zeros no longer make five
// million bitmap items. A refused count reads nothing further.
TEST(KitLists, ItemCountsStopAtTheCeiling)
{
    const struct {
        const char* name;
        QByteArray stored;
        bool withTable;
        int count; // read, or -1 for refused
    } cases[] = {
        {"five million one-byte items", int32(5000000) + QByteArray(5000000, '\0'), false, -1},
        {"one item past the ceiling", int32(MaxListItems + 1) + QByteArray(MaxListItems + 1, '\0'), false, -1},
        {"the most items a list holds", int32(MaxListItems) + QByteArray(MaxListItems, '\0'), false, MaxListItems},
        {"table and items a byte short", int32(2) + int32(12) + int32(13) + hex("00"), true, -1},
        {"table and items", int32(2) + int32(12) + int32(13) + hex("00 00"), true, 2},
    };
    // With the table each item needs at least its offset and flag byte, 2 × 5 = 10 bytes after the
    // count. The short case holds 8 + 1 = 9, so it is refused though its table parses.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKitBitmapList list;
        // One item, to show a refused read leaves the list as it was.
        list.AddItem();
        QByteArray bytes = c.stored;
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        if (c.count < 0) {
            expectError([&] { list.ReadItems(stream, c.withTable); }, QStringLiteral("Invalid stream format"));
            // A refused count stops the read right after the four count bytes.
            EXPECT_EQ(stream.pos(), 4);
            EXPECT_EQ(list.Count(), 1);
        } else {
            list.ReadItems(stream, c.withTable);
            EXPECT_EQ(list.Count(), c.count);
        }
    }
}

// The items of one list take at most MaxListDataBytes, a picture counted at
// 32 bits a pixel whatever its depth. Items of each kind, a few kilobytes of
// blocks each, are refused at the one that passes the ceiling, before the
// next is read; the same stream cut before it loads.
TEST(KitLists, ListDataStopsAtTheCeiling)
{
    // Counted at 32 bits a pixel, this mono picture weighs 4096 × 4096 × 4 = 64 MiB toward
    // MaxListDataBytes, though its compressed stored form stays small.
    QImage largest(4096, 4096, QImage::Format_Mono);
    largest.fill(0);
    TKitBitmapListItem bitmap;
    bitmap.SetBitmap(largest);
    TKitImageListItem strip;
    {
        // An image-strip item built by hand from a flag byte, integer fields and this picture's
        // block data from WriteBitmapData, so the strip carries the same large picture.
        QByteArray stored = hex("01") + int32(4096) + int32(4096) + int32(4) + hex("00") + int32(1)
            + written([&](QIODevice& s) { WriteBitmapData(s, largest, true, 2); });
        QBuffer stream(&stored);
        stream.open(QIODevice::ReadOnly);
        strip.ReadItemData(stream);
    }
    TKitWaveListItem sound;
    {
        // The header plus zeros make a sound of exactly MaxWaveBytes bytes.
        QByteArray image = waveImage('\0').left(44) + QByteArray(MaxWaveBytes - 44, '\0');
        QBuffer stream(&image);
        stream.open(QIODevice::ReadOnly);
        sound.Wave().LoadWaveStream(stream);
    }
    TKitStringListItem text;
    // Lines of 1000 identical characters, their number taken from MaxStringsDataBytes.
    text.SetItems(QStringList(MaxStringsDataBytes / 2024, QString(1000, u't')));

    const struct {
        const char* name;
        TKitListItem& item;
        std::function<std::unique_ptr<TKitCustomContainer>()> list;
    } cases[] = {
        {"bitmaps", bitmap, [] { return std::make_unique<TKitBitmapList>(); }},
        {"image strips", strip, [] { return std::make_unique<TKitImageList>(); }},
        {"sounds", sound, [] { return std::make_unique<TKitWaveList>(); }},
        {"texts", text, [] { return std::make_unique<TKitStringList>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compression keeps each uniform item small on disk, as the next assert checks, while its
        // counted size stays large.
        c.item.SetItemCompressed(true);
        const QByteArray item = written([&](QIODevice& s) { c.item.WriteItemData(s); });
        ASSERT_LT(item.size(), 50000);
        // fit items stay within the ceiling; writing fit + 2 shows where the reader stops.
        const int fit = int(MaxListDataBytes / c.item.ItemDataBytes());
        QByteArray bytes = int32(fit + 2);
        for (int i = 0; i < fit + 2; ++i)
            bytes += item;
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        const auto list = c.list();
        expectError([&] { list->ReadItems(stream, false); }, QStringLiteral("Invalid stream format"));
        // The reader consumed item fit + 1 in full, the one that passes the ceiling, and stopped
        // before item fit + 2.
        EXPECT_EQ(stream.pos(), 4 + (fit + 1) * item.size());
        // A refused list is left as it was, here empty.
        EXPECT_EQ(list->Count(), 0);
        // Rewriting the count and cutting the stream after fit items gives a stream that loads.
        bytes.replace(0, 4, int32(fit));
        bytes.truncate(4 + fit * item.size());
        readInto(*list, bytes, false);
        EXPECT_EQ(list->Count(), fit);
    }
}

// What a list's writer writes loads again: a list over either ceiling is
// refused before anything is written.
TEST(KitLists, WritersRefuseWhatTheReaderWould)
{
    // Writes into an empty buffer and expects both framings to throw with nothing written.
    auto refused = [](TKitCustomContainer& list) {
        for (const bool withTable : {false, true}) {
            QByteArray bytes;
            QBuffer stream(&bytes);
            stream.open(QIODevice::WriteOnly);
            expectError([&] { list.WriteItems(stream, withTable); }, QStringLiteral("Stream write error"));
            EXPECT_TRUE(bytes.isEmpty());
        }
    };
    // Checks that both framings write something that reads back with the same count.
    auto readsBack = [](TKitCustomContainer& list, TKitCustomContainer& back) {
        for (const bool withTable : {false, true}) {
            readInto(back, written([&](QIODevice& s) { list.WriteItems(s, withTable); }), withTable);
            EXPECT_EQ(back.Count(), list.Count());
        }
    };

    TKitBitmapList pictures;
    QImage largest(4096, 4096, QImage::Format_Mono);
    largest.fill(0);
    // One such picture is within the ceiling, so it writes and reads back.
    pictures.BitmapItem(pictures.AddItem())->SetBitmap(largest);
    TKitBitmapList picturesBack;
    readsBack(pictures, picturesBack);
    // A second picture, even 1×1, takes the counted data past MaxListDataBytes.
    pictures.BitmapItem(pictures.AddItem())->SetBitmap(picture(1, 1, qRgb(1, 2, 3)));
    refused(pictures);

    TKitStringList texts;
    // Zero bytes read as empty items, giving exactly MaxListItems of them; one more AddItem passes
    // the item ceiling.
    readInto(texts, int32(MaxListItems) + QByteArray(MaxListItems, '\0'), false);
    texts.AddItem();
    refused(texts);
    // Back at MaxListItems the list writes and reads again.
    texts.DeleteItem(0);
    TKitStringList textsBack;
    readsBack(texts, textsBack);
}

// Whatever a writer refuses it refuses whole: the stream keeps what it held,
// byte for byte, and its position. Here a list's second item is refused
// after the count and the first item would have gone out.
TEST(KitLists, RefusedWritesLeaveTheStreamAsItWas)
{
    TKitStringList texts;
    addText(texts, {"first"});
    // MaxStringsDataBytes characters in one line, more than a text item may carry.
    addText(texts, {QString(MaxStringsDataBytes, u'x')});
    TKitImageList images;
    images.AddItem();
    // A width the image writer refuses.
    images.ImageItem(images.AddItem())->SetWidth(32769);
    TKitBitmapListItem bitmap;
    // One column more than the 4096×4096 picture accepted above.
    bitmap.SetBitmap(QImage(4097, 4096, QImage::Format_Mono));
    // Ten bytes, fewer than the 50 the block writer is asked to copy.
    QByteArray shortSource(10, 'x');
    QBuffer source(&shortSource);
    source.open(QIODevice::ReadOnly);

    const QString writeError = QStringLiteral("Stream write error");
    const struct {
        const char* name;
        std::function<void(QIODevice&)> write;
        QString message;
    } cases[] = {
        {"text list with the table", [&](QIODevice& s) { texts.WriteItems(s, true); }, writeError},
        {"text list without the table", [&](QIODevice& s) { texts.WriteItems(s, false); }, writeError},
        {"image list", [&](QIODevice& s) { images.WriteItems(s, true); }, writeError},
        {"text item", [&](QIODevice& s) { texts.Item(1)->WriteItemData(s); }, writeError},
        {"image item", [&](QIODevice& s) { images.Item(1)->WriteItemData(s); }, writeError},
        {"bitmap item", [&](QIODevice& s) { bitmap.WriteItemData(s); }, writeError},
        {"blocks of a short source", [&](QIODevice& s) { WriteCompressedBlocks(source, s, 50); },
         QStringLiteral("Stream read error")},
    };
    for (const auto& c : cases) {
        // The stream already holds bytes and sits at their end, so any partial write would show as
        // added bytes or a moved position.
        QByteArray bytes("held before");
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadWrite);
        stream.seek(bytes.size());
        expectError([&] { c.write(stream); }, c.message, c.name);
        EXPECT_EQ(bytes, "held before") << c.name;
        EXPECT_EQ(stream.pos(), bytes.size()) << c.name;
    }
}

// A stream whose last item is bad is refused whole, for every kind of list:
// the list keeps its own items, the very same ones, and hears of nothing;
// the items read before the bad one are freed.
TEST(KitLists, AStreamWhoseLastItemIsBadIsRefused)
{
    // A minimal image-strip item, flag 0 then integer fields; the bad variant puts 40000 in place
    // of the second integer, bytes 5 to 8.
    const QByteArray image = hex("00") + int32(1) + int32(1) + int32(4) + hex("00") + int32(0);
    const struct {
        const char* name;
        std::function<std::unique_ptr<TKitCustomContainer>()> list;
        QByteArray good;
        QByteArray bad;
    } cases[] = {
        {"texts", [] { return std::make_unique<TKitStringList>(); }, hex("08 03000000") + "a\r\n",
         hex("08 05000000") + "a\r\n"},
        {"sounds", [] { return std::make_unique<TKitWaveList>(); }, hex("00"), hex("08 04000000") + "RIFX"},
        {"bitmaps", [] { return std::make_unique<TKitBitmapList>(); }, hex("00"), hex("08 05000000") + "BMxyz"},
        {"image strips", [] { return std::make_unique<TKitImageList>(); }, image,
         image.left(5) + int32(40000) + image.mid(9)},
    };
    // The bad items fail differently: the text claims 5 bytes where 3 remain, the sound's data
    // starts "RIFX", and the bitmap data is only "BMxyz".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = c.list();
        // Pointers are kept to check that the very same item objects survive, not copies.
        TKitListItem* first = list->Item(list->AddItem());
        TKitListItem* second = list->Item(list->AddItem());
        QSignalSpy changes(list.get(), &TKitCustomComponent::OnChange);
        // Count 4: three good items and a bad fourth.
        EXPECT_THROW(readInto(*list, int32(4) + c.good + c.good + c.good + c.bad, false), KitError);
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->Item(0), first);
        EXPECT_EQ(list->Item(1), second);
        // The surviving items still point back to this list.
        EXPECT_EQ(first->Container(), list.get());
        EXPECT_EQ(changes.count(), 0);
        // A valid stream afterwards replaces the two items with three.
        readInto(*list, int32(3) + c.good + c.good + c.good, false);
        EXPECT_EQ(list->Count(), 3);
    }
}

// Adding an item the list holds moves it to the end, heard once. An item
// freed by anyone but its list leaves the list; one made with the list as
// its owner is the list's once added, and freed by it alone.
TEST(KitLists, ItemsTheListAlreadyHolds)
{
    TKitStringList list;
    auto* a = addText(list, {"a"});
    auto* b = addText(list, {"b"});
    addText(list, {"c"});
    QSignalSpy changes(&list, &TKitCustomComponent::OnChange);
    // a is already in the list, so AddItem moves it to the end and returns its new index rather
    // than adding a duplicate.
    EXPECT_EQ(list.AddItem(a), 2);
    EXPECT_EQ(linesOf(list), QStringList({"b", "c", "a"}));
    EXPECT_EQ(changes.count(), 1);
    // Already last, it stays where it is.
    EXPECT_EQ(list.AddItem(a), 2);
    EXPECT_EQ(linesOf(list), QStringList({"b", "c", "a"}));

    // Deleting the item directly also removes it from the list.
    delete b;
    EXPECT_EQ(linesOf(list), QStringList({"c", "a"}));
    // Naming the list as owner does not add the item: the count stays 2 and Container is null
    // until AddItem.
    auto* owned = new TKitStringListItem(&list);
    owned->SetItems({"d"});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(owned->Container(), nullptr);
    list.AddItem(owned);
    EXPECT_EQ(linesOf(list), QStringList({"c", "a", "d"}));
    EXPECT_EQ(owned->Container(), &list);
    // Deleting through the list frees the owned item.
    list.DeleteItem(2);
    EXPECT_EQ(linesOf(list), QStringList({"c", "a"}));
}

TEST(KitLists, ChangesReachTheListOnce)
{
    TKitStringList list;
    QSignalSpy changes(&list, &TKitCustomComponent::OnChange);
    // The changes from addText are cleared, so only the next setter is counted.
    auto* item = addText(list, {"a"});
    changes.clear();
    item->SetDescription(QStringLiteral("new"));
    ASSERT_EQ(changes.count(), 1);
    // The signal carries the item that changed, not the list.
    EXPECT_EQ(changes[0][0].value<TKitCustomComponent*>(), item);
    // Setting the same description again does not signal.
    item->SetDescription(QStringLiteral("new"));
    EXPECT_EQ(changes.count(), 1);

    changes.clear();
    // A whole read signals once, not once per item.
    readInto(list, written([&](QIODevice& s) { list.WriteItems(s, false); }), false);
    EXPECT_EQ(changes.count(), 1);
    changes.clear();
    TKitStringList other;
    addText(other, {"x"});
    addText(other, {"y"});
    // Copies of other's items are appended after "a", with one signal for the batch.
    list.AddItemsFrom(other);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(linesOf(list), QStringList({"a", "x", "y"}));
}

TEST(KitLists, AssignCopiesListsOfTheSameClassOnly)
{
    TKitStringList source;
    source.SetDefaultCompressed(true);
    addText(source, {"a", "b"}, "d", 9);
    TKitStringList copy;
    addText(copy, {"old"});
    QSignalSpy changes(&copy, &TKitCustomComponent::OnChange);
    // Assign replaces "old", copies DefaultCompressed and gives the copy its own item objects,
    // signalled once.
    copy.Assign(source);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(copy.DefaultCompressed());
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_NE(copy.Item(0), source.Item(0));
    EXPECT_EQ(copy.StringItem(0)->Items(), source.StringItem(0)->Items());
    EXPECT_EQ(copy.StringItem(0)->Ident(), 9);

    TKitImageList images;
    images.SetDefaultPixelFormat(TKitSavePixelFormat::spf4bit);
    TKitImageList imagesCopy;
    // Image lists also copy their default pixel format.
    imagesCopy.Assign(images);
    EXPECT_EQ(imagesCopy.DefaultPixelFormat(), TKitSavePixelFormat::spf4bit);

    TKitWaveList sounds;
    // Lists of different classes refuse to copy, and a text item cannot join a sound list; the
    // list stays empty.
    EXPECT_THROW(sounds.Assign(source), KitError);
    EXPECT_THROW(sounds.AddItem(new TKitStringListItem(&sounds)), KitError);
    EXPECT_EQ(sounds.Count(), 0);
}

TEST(KitLists, AnItemAddedElsewhereLeavesItsOldList)
{
    TKitStringList first;
    TKitStringList second;
    auto* item = addText(first, {"moving"});
    // The item is moved, not copied: adding it to second takes it out of first.
    second.AddItem(item);
    EXPECT_EQ(first.Count(), 0);
    EXPECT_EQ(second.Count(), 1);
    EXPECT_EQ(item->Container(), &second);
}

TEST(KitContainerFile, SignaturesAndExtensions)
{
    // Indexed by kind; the last entry is UnknownContainerKind, which has no signature and no
    // extension.
    const char* signatures[] = {"KitIML30", "KitBML30", "KitWVL30", "KitSLL30", "KitGLL50", "KitRTL50", ""};
    const char* extensions[] = {"iml", "bmp", "wav", "txt", "*", "rtf", ""};
    for (int kind = 0; kind <= UnknownContainerKind; ++kind) {
        EXPECT_EQ(ContainerSignature(kind), QLatin1String(signatures[kind]));
        EXPECT_EQ(FileExtension(kind, false), QLatin1String(extensions[kind]));
        // With the dot flag, a known kind gets "." before its extension; the unknown kind stays
        // empty.
        EXPECT_EQ(FileExtension(kind, true), kind < UnknownContainerKind ? u'.' + QLatin1String(extensions[kind]) : QString());
    }
    // A list's kind indexes the same tables: image strips 0, bitmaps 1, sounds 2, texts 3.
    EXPECT_EQ(TKitImageList().ListKind(), 0);
    EXPECT_EQ(TKitBitmapList().ListKind(), 1);
    EXPECT_EQ(TKitWaveList().ListKind(), 2);
    EXPECT_EQ(TKitStringList().ListKind(), 3);
}

TEST(KitContainerFile, HeaderAndKinds)
{
    TempFolder folder;
    // Length byte 8, a sound-list signature, count 2 and two offsets, then filler.
    folder.write("w.bin", "\x08KitWVL30" + int32(2) + int32(17) + int32(30) + QByteArray(20, 'x'));
    // An unrecognised signature, whose count is still read as 5.
    folder.write("x.bin", "\x08KitXXX30" + int32(5));
    // With a length byte of 7 the header is not recognised, though the text matches.
    folder.write("len.bin", "\x07KitWVL30" + int32(0));
    std::int32_t count = 0;
    // Preloaded with 99 to see whether the offsets are replaced or left alone.
    QList<std::int32_t> offsets{99};
    EXPECT_EQ(ReadContainerHeader(folder.file("w.bin"), count, &offsets), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(offsets, QList<std::int32_t>({17, 30}));
    offsets = {99};
    EXPECT_EQ(ReadContainerHeader(folder.file("x.bin"), count, &offsets), UnknownContainerKind);
    EXPECT_EQ(count, 5);
    // An unknown kind leaves the offsets untouched.
    EXPECT_EQ(offsets, QList<std::int32_t>({99}));
    EXPECT_EQ(ReadContainerHeader(folder.file("len.bin"), count, nullptr), UnknownContainerKind);

    TKitBitmapListItem item;
    // Asking for kind 1, bitmaps, from a sound file fails with this message; the "%s" is part of
    // the expected text.
    expectError([&] { LoadItemFromFile(folder.file("w.bin"), 1, nullptr, item, 0); },
                QStringLiteral("Cannot open file %s: ") + folder.file("w.bin"));
    TKitBitmapList bitmaps;
    expectError([&] { bitmaps.LoadFromContainerFile(folder.file("w.bin")); },
                QStringLiteral("Cannot open file %s: ") + folder.file("w.bin"));
    // A missing file throws.
    EXPECT_THROW(ReadContainerHeader(folder.file("none.bin"), count, nullptr), KitError);
}

TEST(KitContainerFile, CountsAndOffsetsAreCheckedBeforeUse)
{
    TempFolder folder;
    const QByteArray item = hex("08 03000000") + "a\r\n";
    // Length byte and text-list signature take nine bytes, so the count ends at 13 and a single
    // offset puts the first item at 17.
    const QByteArray head = "\x08KitSLL30";
    const struct {
        const char* name;
        QByteArray file;
        int index;
        QString message;
    } cases[] = {
        {"negative count", head + int32(-1), 0, "Invalid stream format"},
        {"more offsets than bytes", head + int32(0x40000000) + int32(17), 0, "Invalid stream format"},
        {"index past the offsets", head + int32(1) + int32(17) + item, 1, "List index out of bounds (1)"},
        {"negative index", head + int32(1) + int32(17) + item, -1, "List index out of bounds (-1)"},
        {"offset past the end", head + int32(1) + int32(5000) + item, 0, "Invalid stream format"},
        {"negative offset", head + int32(1) + int32(-3) + item, 0, "Invalid stream format"},
        {"offset into the table", head + int32(1) + int32(13) + item, 0, "Stream read error"},
        {"more offsets than a list holds",
         head + int32(MaxListItems + 1) + QByteArray(4 * (MaxListItems + 1), '\x11') + item, 0,
         "Invalid stream format"},
    };
    // Each case loads one item of kind 3, texts, by index. 0x40000000 offsets would need four
    // gigabytes the file lacks, and offset 13 points into the table itself, which fails as a read
    // error.
    for (const auto& c : cases) {
        folder.write("c.txt", c.file);
        TKitStringListItem target;
        expectError([&] { LoadItemFromFile(folder.file("c.txt"), 3, nullptr, target, c.index); }, c.message, c.name);
    }
    folder.write("c.txt", head + int32(1) + int32(17) + item);
    TKitStringListItem target;
    // A well-formed file with one offset of 17 loads its item.
    LoadItemFromFile(folder.file("c.txt"), 3, nullptr, target, 0);
    EXPECT_EQ(target.Items(), QStringList({"a"}));
}

// A list whose file would be larger than the kit reads is not saved, and the
// file it would have replaced stays as it was.
TEST(KitContainerFile, SavesOnlyWhatItLoads)
{
    TempFolder folder;
    TKitBitmapList list;
    list.BitmapItem(list.AddItem())->SetBitmap(picture(2, 2, qRgb(0, 0, 255)));
    list.SaveToContainerFile(folder.file("list.bml"));
    const QByteArray saved = folder.read("list.bml");

    // Some 1350 bytes an item, a description and a colour table each.
    TKitBitmapListItem dot;
    dot.SetBitmap(picture(1, 1, qRgb(0, 0, 0)));
    dot.SetPixelFormat(TKitSavePixelFormat::spf8bit);
    dot.SetDescription(QString(255, u'd'));
    const QByteArray item = written([&](QIODevice& s) { dot.WriteItemData(s); });
    // Enough copies that, with the file's header and position table added, the saved file would
    // pass MaxContainerFileBytes.
    const int count = int(MaxContainerFileBytes / item.size());
    // Reading them into the list is allowed; the ceiling here is on the file.
    readInto(list, int32(count) + item.repeated(count), false);
    expectError([&] { list.SaveToContainerFile(folder.file("list.bml")); }, QStringLiteral("Stream write error"));
    EXPECT_EQ(folder.read("list.bml"), saved);
    // No leftover file beside the original after the refusal.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"list.bml"}));
}

TEST(KitBitmapList, FetchesEmptyBitmapsFromTheListsSource)
{
    TempFolder folder;
    TKitBitmapList stored;
    // Stored in order red, green, blue at indexes 0 to 2.
    for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)})
        stored.BitmapItem(stored.AddItem())->SetBitmap(picture(4, 2, colour));
    stored.SaveToContainerFile(folder.file("icons.bml"));

    TKitBitmapList fromFile;
    // An item with no bitmap of its own fetches by its ident from the container file.
    fromFile.SetContainerSource(TKitCustomContainer::csContainerFile);
    fromFile.SetContainerPrefix(TKitPathPrefix::ppFixed);
    fromFile.SetContainerFileName(folder.file("icons.bml"));
    auto* item = fromFile.BitmapItem(fromFile.AddItem());
    item->SetIdent(2);
    EXPECT_TRUE(item->StoredBitmap().isNull());
    // Ident 2 is the blue picture; Pixel reports colours with red in the low byte, so blue reads
    // 0xFF0000.
    EXPECT_EQ(fromFile.Pixel(QPoint(3, 1), 0, 0), 0xFF0000);
    // The fetched picture stays in the item afterwards.
    EXPECT_EQ(item->StoredBitmap().size(), QSize(4, 2));

    QByteArray bmp = BitmapStreamImage(picture(3, 3, qRgb(0, 255, 0)));
    // The folder source looks for "ico", the ident and ".bmp" in the same folder as the container
    // file name.
    folder.write("ico12.bmp", bmp);
    TKitBitmapList fromFolder;
    fromFolder.SetContainerSource(TKitCustomContainer::csFolder);
    fromFolder.SetContainerPrefix(TKitPathPrefix::ppFixed);
    fromFolder.SetContainerFileName(folder.file("icons.bml"));
    auto* folderItem = fromFolder.BitmapItem(fromFolder.AddItem());
    folderItem->SetIdent(12);
    EXPECT_EQ(fromFolder.Dimension(0, 0), 3);
    folderItem->SetIdent(13);
    // Clearing the item data drops the fetched picture, so the next call fetches again, for ident
    // 13, which has no file.
    folderItem->ClearItemData();
    expectError([&] { fromFolder.ImageCount(0); },
                QStringLiteral("Cannot open file \"%1\". File not found").arg(folder.file("ico13.bmp")));

    // The program's own bitmaps are resources built into it.
    TKitBitmapList fromProgram;
    fromProgram.SetContainerSource(TKitCustomContainer::csProgram);
    auto* programItem = fromProgram.BitmapItem(fromProgram.AddItem());
    programItem->SetIdent(7);
    // Ident 7 names a picture built into the program, 2 pixels wide.
    EXPECT_EQ(fromProgram.Dimension(0, 0), 2);
    EXPECT_EQ(fromProgram.Pixel(QPoint(1, 0), 0, 0), 0xFF0000);
    programItem->SetIdent(8);
    programItem->ClearItemData();
    EXPECT_THROW(fromProgram.ImageCount(0), KitError);

    // Stored and library sources fetch nothing for an empty item here.
    for (const std::uint8_t source : {TKitCustomContainer::csStored, TKitCustomContainer::csLibrary}) {
        TKitBitmapList list;
        list.SetContainerSource(source);
        list.SetContainerFileName(folder.file("icons.bml"));
        list.AddItem();
        EXPECT_EQ(list.ImageCount(0), 0);
    }
}

TEST(KitBitmapList, PictureOperations)
{
    TKitBitmapList list;
    QImage image = picture(5, 4, qRgb(10, 20, 30));
    image.setPixel(0, 3, qRgb(1, 2, 3));
    list.BitmapItem(list.AddItem())->SetBitmap(image);
    list.AddItem();
    // Index 2 is past the end, which gives no picture rather than an error.
    EXPECT_EQ(list.ImageCount(0), 1);
    EXPECT_EQ(list.ImageCount(1), 0);
    EXPECT_EQ(list.ImageCount(2), 0);
    EXPECT_TRUE(list.ValidImage(0, 7));
    EXPECT_FALSE(list.ValidImage(1, 0));
    EXPECT_EQ(list.ImageRect(0, 0), Rect(0, 0, 5, 4));
    EXPECT_EQ(list.Dimension(0, 0), 5);
    // Selector 0 gives the width, 1 the height, anything else 0; a bad item index also gives 0.
    EXPECT_EQ(list.Dimension(0, 1), 4);
    EXPECT_EQ(list.Dimension(0, 2), 0);
    EXPECT_EQ(list.Dimension(5, 0), 0);
    EXPECT_FALSE(list.IsMasked(0));
    // The low three bytes come from the bottom-left pixel (1, 2, 3), in the same low-byte-red
    // order as Pixel.
    EXPECT_EQ(list.TransparentColor(0, 0), 0x02030201);
    // An index out of range falls back to white.
    EXPECT_EQ(list.TransparentColor(9, 0), 0xFFFFFF);
    // rgb(10, 20, 30) reads back as 0x1E140A.
    EXPECT_EQ(list.Pixel(QPoint(1, 1), 0, 0), 0x1E140A);
    EXPECT_EQ(list.Pixel(QPoint(1, 1), 9, 0), 0xFFFFFF);
    QImage copy;
    list.GetBitmap(0, 0, copy);
    EXPECT_EQ(copy, list.BitmapItem(0)->Bitmap());
    QImage untouched = picture(1, 1, qRgb(1, 1, 1));
    // An empty item and a bad index both leave the target image as it was.
    list.GetBitmap(1, 0, untouched);
    list.GetBitmap(4, 0, untouched);
    EXPECT_EQ(untouched.pixel(0, 0), qRgb(1, 1, 1));

    QImage canvas = picture(10, 10, qRgb(255, 255, 255));
    {
        QPainter painter(&canvas);
        // Places the 5×4 picture with its top-left at (2, 3), covering columns 2 to 6 and rows 3
        // to 6; the empty item draws nothing.
        list.Draw(painter, 2, 3, 0, 0);
        list.Draw(painter, 0, 0, 1, 0);
    }
    EXPECT_EQ(canvas.pixel(2, 3), qRgb(10, 20, 30));
    // (2, 6) receives the bottom-left source pixel.
    EXPECT_EQ(canvas.pixel(2, 6), qRgb(1, 2, 3));
    // Columns 1 and 7 lie just outside the drawn picture.
    EXPECT_EQ(canvas.pixel(1, 3), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(7, 3), qRgb(255, 255, 255));
}

// A copy that can't be made whole changes nothing: here a picture the source
// list fetches from a container file that is gone.
TEST(KitBitmapList, ARefusedCopyLeavesTheDestinationAsItWas)
{
    TempFolder folder;
    TKitBitmapList source;
    source.SetDefaultCompressed(true);
    source.BitmapItem(source.AddItem())->SetBitmap(picture(2, 2, qRgb(255, 0, 0)));
    source.SetContainerSource(TKitCustomContainer::csContainerFile);
    source.SetContainerPrefix(TKitPathPrefix::ppFixed);
    // The file does not exist yet, so the unfetched item's picture cannot be had.
    source.SetContainerFileName(folder.file("gone.bml"));
    auto* unfetched = source.BitmapItem(source.AddItem());
    unfetched->SetIdent(1);
    unfetched->SetDescription(QStringLiteral("from the file"));

    TKitBitmapList destination;
    auto* kept = destination.BitmapItem(destination.AddItem());
    kept->SetBitmap(picture(3, 1, qRgb(0, 0, 255)));
    kept->SetDescription(QStringLiteral("kept"));
    // A snapshot of the destination's bytes, to prove nothing changed.
    const QByteArray before = written([&](QIODevice& s) { destination.WriteItems(s, true); });
    QSignalSpy changes(&destination, &TKitCustomComponent::OnChange);

    EXPECT_THROW(destination.Assign(source), KitError);
    EXPECT_THROW(destination.AddItemsFrom(source), KitError);
    // Even a single-item copy fails when it needs the missing picture.
    EXPECT_THROW(kept->Assign(*unfetched), KitError);
    EXPECT_FALSE(destination.DefaultCompressed());
    ASSERT_EQ(destination.Count(), 1);
    EXPECT_EQ(destination.Item(0), kept);
    EXPECT_EQ(kept->Description(), QStringLiteral("kept"));
    EXPECT_EQ(kept->Ident(), 0);
    EXPECT_EQ(written([&](QIODevice& s) { destination.WriteItems(s, true); }), before);
    EXPECT_EQ(changes.count(), 0);

    // With the file back the same copies go through.
    TKitBitmapList stored;
    stored.BitmapItem(stored.AddItem());
    stored.BitmapItem(stored.AddItem())->SetBitmap(picture(1, 1, qRgb(0, 255, 0)));
    // Index 1 of the saved file is green, which ident 1 now fetches.
    stored.SaveToContainerFile(folder.file("gone.bml"));
    destination.Assign(source);
    ASSERT_EQ(destination.Count(), 2);
    EXPECT_TRUE(destination.DefaultCompressed());
    EXPECT_EQ(destination.BitmapItem(1)->Description(), QStringLiteral("from the file"));
    // The copied item carries the fetched green picture.
    EXPECT_EQ(destination.Pixel(QPoint(0, 0), 1, 0), 0x00FF00);
    EXPECT_EQ(changes.count(), 1);
}
