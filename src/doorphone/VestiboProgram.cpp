/*
 * Creates every window of the door-phone program, records each one in the shared Forms table, and
 * tears them all down at the end. The main window is made first, because every dialog takes it as
 * parent and several receive callbacks that read its texts. Each pointer is stored in forms_ right
 * after creation, so windows made later find the earlier ones there. Once all windows exist,
 * built-in texts, radio tab stops and centring are applied, and the intro window is shown.
 */
#include "VestiboProgram.h"

#include "DoorPhoneLanguage.h"
#include "MainWindowCardHost.h"
#include "TForm1.h"
#include "TForm10.h"
#include "TForm11.h"
#include "TForm3.h"
#include "TForm7.h"
#include "TForm9.h"
#include "TForm6.h"
#include "common/RadioTabStops.h"
#include "common/TForm2.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "namecards/TForm4.h"
#include "platform/WindowPlacement.h"

namespace doorphone {

QList<QWidget*> Forms::windows() const
{
    // Null entries are skipped, so this works before every window exists. The result follows this
    // list's order, not the creation order.
    QList<QWidget*> all;
    for (QWidget* w : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form6, Form7, Form8, Form9, Form5,
                                                      Form10, Form11}) {
        if (w)
            all.append(w);
    }
    return all;
}

VestiboProgram::VestiboProgram(const QString& argument)
{
    // forms_.Form1 is only set after TForm1's constructor has returned.
    form1_ = std::make_unique<TForm1>(forms_, argument);
    forms_.Form1 = form1_.get();
    TForm1& main = *form1_;
    // The Host lambdas capture the main window by reference, so each call reads the texts current
    // at that moment. The work-directory getter first calls RememberWorkDir. form2_ is freed
    // before form1_, so the captured reference never outlives the main window.
    form2_ = std::make_unique<TForm2>(
        TForm2::Host{[&main] {
                         main.RememberWorkDir();
                         return main.Texts[TextTable::WorkDir];
                     },
                     [&main] { return main.Texts[TextTable::LanguageFile]; },
                     [&main] { return main.Texts[TextTable::EmailAddress]; },
                     [&main] { return main.Texts[TextTable::EmailSubject]; },
                     [&main] { return main.Texts[TextTable::WebAddress]; },
                     [&main] { return main.AboutPictureTooLargeText; }},
        form1_.get());
    forms_.Form2 = form2_.get();
    form3_ = std::make_unique<TForm3>(form1_.get());
    forms_.Form3 = form3_.get();
    // The card host wraps the main window for the name-card dialog and must outlive form4_; the
    // destructor frees form4_ first.
    cardHost_ = std::make_unique<MainWindowCardHost>(main);
    form4_ = std::make_unique<namecards::TForm4>(*cardHost_, form1_.get());
    forms_.Form4 = form4_.get();
    form6_ = std::make_unique<TForm6>(forms_, form1_.get());
    forms_.Form6 = form6_.get();
    form7_ = std::make_unique<TForm7>(forms_, form1_.get());
    forms_.Form7 = form7_.get();
    form8_ = std::make_unique<TForm8>();
    forms_.Form8 = form8_.get();
    form9_ = std::make_unique<TForm9>(forms_, form1_.get());
    forms_.Form9 = form9_.get();
    form5_ = std::make_unique<TForm5>(form1_.get());
    forms_.Form5 = form5_.get();
    form5_->applyScheme = [&main] { main.ApplyColorScheme(); };
    form10_ = std::make_unique<TForm10>(form1_.get());
    forms_.Form10 = form10_.get();
    form11_ = std::make_unique<TForm11>(forms_, form1_.get());
    forms_.Form11 = form11_.get();
    // This runs only after every window exists, since it receives the whole Forms table.
    applyBuiltInTexts(forms_);
    // Each window from windows() gets the same radio tab-stop handling, the main window included.
    for (QWidget* window : forms_.windows())
        keepCheckedRadioTheTabStop(window);
    // The main window opens centred on the desktop, the intro window on the
    // screen, every dialog on the main window.
    placement::keepCentred(*form1_, placement::Area::Desktop);
    // The intro window has no parent, so it is centred on the screen rather than on a parent
    // window.
    placement::keepCentred(*form8_, placement::Area::Screen);
    for (QWidget* dialog : std::initializer_list<QWidget*>{form2_.get(), form3_.get(), form4_.get(), form6_.get(),
                                                           form7_.get(), form9_.get(), form5_.get(), form10_.get(),
                                                           form11_.get()})
        placement::keepCentred(*dialog, placement::Area::Parent);
    // The intro window is on screen from the start on.
    form8_->show();
}

// A Qt parent deletes its remaining children. Freeing form1_ first would delete the dialogs it
// parents while their unique_ptrs still own them. This order equals reverse declaration order,
// with cardHost_ after form4_ and form1_ last.
VestiboProgram::~VestiboProgram()
{
    // Dialogs parented to the main window go before it.
    form11_.reset();
    form10_.reset();
    form5_.reset();
    form9_.reset();
    form8_.reset();
    form7_.reset();
    form6_.reset();
    form4_.reset();
    cardHost_.reset();
    form3_.reset();
    form2_.reset();
    form1_.reset();
}

} // namespace doorphone
