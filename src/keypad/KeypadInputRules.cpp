/*
 * Window-free rules for the keypad fields: PIN fields take digits and backspace, and choice boxes
 * take no typed key. On exit, a one-character PIN is emptied and flagged, and a choice box showing
 * a non-item gets its default.
 */
#include "KeypadInputRules.h"

#include "KeypadChoices.h"
#include "common/KeyFilterInput.h"
#include "platform/Cp1250.h"

namespace keypad {

QChar filterPinKey(QChar key)
{
    return (key >= u'0' && key <= u'9') || key == KeyFilterInput::Backspace ? key : QChar();
}

QChar filterChoiceKey(QChar)
{
    return {};
}

PinExit applyPinExitCheck(const QString& text)
{
    // Example: " 5 " trims to one character, so the field is emptied and tooShort is set.
    if (trimControlsAndBlanks(text).size() == 1)
        return {QString(), true};
    return {text, false};
}

std::optional<int> choiceExitItem(const ChoiceBox& box, const QString& text)
{
    if (box.items->contains(text))
        return std::nullopt;
    return box.defaultIndex;
}

} // namespace keypad
