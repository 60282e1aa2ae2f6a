#pragma once

#include <QList>

class QWidget;
class TForm2;
class TForm5;
class TForm8;

namespace keypad {

class TForm1;
class TForm6;

// The keypad program's windows, created once at start in the program body's
// order and living until it ends; every window reaches the others through
// here.
struct Forms
{
    // Every window of the program that exists, in creation order.
    QList<QWidget*> windows() const;

    TForm1* Form1 = nullptr; // main window
    TForm5* Form5 = nullptr; // colour chooser
    TForm8* Form8 = nullptr; // intro window
    TForm2* Form2 = nullptr; // about box
    TForm6* Form6 = nullptr; // transfer window
};

} // namespace keypad
