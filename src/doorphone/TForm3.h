#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

namespace doorphone {

// Tone samples: recordings of the signals the door unit gives on the line,
// so the user can recognise them. Plays the WAV files of the working folder.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Button1 .. Button10 play their samples; Button11 closes.
    QList<QPushButton*> Buttons;
    QPushButton* Button11;
    QLabel* Image1;

    void FormActivate();
    void play(int button); // 1 .. 10

    // The sample file each button plays.
    static QString soundFile(int button);

protected:
    bool event(QEvent* event) override;

private:
    QString soundFolder_;
};

} // namespace doorphone
