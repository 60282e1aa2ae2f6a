#pragma once

#include <QString>
#include <QStringView>

// The door unit's settings live only in the setting fields of the main window
// and of the tone-detection dialog. The image codec, the settings file, the
// defaults and the report reach them through this interface, by the controls'
// names ("Edit146", "RadioButton12", "TForm10.ComboBox1"), so they run without
// a window.
class SettingFields
{
public:
    virtual ~SettingFields() = default;

    // Texts of edit fields and choices; setting one keeps the whole text even
    // when it is longer than the field accepts from the keyboard.
    virtual QString text(QStringView field) const = 0;
    virtual void setText(QStringView field, const QString& text) = 0;

    // Check boxes and radio buttons; checking a radio button unchecks the
    // others of its group, and either runs the control's click handler.
    virtual bool isChecked(QStringView field) const = 0;
    virtual void setChecked(QStringView field, bool checked) = 0;

    // Enabled state, for the controls whose enabling a file load changes.
    virtual void setEnabled(QStringView field, bool enabled) = 0;
    // Whether the user can reach a number field that a rule takes away
    // (ComboBox12, the tone detection's choices): the rule's own condition
    // (firmware, switch mode) decides, whatever page shows or the widget's
    // state. Every other field counts as reachable.
    virtual bool isReachable(QStringView field) const = 0;

    // Switches the window to a panel of `count` call buttons.
    virtual void prepnitl(int count) = 0;
    // Copies the hidden twins into the visible time choices, and back.
    virtual void EditsToCombos() = 0;
    virtual void CombosToEdits() = 0;

    // The language's words for the day and night modes ("DEN", "NOC").
    virtual QString dayText() const = 0;
    virtual QString nightText() const = 0;
};
