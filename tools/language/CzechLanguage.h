#pragma once

#include "common/LanguageFile.h"

#include <QList>

// The shipped Czech language file serves both programs: the door-phone
// program's built-in texts, then the keys only the keypad program reads. A
// key both programs read keeps the door-phone program's text.
QList<language::Entry> czechLanguageEntries();
