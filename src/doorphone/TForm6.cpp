/*
 * Wraps the transfer window around the main window's Transfer data. It builds a TransferEngine
 * from that data, the link, the main window's fields and the clock, and passes itself as both
 * exchange view and activity lamp. Its overrides send the lamp colour to Form1's Label166, enable
 * or disable the transfer menu items and Form7's Button1 together, restart Form1's timer, and map
 * each transfer message to a text of Form1's table.
 */
#include "TForm6.h"

#include "Forms.h"
#include "TForm1.h"
#include "TForm7.h"
#include "common/SchemeColors.h"
#include "link/TransferEngine.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace doorphone {

TForm6::TForm6(Forms& forms, QWidget* parent)
    : TransferWindow(forms.Form1->Transfer, parent)
    , forms_(forms)
{
    // The two casts pass this window once under each interface the engine expects.
    setEngine(std::make_unique<TransferEngine>(forms_.Form1->Transfer, link(), forms_.Form1->fields(), clock(),
                                               static_cast<ExchangeView&>(*this),
                                               static_cast<ActivityLamp&>(*this)));
}

void TForm6::setLamp(const QColor& color)
{
    setWindowColor(forms_.Form1->Label166, color);
}

QColor TForm6::schemeColor() const
{
    return forms_.Form1->Texts.SchemeColor;
}

// One flag governs both Form1 menu items and Form7's Button1.
void TForm6::tlenable(bool enabled)
{
    forms_.Form1->Nastve1->setEnabled(enabled);
    forms_.Form1->Uloitve1->setEnabled(enabled);
    forms_.Form7->Button1->setEnabled(enabled);
}

void TForm6::enableMainTimer()
{
    enableTimer(*forms_.Form1->Timer1);
}

QString TForm6::text(TransferText which) const
{
    const TextTable& texts = forms_.Form1->Texts;
    switch (which) {
    case TransferText::CommunicationError:
        return texts[TextTable::CommunicationErrorMsg];
    case TransferText::WrongDevice:
        return texts[TextTable::KeypadAttachedMsg];
    case TransferText::UsbNotRecognised:
        return texts[TextTable::UsbLostMsg];
    case TransferText::MemoryInvalid:
        return texts[TextTable::MemoryInvalidMsg];
    }
    // Reached only for a value outside the four listed cases, and gives an empty text.
    return {};
}

} // namespace doorphone
