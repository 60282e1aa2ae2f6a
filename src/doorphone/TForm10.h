#pragma once

#include <QDialog>

class ExitChecks;
class QComboBox;
class QLabel;
class QPushButton;

namespace doorphone {

// The tone-detection dialog: three settings of the door unit's busy-tone and
// continuous-tone detection, which belong to the unit's settings like the main
// window's fields. Values are picked from the lists only.
class TForm10 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    QLabel* Label150;
    QLabel* Label149;
    QLabel* Label151;
    QComboBox* ComboBox2; // detected tone band [Hz]
    QComboBox* ComboBox1; // busy tones before hang-up
    QComboBox* ComboBox3; // continuous tone before hang-up [s]
    QPushButton* Button1;

    ExitChecks* exitChecks() const { return exitChecks_; }

private:
    ExitChecks* exitChecks_;
};

} // namespace doorphone
