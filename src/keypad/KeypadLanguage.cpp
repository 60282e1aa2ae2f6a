/*
 * Places language texts into the keypad program's windows. Each LanguageKey names a window and a
 * place. A caption place sets the text on a control found in that window; a text place assigns a
 * member of Form1's Texts. applyBuiltInTexts places every key's built-in text.
 * TForm1::LoadLanguage places the file's text for every key once the file opens, and leaves all
 * texts unchanged if it does not open. Both functions rebuild the main caption afterwards.
 */
#include "KeypadLanguage.h"

#include "Forms.h"
#include "KeypadLanguageKeys.h"
#include "TForm1.h"
#include "TForm6.h"
#include "common/LanguageFile.h"
#include "common/LanguagePlaces.h"
#include "common/TForm2.h"
#include "common/TForm8.h"

#include <QLabel>
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

namespace keypad {

namespace {

QWidget* languageWindow(Forms& forms, LanguageWindow window)
{
    switch (window) {
    case LanguageWindow::Form1:
        return forms.Form1;
    case LanguageWindow::Form2:
        return forms.Form2;
    case LanguageWindow::Form6:
        return forms.Form6;
    case LanguageWindow::Form8:
        return forms.Form8;
    }
    return nullptr;
}

} // namespace

QObject* languageControl(Forms& forms, const LanguageKey& key)
{
    return language::controlOf(languageWindow(forms, key.window), key.object);
}

void placeLanguageText(Forms& forms, const LanguageKey& key, const QString& text)
{
    const QString placed = key.placed(text);
    switch (key.place) {
    case LanguagePlace::Caption:
        // If the control is not found, this key's text is dropped and the remaining keys still go
        // on.
        if (QObject* target = languageControl(forms, key))
            language::setCaption(target, placed);
        return;
    case LanguagePlace::Text:
        // key.text points to a member of Texts, so this one line can reach any of those strings.
        forms.Form1->Texts.*key.text = placed;
        return;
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
    // The same WorkDir is used both to find the language file and to load the logo.
    RememberWorkDir();
    const std::optional<language::LanguageFile> opened = language::OpenLanguageFile(WorkDir, file, LanguageFile);
    if (!opened)
        return;
    for (const LanguageKey& k : languageKeys())
        placeLanguageText(forms_, k, k.readFrom(*opened));
    // It runs after every key is placed, just as in applyBuiltInTexts.
    setCaptionFromVersion();
    // A logo that can't be loaded stays as it was, and says why.
    guarded([this] { language::loadPictureFile(forms_.Form2->Image1, WorkDir, Texts.AboutLogoFile); });
}

} // namespace keypad
