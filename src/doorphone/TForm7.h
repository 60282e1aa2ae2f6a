#pragma once

#include <QDialog>

class QPushButton;

namespace doorphone {

struct Forms;

// The action choice opened from the mode and power-on-counter displays: read
// the unit, change the display, or cancel.
class TForm7 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm7(Forms& forms, QWidget* parent = nullptr);

    QPushButton* Button1; // read from the unit
    QPushButton* Button2; // switch the mode / clear the counter
    QPushButton* Button3; // cancel

    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Forms& forms_;
};

} // namespace doorphone
