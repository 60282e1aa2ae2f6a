#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The key filters and exit checks of the keypad's setting fields, free of any
// window so they can be checked on their own.
namespace keypad {

struct ChoiceBox;

// A PIN has 2 to 8 digits, or none.
inline constexpr int PinMaxLength = 8;
// Not from the language file.
inline constexpr char16_t PinTooShortText[] = u"Minimální délka je 2 číslice";

// The character a key enters into a PIN field: the digits, and backspace
// (character 8) to delete; a null QChar drops the key.
QChar filterPinKey(QChar key);

// A choice box takes no typed character, backspace neither: its value is
// picked from the list. Delete still clears it.
QChar filterChoiceKey(QChar key);

struct PinExit
{
    QString text;          // the field's text after the check
    bool tooShort = false; // the field was emptied: show PinTooShortText
};

// On leaving a PIN field: a single character (blanks aside) empties it; the
// focus stays where it went.
PinExit applyPinExitCheck(const QString& text);

// On leaving a choice box: the item to select when its text is empty or
// names no item of its list; nothing when it shows an item.
std::optional<int> choiceExitItem(const ChoiceBox& box, const QString& text);

} // namespace keypad
