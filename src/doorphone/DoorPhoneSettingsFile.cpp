/*
 * Converts between the settings fields and a list of key/value records. Saving walks the Records
 * table in order, turns each entry into text by its Rule and hands the list to
 * WriteSettingsRecords. Loading reads the records back and applies each value to the table entry
 * at the same position. Position, not key, decides which field a value reaches, so the table's
 * order is the file's layout. valueOf and apply must stay mirror images for every rule.
 */
#include "DoorPhoneSettingsFile.h"

#include "common/SettingsRecordFile.h"
#include "link/SettingFields.h"
#include "platform/Cp1250.h"

#include <span>

namespace doorphone {
namespace {

// How a record's value is built from the fields and written back to them; each rule has a case in
// both valueOf and apply.
enum class Rule {
    Text,          // the field's text
    Radio,         // the code of the group's checked button
    Check,         // "1" checked, "0" not
    InvertedCheck, // "0" checked, "1" not
    Tones,         // CheckBox3 and CheckBox4 as one digit
};

// One button of a radio group and the code stored while it is checked; codes are distinct within
// each group, so reading finds the button again.
struct RadioCode
{
    const char16_t* button;
    const char16_t* code;
};

// The groups do not share one order: RadioButton6 stores "1" while RadioButton8 stores "0".
constexpr RadioCode DialCodes[] = {{u"RadioButton6", u"1"}, {u"RadioButton7", u"0"}};
constexpr RadioCode NumberModeCodes[] = {{u"RadioButton8", u"0"}, {u"RadioButton9", u"1"}};
constexpr RadioCode ExtensionKeyCodes[] = {{u"RadioButton10", u"*"}, {u"RadioButton11", u"#"}};
constexpr RadioCode SwitchModeCodes[] = {
    {u"RadioButton12", u"1"}, {u"RadioButton13", u"2"}, {u"RadioButton14", u"3"}, {u"RadioButton15", u"4"}};

// One line of the file. Text and check rules use field, Radio uses the radio table, and Tones uses
// neither.
struct Record
{
    // Written as the record's key; every key in the table is six characters long.
    const char16_t* key;
    Rule rule;
    const char16_t* field = nullptr;
    std::span<const RadioCode> radio = {};
};

// The first 32 entries, up to M068, are what older files hold; TONE and the eight entries after it
// come later. The declared size makes the compiler refuse more than DoorPhoneSettingsRecords
// entries.
constexpr Record Records[DoorPhoneSettingsRecords] = {
    {u"Dial: ", Rule::Radio, nullptr, DialCodes},
    {u"Keyb: ", Rule::Radio, nullptr, NumberModeCodes},
    {u"EndS: ", Rule::Radio, nullptr, ExtensionKeyCodes},
    {u"HgU1: ", Rule::Text, u"Edit140"},
    {u"Day : ", Rule::Text, u"Edit142"},
    {u"Nigh: ", Rule::Text, u"Edit143"},
    {u"Pasw: ", Rule::Text, u"Edit144"},
    {u"MdS1: ", Rule::Radio, nullptr, SwitchModeCodes},
    {u"HDN1: ", Rule::Text, u"Edit129"},
    {u"HDa1: ", Rule::Text, u"Edit130"},
    {u"HNi1: ", Rule::Text, u"Edit131"},
    {u"KTH1: ", Rule::Text, u"Edit132"},
    {u"Tim1: ", Rule::Text, u"Edit133"},
    {u"Dir1: ", Rule::Check, u"CheckBox1"},
    {u"MaSp: ", Rule::Text, u"Edit145"},
    {u"NoRi: ", Rule::Text, u"Edit146"},
    {u"TBtn: ", Rule::Text, u"Edit147"},
    {u"THng: ", Rule::Text, u"Edit148"},
    {u"TDia: ", Rule::Text, u"Edit149"},
    {u"TRep: ", Rule::Text, u"Edit150"},
    {u"TTon: ", Rule::Text, u"Edit152"},
    {u"TSpc: ", Rule::Text, u"Edit153"},
    {u"TFls: ", Rule::Text, u"Edit154"},
    {u"TPas: ", Rule::Text, u"Edit155"},
    {u"M001: ", Rule::Text, u"Edit1"},
    {u"M002: ", Rule::Text, u"Edit2"},
    {u"M003: ", Rule::Text, u"Edit3"},
    {u"M004: ", Rule::Text, u"Edit4"},
    {u"M065: ", Rule::Text, u"Edit65"},
    {u"M066: ", Rule::Text, u"Edit66"},
    {u"M067: ", Rule::Text, u"Edit67"},
    {u"M068: ", Rule::Text, u"Edit68"},
    {u"TONE: ", Rule::Tones},
    {u"SIEM: ", Rule::InvertedCheck, u"CheckBox2"},
    {u"LOCK: ", Rule::InvertedCheck, u"CheckBox5"},
    {u"IMP21:", Rule::Text, u"Edit5"},
    {u"IMP22:", Rule::Text, u"Edit6"},
    {u"IMP23:", Rule::Text, u"ComboBox12"},
    {u"FREQU:", Rule::Text, u"TForm10.ComboBox2"},
    {u"COUNT:", Rule::Text, u"TForm10.ComboBox1"},
    {u"TIMED:", Rule::Text, u"TForm10.ComboBox3"},
};

constexpr char16_t PickUpTones[] = u"CheckBox3";
constexpr char16_t OtherTones[] = u"CheckBox4";

QString str(const char16_t* text)
{
    return QString::fromUtf16(text);
}

QString valueOf(const Record& record, const SettingFields& f)
{
    switch (record.rule) {
    case Rule::Text:
        return f.text(record.field);
    case Rule::Radio:
        // The first checked button in table order wins; with RadioButton13 checked the switch mode
        // is stored as "2".
        for (const RadioCode& choice : record.radio) {
            if (f.isChecked(choice.button))
                return str(choice.code);
        }
        return {}; // no button checked: a value that selects none on reading
    case Rule::Check:
        return f.isChecked(record.field) ? QStringLiteral("1") : QStringLiteral("0");
    case Rule::InvertedCheck:
        return f.isChecked(record.field) ? QStringLiteral("0") : QStringLiteral("1");
    case Rule::Tones:
        // Bit 0 is PickUpTones and bit 1 is OtherTones: only OtherTones checked gives "2", and
        // both checked give "3".
        return QString::number((f.isChecked(PickUpTones) ? 1 : 0) + (f.isChecked(OtherTones) ? 2 : 0));
    }
    return {};
}

// Re-enables both tone boxes first, because loading a 32-record file disables them. It then
// unpacks the digit that valueOf packed.
void applyTones(const QString& value, SettingFields& f)
{
    f.setEnabled(PickUpTones, true);
    f.setEnabled(OtherTones, true);
    if (value.size() != 1 || value.at(0) < u'0' || value.at(0) > u'3')
        return; // an unknown value leaves both as they were
    // '3' gives bits 3 and checks both boxes; '0' clears both.
    const int bits = value.at(0).unicode() - u'0';
    f.setChecked(PickUpTones, (bits & 1) != 0);
    f.setChecked(OtherTones, (bits & 2) != 0);
}

void apply(const Record& record, const QString& value, SettingFields& f)
{
    switch (record.rule) {
    case Rule::Text:
        f.setText(record.field, value);
        return;
    case Rule::Radio:
        for (const RadioCode& choice : record.radio) {
            // A value matching no code, including the empty one written when no button was
            // checked, changes nothing. Only the matching button is set checked; none is unchecked
            // here.
            if (value == QStringView(choice.code)) {
                f.setChecked(choice.button, true);
                return;
            }
        }
        return;
    case Rule::Check:
        // Anything but exactly "1" unchecks, so an empty or damaged value reads as unchecked.
        f.setChecked(record.field, value == u"1");
        return;
    case Rule::InvertedCheck:
        // The mirror case: only "0" checks the box.
        f.setChecked(record.field, value == u"0");
        return;
    case Rule::Tones:
        applyTones(value, f);
        return;
    }
}

} // namespace

void SaveToSettingsFile(const QString& path, const SettingFields& fields)
{
    QList<SettingsRecord> records;
    // Every table entry is written in order, so the file always gets DoorPhoneSettingsRecords
    // records, whatever the fields hold.
    for (const Record& record : Records) {
        SettingsRecord r;
        r.setKey(str(record.key));
        r.setValue(valueOf(record, fields));
        records.append(r);
    }
    WriteSettingsRecords(path, records);
}

void LoadFromSettingsFile(const QString& path, SettingFields& fields)
{
    // ReadSettingsRecords is given the minimum and the full count of records to accept.
    const QList<SettingsRecord> records =
        ReadSettingsRecords(path, DoorPhoneSettingsMinimumRecords, DoorPhoneSettingsRecords);

    for (qsizetype i = 0; i < records.size(); ++i)
        apply(Records[i], trimControlsAndBlanks(records.at(i).value()), fields);
    // Exactly 32 records means no TONE record was read and applyTones never ran. Both boxes are
    // forced on and disabled until a newer file re-enables them.
    if (records.size() == DoorPhoneSettingsMinimumRecords) {
        // A file from before the sound settings: both tones on, and fixed.
        fields.setChecked(PickUpTones, true);
        fields.setChecked(OtherTones, true);
        fields.setEnabled(PickUpTones, false);
        fields.setEnabled(OtherTones, false);
    }
    // Called last, once every field holds its loaded value.
    fields.EditsToCombos();
}

} // namespace doorphone
