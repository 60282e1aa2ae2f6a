#pragma once

#include "common/LanguageKeyRow.h"

#include <QList>
#include <QString>

#include <vector>

namespace doorphone {

// The door-phone program's windows that language texts go to.
enum class LanguageWindow { Form1, Form2, Form3, Form4, Form6, Form8, Form9, Form10, Form11 };

// The kind of place a language text goes to.
enum class LanguagePlace {
    Caption,              // a control's caption or text; the window's own caption when there is no object
    Hint,                 // a control's pop-up hint
    Picture,              // a picture file of the working folder, loaded into a picture control
    Slot,                 // a slot of the main window's TextTable
    CardPictureTooLarge,  // the main window's texts of these names
    LogoPictureTooLarge,
    AboutPictureTooLarge,
};

// One language key and one place it sets.
struct LanguageKey : language::KeyRow
{
    LanguagePlace place;
    LanguageWindow window;
    const char* object; // nullptr: the window itself
    int slot;
};

// Every language key of the door-phone program with every place it sets, in
// the order the loader reads them: Name 100 and 101, Menu, TAB1 to TAB4,
// MESSAGE, OTHER, the rest of Name, HINT. This is the one source of the
// built-in texts: the windows are built without texts and take them from here.
// A key that feeds several places has one row per place; the first row of a
// key holds the text the shipped Czech language file gives it.
const std::vector<LanguageKey>& languageKeys();

// The first row of a key.
const LanguageKey& languageKey(const char* section, const char* key);

// The built-in texts as a language file gives them: every key once, in the
// loader's order, with its first row's default. The shipped "Cesky.lng" is
// written from these.
QList<language::Entry> builtInLanguageEntries();

} // namespace doorphone
