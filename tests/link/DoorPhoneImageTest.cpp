/*
 * Checks both directions between the door phone's 128-byte setting image and the window's fields.
 * ParseDoorPhoneImage spreads a reply held in TransferState::ReplyText over a FakeSettingFields.
 * BuildDoorPhoneImage fills TransferState::ImageSlots from those fields, and CheckDoorPhoneImage
 * names the first field that would stop that build. The fixture starts every test from
 * fillDefaultsLike, so a parse or build sees default texts unless the test sets its own. The byte
 * positions in the tables give the layout: counters and times at 1 to 8, two-key fields and
 * choices from 9 to 31, flags at 58 to 63, and packed phone numbers in eight-byte blocks from 64.
 * The round trips check that reading a built image restores the texts and that building a parsed
 * image restores every byte.
 */
#include "link/DoorPhoneImage.h"
#include "link/TransferState.h"
#include "support/FakeSettingFields.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Image = std::array<int, 128>;

// Turns the first length ints into reply bytes, one char for each value from 0 to 255, so a length
// below 128 gives a short reply for the truncation tests.
QByteArray replyOf(const Image& image, int length = 128)
{
    QByteArray reply;
    for (int i = 0; i < length; ++i)
        reply.append(char(image[std::size_t(i)]));
    return reply;
}

// Copies the built slots but forces byte 0 to the marker 85, so comparisons with images made from
// blankImage do not depend on what the build leaves in slot 0.
Image imageOfSlots(const TransferState& state)
{
    Image image = state.ImageSlots;
    image[0] = 85;
    return image;
}

// Values like the program's defaults.
void fillDefaultsLike(FakeSettingFields& f, TransferState& state)
{
    const std::pair<const char*, const char*> texts[] = {
        {"Edit142", "91"}, {"Edit143", "92"}, {"Edit144", "7316"}, {"Edit140", "51"}, {"Edit7", "53"},
        {"Edit129", ""}, {"Edit130", ""}, {"Edit131", ""}, {"Edit132", "51"}, {"Edit5", ""}, {"Edit6", "52"},
        {"ComboBox12", "5"}, {"Edit133", "5"}, {"Edit145", "2"}, {"Edit146", "2"}, {"Edit147", "2"},
        {"Edit148", "2"}, {"Edit149", "1"}, {"Edit150", "06"}, {"Edit152", "100"}, {"Edit153", "100"},
        {"Edit154", "300"}, {"Edit155", "800"}, {"Edit1", ""}, {"Edit2", ""}, {"Edit3", ""}, {"Edit4", ""},
        {"Edit65", ""}, {"Edit66", ""}, {"Edit67", ""}, {"Edit68", ""}, {"TForm10.ComboBox2", "350-500"},
        {"TForm10.ComboBox1", "8"}, {"TForm10.ComboBox3", "4"}, {"Edit156", "DEN"}, {"Edit157", "0"},
    };
    for (const auto& [field, text] : texts)
        f.setText(QString::fromLatin1(field), QString::fromLatin1(text));
    for (const char* on : {"RadioButton6", "RadioButton9", "RadioButton10", "RadioButton12", "CheckBox3", "CheckBox4"})
        f.setChecked(QString::fromLatin1(on), true);
    f.setChecked(u"CheckBox5", false);
    f.setChecked(u"CheckBox2", false);
    f.EditsToCombos();
    // PanelButtons lives in the state, not in the fields; it fills byte 63 on a build, which is
    // why the default image expects 4 there.
    state.PanelButtons = QStringLiteral("4");
}

// All bytes are 255 except the marker 85 at byte 0; parsing it shows what a blank byte does to
// each field (see AllBytes255).
Image blankImage()
{
    Image image;
    image.fill(255);
    image[0] = 85;
    return image;
}

// Every field a different valid value; every byte survives a read and a write.
Image distinctImage()
{
    // Each run writes its values from the byte given as first, and untouched bytes stay 255. For
    // example, byte 2 = 11 reads as call time 15, byte 7 = 0x96 reads as 90 and 60, and byte 14 =
    // 9 reads as band 450-600.
    Image m = blankImage();
    const std::vector<std::pair<int, std::vector<int>>> runs = {
        {1, {3, 11, 4, 5, 3, 12, 0x96, 0x2A}},
        {9, {1, 2, 3, 4, 2, 9, 150, 5, 6, 7, 8, 9, 10, 11, 12}},
        {24, {1, 12, 0, 35, 13, 14, 40, 3}},
        {32, {1, 2, 3, 4, 1, 2, 4, 3}},
        {44, {0, 1}},
        {50, {2, 2, 2}},
        {58, {0, 1, 2, 200, 1, 2}},
        {64, {0x1A, 0x32, 0x54, 0x76, 0x98, 0xCB, 0xED, 0x10}}, // Edit1
        {72, {0xF5}},                                           // Edit65
        {80, {0x22, 0x44, 0x66}},                               // Edit2
        {88, {0x3C, 0xF1}},                                     // Edit66
        {96, {0x9D}},                                           // Edit3
        {104, {0x77, 0xF7}},                                    // Edit67
        {120, {0xBE, 0xFA}},                                    // Edit68
    };
    for (const auto& [first, values] : runs) {
        for (std::size_t i = 0; i < values.size(); ++i)
            m[std::size_t(first) + i] = values[i];
    }
    return m;
}

class DoorPhoneImageTest : public ::testing::Test
{
protected:
    void SetUp() override { fillDefaultsLike(fields, state); }

    // Parses an image whose other bytes are 255, with `byte` at `index`.
    void parseWith(int index, int byte)
    {
        Image image = blankImage();
        image[std::size_t(index)] = byte;
        state.ReplyText = replyOf(image);
        // A field whose byte is outside its range keeps its text, so loops that call this reset
        // the field they check before each row.
        ParseDoorPhoneImage(state, fields);
    }

    QString text(const char* field) const { return fields.text(QString::fromLatin1(field)); }

    // Declared before fields, so it is constructed before fields is given its address.
    TransferState state;
    FakeSettingFields fields{&state};
};

} // namespace

TEST_F(DoorPhoneImageTest, DefaultsBuildTheExpectedImage)
{
    // Zeroed so any slot the build does not write stays 0 and fails against the 255 of blankImage.
    state.ImageSlots.fill(0);
    BuildDoorPhoneImage(state, fields);

    Image expected = blankImage();
    // Worked bytes: 7 is 170 = 0xAA from tone 100 and gap 100, and 8 is 56 = 0x38 from flash 300
    // and pause 800. Byte 13 is 3 for busy tones 8, 14 is 7 for band 350-500, 15 is 200 for
    // continuous tone 4, and 20 to 23 are the keys of 7316.
    const std::vector<int> head = {
        85, 2, 2, 2, 2, 1, 6, 170, 56, 9, 1, 9, 2, 3, 7, 200, 5, 1, 5, 2, 7, 3, 1, 6,
        0, 11, 1, 5, 5, 1, 5, 1,
    };
    std::copy(head.begin(), head.end(), expected.begin());
    // Bytes 58 and 59 are 1 because CheckBox5 and CheckBox2 are off, and 60 is 3 for CheckBox3 (1)
    // plus CheckBox4 (2). Bytes 61 and 62 are counter 0 and DEN, and 63 is PanelButtons 4.
    const std::vector<int> flags = {1, 1, 3, 0, 0, 4}; // bytes 58 to 63
    std::copy(flags.begin(), flags.end(), expected.begin() + 58);
    EXPECT_EQ(imageOfSlots(state), expected);
}

TEST_F(DoorPhoneImageTest, DefaultsSurviveWriteAndRead)
{
    BuildDoorPhoneImage(state, fields);
    // The snapshot is taken after the build, so it holds the texts the image was made from.
    const FakeSettingFields before = fields;

    // A fresh state and fresh fields show that only the image carries the values across.
    TransferState other;
    FakeSettingFields read(&other);
    other.ReplyText = replyOf(imageOfSlots(state));
    const DoorPhoneImageReadResult result = ParseDoorPhoneImage(other, read);

    EXPECT_TRUE(result.MarkerOk);
    EXPECT_TRUE(result.Complete);
    for (auto it = before.texts.begin(); it != before.texts.end(); ++it) {
        if (it.key() != u"Edit7") { // switch 2 is not in the image
            EXPECT_EQ(read.texts.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
    for (auto it = before.checks.begin(); it != before.checks.end(); ++it)
        EXPECT_EQ(read.checks.value(it.key()), it.value()) << it.key().toStdString();
    // Byte 63 carries the button count back into the other state's PanelButtons.
    EXPECT_EQ(other.PanelButtons, QStringLiteral("4"));
}

TEST_F(DoorPhoneImageTest, DistinctValuesReachTheirFields)
{
    state.ReplyText = replyOf(distinctImage());
    ParseDoorPhoneImage(state, fields);

    // Byte 8 = 0x2A gives Edit154 200 and Edit155 1000 in hundreds. Key codes 9, 10, 11, 12 give
    // Edit144 90*#. Byte 61 = 200 gives Edit157, and byte 62 = 1 gives the night text NOC.
    const std::pair<const char*, const char*> expected[] = {
        {"Edit146", "3"}, {"Edit145", "15"}, {"Edit147", "4"}, {"Edit148", "5"}, {"Edit149", "3"},
        {"Edit150", "12"}, {"Edit152", "90"}, {"Edit153", "60"}, {"Edit154", "200"}, {"Edit155", "1000"},
        {"Edit142", "12"}, {"Edit143", "34"}, {"TForm10.ComboBox1", "6"}, {"TForm10.ComboBox2", "450-600"},
        {"TForm10.ComboBox3", "3"}, {"Edit140", "56"}, {"Edit6", "78"}, {"Edit144", "90*#"},
        {"ComboBox12", "35"}, {"Edit132", "PR"}, {"Edit133", "40"}, {"Edit129", "123412"},
        {"Edit130", "43"}, {"Edit131", "D1"}, {"Edit5", "222"}, {"Edit157", "200"}, {"Edit156", "NOC"},
        {"Edit1", "0123456789*#PRD1"}, {"Edit65", "5"}, {"Edit2", "224466"}, {"Edit66", "#31"},
        {"Edit3", "P9"}, {"Edit67", "777"}, {"Edit4", ""}, {"Edit68", "R*0"},
        // The visible choices follow their twins.
        {"ComboBox1", "15"}, {"ComboBox6", "12"}, {"ComboBox10", "1000"}, {"ComboBox11", "40"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(text(field), QString::fromLatin1(value)) << field;

    // These come from bytes 24 = 1, 25 = 12, 26 = 0 and 31 = 3, plus flags 58 = 0 (CheckBox5 on)
    // and 60 = 2 (CheckBox4 only).
    for (const char* on : {"RadioButton7", "RadioButton11", "RadioButton8", "RadioButton14", "CheckBox5", "CheckBox4"})
        EXPECT_TRUE(fields.isChecked(QString::fromLatin1(on))) << on;
    for (const char* off : {"RadioButton6", "RadioButton10", "RadioButton9", "RadioButton12", "CheckBox2", "CheckBox3"})
        EXPECT_FALSE(fields.isChecked(QString::fromLatin1(off))) << off;
    EXPECT_EQ(state.PanelButtons, QStringLiteral("2"));
    // The fake records each count passed to prepnitl; this one parse gives one call, with byte 63.
    EXPECT_EQ(fields.prepnitlCalls, std::vector<int>{2});
}

TEST_F(DoorPhoneImageTest, DistinctValuesWriteBackByteForByte)
{
    const Image image = distinctImage();
    state.ReplyText = replyOf(image);
    ParseDoorPhoneImage(state, fields);
    // Zeroed so that every compared byte must come from the build.
    state.ImageSlots.fill(0);
    BuildDoorPhoneImage(state, fields);
    EXPECT_EQ(imageOfSlots(state), image);
}

TEST_F(DoorPhoneImageTest, AllBytes255)
{
    state.ReplyText = replyOf(blankImage());
    const DoorPhoneImageReadResult result = ParseDoorPhoneImage(state, fields);
    // The marker 85 alone makes MarkerOk true, even when every other byte is blank.
    EXPECT_TRUE(result.MarkerOk);

    // A byte of 255 reads as 255 in plain counters and as 55 in Edit150. It reads as 150 and 1500
    // in the tens and hundreds times, and as empty in key and phone fields. It leaves out-of-range
    // choices such as the call time, busy tones and band as they were.
    const std::pair<const char*, const char*> expected[] = {
        {"Edit146", "255"}, {"Edit147", "255"}, {"Edit148", "255"}, {"Edit149", "255"},
        {"ComboBox12", "255"}, {"Edit133", "255"}, {"Edit157", "255"}, {"Edit150", "55"},
        {"Edit145", "2"}, // unchanged
        {"Edit152", "150"}, {"Edit153", "150"}, {"Edit154", "1500"}, {"Edit155", "1500"},
        {"Edit142", ""}, {"Edit143", ""}, {"Edit140", ""}, {"Edit6", ""}, {"Edit144", ""}, {"Edit132", ""},
        {"Edit129", ""}, {"Edit5", ""}, {"Edit1", ""}, {"Edit68", ""},
        {"TForm10.ComboBox1", "8"}, {"TForm10.ComboBox2", "350-500"}, // unchanged
        {"TForm10.ComboBox3", "5"}, {"Edit156", "DEN"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(text(field), QString::fromLatin1(value)) << field;
    EXPECT_FALSE(fields.isChecked(u"CheckBox5"));
    EXPECT_FALSE(fields.isChecked(u"CheckBox2"));
    for (const char* on : {"RadioButton6", "RadioButton9", "RadioButton10", "RadioButton12", "CheckBox3", "CheckBox4"})
        EXPECT_TRUE(fields.isChecked(QString::fromLatin1(on))) << on;
    // Byte 63 is not limited: PanelButtons and prepnitl both get 255.
    EXPECT_EQ(state.PanelButtons, QStringLiteral("255"));
    EXPECT_EQ(fields.prepnitlCalls, std::vector<int>{255});
}

TEST_F(DoorPhoneImageTest, ButtonCountOutsideThePanelsIsKeptForTheWrite)
{
    // A count of 3 is kept in PanelButtons and written back to byte 63 as it is.
    parseWith(63, 3);
    EXPECT_EQ(state.PanelButtons, QStringLiteral("3"));
    EXPECT_EQ(fields.prepnitlCalls, std::vector<int>{3});
    BuildDoorPhoneImage(state, fields);
    EXPECT_EQ(state.ImageSlots[63], 3);
}

TEST_F(DoorPhoneImageTest, CallTimeRead)
{
    // Bytes 1 to 9 read as minutes, 0 and 10 as half a minute, 11 as 15 and 12 as 30. Bytes 13 and
    // 255 leave the 2 set before each row, and ComboBox1 shows the same text as Edit145.
    const struct { int byte; const char* text; } rows[] = {
        {0, "0,5"}, {10, "0,5"}, {1, "1"}, {9, "9"}, {11, "15"}, {12, "30"}, {13, "2"}, {255, "2"},
    };
    for (const auto& r : rows) {
        fields.setText(u"Edit145", QStringLiteral("2"));
        parseWith(2, r.byte);
        EXPECT_EQ(text("Edit145"), QString::fromLatin1(r.text)) << r.byte;
        EXPECT_EQ(text("ComboBox1"), QString::fromLatin1(r.text)) << r.byte;
    }
}

TEST(CallTimeToCode, Table)
{
    // 0,5 or 0.5 gives 10, 15 gives 11, 30 gives 12, and 1 to 9 give themselves. Any other text,
    // 10 and 05 included, falls back to 1.
    const struct { const char* text; int code; } rows[] = {
        {"0,5", 10}, {"0.5", 10}, {"1", 1}, {"5", 5}, {"9", 9}, {"15", 11}, {"30", 12},
        {"0,7", 1}, {"", 1}, {"10", 1}, {"x", 1}, {"05", 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CallTimeToCode(QString::fromLatin1(r.text)), r.code) << r.text;
}

TEST_F(DoorPhoneImageTest, HalfMinuteUsesCommaWhateverTheLocale)
{
    // A US locale uses a point as its decimal separator, yet the text must still get a comma. The
    // old default is restored before the checks, so later tests run with it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    parseWith(2, 0);
    QLocale::setDefault(saved);
    EXPECT_EQ(text("Edit145"), QStringLiteral("0,5"));
    BuildDoorPhoneImage(state, fields);
    EXPECT_EQ(state.ImageSlots[2], 10);
}

TEST_F(DoorPhoneImageTest, RingsBeforeRedial)
{
    // Read as the byte's last two decimal digits, always two characters: 6 gives 06, 100 gives 00,
    // 255 gives 55.
    const struct { int byte; const char* text; } reads[] = {
        {6, "06"}, {10, "10"}, {0, "00"}, {100, "00"}, {255, "55"},
    };
    for (const auto& r : reads) {
        parseWith(6, r.byte);
        EXPECT_EQ(text("Edit150"), QString::fromLatin1(r.text)) << r.byte;
    }
    // Written as the number the text parses to, with or without a leading zero.
    const struct { const char* text; int byte; } writes[] = {
        {"06", 6}, {"6", 6}, {"10", 10}, {"0", 0}, {"00", 0}, {"55", 55}, {"99", 99},
    };
    for (const auto& w : writes) {
        fields.setText(u"Edit150", QString::fromLatin1(w.text));
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[6], w.byte) << w.text;
    }
}

TEST_F(DoorPhoneImageTest, TimesInNibblesAreCut)
{
    // The bytes match tone × 16 / 10 + gap / 10 and flash × 16 / 100 + pause / 100 in integers,
    // keeping the low 8 bits. Row 3 gives 104 + 6 and 24 + 9. Row 4 gives 2560 for byte 7, which
    // is 0 in 8 bits, and 256 + 16 = 272 for byte 8, which is 16.
    const struct { const char* tone; const char* gap; const char* flash; const char* pause; int b7; int b8; } rows[] = {
        {"60", "150", "100", "500", 0x6F, 0x15},
        {"150", "150", "600", "1000", 0xFF, 0x6A},
        {"65", "69", "150", "999", 104 + 6, 24 + 9}, // 6.5 x 16 + 6.9, 1.5 x 16 + 9.99
        {"1600", "0", "0", "1600", 0, 16},           // low 8 bits only
    };
    for (const auto& r : rows) {
        fields.setText(u"Edit152", QString::fromLatin1(r.tone));
        fields.setText(u"Edit153", QString::fromLatin1(r.gap));
        fields.setText(u"Edit154", QString::fromLatin1(r.flash));
        fields.setText(u"Edit155", QString::fromLatin1(r.pause));
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[7], r.b7) << r.tone << " " << r.gap;
        EXPECT_EQ(state.ImageSlots[8], r.b8) << r.flash << " " << r.pause;
    }
}

TEST_F(DoorPhoneImageTest, BusyTones)
{
    // 1 gives 4, 2 gives 6, 3 gives 8, and 4 and 12 give 10. Bytes 0, 13 and 255 leave the 8 set
    // before each row.
    const struct { int byte; const char* text; } reads[] = {
        {0, "8"}, {1, "4"}, {2, "6"}, {3, "8"}, {4, "10"}, {12, "10"}, {13, "8"}, {255, "8"},
    };
    for (const auto& r : reads) {
        fields.setText(u"TForm10.ComboBox1", QStringLiteral("8"));
        parseWith(13, r.byte);
        EXPECT_EQ(text("TForm10.ComboBox1"), QString::fromLatin1(r.text)) << r.byte;
    }
    // Byte 13 is preset to 77 so a text that writes nothing shows up. The sample values map 0 and
    // 4 to 1, 5 and 6 to 2, 7 and 8 to 3, and 9 to 255 to 4.
    const struct { const char* text; int byte; } writes[] = {
        {"4", 1}, {"6", 2}, {"8", 3}, {"10", 4}, {"0", 1}, {"5", 2}, {"7", 3}, {"9", 4}, {"255", 4},
        {"256", 77}, {"-1", 77}, // outside 0 to 255: the byte stays
    };
    for (const auto& w : writes) {
        fields.setText(u"TForm10.ComboBox1", QString::fromLatin1(w.text));
        state.ImageSlots[13] = 77;
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[13], w.byte) << w.text;
    }
}

TEST_F(DoorPhoneImageTest, ToneBand)
{
    // Each step moves the band by 50: byte 5 gives 250-400 and 14 gives 700-850. Bytes 1 to 4 all
    // read 200-350, 15 to 18 all read 750-900, and 0, 19 and 255 leave x.
    const struct { int byte; const char* text; } reads[] = {
        {0, "x"}, {1, "200-350"}, {4, "200-350"}, {5, "250-400"}, {14, "700-850"}, {15, "750-900"},
        {18, "750-900"}, {19, "x"}, {255, "x"},
    };
    for (const auto& r : reads) {
        fields.setText(u"TForm10.ComboBox2", QStringLiteral("x"));
        parseWith(14, r.byte);
        EXPECT_EQ(text("TForm10.ComboBox2"), QString::fromLatin1(r.text)) << r.byte;
    }
    // Only an exact band text is written: 800-950 gives 16, while 850-1000, an empty text or a
    // trailing space leave the preset 77.
    const struct { const char* text; int byte; } writes[] = {
        {"200-350", 4}, {"350-500", 7}, {"750-900", 15}, {"800-950", 16}, {"850-1000", 77}, {"", 77},
        {"350-500 ", 77},
    };
    for (const auto& w : writes) {
        fields.setText(u"TForm10.ComboBox2", QString::fromLatin1(w.text));
        state.ImageSlots[14] = 77;
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[14], w.byte) << w.text;
    }
}

TEST_F(DoorPhoneImageTest, ContinuousTone)
{
    // Read thresholds: up to 82 is 1, 83 to 136 is 2, 137 to 190 is 3, 191 to 234 is 4, and 235
    // and above is 5.
    const struct { int byte; const char* text; } reads[] = {
        {0, "1"}, {82, "1"}, {83, "2"}, {136, "2"}, {137, "3"}, {190, "3"}, {191, "4"}, {234, "4"},
        {235, "5"}, {255, "5"},
    };
    for (const auto& r : reads) {
        parseWith(15, r.byte);
        EXPECT_EQ(text("TForm10.ComboBox3"), QString::fromLatin1(r.text)) << r.byte;
    }
    // Written as 50 times the choice, with 0 taken as 1 and 255 taken like 5; 256 is out of range
    // and leaves 77.
    const struct { const char* text; int byte; } writes[] = {
        {"0", 50}, {"1", 50}, {"2", 100}, {"3", 150}, {"4", 200}, {"5", 250}, {"255", 250}, {"256", 77},
    };
    for (const auto& w : writes) {
        fields.setText(u"TForm10.ComboBox3", QString::fromLatin1(w.text));
        state.ImageSlots[15] = 77;
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[15], w.byte) << w.text;
    }
}

TEST_F(DoorPhoneImageTest, RadioGroupsBothWays)
{
    // Each row reads a byte into its radio group and then builds, so the checked button must bring
    // back the same byte.
    const struct { int index; int byte; const char* button; } rows[] = {
        {24, 0, "RadioButton6"}, {24, 1, "RadioButton7"}, {25, 11, "RadioButton10"}, {25, 12, "RadioButton11"},
        {26, 0, "RadioButton8"}, {26, 1, "RadioButton9"}, {31, 1, "RadioButton12"}, {31, 2, "RadioButton13"},
        {31, 3, "RadioButton14"}, {31, 4, "RadioButton15"},
    };
    for (const auto& r : rows) {
        parseWith(r.index, r.byte);
        EXPECT_TRUE(fields.isChecked(QString::fromLatin1(r.button))) << r.button;
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[std::size_t(r.index)], r.byte) << r.button;
    }
}

TEST_F(DoorPhoneImageTest, RadioBytesOutsideTheGroupChangeNothing)
{
    // Codes outside each group leave every check as it was: 24 and 26 take 0 and 1, 25 takes 11
    // and 12, and 31 takes 1 to 4.
    for (const int index : {24, 25, 26, 31}) {
        for (const int byte : {5, 13, 200, 255}) {
            const auto checks = fields.checks;
            parseWith(index, byte);
            EXPECT_EQ(fields.checks, checks) << index << " " << byte;
        }
    }
}

TEST_F(DoorPhoneImageTest, UncheckedRadioGroupLeavesTheByte)
{
    // fillDefaultsLike checks none of RadioButton13 to 15, so clearing 12 leaves the group at byte
    // 31 without a choice, and the byte keeps 77.
    fields.setChecked(u"RadioButton12", false);
    state.ImageSlots[31] = 77;
    BuildDoorPhoneImage(state, fields);
    EXPECT_EQ(state.ImageSlots[31], 77);
}

TEST_F(DoorPhoneImageTest, CheckBoxes)
{
    // Byte 58 = 0 turns CheckBox5 on and any other value turns it off; byte 59 does the same for
    // CheckBox2. Byte 60 holds CheckBox3 in bit 0 and CheckBox4 in bit 1, and 4 leaves both. The
    // build writes 0 for a checked box at 58 and 59.
    const struct { int index; int byte; bool b5; bool b2; bool b3; bool b4; } reads[] = {
        {58, 0, true, false, true, true}, {58, 1, false, false, true, true}, {58, 200, false, false, true, true},
        {59, 0, false, true, true, true},
        {60, 0, false, false, false, false}, {60, 1, false, false, true, false},
        {60, 2, false, false, false, true}, {60, 3, false, false, true, true},
        {60, 4, false, false, true, true}, // unchanged
    };
    for (const auto& r : reads) {
        // Each row parses over fresh defaults, since the previous row's parse changed the boxes.
        fillDefaultsLike(fields, state);
        parseWith(r.index, r.byte);
        EXPECT_EQ(fields.isChecked(u"CheckBox5"), r.b5) << r.index << " " << r.byte;
        EXPECT_EQ(fields.isChecked(u"CheckBox2"), r.b2) << r.index << " " << r.byte;
        EXPECT_EQ(fields.isChecked(u"CheckBox3"), r.b3) << r.index << " " << r.byte;
        EXPECT_EQ(fields.isChecked(u"CheckBox4"), r.b4) << r.index << " " << r.byte;
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[58], r.b5 ? 0 : 1);
        EXPECT_EQ(state.ImageSlots[59], r.b2 ? 0 : 1);
        EXPECT_EQ(state.ImageSlots[60], (r.b3 ? 1 : 0) + (r.b4 ? 2 : 0));
    }
}

TEST_F(DoorPhoneImageTest, ModeAndPowerOnCounter)
{
    // Byte 62 = 1 puts the fake's night text into Edit156, and 2 leaves it as it is. The build
    // writes 1 only for a text equal to that night text, so NOC then gives 0.
    fields.night = QStringLiteral("NIGHT");
    parseWith(62, 1);
    EXPECT_EQ(text("Edit156"), QStringLiteral("NIGHT"));
    parseWith(62, 2);
    EXPECT_EQ(text("Edit156"), QStringLiteral("NIGHT"));
    BuildDoorPhoneImage(state, fields);
    EXPECT_EQ(state.ImageSlots[62], 1);
    fields.setText(u"Edit156", QStringLiteral("NOC"));
    BuildDoorPhoneImage(state, fields);
    EXPECT_EQ(state.ImageSlots[62], 0);

    // A dash or an empty text gives 0, and numbers keep their low 8 bits: 300 − 256 = 44.
    const struct { const char* text; int byte; } counters[] = {{"-", 0}, {"", 0}, {"17", 17}, {"300", 44}};
    for (const auto& c : counters) {
        fields.setText(u"Edit157", QString::fromLatin1(c.text));
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[61], c.byte) << c.text;
    }
}

TEST_F(DoorPhoneImageTest, ReservedBytesAre255)
{
    // Zeroed so that the 255 in bytes 56 and 57 must come from the build.
    state.ImageSlots.fill(0);
    BuildDoorPhoneImage(state, fields);
    EXPECT_EQ(state.ImageSlots[56], 255);
    EXPECT_EQ(state.ImageSlots[57], 255);
}

TEST_F(DoorPhoneImageTest, WrongMarkerIsReportedAndDecodingGoesOn)
{
    Image image = distinctImage();
    // With 0x56 in place of 85, MarkerOk goes false, but decoding still reaches Edit68 in the last
    // block.
    image[0] = 0x56;
    state.ReplyText = replyOf(image);
    const DoorPhoneImageReadResult result = ParseDoorPhoneImage(state, fields);
    EXPECT_FALSE(result.MarkerOk);
    EXPECT_TRUE(result.Complete);
    EXPECT_EQ(text("Edit68"), QStringLiteral("R*0"));
}

TEST_F(DoorPhoneImageTest, ShortReplyDecodesOnlyWholeFields)
{
    // A field is taken only if all of its bytes are in the reply. With bytes 0 to 29, Edit132 at
    // 28 and 29 is read. Edit133 at 30, radio byte 31, the flags, the numbers and PanelButtons
    // stay, and prepnitl is not called.
    const FakeSettingFields before = fields;
    state.ReplyText = replyOf(distinctImage(), 30); // bytes 0 to 29
    const DoorPhoneImageReadResult result = ParseDoorPhoneImage(state, fields);
    EXPECT_TRUE(result.MarkerOk);
    EXPECT_FALSE(result.Complete);
    EXPECT_EQ(text("Edit132"), QStringLiteral("PR"));  // bytes 28-29
    EXPECT_EQ(text("ComboBox12"), QStringLiteral("35"));
    for (const char* kept : {"Edit133", "Edit129", "Edit5", "Edit157", "Edit156", "Edit1", "Edit68"})
        EXPECT_EQ(text(kept), before.text(QString::fromLatin1(kept))) << kept;
    EXPECT_TRUE(fields.isChecked(u"RadioButton12"));
    EXPECT_TRUE(fields.prepnitlCalls.empty());
    EXPECT_EQ(state.PanelButtons, QStringLiteral("4"));

    fillDefaultsLike(fields, state);
    // Ten bytes end at byte 9, so Edit142 (bytes 9 and 10) keeps 91, while Edit155 from byte 8 is
    // read.
    state.ReplyText = replyOf(distinctImage(), 10); // byte 10 of Edit142 missing
    ParseDoorPhoneImage(state, fields);
    EXPECT_EQ(text("Edit142"), QStringLiteral("91"));
    EXPECT_EQ(text("Edit155"), QStringLiteral("1000"));

    fields.setText(u"Edit1", QStringLiteral("555"));
    // 68 bytes hold byte 63 but only half of Edit1's block at 64 to 71, so the count is read and
    // Edit1 keeps 555.
    state.ReplyText = replyOf(distinctImage(), 68); // Edit1 cut in the middle
    ParseDoorPhoneImage(state, fields);
    EXPECT_EQ(text("Edit1"), QStringLiteral("555"));
    EXPECT_EQ(state.PanelButtons, QStringLiteral("2"));
}

TEST_F(DoorPhoneImageTest, EmptyReplyChangesNothing)
{
    // With no bytes there is no marker and no complete read, and no field or prepnitl call is
    // touched.
    const FakeSettingFields before = fields;
    state.ReplyText.clear();
    const DoorPhoneImageReadResult result = ParseDoorPhoneImage(state, fields);
    EXPECT_FALSE(result.MarkerOk);
    EXPECT_FALSE(result.Complete);
    EXPECT_EQ(fields.texts, before.texts);
    EXPECT_EQ(fields.checks, before.checks);
    EXPECT_TRUE(fields.prepnitlCalls.empty());
}

TEST_F(DoorPhoneImageTest, NumberFieldThatIsNoNumberStopsTheWrite)
{
    // Each row puts a text that is no whole number into one numeric field: letters, empty, a
    // comma, letter O for zero, or a trailing word. The check names the field and quotes the text,
    // and the build throws for the same field.
    const struct { const char* field; const char* text; } rows[] = {
        {"Edit146", "x"}, {"Edit147", ""}, {"Edit150", "0x"}, {"Edit150", ""}, {"Edit150", "x6"},
        {"Edit152", "1,5"}, {"Edit155", "8OO"}, {"TForm10.ComboBox1", ""}, {"TForm10.ComboBox3", "4s"},
        {"ComboBox12", ""}, {"Edit133", "5 s"}, {"Edit157", "abc"},
    };
    for (const auto& r : rows) {
        fillDefaultsLike(fields, state);
        const QString field = QString::fromLatin1(r.field);
        fields.setText(field, QString::fromLatin1(r.text));
        // Every slot is preset to 77, and slots 1 and 127 are checked to still hold it after the
        // throw.
        state.ImageSlots.fill(77);

        const std::optional<ImageFieldError> error = CheckDoorPhoneImage(state, fields);
        ASSERT_TRUE(error.has_value()) << r.field;
        EXPECT_EQ(error->field(), field);
        EXPECT_EQ(error->text(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(r.text)));
        try {
            BuildDoorPhoneImage(state, fields);
            ADD_FAILURE() << r.field << " built";
        } catch (const ImageFieldError& e) {
            EXPECT_EQ(e.field(), field);
        }
        EXPECT_EQ(state.ImageSlots[1], 77) << r.field;
        EXPECT_EQ(state.ImageSlots[127], 77) << r.field;
    }
}

TEST_F(DoorPhoneImageTest, ANumberFieldTheUserCantReachIsWrittenAsItsDefault)
{
    // The two-impulse gap and the tone detection's numbers, taken away by a
    // rule: a text that is no number goes in as the field's default, a
    // number as itself; the same text in a field the user can reach stops
    // the write.
    const struct
    {
        const char* field;
        const char* text;
        bool reachable;
        int byte;
        int value; // -1: the write stops at this field
    } rows[] = {
        {"ComboBox12", "", false, 27, 5},        {"ComboBox12", "x", false, 27, 5},
        {"ComboBox12", "12", false, 27, 12},     {"ComboBox12", "", true, 27, -1},
        {"TForm10.ComboBox1", "", false, 13, 3}, {"TForm10.ComboBox1", "x", true, 13, -1},
        {"TForm10.ComboBox3", "?", false, 15, 200}, {"TForm10.ComboBox3", "", true, 15, -1},
    };
    // Unreachable fields with bad text give 5 at byte 27, 3 at 13 and 200 at 15, the same bytes
    // the default texts give in DefaultsBuildTheExpectedImage. The fake's reachable map picks the
    // rule.
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.field) + " '" + r.text + "' " + (r.reachable ? "reachable" : "unreachable"));
        fillDefaultsLike(fields, state);
        const QString field = QString::fromLatin1(r.field);
        fields.setText(field, QString::fromLatin1(r.text));
        fields.reachable.insert(field, r.reachable);
        state.ImageSlots.fill(77);
        const std::optional<ImageFieldError> error = CheckDoorPhoneImage(state, fields);
        if (r.value < 0) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->field(), field);
            continue;
        }
        EXPECT_FALSE(error.has_value());
        BuildDoorPhoneImage(state, fields);
        EXPECT_EQ(state.ImageSlots[std::size_t(r.byte)], r.value);
        EXPECT_EQ(fields.text(field), QString::fromLatin1(r.text)) << "the field keeps its text";
    }
}

TEST_F(DoorPhoneImageTest, ButtonCountThatIsNoNumberStopsTheWrite)
{
    // An empty PanelButtons gives no number for byte 63, and the error names PanelButtons.
    state.PanelButtons.clear();
    const std::optional<ImageFieldError> error = CheckDoorPhoneImage(state, fields);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field(), QStringLiteral("PanelButtons"));
}

TEST_F(DoorPhoneImageTest, FirstBadFieldInImageOrderIsNamed)
{
    // Edit133 is set bad first, but Edit147 at byte 3 comes before Edit133 at byte 30, so image
    // order, not edit order, picks the named field.
    fields.setText(u"Edit133", QStringLiteral("x"));
    fields.setText(u"Edit147", QStringLiteral("y"));
    EXPECT_EQ(CheckDoorPhoneImage(state, fields)->field(), QStringLiteral("Edit147"));
}

TEST_F(DoorPhoneImageTest, OtherFieldsAlwaysGoIntoTheImage)
{
    // Fields read through tables, keys or packing never stop the write. Edit145 x falls back to 1,
    // and Edit142 ab gives 255. Edit144 keeps four keys, so byte 23 is 4. Edit1 12a-3 packs 1 and
    // 2 and ends at the a, giving 0x21 then 0xFF.
    const std::pair<const char*, const char*> rows[] = {
        {"Edit145", "x"}, {"TForm10.ComboBox2", "x"}, {"Edit142", "ab"}, {"Edit144", "12345"},
        {"Edit129", "9"}, {"Edit1", "12a-3"}, {"Edit156", "?"}, {"Edit157", "-"},
    };
    for (const auto& [field, value] : rows)
        fields.setText(QString::fromLatin1(field), QString::fromLatin1(value));
    EXPECT_FALSE(CheckDoorPhoneImage(state, fields).has_value());
    BuildDoorPhoneImage(state, fields);
    EXPECT_EQ(state.ImageSlots[2], 1);
    EXPECT_EQ(state.ImageSlots[9], 255);
    EXPECT_EQ(state.ImageSlots[23], 4);
    EXPECT_EQ(state.ImageSlots[64], 0x21);
    EXPECT_EQ(state.ImageSlots[65], 0xFF);
}
