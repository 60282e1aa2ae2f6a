/*
 * Creates the program's windows and registers each in forms_ so the others can reach it. It also
 * wires the main window's services into the dialogs and sets where each window opens. The order
 * matters: TForm6 reads forms_.Form1 when built, and applyBuiltInTexts and the tab-stop pass run
 * only after every window exists.
 */
#include "TastoraProgram.h"

#include "KeypadLanguage.h"
#include "TForm1.h"
#include "TForm6.h"
#include "common/RadioTabStops.h"
#include "common/TForm2.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "platform/WindowPlacement.h"

#include <QLabel>

namespace keypad {

QList<QWidget*> Forms::windows() const
{
    QList<QWidget*> all;
    // Windows not created yet are left out, so the list can be taken at any time.
    for (QWidget* w : std::initializer_list<QWidget*>{Form1, Form5, Form8, Form2, Form6}) {
        if (w)
            all.append(w);
    }
    return all;
}

TastoraProgram::TastoraProgram(const QString& argument)
{
    form1_ = std::make_unique<TForm1>(forms_, argument);
    forms_.Form1 = form1_.get();
    TForm1& main = *form1_;
    form5_ = std::make_unique<TForm5>(form1_.get());
    forms_.Form5 = form5_.get();
    // A scheme change made in Form5 is applied through the main window's ApplyColorScheme.
    form5_->applyScheme = [&main] { main.ApplyColorScheme(); };
    form8_ = std::make_unique<TForm8>();
    forms_.Form8 = form8_.get();
    // Each Host function reads the main window when it is called, not when it is built, so a later
    // language or folder change shows. The first one refreshes WorkDir before returning it.
    form2_ = std::make_unique<TForm2>(TForm2::Host{[&main] {
                                                       main.RememberWorkDir();
                                                       return main.WorkDir;
                                                   },
                                                   [&main] { return main.LanguageFile; },
                                                   [&main] { return main.Texts.EmailAddress; },
                                                   [&main] { return main.Texts.EmailSubject; },
                                                   [&main] { return main.Texts.WebAddress; },
                                                   [&main] { return main.Texts.AboutPictureTooLargeText; }},
                                      form1_.get());
    forms_.Form2 = form2_.get();
    // The keypad's own title lines; no language key replaces them.
    form2_->Label2->setText(QStringLiteral("klávesnice VelaKeyBoard"));
    form6_ = std::make_unique<TForm6>(forms_, form1_.get());
    forms_.Form6 = form6_.get();
    applyBuiltInTexts(forms_);
    for (QWidget* window : forms_.windows())
        keepCheckedRadioTheTabStop(window);
    // The main window and the intro window open centred on the desktop, the
    // dialogs on the main window.
    placement::keepCentred(*form1_, placement::Area::Desktop);
    placement::keepCentred(*form8_, placement::Area::Desktop);
    for (QWidget* dialog : std::initializer_list<QWidget*>{form5_.get(), form2_.get(), form6_.get()})
        placement::keepCentred(*dialog, placement::Area::Parent);
    // The intro window is on screen from the start on.
    form8_->show();
}

TastoraProgram::~TastoraProgram()
{
    // Dialogs parented to the main window go before it.
    form6_.reset();
    form2_.reset();
    form8_.reset();
    form5_.reset();
    // form1_ goes last, after every window parented to it.
    form1_.reset();
}

} // namespace keypad
