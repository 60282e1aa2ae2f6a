#pragma once

#include "support/TextWays.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Types into a field (a line edit or an editable choice) as a user would,
// after clearing it unless told not to, then leaves it with Tab. Delete
// clears every field; Backspace is a typed key that some filters drop.
inline void typeAndLeave(QWidget* field, const QString& keys, bool clear = true)
{
    QLineEdit* line = editFieldOf(field);
    field->setFocus(Qt::TabFocusReason);
    if (clear) {
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
    }
    QTest::keyClicks(line, keys);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
}
