#pragma once

#include <QWidget>

class QLabel;

// The intro window: a reminder on top of everything while a program starts.
// The main window closes it at its first identification tick; a modal window
// that opens before (a start-up message, the name-card window) closes it at
// once, as the intro never covers a window that waits for the user. It stays
// above the program's other windows also where no window manager keeps it
// there.
class TForm8 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
