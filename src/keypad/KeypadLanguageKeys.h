#pragma once

#include "KeypadTexts.h"
#include "common/LanguageKeyRow.h"

#include <QList>
#include <QString>

#include <vector>

namespace keypad {

// The keypad program's windows that language texts go to.
enum class LanguageWindow { Form1, Form2, Form6, Form8 };

// The kind of place a language text goes to.
enum class LanguagePlace {
    Caption, // a control's caption; a window's own when there is no object
    Text,    // one of the main window's language texts
};

// One language key and one place it sets.
struct LanguageKey : language::KeyRow
{
    LanguagePlace place;
    LanguageWindow window;
    const char* object;         // a caption's control; nullptr: the window
    QString KeypadTexts::*text; // a text's field
};

// Every language key the keypad program reads, with every place it sets:
// sections "Name", "Menu", "TAB2", "TAB3", "MESSAGE" and "OTHER". This is the
// one source of the built-in texts: the windows are built without texts and
// take them from here. A key that feeds several places has one row per
// place; the first row of a key holds the text a language file gives it.
const std::vector<LanguageKey>& languageKeys();

// The built-in texts as a language file gives them: every key once, with its
// first row's default.
QList<language::Entry> builtInLanguageEntries();

} // namespace keypad
