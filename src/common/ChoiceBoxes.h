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

// Both kinds follow their text, whoever sets it: the item the text matches
// becomes current, so Up, Down, PgUp, PgDn, the wheel and the opened list go
// on from the value shown. The item a step of `direction` (-1 up, +1 down)
// goes to from the shown text: the neighbour of the item it matches, or
// else the nearest item beyond its value in that direction (the lists run
// upwards; numbers compare as numbers, "0,5" below "1", "9" below "15");
// -1 when there is none.
int choiceStepTarget(const QStringList& items, const QString& shown, int direction);
