/*
 * Writes each setting's default by control name through SettingFields, with one helper for texts
 * and one for check states, and ends with the panel and combo-copy calls.
 */
#include "Defaults.h"

#include "link/SettingFields.h"

namespace doorphone {

void LoadDefaults(SettingFields& f)
{
    // The UTF-16 literals become QStrings here; an empty literal clears the field, as for the
    // unused switch codes and the phone numbers.
    const auto text = [&f](const char16_t* field, const char16_t* value) {
        f.setText(QStringView(field), QString::fromUtf16(value));
    };
    const auto check = [&f](const char16_t* field, bool checked) { f.setChecked(QStringView(field), checked); };

    check(u"RadioButton6", true);
    check(u"RadioButton9", true);
    check(u"RadioButton10", true);
    text(u"Edit142", DefaultDayCode);
    text(u"Edit143", DefaultNightCode);
    text(u"Edit144", DefaultServicePassword);
    text(u"Edit140", DefaultSwitch1Code);
    text(u"Edit7", DefaultSwitch2Code);
    check(u"RadioButton12", true);
    text(u"Edit129", u"");
    text(u"Edit130", u"");
    text(u"Edit131", u"");
    text(u"Edit132", DefaultSwitch1Code);
    text(u"Edit5", u"");
    text(u"Edit6", DefaultTwoImpulseCode);
    text(u"ComboBox12", u"5");
    text(u"ComboBox11", u"5");
    text(u"ComboBox1", u"2");
    text(u"ComboBox2", u"2");
    text(u"ComboBox3", u"2");
    text(u"ComboBox4", u"2");
    text(u"ComboBox5", u"1");
    text(u"ComboBox6", u"6");
    text(u"ComboBox7", u"100");
    text(u"ComboBox8", u"100");
    text(u"ComboBox9", u"300");
    text(u"ComboBox10", u"800");
    check(u"CheckBox3", true);
    check(u"CheckBox4", true);
    check(u"CheckBox5", false);
    check(u"CheckBox2", false);
    for (const char16_t* phone : {u"Edit1", u"Edit2", u"Edit3", u"Edit4", u"Edit65", u"Edit66", u"Edit67", u"Edit68"})
        text(phone, u"");
    // The TForm10 prefix qualifies these names with a window other than the main one.
    text(u"TForm10.ComboBox2", u"350-500");
    text(u"TForm10.ComboBox1", u"8");
    text(u"TForm10.ComboBox3", u"4");
    f.prepnitl(4);
    // CombosToEdits runs last so that it copies the combo values just set above.
    f.CombosToEdits();
}

} // namespace doorphone
