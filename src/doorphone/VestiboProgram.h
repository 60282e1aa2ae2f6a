#pragma once

#include "Forms.h"

#include <QString>
#include <QStringView>

#include <memory>

class TForm2;
class TForm5;
class TForm8;

namespace namecards {
class TForm4;
}

namespace doorphone {

class MainWindowCardHost;
class TForm1;
class TForm3;
class TForm6;
class TForm7;
class TForm9;
class TForm10;
class TForm11;

// Vestibo's windows, created in the program body's order and freed in
// reverse when the program ends.
class VestiboProgram
{
public:
    // The program's title, which names it to the desktop (setUpProgram).
    static constexpr QStringView Title = u"VelaDoorPhone";

    // `argument`: the program's one optional command-line argument.
    explicit VestiboProgram(const QString& argument);
    ~VestiboProgram();

    Forms& forms() { return forms_; }
    TForm1& mainWindow() { return *form1_; }

private:
    Forms forms_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<MainWindowCardHost> cardHost_;
    std::unique_ptr<namecards::TForm4> form4_;
    std::unique_ptr<TForm6> form6_;
    std::unique_ptr<TForm7> form7_;
    std::unique_ptr<TForm8> form8_;
    std::unique_ptr<TForm9> form9_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm10> form10_;
    std::unique_ptr<TForm11> form11_;
};

} // namespace doorphone
