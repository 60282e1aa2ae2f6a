#pragma once

#include "Forms.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace keypad {

// Tastora's windows, created in the program body's order and freed in
// reverse when the program ends.
class TastoraProgram
{
public:
    // The program's title, which names it to the desktop (setUpProgram).
    static constexpr QStringView Title = u"Vela Keyboard";

    // `argument`: the program's one optional command-line argument.
    explicit TastoraProgram(const QString& argument);
    ~TastoraProgram();

    Forms& forms() { return forms_; }
    TForm1& mainWindow() { return *form1_; }

private:
    Forms forms_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm8> form8_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm6> form6_;
};

} // namespace keypad
