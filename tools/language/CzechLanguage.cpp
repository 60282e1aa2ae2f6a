/*
 * Joins the door-phone program's entries, then the keypad program's, into one list.
 */
#include "CzechLanguage.h"

#include "doorphone/DoorPhoneLanguageKeys.h"
#include "keypad/KeypadLanguageKeys.h"

QList<language::Entry> czechLanguageEntries()
{
    return doorphone::builtInLanguageEntries() + keypad::builtInLanguageEntries();
}
