#pragma once

#include <QList>

class QWidget;
class TForm2;
class TForm5;
class TForm8;

namespace namecards {
class TForm4;
}

namespace doorphone {

class TForm1;
class TForm3;
class TForm6;
class TForm7;
class TForm9;
class TForm10;
class TForm11;

// The door-phone program's windows, created once at start in the program
// body's order and living until it ends; every window reaches the others
// through here.
struct Forms
{
    // Every window of the program that exists, in creation order.
    QList<QWidget*> windows() const;

    TForm1* Form1 = nullptr; // main window
    TForm2* Form2 = nullptr; // about box
    TForm3* Form3 = nullptr; // tone samples
    namecards::TForm4* Form4 = nullptr; // name cards
    TForm6* Form6 = nullptr;   // transfer window
    TForm7* Form7 = nullptr;   // action choice
    TForm8* Form8 = nullptr;   // intro window
    TForm9* Form9 = nullptr;   // write confirmation
    TForm5* Form5 = nullptr;   // colour chooser
    TForm10* Form10 = nullptr; // tone detection
    TForm11* Form11 = nullptr; // switch-mode picture
};

} // namespace doorphone
