/*
 * Ties the shared transfer window to the keypad: its engine works on the main window's Transfer
 * state and fields, and its messages come from the main window's language texts. Form1 must
 * already be set in forms when this window is built.
 */
#include "TForm6.h"

#include "Forms.h"
#include "KeypadTransferEngine.h"
#include "TForm1.h"

#include <QAction>
#include <QTimer>

namespace keypad {

TForm6::TForm6(Forms& forms, QWidget* parent)
    : TransferWindow(forms.Form1->Transfer, parent)
    , forms_(forms)
{
    setEngine(std::make_unique<KeypadTransferEngine>(forms_.Form1->Transfer, link(), forms_.Form1->fields(), clock(),
                                                     static_cast<ExchangeView&>(*this)));
}

void TForm6::tlenable(bool enabled)
{
    forms_.Form1->Read1->setEnabled(enabled);
    forms_.Form1->Zapsat1->setEnabled(enabled);
}

void TForm6::enableMainTimer()
{
    enableTimer(*forms_.Form1->Timer1);
}

QString TForm6::text(TransferText which) const
{
    const KeypadTexts& texts = forms_.Form1->Texts;
    switch (which) {
    case TransferText::CommunicationError:
        return texts.CommErrorText;
    case TransferText::WrongDevice:
        return texts.NotKeypadText;
    case TransferText::UsbNotRecognised:
        return texts.UsbErrorText;
    case TransferText::MemoryInvalid:
        return texts.MarkerErrorText;
    }
    // A value not named above gives an empty text.
    return {};
}

} // namespace keypad
