#pragma once

#include <QString>
#include <QStringView>

// The keypad's settings live only in the controls of Tastora's main window:
// eight choice boxes, five check boxes and twenty PIN fields. The image codec,
// the settings file, the defaults and the report reach them through this
// interface, by the controls' names ("ComboBox4", "CheckBox2", "Edit11"), so
// they run without a window.
class KeypadFields
{
public:
    virtual ~KeypadFields() = default;

    // The selected item of a choice box: the index of the item its text
    // names, -1 when the text names none.
    virtual int itemIndex(QStringView choice) const = 0;
    // Selects an item; an index outside the list leaves the box empty.
    virtual void setItemIndex(QStringView choice, int index) = 0;

    // The text a choice box shows or a PIN field holds; a PIN set from code
    // is kept whole, however long.
    virtual QString text(QStringView field) const = 0;
    virtual void setText(QStringView field, const QString& text) = 0;

    // Check boxes; a change of state runs the box's click handler, as a
    // user's click would.
    virtual bool isChecked(QStringView box) const = 0;
    virtual void setChecked(QStringView box, bool checked) = 0;

    // Groups, labels and fields alike.
    virtual void setEnabled(QStringView control, bool enabled) = 0;
};
