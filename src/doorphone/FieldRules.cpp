/*
 * Holds two static tables keyed by widget name. One gives the length limit, key filter and exit
 * check of the main window's setting fields. The other pairs each visible time choice with its
 * hidden twin. Both are built once on first use and returned by reference, so pointers from
 * findFieldRule stay valid for the program's life.
 */
#include "FieldRules.h"

namespace doorphone {

const std::vector<FieldRule>& fieldRules()
{
    using F = KeyFilter;
    using C = ExitCheck;
    // Names must match the window's object names exactly; a field not listed gets no rule.
    // Edit144's length of 4 matches the Password check's demand for exactly 4 characters.
    static const std::vector<FieldRule> rules = {
        {"Edit142", 2, F::Digits, C::Code},
        {"Edit143", 2, F::Digits, C::Code},
        {"Edit144", 4, F::Digits, C::Password},
        {"Edit140", 2, F::Digits, C::Code},
        {"Edit7", 2, F::Digits, C::Code},
        {"ComboBox11", 2, F::Digits, C::AtLeastOne},
        {"Edit129", 6, F::PanelDigits, C::External},
        {"Edit130", 6, F::PanelDigits, C::External},
        {"Edit131", 6, F::PanelDigits, C::External},
        {"Edit132", 2, F::Digits, C::Code},
        {"Edit5", 6, F::PanelDigits, C::None},
        {"Edit6", 2, F::Digits, C::None},
        {"ComboBox12", 2, F::Digits, C::None},
        {"ComboBox1", 3, F::Decimal, C::CallTime},
        {"ComboBox2", 1, F::OneToNine, C::NotEmpty},
        {"ComboBox3", 1, F::OneToNine, C::NotEmpty},
        {"ComboBox4", 1, F::OneToFive, C::NotEmpty},
        {"ComboBox5", 1, F::OneToFive, C::NotEmpty},
        {"ComboBox6", 2, F::Digits, C::Rings},
        {"ComboBox7", 3, F::Digits, C::Tens},
        {"ComboBox8", 3, F::Digits, C::Tens},
        {"ComboBox9", 3, F::Digits, C::Flash},
        {"ComboBox10", 4, F::Digits, C::Pause},
        {"Edit1", 16, F::Phone, C::None},
        {"Edit2", 16, F::Phone, C::None},
        {"Edit3", 16, F::Phone, C::None},
        {"Edit4", 16, F::Phone, C::None},
        {"Edit65", 16, F::Phone, C::None},
        {"Edit66", 16, F::Phone, C::None},
        {"Edit67", 16, F::Phone, C::None},
        {"Edit68", 16, F::Phone, C::None},
    };
    return rules;
}

// Linear search against the Latin-1 names; an unknown name gives nullptr, which callers must
// check.
const FieldRule* findFieldRule(const QString& name)
{
    for (const FieldRule& rule : fieldRules()) {
        // Each name appears once in the table, so the first match is the only one.
        if (name == QLatin1String(rule.name))
            return &rule;
    }
    return nullptr;
}

const std::vector<TwinPair>& timeTwins()
{
    // Every combo here also has a FieldRule. Each twin is an Edit field that the settings file
    // stores.
    static const std::vector<TwinPair> twins = {
        {"ComboBox11", "Edit133"}, {"ComboBox1", "Edit145"}, {"ComboBox2", "Edit146"},
        {"ComboBox3", "Edit147"},  {"ComboBox4", "Edit148"}, {"ComboBox5", "Edit149"},
        {"ComboBox6", "Edit150"},  {"ComboBox7", "Edit152"}, {"ComboBox8", "Edit153"},
        {"ComboBox9", "Edit154"},  {"ComboBox10", "Edit155"},
    };
    return twins;
}

} // namespace doorphone
