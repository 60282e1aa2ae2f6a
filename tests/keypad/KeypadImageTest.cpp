/*
 * Tests the keypad's 128-byte settings image: PIN packing and unpacking, the byte tables for time
 * and hold choices, where each field lands when an image is built, how an image read back from the
 * keypad sets the fields, and how the version reply is parsed. Fields come from FakeKeypadFields
 * loaded with the defaults, so each test changes only what it checks.
 */
#include "FakeKeypadFields.h"
#include "keypad/KeypadDefaults.h"
#include "keypad/KeypadImage.h"
#include "keypad/KeypadVersion.h"

#include <gtest/gtest.h>

#include <array>

using namespace keypad;

namespace {

// The bytes a write sends after the lead byte, as a 128-byte image.
QByteArray builtImage(const KeypadFields& fields)
{
    KeypadTransferState state;
    BuildKeypadImage(state, fields);
    // Byte 0 is set to the marker directly, as EmulatedTastora::imageOfFields does, and the
    // state's later entries are masked to their low eight bits.
    QByteArray image(1, char(KeypadImageMarker));
    for (int i = 1; i < KeypadImageSize; ++i)
        image.append(char(state.ImageBytes[std::size_t(i)] & 0xff));
    return image;
}

// An image of the defaults with one byte changed.
QByteArray imageWith(int index, int value)
{
    FakeKeypadFields fields;
    SetDefaultSettings(fields);
    QByteArray image = builtImage(fields);
    // For example, imageWith(3, 150) puts 150 in the on-time byte of an otherwise default image.
    image[index] = char(value);
    return image;
}

FakeKeypadFields defaults()
{
    FakeKeypadFields fields;
    SetDefaultSettings(fields);
    return fields;
}

std::array<int, 8> packed(const QString& pin)
{
    std::array<int, 8> image;
    // Prefilling with -1 shows exactly which entries EncodePin wrote; starting at offset 2, it may
    // touch only entries 2 to 5.
    image.fill(-1);
    EncodePin(pin, 2, image);
    return image;
}

} // namespace

TEST(KeypadPin, PacksTwoKeysPerByteLowNibbleFirst)
{
    struct Case
    {
        const char* pin;
        std::array<int, 4> bytes;
    };
    // Keys go in pairs with the first in the low nibble, so "1234" gives 0x21, 0x43. An unused
    // nibble is 15, so an odd key count leaves 0xf in the high half, as "7" gives 0xf7. Blanks are
    // skipped, and "D*#PR" shows the letter and signs taking nibbles 0 and 11 to 14.
    const Case cases[] = {
        {"", {0xff, 0xff, 0xff, 0xff}},
        {"7", {0xf7, 0xff, 0xff, 0xff}},
        {"1234", {0x21, 0x43, 0xff, 0xff}},
        {"12345", {0x21, 0x43, 0xf5, 0xff}},
        {"90", {0xa9, 0xff, 0xff, 0xff}}, // "0" is 10, never 0
        {"12345678", {0x21, 0x43, 0x65, 0x87}},
        {"123456789", {0x21, 0x43, 0x65, 0x87}}, // keys after the 8th are not stored
        {" 12 ", {0x21, 0xff, 0xff, 0xff}},
        {"D*#PR", {0xb0, 0xdc, 0xfe, 0xff}},
        {"12a4", {0x21, 0xff, 0xff, 0xff}}, // a character outside the key table ends the PIN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pin);
        const std::array<int, 8> image = packed(QString::fromUtf8(c.pin));
        EXPECT_EQ(image[0], -1);
        EXPECT_EQ(image[1], -1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(image[std::size_t(i + 2)], c.bytes[std::size_t(i)]) << "byte " << i;
        EXPECT_EQ(image[6], -1) << "nothing is written past the PIN's four bytes";
    }
}

TEST(KeypadPin, ReadsUpToTheFirstNibble15)
{
    struct Case
    {
        QByteArray bytes;
        const char* pin;
    };
    // Reading takes the low nibble first and stops at the first 15: "\x21\xf3" gives 1, 2 and 3
    // and then stops, so later bytes are ignored. Nibble 10 reads back as "0".
    const Case cases[] = {
        {QByteArray("\xff\xff\xff\xff", 4), ""},
        {QByteArray("\x21\x43\xff\xff", 4), "1234"},
        {QByteArray("\x21\xf3\x55\x66", 4), "123"}, // whatever the last two bytes hold
        {QByteArray("\x00\xfa\x00\x00", 4), "DD0"},  // nibble 0 is "D"
        {QByteArray("\x21\x43\x65\x87", 4), "12345678"},
        {QByteArray("\x21\x43", 2), "1234"},          // the reply's end ends the PIN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pin);
        EXPECT_EQ(DecodePin(c.bytes, 0), QString::fromLatin1(c.pin));
    }
}

TEST(KeypadChoiceBytes, TimeAndHoldTablesBothWays)
{
    // Items 0 to 10 are their own byte, item 11 is 15 and item 19 is 99; index 20, past the list,
    // gives 5, and no selection gives 255.
    EXPECT_EQ(TimeChoiceToByte(-1), 255);
    EXPECT_EQ(TimeChoiceToByte(0), 0);   // "0.5"
    EXPECT_EQ(TimeChoiceToByte(10), 10);
    EXPECT_EQ(TimeChoiceToByte(11), 15);
    EXPECT_EQ(TimeChoiceToByte(19), 99);
    EXPECT_EQ(TimeChoiceToByte(20), 5);
    EXPECT_EQ(HoldChoiceToByte(-1), 255);
    EXPECT_EQ(HoldChoiceToByte(10), 10);
    EXPECT_EQ(HoldChoiceToByte(11), 12); // "6" s
    EXPECT_EQ(HoldChoiceToByte(15), 20);
    EXPECT_EQ(HoldChoiceToByte(16), 0);

    // A byte that falls between two items' bytes reads as the higher item: 12 and 15 both give
    // item 11, whose byte is 15, and 16 gives item 12. Above the last byte, 99 for times and 20
    // for holds, no item is returned.
    const std::pair<int, std::optional<int>> times[] = {{0, 0},   {10, 10},  {11, 11}, {12, 11}, {15, 11},
                                                        {16, 12}, {31, 15},  {40, 15}, {61, 18}, {80, 18},
                                                        {81, 19}, {99, 19},  {100, {}}, {150, {}}, {255, {}}};
    for (const auto& [byte, item] : times)
        EXPECT_EQ(ByteToTimeChoice(byte), item) << byte;
    const std::pair<int, std::optional<int>> holds[] = {{0, 0},   {10, 10}, {11, 11}, {12, 11},
                                                        {13, 12}, {20, 15}, {21, {}}, {255, {}}};
    for (const auto& [byte, item] : holds)
        EXPECT_EQ(ByteToHoldChoice(byte), item) << byte;
    // Every item comes back as itself.
    for (int item = 0; item < 20; ++item)
        EXPECT_EQ(ByteToTimeChoice(TimeChoiceToByte(item)), item);
    for (int item = 0; item < 16; ++item)
        EXPECT_EQ(ByteToHoldChoice(HoldChoiceToByte(item)), item);
}

TEST(KeypadImage, TheDefaultsAsTheKeypadReceivesThem)
{
    const QByteArray image = builtImage(defaults());
    QByteArray expected(KeypadImageSize, char(0xff));
    // Byte 0 is the 0x55 marker, bytes 1 to 13 hold the settings, and every other byte is 255.
    const int settings[] = {0x55, 0, 0, 5, 1, 5, 5, 5, 5, 0, 0, 2, 1, 1};
    for (int i = 0; i < 14; ++i)
        expected[i] = char(settings[i]);
    EXPECT_EQ(image, expected) << "empty PINs and the reserved ranges are all 255";
}

TEST(KeypadImage, EverySettingGoesToItsByte)
{
    FakeKeypadFields fields = defaults();
    fields.setChecked(u"CheckBox2", true);
    fields.setChecked(u"CheckBox5", true);
    fields.setItemIndex(u"ComboBox1", 11); // "15"
    fields.setItemIndex(u"ComboBox4", 2);  // "On-Off"
    fields.setItemIndex(u"ComboBox5", 0);  // "0.5"
    fields.setItemIndex(u"ComboBox2", 19); // "99"
    fields.setItemIndex(u"ComboBox6", 10);
    fields.setItemIndex(u"ComboBox3", 12); // "20"
    fields.setItemIndex(u"ComboBox7", 11); // "6"
    fields.setChecked(u"CheckBox1", true);
    fields.setItemIndex(u"ComboBox8", 9);  // "10"
    fields.setChecked(u"CheckBox3", false);
    fields.setChecked(u"CheckBox4", false);
    fields.setText(u"Edit1", "1234");
    fields.setText(u"Edit10", "12345678");
    fields.setText(u"Edit11", "90");
    fields.setText(u"Edit20", "55");

    const QByteArray image = builtImage(fields);
    // Index-plus-one boxes store i + 1 (ComboBox4 item 2 gives 3, ComboBox8 item 9 gives 10), the
    // time and hold boxes go through their tables, and check boxes store 1 or 0.
    const int settings[] = {0x55, 1, 1, 15, 3, 0, 99, 10, 20, 12, 1, 10, 0, 0};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(static_cast<unsigned char>(image[i]), settings[i]) << "byte " << i;
    // Each PIN takes four bytes. Edit1 to Edit10 start at 32 with a stride of 4, so Edit10 sits at
    // 68; after the reserved bytes 72 to 79, Edit11 to Edit20 start at 80, so Edit20 sits at 116.
    EXPECT_EQ(image.mid(32, 4), QByteArray("\x21\x43\xff\xff"));
    EXPECT_EQ(image.mid(68, 4), QByteArray("\x21\x43\x65\x87"));
    EXPECT_EQ(image.mid(80, 4), QByteArray("\xa9\xff\xff\xff"));
    EXPECT_EQ(image.mid(116, 4), QByteArray("\x55\xff\xff\xff"));
    for (const auto& [from, to] : {std::pair{14, 31}, std::pair{72, 79}, std::pair{120, 127}}) {
        for (int i = from; i <= to; ++i)
            EXPECT_EQ(static_cast<unsigned char>(image[i]), 255) << "reserved byte " << i;
    }
}

TEST(KeypadImage, NoSelectionAndOddIndexesHaveTheirBytes)
{
    FakeKeypadFields fields = defaults();
    for (const char16_t* box : {u"ComboBox1", u"ComboBox4", u"ComboBox7", u"ComboBox8"})
        fields.setItemIndex(box, -1);
    const QByteArray image = builtImage(fields);
    // No selection gives 255 in a table box but 0 in an index-plus-one box.
    EXPECT_EQ(static_cast<unsigned char>(image[3]), 255);
    EXPECT_EQ(static_cast<unsigned char>(image[4]), 0);
    EXPECT_EQ(static_cast<unsigned char>(image[9]), 255);
    EXPECT_EQ(static_cast<unsigned char>(image[11]), 0);
}

TEST(KeypadImage, ReadsBackWhatWasBuilt)
{
    FakeKeypadFields written = defaults();
    written.setChecked(u"CheckBox2", true);
    written.setChecked(u"CheckBox5", true);
    written.setChecked(u"CheckBox1", true);
    written.setChecked(u"CheckBox4", false);
    const int items[] = {7, 8, 9, 1, 11, 12, 13, 6};
    for (int box = 1; box <= 8; ++box)
        written.setItemIndex(QStringLiteral("ComboBox%1").arg(box), items[box - 1]);
    // PINs of 2 to 8 digits built from 10 + n * 7919 include the digit 0, which must survive its
    // nibble-10 encoding.
    for (int n = 1; n <= 20; ++n)
        written.setText(QStringLiteral("Edit%1").arg(n), QString::number(10 + n * 7919).left(2 + n % 7));

    FakeKeypadFields read = defaults();
    const KeypadImageRead result = ParseKeypadImage(builtImage(written), read);
    EXPECT_TRUE(result.MarkerOk);
    EXPECT_TRUE(result.Complete);
    EXPECT_EQ(read.texts, written.texts);
    EXPECT_EQ(read.checks, written.checks);
    // Ticking CheckBox2 and CheckBox5 while reading ran the door-unit handler, which disabled
    // ComboBox3 and enabled Edit11.
    EXPECT_FALSE(read.isEnabled(u"ComboBox3")) << "the door-unit boxes ran their click handlers";
    EXPECT_TRUE(read.isEnabled(u"Edit11"));
}

TEST(KeypadImage, ReadRulesForOddBytes)
{
    struct Case
    {
        const char* name;
        int index;
        int value;
        const char16_t* field;
        QString expected; // a choice's text or a check box's "1" / "0"
    };
    // Each case starts from the defaults and changes one byte. A value the tables cannot place
    // keeps the field's previous text, "5" for ComboBox1 and "0" for ComboBox7, while mode and
    // key-gap bytes out of range clear the selection. Byte 2 ticks on 1 but leaves its box alone
    // on 7, unlike bytes 1, 10 and 13, which tick on 7, 3 and 200.
    const Case cases[] = {
        {"on-time 0 is 0.5", 3, 0, u"ComboBox1", "0.5"},
        {"on-time 12 is 15", 3, 12, u"ComboBox1", "15"},
        {"on-time 99", 3, 99, u"ComboBox1", "99"},
        {"on-time 150 keeps the box", 3, 150, u"ComboBox1", "5"},
        {"mode 2", 4, 2, u"ComboBox4", "2 impulses"},
        {"mode 0 selects nothing", 4, 0, u"ComboBox4", ""},
        {"mode 4 selects nothing", 4, 4, u"ComboBox4", ""},
        {"hold 13 is 7 s", 9, 14, u"ComboBox7", "7"},
        {"hold 21 keeps the box", 9, 21, u"ComboBox7", "0"},
        {"key gap 10", 11, 10, u"ComboBox8", "10"},
        {"key gap 11 selects nothing", 11, 11, u"ComboBox8", ""},
        {"door unit 7 ticks", 1, 7, u"CheckBox2", "1"},
        {"outgoing button 7 keeps it", 2, 7, u"CheckBox5", "0"},
        {"outgoing button 1 ticks", 2, 1, u"CheckBox5", "1"},
        {"acoustic 0 unticks", 12, 0, u"CheckBox3", "0"},
        {"LED 200 ticks", 13, 200, u"CheckBox4", "1"},
        {"opening 3 ticks", 10, 3, u"CheckBox1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeKeypadFields fields = defaults();
        ParseKeypadImage(imageWith(c.index, c.value), fields);
        EXPECT_EQ(fields.shown(c.field), c.expected);
    }
}

TEST(KeypadImage, AWrongMarkerIsReportedAndTheRestStillRead)
{
    FakeKeypadFields fields = defaults();
    // The marker 0x54 is wrong, yet the image is still applied: byte 32 set to 0x21, with 255
    // after it, gives Edit1 "12".
    QByteArray image = imageWith(0, 0x54);
    image[32] = char(0x21);
    const KeypadImageRead result = ParseKeypadImage(image, fields);
    EXPECT_FALSE(result.MarkerOk);
    EXPECT_TRUE(result.Complete);
    EXPECT_EQ(fields.text(u"Edit1"), "12");
}

TEST(KeypadImage, AReplyThatIsNoWholeImageChangesNothing)
{
    // Only a reply of exactly 128 bytes is applied; one byte short or one byte over leaves every
    // field as it was.
    for (const int size : {0, 127, 129}) {
        SCOPED_TRACE(size);
        FakeKeypadFields fields = defaults();
        fields.setText(u"Edit1", "4711");
        const FakeKeypadFields before = fields;
        const KeypadImageRead result = ParseKeypadImage(QByteArray(size, '\0'), fields);
        EXPECT_FALSE(result.Complete);
        EXPECT_EQ(fields.texts, before.texts);
        EXPECT_EQ(fields.checks, before.checks);
    }
}

TEST(KeypadVersion, TagsVAndX)
{
    struct Case
    {
        const char* name;
        QByteArray reply;
        const char* firmware;
        bool notKeypad;
    };
    // The byte after "V" is a number written with a point after its first digit: 12 gives "1.2",
    // 105 gives "1.05" and 7 gives "7.". A reply with no "X", or shorter than eight bytes, marks
    // the device as not a keypad while its version is still read; a reply with no "V" keeps the
    // old text.
    const Case cases[] = {
        {"a keypad", QByteArray("V\x0cX\x00\x00\x00\x00\x00", 8), "1.2", false},
        {"three digits", QByteArray("V\x69X\x01QQRR", 8), "1.05", false},
        {"one digit", QByteArray("X\x00V\x07\x00\x00\x00\x00", 8), "7.", false},
        {"a door unit", QByteArray("V\x17N\x04S\x00U\x11", 8), "2.3", true},
        {"no V keeps the old version", QByteArray("AAX\x00\x00\x00\x00\x00", 8), "old", false},
        {"short", QByteArray("V\x0cX", 3), "1.2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeypadTransferState state;
        state.FirmwareText = QStringLiteral("old");
        state.ReplyText = c.reply;
        ParseVersionReply(state);
        EXPECT_EQ(state.FirmwareText, QString::fromLatin1(c.firmware));
        EXPECT_EQ(state.NotKeypad, c.notKeypad);
    }
}
