#pragma once

#include "KeypadFields.h"

class QWidget;

namespace keypad {

class TForm1;

// The keypad's setting fields as the controls of the main window show them.
class TForm1Fields final : public KeypadFields
{
public:
    explicit TForm1Fields(TForm1& window);

    int itemIndex(QStringView choice) const override;
    void setItemIndex(QStringView choice, int index) override;
    QString text(QStringView field) const override;
    void setText(QStringView field, const QString& text) override;
    bool isChecked(QStringView box) const override;
    void setChecked(QStringView box, bool checked) override;
    void setEnabled(QStringView control, bool enabled) override;

private:
    template <class T>
    T* find(QStringView name) const;

    TForm1& window_;
};

} // namespace keypad
