#include "TForm1Fields.h"

#include "TForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace keypad {

TForm1Fields::TForm1Fields(TForm1& window)
    : window_(window)
{
}

template <class T>
T* TForm1Fields::find(QStringView name) const
{
    T* widget = window_.control<T>(name.toString());
    if (!widget)
        throw std::logic_error("no setting control " + name.toString().toStdString());
    return widget;
}

int TForm1Fields::itemIndex(QStringView choice) const
{
    const QComboBox* combo = find<QComboBox>(choice);
    // The text counts, not the list's last selection: what the user deleted
    // from the box is no longer chosen.
    return combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TForm1Fields::setItemIndex(QStringView choice, int index)
{
    QComboBox* combo = find<QComboBox>(choice);
    const bool inList = index >= 0 && index < combo->count();
    combo->setCurrentIndex(inList ? index : -1);
    combo->setEditText(inList ? combo->itemText(index) : QString());
}

QString TForm1Fields::text(QStringView field) const
{
    QWidget* widget = find<QWidget>(field);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    throw std::logic_error("not a text field: " + field.toString().toStdString());
}

void TForm1Fields::setText(QStringView field, const QString& text)
{
    // The typed limit lies in the key filter: a PIN from a file or the
    // device is kept whole.
    find<QLineEdit>(field)->setText(text);
}

bool TForm1Fields::isChecked(QStringView box) const
{
    return find<QCheckBox>(box)->isChecked();
}

void TForm1Fields::setChecked(QStringView box, bool checked)
{
    find<QCheckBox>(box)->setChecked(checked);
}

void TForm1Fields::setEnabled(QStringView control, bool enabled)
{
    find<QWidget>(control)->setEnabled(enabled);
}

} // namespace keypad
