/*
 * Tests the defaults, the enabling that follows the two door-unit check boxes, the key filters for
 * PIN and choice fields, and the checks that run when the user leaves a PIN or choice field.
 */
#include "FakeKeypadFields.h"
#include "keypad/DoorPhoneControls.h"
#include "keypad/KeypadChoices.h"
#include "keypad/KeypadDefaults.h"
#include "keypad/KeypadInputRules.h"

#include <gtest/gtest.h>

using namespace keypad;

TEST(KeypadDefaults, EverySettingAtItsDefault)
{
    FakeKeypadFields fields;
    // Ticking both door-unit boxes and filling two PINs first shows that SetDefaultSettings resets
    // them and does not depend on an empty start.
    fields.setChecked(u"CheckBox2", true);
    fields.setChecked(u"CheckBox5", true);
    fields.setText(u"Edit7", "1234");
    fields.setText(u"Edit17", "99");
    SetDefaultSettings(fields);

    for (const char16_t* box : {u"ComboBox1", u"ComboBox2", u"ComboBox3", u"ComboBox5", u"ComboBox6"})
        EXPECT_EQ(fields.text(box), "5");
    EXPECT_EQ(fields.text(u"ComboBox4"), "1 impuls");
    EXPECT_EQ(fields.text(u"ComboBox7"), "0");
    EXPECT_EQ(fields.text(u"ComboBox8"), "2");
    EXPECT_FALSE(fields.isChecked(u"CheckBox1"));
    EXPECT_FALSE(fields.isChecked(u"CheckBox2"));
    EXPECT_TRUE(fields.isChecked(u"CheckBox3"));
    EXPECT_TRUE(fields.isChecked(u"CheckBox4"));
    EXPECT_FALSE(fields.isChecked(u"CheckBox5"));
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(fields.text(QStringLiteral("Edit%1").arg(n)), "") << n;
    // Unticking the door unit disabled its controls and gave the outgoing
    // button its own on-time back.
    EXPECT_FALSE(fields.isEnabled(u"CheckBox5"));
    EXPECT_FALSE(fields.isEnabled(u"Edit20"));
    EXPECT_TRUE(fields.isEnabled(u"ComboBox3"));
}

TEST(DoorPhoneControls, FollowTheTwoBoxes)
{
    struct Case
    {
        bool door;
        bool outgoingDrivesDoor;
        bool doorControls;
        bool ownOnTime;
    };
    // Door-unit controls follow CheckBox2 alone, and the three own-on-time controls turn off only
    // when both boxes are ticked.
    const Case cases[] = {
        {false, false, false, true},
        {false, true, false, true}, // CheckBox5 stays ticked, though disabled
        {true, false, true, true},
        {true, true, true, false},
    };
    const QStringList doorControls = {"KitGroupBox7", "CheckBox5", "KitGroupBox5", "Label22", "ComboBox2",
                                      "Label26",      "ComboBox6", "KitGroupBox1", "Label11", "Label20",
                                      "Edit11",       "Edit15",    "Edit20"};
    const QStringList ownOnTime = {"Label23", "ComboBox3", "KitGroupBox6"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.door << c.outgoingDrivesDoor);
        FakeKeypadFields fields;
        // Inserting into the map directly skips setChecked's click handler, so the explicit update
        // below is the only one that runs.
        fields.checks.insert("CheckBox2", c.door);
        fields.checks.insert("CheckBox5", c.outgoingDrivesDoor);
        fields.setText(u"Edit11", "55");
        UpdateDoorPhoneControls(fields);
        for (const QString& name : doorControls)
            EXPECT_EQ(fields.isEnabled(name), c.doorControls) << name.toStdString();
        for (const QString& name : ownOnTime)
            EXPECT_EQ(fields.isEnabled(name), c.ownOnTime) << name.toStdString();
        EXPECT_EQ(fields.isChecked(u"CheckBox5"), c.outgoingDrivesDoor);
        EXPECT_EQ(fields.text(u"Edit11"), "55") << "no value is cleared";
        EXPECT_TRUE(fields.isEnabled(u"Edit1"));
    }
}

TEST(KeypadInputRules, KeyFilters)
{
    // Control characters too: backspace is character 8.
    for (char16_t c = 0; c < 256; ++c) {
        const QChar key(c);
        // A PIN field keeps only digits and backspace and turns every other key into a null
        // character; a choice field refuses every key.
        const bool pinKeeps = (c >= u'0' && c <= u'9') || c == u'\b';
        EXPECT_EQ(filterPinKey(key), pinKeeps ? key : QChar()) << int(c);
        EXPECT_TRUE(filterChoiceKey(key).isNull()) << int(c);
    }
    for (const char16_t c : {u'\u200C', u'\u200D', u'\u200E', u'\u200F', u'\uFEFF'}) {
        EXPECT_TRUE(filterPinKey(QChar(c)).isNull()) << int(c);
        EXPECT_TRUE(filterChoiceKey(QChar(c)).isNull()) << int(c);
    }
}

TEST(KeypadInputRules, PinExitCheck)
{
    // A one-key PIN, with or without blanks around it, is too short and the field is emptied; an
    // empty field, or one with two or more keys, is left as it is.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "", false},         {"1", "", true},          {" 7 ", "", true},
        {"12", "12", false},     {"12345678", "12345678", false},
    };
    for (const auto& [text, after, tooShort] : cases) {
        SCOPED_TRACE(text);
        const PinExit exit = applyPinExitCheck(QString::fromLatin1(text));
        EXPECT_EQ(exit.text, QString::fromLatin1(after));
        EXPECT_EQ(exit.tooShort, tooShort);
    }
}

TEST(KeypadInputRules, ChoiceExitRestoresTheDefaultItem)
{
    const ChoiceBox& time = *findChoiceBox(u"ComboBox1");
    const ChoiceBox& gap = *findChoiceBox(u"ComboBox8");
    // An empty text restores the box's default item, 1 for the key gap and 5 for the on-time; a
    // text that names an item gives nullopt, so there is nothing to restore.
    EXPECT_EQ(choiceExitItem(gap, ""), 1);
    EXPECT_EQ(choiceExitItem(time, ""), 5);
    EXPECT_EQ(choiceExitItem(time, "15"), std::nullopt);
    EXPECT_EQ(choiceExitItem(time, "0.5"), std::nullopt);
    // What deleting part of an item leaves names no item: the default, not
    // a value the keypad would get as 255.
    EXPECT_EQ(choiceExitItem(time, ".5"), 5);
    EXPECT_EQ(choiceExitItem(*findChoiceBox(u"ComboBox4"), "impuls"), 0);
}
