/*
 * Checks ParseDoorPhoneVersion, which reads the identity reply from TransferState::ReplyText as
 * letter-value pairs within the first eight bytes, in any order. V gives FirmwareText, N the
 * button count, S the mode and U the power-on count. A K pair marks a keypad, and then none of the
 * other pairs are used. IdentBeforeWrite decides whether the values go to the window's fields and
 * PanelButtons or to the state's Device members.
 */
#include "link/DoorPhoneImage.h"
#include "link/TransferState.h"
#include "support/FakeSettingFields.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray reply(std::initializer_list<int> values)
{
    QByteArray b;
    for (const int v : values)
        b.append(char(v));
    return b;
}

class DoorPhoneVersionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window's own count and fields are set first, so each test can see whether the reply
        // replaced them.
        state.PanelButtons = QStringLiteral("2");
        fields.setText(u"Edit156", QStringLiteral("DEN"));
        fields.setText(u"Edit157", QStringLiteral("5"));
    }

    void parse(const QByteArray& bytes)
    {
        state.ReplyText = bytes;
        ParseDoorPhoneVersion(state, fields);
    }

    TransferState state;
    FakeSettingFields fields{&state};
};

} // namespace

TEST_F(DoorPhoneVersionTest, OutsideAWriteTheWindowTakesTheValues)
{
    // 23 becomes 2.3, S = 1 puts NOC into Edit156, and U = 17 sets the counter. N = 4 replaces
    // PanelButtons and is passed to prepnitl.
    parse(reply({'V', 23, 'N', 4, 'S', 1, 'U', 17}));
    EXPECT_EQ(state.FirmwareText, QStringLiteral("2.3"));
    EXPECT_EQ(state.PanelButtons, QStringLiteral("4"));
    EXPECT_EQ(fields.prepnitlCalls, std::vector<int>{4});
    EXPECT_EQ(fields.text(u"Edit156"), QStringLiteral("NOC"));
    EXPECT_EQ(fields.text(u"Edit157"), QStringLiteral("17"));
    EXPECT_TRUE(state.DeviceButtons.isEmpty());
    EXPECT_FALSE(state.KeypadAttached);
}

TEST_F(DoorPhoneVersionTest, BeforeAWriteTheUnitsValuesAreKeptApart)
{
    state.IdentBeforeWrite = true;
    // The pairs come in reverse order and still parse; the unit's values fill DeviceButtons,
    // DeviceMode and DevicePowerOnCount.
    parse(reply({'U', 17, 'S', 1, 'N', 4, 'V', 23}));
    EXPECT_EQ(state.FirmwareText, QStringLiteral("2.3"));
    EXPECT_EQ(state.DeviceButtons, QStringLiteral("4"));
    EXPECT_EQ(state.DeviceMode, QStringLiteral("NOC"));
    EXPECT_EQ(state.DevicePowerOnCount, QStringLiteral("17"));
    EXPECT_EQ(state.PanelButtons, QStringLiteral("2"));
    EXPECT_EQ(fields.prepnitlCalls, std::vector<int>{2}); // the window's own count again
    EXPECT_EQ(fields.text(u"Edit156"), QStringLiteral("DEN"));
    EXPECT_EQ(fields.text(u"Edit157"), QStringLiteral("5"));
}

TEST_F(DoorPhoneVersionTest, KeypadAnswerSetsNothingElse)
{
    for (const QByteArray& bytes : {reply({'K', 1, 'V', 23, 'N', 4, 'S', 1}), reply({'V', 23, 'N', 4, 'K', 0, 'U', 9})}) {
        TransferState fresh;
        fresh.PanelButtons = QStringLiteral("2");
        // The state is reset so nothing from the previous reply carries over. A K pair, whether
        // first or third and whatever its value, still keeps every other value out.
        state = fresh;
        fields.prepnitlCalls.clear();
        parse(bytes);
        EXPECT_TRUE(state.KeypadAttached);
        EXPECT_TRUE(state.FirmwareText.isEmpty());
        EXPECT_EQ(state.PanelButtons, QStringLiteral("2"));
        EXPECT_TRUE(fields.prepnitlCalls.empty());
        EXPECT_EQ(fields.text(u"Edit156"), QStringLiteral("DEN"));
    }
}

TEST_F(DoorPhoneVersionTest, FirmwareText)
{
    // Firmware text is the value's decimal digits with a point after the first; the zero pairs
    // only pad to eight bytes.
    const struct { int value; const char* text; } rows[] = {{12, "1.2"}, {123, "1.23"}, {5, "5."}, {0, "0."}, {255, "2.55"}};
    for (const auto& r : rows) {
        parse(reply({'V', r.value, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(state.FirmwareText, QString::fromLatin1(r.text)) << r.value;
    }
}

TEST_F(DoorPhoneVersionTest, ValuesOutsideTheirRange)
{
    // S = 2 leaves the mode, the unknown letters X and Z are skipped, and N = 255 is stored
    // without a limit.
    parse(reply({'S', 2, 'N', 255, 'X', 1, 'Z', 9}));
    EXPECT_EQ(fields.text(u"Edit156"), QStringLiteral("DEN"));
    EXPECT_EQ(state.PanelButtons, QStringLiteral("255")); // kept; the window treats it like 4
    EXPECT_EQ(fields.prepnitlCalls, std::vector<int>{255});
    EXPECT_TRUE(state.FirmwareText.isEmpty());
}

TEST_F(DoorPhoneVersionTest, ShortReplyUsesTheWholePairsOnly)
{
    // A letter without its value byte is dropped, so N sets no count here; a lone V or an empty
    // reply sets nothing.
    parse(reply({'V', 23, 'N'}));
    EXPECT_EQ(state.FirmwareText, QStringLiteral("2.3"));
    EXPECT_TRUE(fields.prepnitlCalls.empty());

    state.FirmwareText.clear();
    parse(QByteArray());
    parse(reply({'V'}));
    EXPECT_TRUE(state.FirmwareText.isEmpty());
    EXPECT_FALSE(state.KeypadAttached);
}

TEST_F(DoorPhoneVersionTest, BytesPastTheEighthAreNotRead)
{
    // The K and U pairs sit at bytes 8 to 11, past the first eight, so there is no keypad and no
    // counter.
    parse(reply({'V', 23, 0, 0, 0, 0, 0, 0, 'K', 1, 'U', 3}));
    EXPECT_FALSE(state.KeypadAttached);
    EXPECT_EQ(fields.text(u"Edit157"), QStringLiteral("5"));
}
