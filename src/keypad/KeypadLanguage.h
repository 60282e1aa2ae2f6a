#pragma once

#include <QString>

class QObject;

namespace keypad {

struct Forms;
struct LanguageKey;

// The keypad program's language texts in their places. The loader itself is
// TForm1::LoadLanguage.

// Puts every built-in text in its place. The windows are built without texts
// and get them here once they all exist.
void applyBuiltInTexts(Forms& forms);

// The control a caption goes to: the window itself when the key names no
// control; nullptr when it does not exist.
QObject* languageControl(Forms& forms, const LanguageKey& key);

// Puts a text (as read, before its place's blanks or words are added) in
// the place of a key.
void placeLanguageText(Forms& forms, const LanguageKey& key, const QString& text);

} // namespace keypad
