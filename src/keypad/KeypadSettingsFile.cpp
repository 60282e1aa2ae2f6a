#include "KeypadSettingsFile.h"

#include "KeypadFields.h"
#include "common/SettingsRecordFile.h"
#include "platform/Cp1250.h"
#include "platform/ErrorEdge.h"

#include <array>

namespace keypad {

namespace {

enum class Rule {
    Check,      // "1" ticked, "0" not; any other value unticks it
    Choice,     // the selected item's index, "-1" for none
    Outgoing,   // "1" ticked, "0" not; any other value leaves it
    Text,       // the field's text
};

struct Record
{
    const char16_t* key;
    Rule rule;
    const char16_t* field;
};

// The keys of records 1 to 5 and 13 have six characters, the others five.
constexpr std::array<Record, KeypadSettingsRecords> Records = {{
    {u"CB01: ", Rule::Check, u"CheckBox1"},
    {u"CB02: ", Rule::Check, u"CheckBox2"},
    {u"CB03: ", Rule::Check, u"CheckBox3"},
    {u"CB04: ", Rule::Check, u"CheckBox4"},
    {u"CoB1: ", Rule::Choice, u"ComboBox1"},
    {u"CoB4:", Rule::Choice, u"ComboBox4"},
    {u"CoB5:", Rule::Choice, u"ComboBox5"},
    {u"CoB2:", Rule::Choice, u"ComboBox2"},
    {u"CoB6:", Rule::Choice, u"ComboBox6"},
    {u"CoB3:", Rule::Choice, u"ComboBox3"},
    {u"CoB7:", Rule::Choice, u"ComboBox7"},
    {u"CoB8:", Rule::Choice, u"ComboBox8"},
    {u"RB01: ", Rule::Outgoing, u"CheckBox5"},
    {u"ED01:", Rule::Text, u"Edit1"},
    {u"ED02:", Rule::Text, u"Edit2"},
    {u"ED03:", Rule::Text, u"Edit3"},
    {u"ED04:", Rule::Text, u"Edit4"},
    {u"ED05:", Rule::Text, u"Edit5"},
    {u"ED06:", Rule::Text, u"Edit6"},
    {u"ED07:", Rule::Text, u"Edit7"},
    {u"ED08:", Rule::Text, u"Edit8"},
    {u"ED09:", Rule::Text, u"Edit9"},
    {u"ED10:", Rule::Text, u"Edit10"},
    {u"ED11:", Rule::Text, u"Edit11"},
    {u"ED12:", Rule::Text, u"Edit12"},
    {u"ED13:", Rule::Text, u"Edit13"},
    {u"ED14:", Rule::Text, u"Edit14"},
    {u"ED15:", Rule::Text, u"Edit15"},
    {u"ED16:", Rule::Text, u"Edit16"},
    {u"ED17:", Rule::Text, u"Edit17"},
    {u"ED18:", Rule::Text, u"Edit18"},
    {u"ED19:", Rule::Text, u"Edit19"},
    {u"ED20:", Rule::Text, u"Edit20"},
}};

QString valueOf(const Record& record, const KeypadFields& fields)
{
    switch (record.rule) {
    case Rule::Check:
    case Rule::Outgoing:
        return fields.isChecked(record.field) ? QStringLiteral("1") : QStringLiteral("0");
    case Rule::Choice:
        return QString::number(fields.itemIndex(record.field));
    case Rule::Text:
        return fields.text(record.field);
    }
    return {};
}

// A record's value as it will be applied; a choice's integer is converted
// here, so a file that fails does so before any field changes.
struct Value
{
    QString text;
    int index = -1;
};

Value readValue(const Record& record, const QString& stored)
{
    Value value{trimControlsAndBlanks(stored)};
    if (record.rule == Rule::Choice) {
        bool ok = false;
        value.index = value.text.toInt(&ok);
        if (!ok)
            throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(value.text));
    }
    return value;
}

void apply(const Record& record, const Value& value, KeypadFields& fields)
{
    switch (record.rule) {
    case Rule::Check:
        fields.setChecked(record.field, value.text == u"1");
        return;
    case Rule::Choice:
        fields.setItemIndex(record.field, value.index);
        return;
    case Rule::Outgoing:
        if (value.text == u"1" || value.text == u"0")
            fields.setChecked(record.field, value.text == u"1");
        return;
    case Rule::Text:
        fields.setText(record.field, value.text);
        return;
    }
}

} // namespace

void SaveXvpFile(const QString& path, const KeypadFields& fields)
{
    // One record serves them all, as the file was always written: a
    // five-character key keeps the blank after the six-character ones, and
    // the value area's last byte what a 32-character value left there.
    SettingsRecord record;
    QList<SettingsRecord> records;
    for (const Record& r : Records) {
        record.setKey(QString::fromUtf16(r.key));
        record.setValue(valueOf(r, fields));
        records.append(record);
    }
    WriteSettingsRecords(path, records);
}

void LoadXvpFile(const QString& path, KeypadFields& fields)
{
    const QList<SettingsRecord> records = ReadSettingsRecords(path, KeypadSettingsRecords, KeypadSettingsRecords);
    std::array<Value, KeypadSettingsRecords> values;
    for (std::size_t i = 0; i < Records.size(); ++i)
        values[i] = readValue(Records[i], records.at(qsizetype(i)).value());
    for (std::size_t i = 0; i < Records.size(); ++i)
        apply(Records[i], values[i], fields);
}

} // namespace keypad
