#pragma once

#include "keypad/KeypadFields.h"

#include <QHash>
#include <QString>

// The keypad's setting fields kept in maps, for tests and fuzzers that drive
// the codec, the settings file and the defaults without a window. Choices
// know their lists; the door-unit boxes run their click handler as the
// window's do.
class FakeKeypadFields : public KeypadFields
{
public:
    int itemIndex(QStringView choice) const override;
    void setItemIndex(QStringView choice, int index) override;
    QString text(QStringView field) const override;
    void setText(QStringView field, const QString& text) override;
    bool isChecked(QStringView box) const override;
    void setChecked(QStringView box, bool checked) override;
    void setEnabled(QStringView control, bool enabled) override;
    bool isEnabled(QStringView control) const; // true until set otherwise

    // A check box's state as "1" or "0", any other field's text.
    QString shown(QStringView field) const;

    QHash<QString, QString> texts;  // PIN fields, and choices' shown texts
    QHash<QString, bool> checks;
    QHash<QString, bool> enabled;
    int clickHandlerRuns = 0;
};
