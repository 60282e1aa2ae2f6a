/*
 * Keeps the keypad fields in three hash maps. Choices are held as their shown text and turned into
 * indexes through their registered lists, check boxes as booleans, and enabling as booleans that
 * default to on. Changing a door-unit box runs the same enabling update the window runs.
 */
#include "FakeKeypadFields.h"

#include "keypad/DoorPhoneControls.h"
#include "keypad/KeypadChoices.h"

#include <stdexcept>

namespace {

const keypad::ChoiceBox& choiceBox(QStringView name)
{
    // An unknown choice name is a test mistake, so it throws instead of reading as no selection.
    const keypad::ChoiceBox* box = keypad::findChoiceBox(name);
    if (!box)
        throw std::logic_error("no choice box " + name.toString().toStdString());
    return *box;
}

} // namespace

int FakeKeypadFields::itemIndex(QStringView choice) const
{
    // A text that is not in the list, an empty one included, gives -1.
    return int(choiceBox(choice).items->indexOf(text(choice)));
}

void FakeKeypadFields::setItemIndex(QStringView choice, int index)
{
    const QStringList& items = *choiceBox(choice).items;
    // An index outside the list stores an empty text, which is how no selection is held.
    texts.insert(choice.toString(), index >= 0 && index < items.size() ? items.at(index) : QString());
}

QString FakeKeypadFields::text(QStringView field) const
{
    return texts.value(field.toString());
}

void FakeKeypadFields::setText(QStringView field, const QString& text)
{
    texts.insert(field.toString(), text);
}

bool FakeKeypadFields::isChecked(QStringView box) const
{
    return checks.value(box.toString());
}

void FakeKeypadFields::setChecked(QStringView box, bool checked)
{
    const bool changed = isChecked(box) != checked;
    checks.insert(box.toString(), checked);
    // Only a real change of CheckBox2 or CheckBox5 runs the handler, as a click would; setting the
    // same state again runs and counts nothing.
    if (changed && (box == u"CheckBox2" || box == u"CheckBox5")) {
        ++clickHandlerRuns;
        keypad::UpdateDoorPhoneControls(*this);
    }
}

QString FakeKeypadFields::shown(QStringView field) const
{
    if (field.startsWith(u"CheckBox"))
        return isChecked(field) ? QStringLiteral("1") : QStringLiteral("0");
    return text(field);
}

bool FakeKeypadFields::isEnabled(QStringView control) const
{
    // A control that was never set counts as enabled.
    return enabled.value(control.toString(), true);
}

void FakeKeypadFields::setEnabled(QStringView control, bool on)
{
    enabled.insert(control.toString(), on);
}
