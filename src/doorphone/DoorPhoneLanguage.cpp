/*
 * Routes each language row to its target: a window chosen by enum, a control found by object name,
 * a TextTable slot, or one of the main window's picture-size texts. applyBuiltInTexts feeds every
 * row its built-in text. TForm1::LoadLanguage feeds each row the text read from a file and loads
 * the pictures, collecting their errors. Both end by resetting the main window's caption.
 */
#include "DoorPhoneLanguage.h"

#include "DoorPhoneLanguageKeys.h"
#include "Forms.h"
#include "TForm1.h"
#include "TForm10.h"
#include "TForm11.h"
#include "TForm3.h"
#include "TForm6.h"
#include "TForm9.h"
#include "common/LanguageFile.h"
#include "common/LanguagePlaces.h"
#include "common/TForm2.h"
#include "common/TForm8.h"
#include "namecards/TForm4.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

namespace doorphone {

QWidget* languageWindow(Forms& forms, const LanguageKey& key)
{
    switch (key.window) {
    case LanguageWindow::Form1:
        return forms.Form1;
    case LanguageWindow::Form2:
        return forms.Form2;
    case LanguageWindow::Form3:
        return forms.Form3;
    case LanguageWindow::Form4:
        return forms.Form4;
    case LanguageWindow::Form6:
        return forms.Form6;
    case LanguageWindow::Form8:
        return forms.Form8;
    case LanguageWindow::Form9:
        return forms.Form9;
    case LanguageWindow::Form10:
        return forms.Form10;
    case LanguageWindow::Form11:
        return forms.Form11;
    }
    // Reached only for a value outside the nine enumerators.
    return nullptr;
}

QObject* languageControl(Forms& forms, const LanguageKey& key)
{
    return language::controlOf(languageWindow(forms, key), key.object);
}

void placeLanguageText(Forms& forms, const LanguageKey& key, const QString& text)
{
    const QString placed = key.placed(text);
    // Form1 is dereferenced for every row, so the main window must exist before any text is
    // placed; caption and hint rows whose control is missing are skipped without error.
    TForm1& main = *forms.Form1;
    switch (key.place) {
    case LanguagePlace::Caption:
        if (QObject* target = languageControl(forms, key))
            language::setCaption(target, placed);
        break;
    case LanguagePlace::Hint:
        if (QObject* target = languageControl(forms, key))
            language::setHint(target, placed);
        break;
    case LanguagePlace::Slot:
        // In the key table only slot() rows have this place, each carrying a TextTable index;
        // every other row carries -1.
        main.Texts[key.slot] = placed;
        break;
    case LanguagePlace::CardPictureTooLarge:
        main.CardPictureTooLargeText = placed;
        break;
    case LanguagePlace::LogoPictureTooLarge:
        main.LogoPictureTooLargeText = placed;
        break;
    case LanguagePlace::AboutPictureTooLarge:
        main.AboutPictureTooLargeText = placed;
        break;
    case LanguagePlace::Picture:
        // Pictures are loaded only by LoadLanguage, so the built-in pass leaves them as built.
        break;
    }
}

void applyBuiltInTexts(Forms& forms)
{
    for (const LanguageKey& k : languageKeys())
        placeLanguageText(forms, k, QString::fromUtf16(k.defaultText));
    forms.Form1->setCaptionFromVersion();
}

void TForm1::LoadLanguage(const QString& file)
{
    // RememberWorkDir runs first so that the work folder read next is current; it is used both to
    // open the file and to find the pictures.
    RememberWorkDir();
    const QString workDir = Texts[TextTable::WorkDir];
    const std::optional<language::LanguageFile> opened =
        language::OpenLanguageFile(workDir, file, Texts[TextTable::LanguageFile]);
    // When the file can't be opened, nothing has been changed yet.
    if (!opened)
        return;
    QStringList pictureErrors;
    for (const LanguageKey& k : languageKeys()) {
        const QString text = k.readFrom(*opened);
        if (k.place != LanguagePlace::Picture) {
            placeLanguageText(forms_, k, text);
            continue;
        }
        // A logo that can't be loaded stays as it was; the load goes on and
        // says why at its end.
        try {
            language::loadPictureFile(languageControl(forms_, k), workDir, text);
        } catch (const AppError& e) {
            pictureErrors.append(e.text());
        }
    }
    setCaptionFromVersion();
    bool isNumber = false;
    // The panel is applied again with the button count stored in Transfer: "2" calls prepnitl(2),
    // while an empty or non-numeric value skips the call.
    const int buttons = Transfer.PanelButtons.toInt(&isNumber);
    if (isNumber)
        prepnitl(buttons);
    // Both logos name the same file by default: a damaged one is told once.
    pictureErrors.removeDuplicates();
    for (const QString& error : pictureErrors)
        dialogs::ShowMessage(error);
}

} // namespace doorphone
