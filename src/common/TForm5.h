#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

// The colour chooser both programs show: nine radio buttons, each with a
// swatch of its colour. "OK" runs the program's own apply step.
class TForm5 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // The program's apply step, run by "OK".
    std::function<void()> applyScheme;

    // Number (1 to 9) of the checked radio button; 0 when none is.
    int checkedNumber() const;
    void checkNumber(int n);

    // Paints the nine swatches with their colours.
    void paintSwatches();

    QList<QRadioButton*> RadioButtons; // RadioButton1 .. RadioButton9
    QList<QLabel*> Labels;             // Label1 .. Label9, the swatches
    QPushButton* Button1;

    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
