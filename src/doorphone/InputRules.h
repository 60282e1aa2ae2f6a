#pragma once

#include <QString>

// The key filters and exit checks that keep the door unit's setting fields
// valid, free of any window so they can be checked on their own.
namespace doorphone {

enum class KeyFilter {
    None,
    Phone,       // 0-9 * # P R; p r become P R, s S become *, h H become #
    Digits,      // 0-9
    PanelDigits, // 1 to the panel's button count
    Decimal,     // 0-9 and the decimal separator
    OneToNine,
    OneToFive,
};

// The character a typed key enters, or a null QChar when the key is dropped.
// Backspace (character 8) passes every filter. `panelButtons` is
// the panel's button count ("1", "2", "4"); any other count is handled like 4.
QChar filterKey(KeyFilter filter, QChar key, const QString& panelButtons);

enum class ExitCheck {
    None,
    External,   // external codes: 1 character is refused
    Code,       // two-digit codes: 1 character is refused
    Password,   // service password: exactly 4 characters
    AtLeastOne, // switch time
    CallTime,   // longest call
    NotEmpty,   // rings and times of 1-9 or 1-5
    Rings,      // rings before redial
    Tens,       // DTMF tone and gap
    Flash,
    Pause,
};

struct ExitOutcome
{
    enum class Message { None, ExternalCodeLength, CodeLength, ServicePassword };
    QString text;            // the field's text after the check
    Message message = Message::None; // shown, then the field gets the focus back
};

// Runs an exit check on a field's text. A call time or number that is no
// number raises the conversion error (AppError) and leaves the text alone.
ExitOutcome applyExitCheck(ExitCheck check, const QString& text);

// The program writes one half as "0,5" whatever the locale; a point is
// accepted as the separator on input.
inline constexpr char16_t DecimalSeparator = u',';

// A call time or decimal text as a number ("0,5", "0.5", "2"); false when it
// is no number.
bool parseDecimal(const QString& text, double& value);

} // namespace doorphone
