#pragma once

#include <QString>

class QObject;
class QWidget;

namespace doorphone {

struct Forms;
struct LanguageKey;

// The door-phone program's language texts in their places. The loader itself
// is TForm1::LoadLanguage.

// Puts every built-in text in its place, the pictures aside. The windows are
// built without texts and get them here once they all exist.
void applyBuiltInTexts(Forms& forms);

// The window a language key's place lies on; nullptr while that window is not
// built.
QWidget* languageWindow(Forms& forms, const LanguageKey& key);

// The control a caption, hint or picture goes to: the window itself when the
// key names no control; nullptr when it does not exist.
QObject* languageControl(Forms& forms, const LanguageKey& key);

// Puts a text (as read, before its place's blanks or words are added) in the
// place of a key that is not a picture.
void placeLanguageText(Forms& forms, const LanguageKey& key, const QString& text);

} // namespace doorphone
