#pragma once

#include <QWidget>

class QLabel;

// The intro window: a reminder on top of everything while a program starts.
// The main window closes it at its first identification tick.
class TForm8 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
};
