#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

// A choice whose value is picked from its list only (typed keys are
// swallowed), yet that can show a value from a file or the device which is
// not among its items.
QComboBox* makePickOnlyCombo(QWidget* parent, const QString& name, const QStringList& items);

// A typed choice: an editable list that completes nothing inline and never
// adds what was typed to its items.
QComboBox* makeTypedCombo(QWidget* parent, const QString& name, const QStringList& items);
