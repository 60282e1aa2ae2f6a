/*
 * Converts between the keypad's 128-byte memory image and the setting fields. ParseKeypadImage
 * passes each settings byte through that field's table (time, hold time, counted list or check
 * box), then decodes the two PIN tables. BuildKeypadImage applies the same tables in reverse after
 * it fills bytes 1 to 127 with 255. The time and hold tables are not one to one: a byte that falls
 * between two listed values decodes to a neighbouring item. A parse followed by a build can
 * therefore change a byte.
 */
#include "KeypadImage.h"

#include "KeypadFields.h"
#include "link/KeyCodes.h"

#include <array>

namespace keypad {

namespace {

// The on-time items 11 to 19 hold these seconds.
constexpr std::array<int, 9> LongTimes = {15, 20, 25, 30, 40, 50, 60, 80, 99};
// Item 0 is "0.5" and items 1 to 10 are "1" to "10", so for these the index is the byte. Items 11
// to 19 store their seconds.
constexpr int TimeItems = 20;
constexpr int LargeTimeByte = 5;
constexpr int HoldItems = 16;
constexpr int FirstWholeHoldItem = 11; // "6" s, 12 half seconds
constexpr int NoSelectionByte = 255;   // the low 8 bits of the index -1
constexpr int Reserved = 255;

// Where the settings lie in the image.
enum SettingByte {
    DoorConnectedByte = 1,      // CheckBox2: any byte but 0 ticks it
    OutgoingDrivesDoorByte = 2, // CheckBox5: 0 and 1 only
    OnTimeByte = 3,             // ComboBox1
    ModeByte = 4,               // ComboBox4: item + 1
    PulseGapByte = 5,           // ComboBox5
    DoorOnTimeByte = 6,         // ComboBox2
    DoorDelayByte = 7,          // ComboBox6
    OutgoingOnTimeByte = 8,     // ComboBox3
    HoldByte = 9,               // ComboBox7
    ReactsToOpeningByte = 10,   // CheckBox1
    KeyGapByte = 11,            // ComboBox8: item + 1
    AcousticByte = 12,          // CheckBox3
    LedByte = 13,               // CheckBox4
};
constexpr int ModeItems = 3;
constexpr int KeyGapItems = 10;

// Table 0 maps to Edit1 to Edit10 and table 1 to Edit11 to Edit20; for example, table 1, n 2 gives
// Edit13.
QString pinField(int table, int n)
{
    return QStringLiteral("Edit%1").arg(table * PinCount + n + 1);
}

// Each PIN takes four bytes; for example, table 1, n 2 starts at 80 + 8 = 88.
int pinByte(int table, int n)
{
    return (table == 0 ? FirstOwnPinByte : FirstDoorPinByte) + PinBytes * n;
}

// A list stored as item + 1: 0 is no selection, past the list the first item.
int countedChoiceToByte(int index, int items)
{
    if (index < 0)
        return 0;
    // Example: mode item 2 ("On-Off") is stored as 3, and an index of 5 in a three-item list is
    // stored as 1.
    return index < items ? index + 1 : 1;
}

// 0 and bytes past the list select nothing.
int byteToCountedChoice(int byte, int items)
{
    return byte >= 1 && byte <= items ? byte - 1 : -1;
}

void selectTime(KeypadFields& fields, QStringView choice, int byte)
{
    // A byte with no item leaves the box as it was. A counted choice behaves differently: its -1
    // empties the box.
    if (const std::optional<int> item = ByteToTimeChoice(byte))
        fields.setItemIndex(choice, *item);
}

} // namespace

int TimeChoiceToByte(int index)
{
    if (index < 0)
        return NoSelectionByte;
    if (index <= 10)
        return index;
    // Example: item 13 is LongTimes[2] and is stored as 25.
    if (index < TimeItems)
        return LongTimes[std::size_t(index - 11)];
    return LargeTimeByte;
}

std::optional<int> ByteToTimeChoice(int byte)
{
    // No item is longer than 99 seconds.
    if (byte < 0 || byte > LongTimes.back())
        return std::nullopt;
    if (byte <= 10)
        return byte;
    // A byte between two listed times selects the next longer one. For example, 12 gives item 11
    // (15 s) and 41 gives item 16 (50 s).
    int item = 11;
    for (const int seconds : LongTimes) {
        if (byte <= seconds)
            return item;
        ++item;
    }
    return std::nullopt;
}

int HoldChoiceToByte(int index)
{
    if (index < 0)
        return NoSelectionByte;
    // Items 0 to 10 are 0 to 5 s in half seconds, so for these the index equals the byte.
    if (index < FirstWholeHoldItem)
        return index;
    // Example: item 13 (8 s) gives 2 * 2 + 12 = 16 half seconds.
    if (index < HoldItems)
        return 2 * (index - FirstWholeHoldItem) + 12;
    return 0;
}

std::optional<int> ByteToHoldChoice(int byte)
{
    if (byte < 0 || byte > 20)
        return std::nullopt;
    if (byte < FirstWholeHoldItem)
        return byte;
    // An odd byte goes up to the next whole second: 13 (6.5 s) gives item 12 ("7"), while 11 gives
    // item 11 ("6").
    return FirstWholeHoldItem + (byte - 11) / 2;
}

QString DecodePin(QByteArrayView reply, int first)
{
    return DecodePackedKeys(reply, first, PinBytes);
}

void EncodePin(const QString& text, int first, std::span<int> image)
{
    // Each byte holds two key nibbles, so four bytes hold eight keys.
    EncodePackedKeys(text, 2 * PinBytes, first, image);
}

KeypadImageRead ParseKeypadImage(QByteArrayView reply, KeypadFields& fields)
{
    if (reply.size() != KeypadImageSize)
        return {true, false};
    // Bytes are read as unsigned, so 0x80 to 0xFF come out as 128 to 255 rather than negative
    // numbers.
    const auto at = [reply](int index) { return int(static_cast<unsigned char>(reply[index])); };

    fields.setChecked(u"CheckBox2", at(DoorConnectedByte) != 0);
    // A value above 1 leaves CheckBox5 unchanged.
    if (at(OutgoingDrivesDoorByte) <= 1)
        fields.setChecked(u"CheckBox5", at(OutgoingDrivesDoorByte) == 1);
    selectTime(fields, u"ComboBox1", at(OnTimeByte));
    // A mode or key-gap byte of 0, or one past its list, gives -1 and empties the box.
    fields.setItemIndex(u"ComboBox4", byteToCountedChoice(at(ModeByte), ModeItems));
    selectTime(fields, u"ComboBox5", at(PulseGapByte));
    selectTime(fields, u"ComboBox2", at(DoorOnTimeByte));
    selectTime(fields, u"ComboBox6", at(DoorDelayByte));
    selectTime(fields, u"ComboBox3", at(OutgoingOnTimeByte));
    if (const std::optional<int> item = ByteToHoldChoice(at(HoldByte)))
        fields.setItemIndex(u"ComboBox7", *item);
    fields.setChecked(u"CheckBox1", at(ReactsToOpeningByte) != 0);
    fields.setItemIndex(u"ComboBox8", byteToCountedChoice(at(KeyGapByte), KeyGapItems));
    fields.setChecked(u"CheckBox3", at(AcousticByte) != 0);
    fields.setChecked(u"CheckBox4", at(LedByte) != 0);
    for (int table = 0; table < 2; ++table) {
        for (int n = 0; n < PinCount; ++n)
            fields.setText(pinField(table, n), DecodePin(reply, pinByte(table, n)));
    }
    // The marker is tested last, so an image with a bad marker still has all its fields decoded.
    return {at(0) == KeypadImageMarker, true};
}

void BuildKeypadImage(KeypadTransferState& state, const KeypadFields& fields)
{
    std::array<int, 128>& image = state.ImageBytes;
    // Byte 0 is not touched here. Every byte that no setting writes stays 255.
    for (int i = 1; i < KeypadImageSize; ++i)
        image[std::size_t(i)] = Reserved;
    const auto check = [&fields](QStringView box) { return fields.isChecked(box) ? 1 : 0; };
    image[DoorConnectedByte] = check(u"CheckBox2");
    image[OutgoingDrivesDoorByte] = check(u"CheckBox5");
    image[OnTimeByte] = TimeChoiceToByte(fields.itemIndex(u"ComboBox1"));
    image[ModeByte] = countedChoiceToByte(fields.itemIndex(u"ComboBox4"), ModeItems);
    image[PulseGapByte] = TimeChoiceToByte(fields.itemIndex(u"ComboBox5"));
    image[DoorOnTimeByte] = TimeChoiceToByte(fields.itemIndex(u"ComboBox2"));
    image[DoorDelayByte] = TimeChoiceToByte(fields.itemIndex(u"ComboBox6"));
    image[OutgoingOnTimeByte] = TimeChoiceToByte(fields.itemIndex(u"ComboBox3"));
    image[HoldByte] = HoldChoiceToByte(fields.itemIndex(u"ComboBox7"));
    image[ReactsToOpeningByte] = check(u"CheckBox1");
    image[KeyGapByte] = countedChoiceToByte(fields.itemIndex(u"ComboBox8"), KeyGapItems);
    image[AcousticByte] = check(u"CheckBox3");
    image[LedByte] = check(u"CheckBox4");
    for (int table = 0; table < 2; ++table) {
        for (int n = 0; n < PinCount; ++n)
            EncodePin(fields.text(pinField(table, n)), pinByte(table, n), image);
    }
}

} // namespace keypad
