/*
 * Reaches the setting fields by name for the shared setting code. A name starting with "TForm10."
 * is looked up in the tone-detection dialog without the prefix, and any other name in the main
 * window's client area. Texts go to combo boxes or line edits, and check states go to buttons. A
 * name that matches no control, or a control of the wrong kind, throws std::logic_error, except in
 * isChecked, which answers false. isReachable answers the page and firmware rules at once, and the
 * remaining calls pass through to the window.
 */
#include "TForm1Fields.h"

#include "Enabling.h"
#include "Forms.h"
#include "TForm1.h"
#include "TForm10.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>

namespace doorphone {

namespace {
// For example, "TForm10.ComboBox2" finds the control named "ComboBox2" in Form10.
constexpr QStringView DialogPrefix = u"TForm10.";
}

TForm1Fields::TForm1Fields(TForm1& window, Forms& forms)
    : window_(window)
    , forms_(forms)
{
}

QWidget* TForm1Fields::find(QStringView field) const
{
    QWidget* widget = nullptr;
    if (field.startsWith(DialogPrefix))
        widget = forms_.Form10->findChild<QWidget*>(field.mid(DialogPrefix.size()).toString());
    else
        widget = window_.centralWidget()->findChild<QWidget*>(field.toString());
    // An unknown field name throws instead of returning null, so no caller has to check for a
    // missing control.
    if (!widget)
        throw std::logic_error("no setting field " + field.toString().toStdString());
    return widget;
}

QString TForm1Fields::text(QStringView field) const
{
    QWidget* w = find(field);
    // A combo gives its current text, which for a pick-only combo is the chosen item.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    throw std::logic_error("not a text field: " + field.toString().toStdString());
}

void TForm1Fields::setText(QStringView field, const QString& text)
{
    QWidget* w = find(field);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else
        throw std::logic_error("not a text field: " + field.toString().toStdString());
}

bool TForm1Fields::isChecked(QStringView field) const
{
    auto* button = qobject_cast<QAbstractButton*>(find(field));
    // A control that is not a button gives false here, while setChecked throws for the same
    // control.
    return button && button->isChecked();
}

void TForm1Fields::setChecked(QStringView field, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(find(field));
    if (!button)
        throw std::logic_error("not a check field: " + field.toString().toStdString());
    QButtonGroup* group = button->group();
    // An exclusive group never unchecks its only checked button by itself.
    if (!checked && group && group->exclusive()) {
        // Exclusivity is switched off only for the one uncheck and then restored, so the group may
        // end with no button checked while clicks still follow the group rule.
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    button->setChecked(checked);
}

void TForm1Fields::setEnabled(QStringView field, bool enabled)
{
    find(field)->setEnabled(enabled);
}

bool TForm1Fields::isReachable(QStringView field) const
{
    // The two-impulse rule greys the interval only while its page shows, and
    // the tone-detection button follows the firmware at the next tick: the
    // rules' conditions answer at once, whatever page shows.
    if (field == u"ComboBox12")
        return twoImpulseGroupOn(window_.Transfer.FirmwareText,
                                 window_.control<QRadioButton>("RadioButton12")->isChecked());
    if (field.startsWith(DialogPrefix))
        return firmwareFeatures(window_.Transfer.FirmwareText).toneDetection;
    return true;
}

void TForm1Fields::prepnitl(int count)
{
    // Like EditsToCombos and CombosToEdits below, this only passes the call to the window.
    window_.prepnitl(count);
}

void TForm1Fields::EditsToCombos()
{
    window_.EditsToCombos();
}

void TForm1Fields::CombosToEdits()
{
    window_.CombosToEdits();
}

QString TForm1Fields::dayText() const
{
    return window_.Texts[TextTable::DayText];
}

QString TForm1Fields::nightText() const
{
    return window_.Texts[TextTable::NightText];
}

} // namespace doorphone
