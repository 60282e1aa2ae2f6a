/*
 * Tests the keypad settings file written by SaveXvpFile and read by LoadXvpFile: 33 fixed records
 * of 50 bytes each, one per check box, choice and PIN. Expected files are rebuilt byte by byte
 * from the record layout, so a test can state every byte a save must produce and can feed crafted
 * values to a load. The tests require a load to apply nothing when any record is bad, and a save
 * to keep the old file when writing fails.
 */
#include "FakeKeypadFields.h"
#include "platform/InOutError.h"
#include "keypad/DoorPhoneControls.h"
#include "keypad/KeypadDefaults.h"
#include "keypad/KeypadSettingsFile.h"
#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace keypad;

namespace {

// As the window starts: the defaults, and the enabling that goes with them.
FakeKeypadFields defaults()
{
    // On a fresh FakeKeypadFields, setting CheckBox2 to false is no change and runs no handler, so
    // the matching enabling is applied here explicitly.
    FakeKeypadFields fields;
    SetDefaultSettings(fields);
    UpdateDoorPhoneControls(fields);
    return fields;
}

// One record as the table describes it: the key's length and characters,
// a blank in the sixth key position whatever the key's length, zeros up to
// byte 16, the value's length, its characters, blanks up to byte 48, and
// `last` in byte 49.
QByteArray record(const QByteArray& key, const QByteArray& value, char last = '\0')
{
    QByteArray r(50, '\0');
    r[0] = char(key.size());
    for (int i = 0; i < key.size(); ++i)
        r[1 + i] = key[i];
    // Byte 6 is a blank whatever the key's length, so a six-character key such as "CB01: " already
    // ends in it.
    r[6] = ' ';
    r[17] = char(value.size());
    for (int i = 18; i <= 48; ++i)
        r[i] = ' ';
    for (int i = 0; i < value.size(); ++i)
        r[18 + i] = value[i];
    r[49] = last;
    return r;
}

// The records run: the four check boxes, the eight choices in the order 1, 4, 5, 2, 6, 3, 7, 8,
// RB01 for CheckBox5 (as ReadingRules shows), then the twenty PINs. Some keys end in ": " and some
// in ":", and record() writes each one exactly as given.
const char* const Keys[33] = {"CB01: ", "CB02: ", "CB03: ", "CB04: ", "CoB1: ", "CoB4:", "CoB5:", "CoB2:", "CoB6:",
                              "CoB3:",  "CoB7:",  "CoB8:",  "RB01: ", "ED01:",  "ED02:", "ED03:", "ED04:", "ED05:",
                              "ED06:",  "ED07:",  "ED08:",  "ED09:",  "ED10:",  "ED11:", "ED12:", "ED13:", "ED14:",
                              "ED15:",  "ED16:",  "ED17:",  "ED18:",  "ED19:",  "ED20:"};

// The file of these values, byte by byte.
QByteArray fileOf(const QList<QByteArray>& values)
{
    QByteArray bytes;
    for (int i = 0; i < 33; ++i)
        bytes += record(Keys[i], values.value(i));
    return bytes;
}

QList<QByteArray> defaultValues()
{
    // Check boxes 1 to 4 as "0" or "1", the choices as item indexes, RB01 as "0", and twenty empty
    // PINs.
    QList<QByteArray> values = {"0", "0", "1", "1", "5", "0", "5", "5", "5", "5", "0", "1", "0"};
    while (values.size() < 33)
        values.append(QByteArray());
    return values;
}

class KeypadSettingsFile : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir.file(QString::fromLatin1(name)); }

    TempFolder dir{TempFolder::Use::OrdinaryUser};
};

} // namespace

TEST_F(KeypadSettingsFile, DefaultsAreWrittenAsTheRecordTableSays)
{
    SaveXvpFile(path("k.XVP"), defaults());
    const QByteArray bytes = dir.read("k.XVP");
    // 33 records of 50 bytes make 1650 bytes.
    EXPECT_EQ(bytes.size(), 1650);
    EXPECT_EQ(bytes, fileOf(defaultValues()));
}

TEST_F(KeypadSettingsFile, ValuesAsTheFieldsHoldThem)
{
    FakeKeypadFields fields = defaults();
    fields.setChecked(u"CheckBox1", true);
    fields.setChecked(u"CheckBox2", true);
    fields.setChecked(u"CheckBox5", true);
    fields.setItemIndex(u"ComboBox4", -1);
    fields.setItemIndex(u"ComboBox1", 19);
    fields.setText(u"Edit1", " 12 ");
    fields.setText(u"Edit20", "87654321");
    SaveXvpFile(path("k.XVP"), fields);

    QList<QByteArray> values = defaultValues();
    values[0] = "1";
    values[1] = "1";
    values[4] = "19";
    // No selection is stored as "-1" and item 19 as "19", not as item texts, and a PIN is saved
    // with its blanks.
    values[5] = "-1";
    values[12] = "1";
    values[13] = " 12 ";
    values[32] = "87654321";
    EXPECT_EQ(dir.read("k.XVP"), fileOf(values));
}

TEST_F(KeypadSettingsFile, ALongValueLeavesItsLastCharacterForTheRecordsAfterIt)
{
    FakeKeypadFields fields = defaults();
    const QString longPin = QString(40, u'7');
    fields.setText(u"Edit5", longPin);
    SaveXvpFile(path("k.XVP"), fields);
    const QByteArray bytes = dir.read("k.XVP");
    // Record 17 is ED05. Of its 40 keys only 32 are kept, filling bytes 18 to 49. The next record
    // carries that last '7' in byte 49 while the record before it keeps zero, and loading gives
    // Edit5 its 32 keys and Edit6 nothing.
    const QByteArray pinRecord = bytes.mid(50 * 17, 50);
    EXPECT_EQ(pinRecord, record("ED05:", QByteArray(32, '7'), '7'));
    EXPECT_EQ(bytes.mid(50 * 18, 50), record("ED06:", "", '7'));
    EXPECT_EQ(bytes.mid(50 * 16, 50), record("ED04:", "", '\0'));

    FakeKeypadFields read = defaults();
    LoadXvpFile(path("k.XVP"), read);
    EXPECT_EQ(read.text(u"Edit5"), QString(32, u'7'));
    EXPECT_EQ(read.text(u"Edit6"), "");
}

TEST_F(KeypadSettingsFile, SaveLoadSaveGivesTheSameBytes)
{
    FakeKeypadFields fields = defaults();
    fields.setChecked(u"CheckBox2", true);
    fields.setChecked(u"CheckBox3", false);
    for (int box = 1; box <= 8; ++box)
        fields.setItemIndex(QStringLiteral("ComboBox%1").arg(box), box % 3);
    for (int n = 1; n <= 20; ++n)
        fields.setText(QStringLiteral("Edit%1").arg(n), QString::number(n * 1234567).left(8));
    SaveXvpFile(path("a.XVP"), fields);

    FakeKeypadFields read = defaults();
    LoadXvpFile(path("a.XVP"), read);
    EXPECT_EQ(read.texts, fields.texts);
    EXPECT_EQ(read.checks, fields.checks);
    // With CheckBox2 ticked, ComboBox3 enabled alongside a ticked CheckBox5 would break the
    // door-unit rule after a load.
    EXPECT_FALSE(read.isEnabled(u"ComboBox3") && read.isChecked(u"CheckBox5"));
    SaveXvpFile(path("b.XVP"), read);
    // Saving the loaded fields gives the first file back byte for byte.
    EXPECT_EQ(dir.read("b.XVP"), dir.read("a.XVP"));
}

TEST_F(KeypadSettingsFile, ReadingRules)
{
    struct Case
    {
        const char* name;
        int record; // 0-based
        QByteArray value;
        const char16_t* field;
        QString expected; // a check box's "1" / "0", else the text
    };
    // A PIN is trimmed of blanks on load but otherwise taken as stored, letters included. A check
    // box ticks only on "1". An index past the list, or -1, clears the choice, and blanks around
    // an index are allowed, so " 3 " gives item 3.
    const Case cases[] = {
        {"a PIN loses its blanks", 13, " 12 ", u"Edit1", "12"},
        {"a PIN is taken as it is", 20, "1a*", u"Edit8", "1a*"},
        {"a check box only ticks on 1", 0, "2", u"CheckBox1", "0"},
        {"CheckBox3 unticks on anything else", 2, "yes", u"CheckBox3", "0"},
        {"record 13 other than 0 or 1 keeps the box", 12, "2", u"CheckBox5", "1"},
        {"record 13 of 0 unticks", 12, "0", u"CheckBox5", "0"},
        {"an index past the list selects nothing", 4, "20", u"ComboBox1", ""},
        {"-1 selects nothing", 11, "-1", u"ComboBox8", ""},
        {"an index with blanks", 10, " 3 ", u"ComboBox7", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> values = defaultValues();
        values[c.record] = c.value;
        dir.write("r.XVP", fileOf(values));
        FakeKeypadFields fields = defaults();
        // CheckBox5 starts ticked, so a case that keeps it can be told apart from one that clears
        // it.
        fields.setChecked(u"CheckBox5", true);
        LoadXvpFile(path("r.XVP"), fields);
        EXPECT_EQ(fields.shown(c.field), c.expected);
    }
}

TEST_F(KeypadSettingsFile, LoadingTheDoorUnitBoxRunsItsClickHandler)
{
    QList<QByteArray> values = defaultValues();
    values[1] = "1";
    dir.write("d.XVP", fileOf(values));
    FakeKeypadFields fields = defaults();
    ASSERT_FALSE(fields.isEnabled(u"Edit11"));
    // A loaded "1" for CheckBox2 runs its click handler, enabling Edit11 and KitGroupBox5, which
    // the defaults had disabled.
    LoadXvpFile(path("d.XVP"), fields);
    EXPECT_TRUE(fields.isEnabled(u"Edit11"));
    EXPECT_TRUE(fields.isEnabled(u"KitGroupBox5"));
}

TEST_F(KeypadSettingsFile, ABadFileChangesNoField)
{
    // Records 0 and 13 differ from the fields, so anything applied before the bad record 7 would
    // show in the comparison below.
    QList<QByteArray> badChoice = defaultValues();
    badChoice[0] = "1";
    badChoice[13] = "99";
    badChoice[7] = "5x";
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString error;
    };
    const QString tooShort = QStringLiteral("Cannot read file \"%1\". Read beyond end of file").arg(path("bad.XVP"));
    // A short or empty file gives the read-beyond-end message, and an index that is not a number
    // gives the integer message.
    const Case cases[] = {
        {"20 records", fileOf(defaultValues()).left(50 * 20), tooShort},
        {"the last record cut short", fileOf(defaultValues()).chopped(1), tooShort},
        {"empty", QByteArray(), tooShort},
        {"a choice that is no number", fileOf(badChoice), "'5x' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("bad.XVP", c.bytes);
        FakeKeypadFields fields = defaults();
        fields.setText(u"Edit1", "4711");
        const FakeKeypadFields before = fields;
        try {
            LoadXvpFile(path("bad.XVP"), fields);
            ADD_FAILURE() << "loaded";
        } catch (const AppError& e) {
            EXPECT_EQ(e.text(), c.error);
        }
        // Nothing is applied unless the whole file reads, so texts and checks still match the
        // snapshot after every failure.
        EXPECT_EQ(fields.texts, before.texts);
        EXPECT_EQ(fields.checks, before.checks);
    }
}

TEST_F(KeypadSettingsFile, AMissingFileIsReported)
{
    FakeKeypadFields fields = defaults();
    try {
        LoadXvpFile(path("none.XVP"), fields);
        ADD_FAILURE() << "loaded";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Cannot open file \"%1\". File not found").arg(path("none.XVP")));
    }
}

TEST_F(KeypadSettingsFile, AFailedSaveLeavesTheOldFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const QString name = QStringLiteral("chranene.XVP");
    dir.write(name, "old settings");
    // The old file is made read-only for owner and group, and the save runs while an OrdinaryUser
    // for the folder is held; it must throw InOutError and leave the old contents in place.
    ASSERT_TRUE(QFile::setPermissions(dir.file(name), QFile::ReadOwner | QFile::ReadGroup));
    try {
        const OrdinaryUser user(OrdinaryUser::folderAndEntries(dir.path()));
        SaveXvpFile(dir.file(name), defaults());
        ADD_FAILURE() << "saved";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Unable to write to %1. File access denied").arg(dir.file(name)));
    }
    EXPECT_EQ(dir.read(name), QByteArray("old settings"));
}
