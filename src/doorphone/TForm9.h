#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace doorphone {

struct Forms;

// The write confirmation: shown in the middle of writing everything when the
// unit's button count, mode or power-on counter differ from the window's; the
// user settles each difference or cancels the write.
class TForm9 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm9(Forms& forms, QWidget* parent = nullptr);

    QWidget* Panel3; // button count
    QLabel* Label1;
    QComboBox* ComboBox1;
    QWidget* Panel2; // mode
    QLabel* Label2;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QWidget* Panel1; // power-on counter
    QLabel* Label3;
    QRadioButton* RadioButton3; // the unit's counter
    QRadioButton* RadioButton4; // the window's counter
    QLabel* Label4;
    QPushButton* Button1; // OK
    QPushButton* Button2; // Storno

    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;
    // The close box and Esc cancel the write, as "Storno" does.
    void reject() override;

private:
    Forms& forms_;
};

} // namespace doorphone
