/*
 * Tests saving and loading the door-phone settings file, a run of fixed 50-byte records, against a
 * golden byte image built by hand from key/value pairs. fillFields sets fake fields so that a save
 * gives exactly that image. Each load starts from oldFields, whose stored settings all differ from
 * the golden ones, so every record that is applied shows up as a change. The tests cover
 * byte-exact output, round trips, keys being ignored, short or unreadable files, failed saves that
 * must keep the old file, and how values are decoded, trimmed and turned into choices.
 */
#include "doorphone/DoorPhoneSettingsFile.h"

#include "support/ErrorText.h"
#include "support/FakeSettingFields.h"
#include "support/OrdinaryUser.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include "platform/InOutError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <tuple>
#include <vector>

using doorphone::LoadFromSettingsFile;
using doorphone::SaveToSettingsFile;

namespace {

// Each record takes this many bytes, so record n starts at (n - 1) * RecordSize; for example,
// record 33 starts at byte 1600 and a full 41-record file is 2050 bytes.
constexpr int RecordSize = 50;

// A record laid out by hand: key length and key at 0-16 (zeros after the
// key), value length at 17, value at 18 with blanks up to byte 48, byte 49
// zero unless the value fills the area.
QByteArray recordBytes(QByteArrayView key, QByteArrayView value)
{
    // The array is zero-filled first, so the key area after the key and byte 49 stay zero unless a
    // later write reaches them. Callers keep keys to 16 bytes and values to 32.
    QByteArray r(RecordSize, '\0');
    // The key length is stored as a single byte.
    r[0] = char(key.size());
    for (qsizetype i = 0; i < key.size(); ++i)
        r[1 + i] = key[i];
    r[17] = char(value.size());
    // The blanks stop at byte 48, so only a 32-byte value (bytes 18 to 49) overwrites byte 49. For
    // example, "12" fills bytes 18 and 19, leaves bytes 20 to 48 blank and byte 49 zero.
    for (int i = 18; i <= 48; ++i)
        r[i] = ' ';
    for (qsizetype i = 0; i < value.size(); ++i)
        r[18 + i] = value[i];
    return r;
}

// The value is held as bytes so it can carry single-byte encoded characters exactly as stored.
struct GoldenRecord
{
    const char* key;
    QByteArray value;
};

// The bytes expected from fillFields, record by record.
const std::vector<GoldenRecord>& golden()
{
    // Entry i is record i + 1, in file order. Where saving changes a field's text, the value is
    // what reaches the file. Edit2 is cut to 32 bytes, Edit65's character with no single-byte code
    // becomes '?', and Edit3 is stored in its single-byte encoding. Record 34 holds "0" because
    // CheckBox2 is checked, and record 35 holds "1" because CheckBox5 is not.
    static const std::vector<GoldenRecord> records = {
        {"Dial: ", "0"},
        {"Keyb: ", "1"},
        {"EndS: ", "#"},
        {"HgU1: ", "51"},
        {"Day : ", "81"},
        {"Nigh: ", "82"},
        {"Pasw: ", "7316"},
        {"MdS1: ", "3"},
        {"HDN1: ", "1234"},
        {"HDa1: ", ""},
        {"HNi1: ", " 21 "},
        {"KTH1: ", "55"},
        {"Tim1: ", "12"},
        {"Dir1: ", "1"},
        {"MaSp: ", "0,5"},
        {"NoRi: ", "3"},
        {"TBtn: ", "4"},
        {"THng: ", "5"},
        {"TDia: ", "1"},
        {"TRep: ", "06"},
        {"TTon: ", "70"},
        {"TSpc: ", "90"},
        {"TFls: ", "300"},
        {"TPas: ", "1000"},
        {"M001: ", "0123456789*#PR0123456789*#PR0123"},
        {"M002: ", "11111111112222222222333333333344"},
        {"M003: ", "\xC8" "ern\xE1 \x96 5"},
        {"M004: ", ""},
        {"M065: ", "12?3"},
        {"M066: ", "555"},
        {"M067: ", "P12R"},
        {"M068: ", "#*"},
        {"TONE: ", "1"},
        {"SIEM: ", "0"},
        {"LOCK: ", "1"},
        {"IMP21:", "12"},
        {"IMP22:", "52"},
        {"IMP23:", "7"},
        {"FREQU:", "350-500"},
        {"COUNT:", "8"},
        {"TIMED:", "4"},
    };
    return records;
}

// The default of 41 gives the full file; a smaller count gives a file cut off after that many
// whole records.
QByteArray goldenFile(int records = 41)
{
    QByteArray bytes;
    for (int i = 0; i < records; ++i)
        bytes += recordBytes(golden()[std::size_t(i)].key, golden()[std::size_t(i)].value);
    return bytes;
}

// The golden file with one record's value area laid out anew.
QByteArray withValue(int record, QByteArrayView value)
{
    QByteArray bytes = goldenFile();
    // The record number is 1-based. Only the value area is rebuilt; the record keeps its golden
    // key.
    bytes.replace((record - 1) * RecordSize, RecordSize, recordBytes(golden()[std::size_t(record - 1)].key, value));
    return bytes;
}

// Edit7 is set but has no record, so a save ignores it and a load leaves it as it was.
void fillFields(FakeSettingFields& f)
{
    // These radio buttons give records 1, 2, 3 and 8 their codes "0", "1", "#" and "3".
    f.setChecked(u"RadioButton7", true);
    f.setChecked(u"RadioButton9", true);
    f.setChecked(u"RadioButton11", true);
    f.setChecked(u"RadioButton14", true);
    // CheckBox3 on with CheckBox4 off makes sound-signal digit 1 in record 33; CheckBox1 gives
    // record 14 its "1".
    f.setChecked(u"CheckBox1", true);
    f.setChecked(u"CheckBox3", true);
    f.setChecked(u"CheckBox4", false);
    f.setChecked(u"CheckBox2", true);
    f.setChecked(u"CheckBox5", false);
    const std::vector<std::pair<const char*, QString>> texts = {
        {"Edit140", "51"},
        {"Edit142", "81"},
        {"Edit143", "82"},
        {"Edit144", "7316"},
        {"Edit129", "1234"},
        {"Edit130", ""},
        {"Edit131", " 21 "},
        {"Edit132", "55"},
        {"Edit133", "12"},
        {"Edit145", "0,5"},
        {"Edit146", "3"},
        {"Edit147", "4"},
        {"Edit148", "5"},
        {"Edit149", "1"},
        {"Edit150", "06"},
        {"Edit152", "70"},
        {"Edit153", "90"},
        {"Edit154", "300"},
        {"Edit155", "1000"},
        {"Edit1", "0123456789*#PR0123456789*#PR0123"},
        {"Edit2", "1111111111222222222233333333334444444444"},
        {"Edit3", QStringLiteral("Černá – 5")},
        {"Edit4", ""},
        {"Edit65", QStringLiteral("12中3")},
        {"Edit66", "555"},
        {"Edit67", "P12R"},
        {"Edit68", "#*"},
        {"Edit5", "12"},
        {"Edit6", "52"},
        {"ComboBox12", "7"},
        {"TForm10.ComboBox2", "350-500"},
        {"TForm10.ComboBox1", "8"},
        {"TForm10.ComboBox3", "4"},
        {"Edit7", "53"}, // not stored
    };
    // Field names are ASCII, so Latin-1 conversion keeps them unchanged.
    for (const auto& [field, text] : texts)
        f.setText(QString::fromLatin1(field), text);
}

// Fields whose every stored setting differs from the golden file's, so each
// record that loads shows.
FakeSettingFields oldFields()
{
    // Each stored text becomes "old", and each check takes the opposite state from fillFields.
    // Every radio group points at another button, so any record that is applied changes something.
    FakeSettingFields f;
    for (const char* field :
         {"Edit140", "Edit142", "Edit143", "Edit144", "Edit129", "Edit130", "Edit131", "Edit132", "Edit133",
          "Edit145", "Edit146", "Edit147", "Edit148", "Edit149", "Edit150", "Edit152", "Edit153", "Edit154",
          "Edit155", "Edit1", "Edit2", "Edit3", "Edit4", "Edit65", "Edit66", "Edit67", "Edit68", "Edit5", "Edit6",
          "ComboBox12", "TForm10.ComboBox2", "TForm10.ComboBox1", "TForm10.ComboBox3", "Edit7"})
        f.setText(QString::fromLatin1(field), QStringLiteral("old"));
    f.setChecked(u"RadioButton6", true);
    f.setChecked(u"RadioButton8", true);
    f.setChecked(u"RadioButton10", true);
    f.setChecked(u"RadioButton12", true);
    f.setChecked(u"CheckBox1", false);
    f.setChecked(u"CheckBox3", false);
    f.setChecked(u"CheckBox4", true);
    f.setChecked(u"CheckBox2", false);
    f.setChecked(u"CheckBox5", true);
    return f;
}

// Enabled states are compared too, so an unexpected setEnabled also fails a test.
bool sameFields(const FakeSettingFields& a, const FakeSettingFields& b)
{
    return a.texts == b.texts && a.checks == b.checks && a.enabled == b.enabled;
}

class SettingsFile : public ::testing::Test
{
protected:
    QString path(const QString& name = QStringLiteral("nastaveni.XDI")) const { return folder.file(name); }

    // The load starts from oldFields, not from empty fields, so records that are not applied keep
    // their "old" state. An error thrown by the load passes straight into the test.
    FakeSettingFields loaded(const QByteArray& bytes)
    {
        folder.write(QStringLiteral("nastaveni.XDI"), bytes);
        FakeSettingFields f = oldFields();
        LoadFromSettingsFile(path(), f);
        return f;
    }

    TempFolder folder{TempFolder::Use::OrdinaryUser};
};

TEST_F(SettingsFile, WritesTheRecordsByteForByte)
{
    FakeSettingFields f;
    fillFields(f);
    SaveToSettingsFile(path(), f);
    const QByteArray written = folder.read(QStringLiteral("nastaveni.XDI"));
    // 41 records times 50 bytes is 2050 bytes.
    ASSERT_EQ(written.size(), 41 * RecordSize);
    for (int i = 0; i < 41; ++i) {
        SCOPED_TRACE(golden()[std::size_t(i)].key);
        // The comparison is done record by record in hex, with the key as the trace, so a mismatch
        // names its record and byte.
        EXPECT_EQ(written.mid(i * RecordSize, RecordSize).toHex(' '),
                  goldenFile().mid(i * RecordSize, RecordSize).toHex(' '));
    }
}

TEST_F(SettingsFile, ReplacesAnExistingLongerFile)
{
    // The old file is longer than the 2050 bytes a save writes, so equality shows it was truncated
    // and not just overwritten at the front.
    folder.write(QStringLiteral("nastaveni.XDI"), QByteArray(3000, 'x'));
    FakeSettingFields f;
    fillFields(f);
    SaveToSettingsFile(path(), f);
    EXPECT_EQ(folder.read(QStringLiteral("nastaveni.XDI")), goldenFile());
}

TEST_F(SettingsFile, LoadsEveryRecordIntoItsField)
{
    const FakeSettingFields f = loaded(goldenFile());
    FakeSettingFields expected = oldFields();
    fillFields(expected);
    // A load differs from fillFields in these ways: blanks around " 21 " are trimmed, Edit2 gets
    // only its 32 stored characters, Edit65 gets the '?' that was stored, and Edit7 keeps "old".
    expected.setText(u"Edit131", QStringLiteral("21"));
    expected.setText(u"Edit2", QStringLiteral("11111111112222222222333333333344"));
    expected.setText(u"Edit65", QStringLiteral("12?3"));
    expected.setText(u"Edit7", QStringLiteral("old"));
    // A full file enables both sound-signal checkboxes; compare the 32-record case, which disables
    // them.
    expected.setEnabled(u"CheckBox3", true);
    expected.setEnabled(u"CheckBox4", true);
    // The fake's own EditsToCombos is applied to the expected fields, so their texts match what
    // the load produces after its single call.
    expected.EditsToCombos();
    EXPECT_EQ(f.texts, expected.texts);
    EXPECT_EQ(f.checks, expected.checks);
    EXPECT_EQ(f.enabled, expected.enabled);
    EXPECT_EQ(f.editsToCombosCalls, 1);
}

TEST_F(SettingsFile, SaveLoadSaveGivesTheSameBytes)
{
    FakeSettingFields first;
    fillFields(first);
    SaveToSettingsFile(path(QStringLiteral("a.XDI")), first);
    FakeSettingFields second;
    LoadFromSettingsFile(path(QStringLiteral("a.XDI")), second);
    SaveToSettingsFile(path(QStringLiteral("b.XDI")), second);
    // Only the blanks around a value are lost, once.
    EXPECT_EQ(folder.read(QStringLiteral("a.XDI")), goldenFile());
    // Only record 11 changes, from " 21 " to "21". The third save matching the second shows the
    // loss happens once and the bytes are stable after that.
    EXPECT_EQ(folder.read(QStringLiteral("b.XDI")).toHex(' '), withValue(11, "21").toHex(' '));
    FakeSettingFields third;
    LoadFromSettingsFile(path(QStringLiteral("b.XDI")), third);
    SaveToSettingsFile(path(QStringLiteral("c.XDI")), third);
    EXPECT_EQ(folder.read(QStringLiteral("c.XDI")), folder.read(QStringLiteral("b.XDI")));
}

TEST_F(SettingsFile, KeysAreNeverLookedAt)
{
    // The 17 bytes of each record's key length and key are overwritten with 0xFF, while the value
    // areas stay as they were.
    QByteArray bytes = goldenFile();
    for (int i = 0; i < 41; ++i)
        bytes.replace(i * RecordSize, 17, QByteArray(17, char(0xFF)));
    const FakeSettingFields f = loaded(bytes);
    const FakeSettingFields expected = loaded(goldenFile());
    EXPECT_TRUE(sameFields(f, expected));
}

TEST_F(SettingsFile, AFileOf32RecordsFixesBothSoundSignals)
{
    // 32 records end at M068, so record 33 and everything after it are missing. Both sound signals
    // come out checked and disabled, CheckBox2 and CheckBox5 keep their old state, and the fields
    // of records 36 to 41 keep "old".
    const FakeSettingFields f = loaded(goldenFile(32));
    EXPECT_EQ(f.text(u"Edit68"), QStringLiteral("#*"));
    EXPECT_TRUE(f.isChecked(u"CheckBox3"));
    EXPECT_TRUE(f.isChecked(u"CheckBox4"));
    EXPECT_FALSE(f.isEnabled(u"CheckBox3"));
    EXPECT_FALSE(f.isEnabled(u"CheckBox4"));
    EXPECT_FALSE(f.isChecked(u"CheckBox2"));
    EXPECT_TRUE(f.isChecked(u"CheckBox5"));
    for (const char16_t* field : {u"Edit5", u"Edit6", u"ComboBox12", u"TForm10.ComboBox2", u"TForm10.ComboBox1",
                                  u"TForm10.ComboBox3"})
        EXPECT_EQ(f.text(field), QStringLiteral("old"));
    // "0,5" is record 15's value for Edit145, so EditsToCombos ran after that record was applied.
    EXPECT_EQ(f.text(u"ComboBox1"), QStringLiteral("0,5")); // the twins reached their choices
    EXPECT_EQ(f.editsToCombosCalls, 1);
}

// Records 34 to 41 as the golden file sets them.
bool recordApplied(const FakeSettingFields& f, int record)
{
    // This expects a record number from 34 to 41. Record 34 checks CheckBox2 only for "0", record
    // 35 unchecks CheckBox5 for "1", and records 36 to 41 index fields from record - 36.
    switch (record) {
    case 34:
        return f.isChecked(u"CheckBox2");
    case 35:
        return !f.isChecked(u"CheckBox5");
    default: {
        static const char16_t* const fields[] = {u"Edit5", u"Edit6", u"ComboBox12", u"TForm10.ComboBox2",
                                                 u"TForm10.ComboBox1", u"TForm10.ComboBox3"};
        // The golden values for these records are ASCII, so Latin-1 conversion gives the same
        // text.
        return f.text(fields[record - 36]) == QString::fromLatin1(golden()[std::size_t(record - 1)].value);
    }
    }
}

TEST_F(SettingsFile, ShorterFilesLoadTheRecordsTheyHold)
{
    // Each count from 33 to 41 is tried with 0, 20 or 49 extra bytes. 49 is one byte short of a
    // record, so the extra bytes never form a record.
    for (int records = 33; records <= 41; ++records) {
        for (int tail : {0, 20, RecordSize - 1}) {
            SCOPED_TRACE(QStringLiteral("%1 records and %2 bytes").arg(records).arg(tail).toStdString());
            // An incomplete record counts as the end; so does anything after the 41st.
            const QByteArray bytes = goldenFile(records) + QByteArray(tail, '7');
            const FakeSettingFields f = loaded(bytes);
            // From 33 records on, record 33 is present, so both checkboxes are enabled and follow
            // its digit 1: CheckBox3 on, CheckBox4 off.
            EXPECT_TRUE(f.isEnabled(u"CheckBox3"));
            EXPECT_TRUE(f.isEnabled(u"CheckBox4"));
            EXPECT_TRUE(f.isChecked(u"CheckBox3"));
            EXPECT_FALSE(f.isChecked(u"CheckBox4"));
            for (int record = 34; record <= 41; ++record)
                EXPECT_EQ(recordApplied(f, record), record <= records) << "record " << record;
        }
    }
}

TEST_F(SettingsFile, TooShortAFileChangesNothing)
{
    // Each case holds fewer than 32 whole records; for example, the cut-short case is 1599 bytes
    // against the 1600 needed. Every such load must throw before changing any field or calling
    // EditsToCombos.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", {}},
        {"one byte", "\x06"},
        {"31 records", goldenFile(31)},
        {"the 32nd record cut short", goldenFile(32).chopped(1)},
        {"31 records and a half", goldenFile(31) + QByteArray(25, ' ')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        folder.write(QStringLiteral("nastaveni.XDI"), bytes);
        FakeSettingFields f = oldFields();
        EXPECT_EQ(errorOf<InOutError>([&] { LoadFromSettingsFile(path(), f); }),
                  QStringLiteral("Cannot read file \"%1\". Read beyond end of file").arg(path()));
        EXPECT_TRUE(sameFields(f, oldFields()));
        EXPECT_EQ(f.editsToCombosCalls, 0);
    }
}

TEST_F(SettingsFile, AFileThatCantBeReadChangesNothing)
{
    // The cases are a folder, a regular file used as a parent folder, and a FIFO. A missing name
    // and an empty path are added in the list below.
    QDir(folder.path()).mkdir(QStringLiteral("slozka.XDI"));
    folder.write(QStringLiteral("soubor"), goldenFile());
    // Opening a FIFO for reading blocks while it has no writer, so this case also shows the load
    // does not hang on one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("roura.XDI"))).constData(), 0600), 0);
    const std::vector<std::pair<QString, QString>> cases = {
        {path(QStringLiteral("chybi.XDI")), QStringLiteral("File not found")},
        {path(QStringLiteral("slozka.XDI")), QStringLiteral("Not a regular file")},
        {path(QStringLiteral("roura.XDI")), QStringLiteral("Not a regular file")},
        {path(QStringLiteral("soubor/nastaveni.XDI")), QStringLiteral("I/O error 3")},
        {QString(), QStringLiteral("File not found")},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file.toStdString());
        FakeSettingFields f = oldFields();
        EXPECT_EQ(errorOf<InOutError>([&] { LoadFromSettingsFile(file, f); }),
                  QStringLiteral("Cannot open file \"%1\". %2").arg(file, reason));
        EXPECT_TRUE(sameFields(f, oldFields()));
    }
}

TEST_F(SettingsFile, AFailedSaveKeepsTheOldFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    folder.write(QStringLiteral("chranene.XDI"), "old settings");
    // Read-only for owner and group, so rewriting this file is denied.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("chranene.XDI")), QFile::ReadOwner | QFile::ReadGroup));
    QDir(folder.path()).mkdir(QStringLiteral("slozka.XDI"));
    // This is a plain file, so a path through it as a folder cannot be opened.
    folder.write(QStringLiteral("soubor"), "a file, not a folder");
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("chranene.XDI"), QStringLiteral("File access denied")},
        {QStringLiteral("slozka.XDI"), QStringLiteral("Not a regular file")},
        {QStringLiteral("soubor/nastaveni.XDI"), QStringLiteral("I/O error 3")},
        {QStringLiteral("chybi/nastaveni.XDI"), QStringLiteral("File not found")},
    };
    FakeSettingFields f;
    fillFields(f);
    {
        // The block limits this object's lifetime to the failing saves, so the checks after it run
        // once it is gone.
        const OrdinaryUser user(OrdinaryUser::folderAndEntries(folder.path()));
        for (const auto& [name, reason] : cases) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(errorOf<InOutError>([&] { SaveToSettingsFile(path(name), f); }),
                      QStringLiteral("Unable to write to %1. %2").arg(path(name), reason));
        }
    }
    EXPECT_EQ(folder.read(QStringLiteral("chranene.XDI")), "old settings");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("slozka.XDI"))).isDir());
    // The three entries are chranene.XDI, slozka.XDI and soubor, so no save created a file.
    EXPECT_EQ(folder.entries().size(), 3)
        << "no temporary file is left behind";
}

TEST_F(SettingsFile, AFailedSaveInAReadOnlyFolderKeepsTheOldFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    folder.write(QStringLiteral("nastaveni.XDI"), "old settings");
    // The file is read-only, inside a folder that ReadOnlyFolder makes read-only, so neither
    // rewriting in place nor adding a file is possible.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    FakeSettingFields f;
    fillFields(f);
    const ReadOnlyFolder readOnly(folder.path());
    EXPECT_EQ(errorOf<InOutError>([&] { SaveToSettingsFile(path(), f); }),
              QStringLiteral("Unable to write to %1. File access denied").arg(path()));
    EXPECT_EQ(folder.read(QStringLiteral("nastaveni.XDI")), "old settings");
    EXPECT_EQ(errorOf<InOutError>([&] { SaveToSettingsFile(path(QStringLiteral("novy.XDI")), f); }),
              QStringLiteral("Unable to write to %1. File access denied").arg(path(QStringLiteral("novy.XDI"))));
    // A failed save into the read-only folder must not create the new file either.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("novy.XDI"))));
}

// The user may rewrite the file but not add one beside it: the save has no
// room for its temporary file and writes the file in place.
TEST_F(SettingsFile, ASaveInAReadOnlyFolderRewritesAWritableFile)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    folder.write(QStringLiteral("nastaveni.XDI"), QByteArray(3000, 'x'));
    FakeSettingFields f;
    fillFields(f);
    const ReadOnlyFolder readOnly(folder.path());
    // errorOf gives "no error" when the call throws nothing.
    EXPECT_EQ(errorOf<InOutError>([&] { SaveToSettingsFile(path(), f); }), QStringLiteral("no error"));
    // The 3000-byte file, rewritten in place, must still end at the 2050 golden bytes.
    EXPECT_EQ(folder.read(QStringLiteral("nastaveni.XDI")), goldenFile());
}

TEST_F(SettingsFile, AValueLengthAbove32ReadsTheWholeArea)
{
    for (int length : {33, 200, 255}) {
        SCOPED_TRACE(length);
        QByteArray bytes = goldenFile();
        // Record 4 starts at byte 150, so its value length byte is at 167 and its value area at
        // 168.
        const int at = 3 * RecordSize; // record 4, Edit140
        // Any length from 33 to 255 is read as 32, the whole area from byte 18 to byte 49.
        bytes[at + 17] = char(length);
        bytes.replace(at + 18, 32, "abcdefghijklmnopqrstuvwxyz012345");
        EXPECT_EQ(loaded(bytes).text(u"Edit140"), QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"));
    }
}

TEST_F(SettingsFile, HighBytesReadAsTheirCentralEuropeanCharacters)
{
    // Each stored byte becomes one character; 0x81 comes back as U+0081.
    const FakeSettingFields f = loaded(withValue(25, "\x8A\x9A\xC8\xE8\xF8\x80\x96\x81"));
    EXPECT_EQ(f.text(u"Edit1"), QStringLiteral("ŠšČčř€–\u0081"));

    // The platform's trim removes control characters too, but not a no-break space.
    EXPECT_EQ(loaded(withValue(25, "\t\x01 12\x1F")).text(u"Edit1"), QStringLiteral("12"));
    EXPECT_EQ(loaded(withValue(25, " \xA0" "12\xA0 ")).text(u"Edit1"), QStringLiteral("\u00A0" "12\u00A0"));
}

TEST_F(SettingsFile, ValuesOutsideAFieldsRangeLoadAsText)
{
    // Each tuple is a record number, a stored value and the field it loads into. None of these
    // values is checked against what its field accepts; each loads unchanged.
    const std::vector<std::tuple<int, QByteArray, const char16_t*>> cases = {
        {16, "77", u"Edit146"},
        {7, "abc", u"Edit144"},
        {13, "-5", u"Edit133"},
        {40, "xyz", u"TForm10.ComboBox1"},
        {25, "1,,2", u"Edit1"},
    };
    for (const auto& [record, value, field] : cases) {
        SCOPED_TRACE(record);
        EXPECT_EQ(loaded(withValue(record, value)).text(field), QString::fromLatin1(value));
    }
}

TEST_F(SettingsFile, ChoicesTakeOnlyTheirOwnCodes)
{
    // oldFields already checks RadioButton6, 8, 10 and 12, so a code with no button leaves that
    // choice, as "2" does here.
    EXPECT_TRUE(loaded(withValue(1, "2")).isChecked(u"RadioButton6")) << "no dialling mode of that code";
    EXPECT_TRUE(loaded(withValue(1, " 1 ")).isChecked(u"RadioButton6"));
    EXPECT_TRUE(loaded(withValue(1, "0")).isChecked(u"RadioButton7"));
    EXPECT_TRUE(loaded(withValue(2, "0")).isChecked(u"RadioButton8"));
    EXPECT_TRUE(loaded(withValue(3, "*")).isChecked(u"RadioButton10"));
    EXPECT_TRUE(loaded(withValue(8, "4")).isChecked(u"RadioButton15"));
    EXPECT_TRUE(loaded(withValue(8, "2")).isChecked(u"RadioButton13"));
    EXPECT_TRUE(loaded(withValue(8, "5")).isChecked(u"RadioButton12"));
    // "x" is not record 14's checked code, so CheckBox1 stays off.
    EXPECT_FALSE(loaded(withValue(14, "x")).isChecked(u"CheckBox1"));
    EXPECT_FALSE(loaded(withValue(34, "1")).isChecked(u"CheckBox2"));
    EXPECT_FALSE(loaded(withValue(34, "x")).isChecked(u"CheckBox2"));
    EXPECT_TRUE(loaded(withValue(35, "0")).isChecked(u"CheckBox5"));
}

TEST_F(SettingsFile, SoundSignalsFollowTheirDigit)
{
    // Any value other than "0" to "3", empty or multi-digit, gives the same result as "2". That is
    // also oldFields' state, so these cases cannot tell a mapping to "2" apart from leaving the
    // fields alone.
    const std::vector<std::tuple<QByteArray, bool, bool>> cases = {
        {"0", false, false}, {"1", true, false}, {"2", false, true}, {"3", true, true},
        {"4", false, true},  {"", false, true},  {"13", false, true},
    };
    for (const auto& [value, pickUp, other] : cases) {
        SCOPED_TRACE(value.toStdString());
        const FakeSettingFields f = loaded(withValue(33, value)); // old state: 3 off, 4 on
        EXPECT_EQ(f.isChecked(u"CheckBox3"), pickUp);
        EXPECT_EQ(f.isChecked(u"CheckBox4"), other);
        EXPECT_TRUE(f.isEnabled(u"CheckBox3"));
        EXPECT_TRUE(f.isEnabled(u"CheckBox4"));
    }

    FakeSettingFields f;
    // A save writes digit CheckBox3 + 2 × CheckBox4; for example, both checked gives "3". The same
    // fields and file are reused, and each save replaces the file.
    for (const auto& [pickUp, other, digit] : {std::tuple{false, false, "0"}, std::tuple{true, false, "1"},
                                              std::tuple{false, true, "2"}, std::tuple{true, true, "3"}}) {
        f.setChecked(u"CheckBox3", pickUp);
        f.setChecked(u"CheckBox4", other);
        SaveToSettingsFile(path(), f);
        // Record 33 starts at byte 1600.
        EXPECT_EQ(folder.read(QStringLiteral("nastaveni.XDI")).mid(32 * RecordSize, RecordSize),
                  recordBytes("TONE: ", digit));
    }
}

TEST_F(SettingsFile, AGroupWithNoButtonCheckedIsStoredEmpty)
{
    const FakeSettingFields none;
    // No radio button is checked in any group, so records 1 and 8 are stored with empty values.
    SaveToSettingsFile(path(), none);
    const QByteArray bytes = folder.read(QStringLiteral("nastaveni.XDI"));
    EXPECT_EQ(bytes.mid(0, RecordSize), recordBytes("Dial: ", ""));
    EXPECT_EQ(bytes.mid(7 * RecordSize, RecordSize), recordBytes("MdS1: ", ""));
    // An empty record 8 matches no button, so RadioButton12 stays checked from oldFields.
    EXPECT_TRUE(loaded(bytes).isChecked(u"RadioButton12"));
}

} // namespace
