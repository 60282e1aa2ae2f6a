#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace doorphone {

struct Forms;

// A picture that explains the chosen switch mode.
class TForm11 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm11(Forms& forms, QWidget* parent = nullptr);

    QLabel* Image1; // switch or lock mode
    QLabel* Image2; // the other modes
    QPushButton* BitBtn1;

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Forms& forms_;
};

} // namespace doorphone
