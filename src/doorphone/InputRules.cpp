/*
 * Implements the per-field input rules. filterKey decides, keystroke by keystroke, which character
 * a field receives. applyExitCheck normalises or flags a field's text when the focus leaves it.
 * The helpers turn typed numbers into clamped, rounded or fixed choices. They raise AppError when
 * text that must be a number is not one, and they accept a comma or a point as the decimal
 * separator.
 */
#include "InputRules.h"

#include "common/KeyFilterInput.h"
#include "link/DoorPhoneImage.h"
#include "platform/Cp1250.h"
#include "platform/ErrorEdge.h"

#include <cmath>

namespace doorphone {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSeparator(QChar c)
{
    return c == u',' || c == u'.';
}

// Any other count, the empty text included, allows digits up to 4.
int maxPanelDigit(const QString& panelButtons)
{
    if (panelButtons == u"1")
        return 1;
    if (panelButtons == u"2")
        return 2;
    return 4;
}

// Throws rather than returning a default, so a bad number stops the exit check before the text is
// changed.
int toInteger(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

// value / unit, rounded half away from zero, with the unit's zeros appended:
// 65 in tens gives "70", 950 in hundreds "1000".
QString roundToUnit(int value, int unit)
{
    const long rounded = std::lround(double(value) / unit);
    // Only 10 and 100 are passed as units; any unit other than 10 appends two zeros.
    return QString::number(rounded) + (unit == 10 ? QStringLiteral("0") : QStringLiteral("00"));
}

// Empty text becomes the low bound. Out-of-range values are clamped without rounding, and in-range
// ones are rounded: with Tens, "143" gives "140" and "200" gives "150".
QString clampAndRound(const QString& text, int low, int high, int unit)
{
    if (text.isEmpty())
        return QString::number(low);
    const int value = toInteger(text);
    if (value < low)
        return QString::number(low);
    if (value > high)
        return QString::number(high);
    return roundToUnit(value, unit);
}

QString callTime(const QString& text)
{
    // A dangling separator such as "5," counts as unfinished and gives the half-minute text
    // instead of an error.
    if (text.isEmpty() || isSeparator(text.front()) || isSeparator(text.back()))
        return HalfMinuteText();
    double v = 0;
    if (!parseDecimal(text, v))
        throw AppError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    if (v < 1)
        return HalfMinuteText();
    // Truncates, so "2,7" gives "2".
    if (v <= 9)
        return QString::number(int(v));
    // Above 9, the time snaps to a fixed step: over 9 up to 12 gives "9", over 12 up to 22 gives
    // "15", and above 22 gives "30".
    if (v > 22)
        return QStringLiteral("30");
    if (v > 12)
        return QStringLiteral("15");
    return QStringLiteral("9");
}

} // namespace

bool parseDecimal(const QString& text, double& value)
{
    QString normal = text;
    normal.replace(u',', u'.');
    if (normal.isEmpty() || normal.count(u'.') > 1)
        return false;
    for (QChar c : normal) {
        if (!isDigit(c) && c != u'.')
            return false;
    }
    bool ok = false;
    value = normal.toDouble(&ok);
    return ok;
}

QChar filterKey(KeyFilter filter, QChar key, const QString& panelButtons)
{
    if (key == KeyFilterInput::Backspace)
        return key;
    switch (filter) {
    case KeyFilter::None:
        return key;
    case KeyFilter::Phone:
        if (isDigit(key) || key == u'*' || key == u'#' || key == u'P' || key == u'R')
            return key;
        if (key == u'p' || key == u'r')
            return key.toUpper();
        if (key == u's' || key == u'S')
            return u'*';
        if (key == u'h' || key == u'H')
            return u'#';
        return {};
    case KeyFilter::Digits:
        return isDigit(key) ? key : QChar();
    case KeyFilter::PanelDigits:
        // With panelButtons "2" only '1' and '2' pass; '0' never passes.
        return key >= u'1' && key.unicode() <= u'0' + maxPanelDigit(panelButtons) ? key : QChar();
    case KeyFilter::Decimal:
        if (isDigit(key))
            return key;
        // A typed point or comma enters as DecimalSeparator, the comma.
        return isSeparator(key) ? QChar(DecimalSeparator) : QChar();
    case KeyFilter::OneToNine:
        return key >= u'1' && key <= u'9' ? key : QChar();
    case KeyFilter::OneToFive:
        return key >= u'1' && key <= u'5' ? key : QChar();
    }
    return {};
}

ExitOutcome applyExitCheck(ExitCheck check, const QString& rawText)
{
    using Message = ExitOutcome::Message;
    // Checks look at the trimmed text, but the None and message-only cases return the raw text, so
    // a check that only warns never rewrites the field.
    const QString text = trimControlsAndBlanks(rawText);
    switch (check) {
    case ExitCheck::None:
        return {rawText};
    case ExitCheck::External:
        return {rawText, text.size() == 1 ? Message::ExternalCodeLength : Message::None};
    case ExitCheck::Code:
        return {rawText, text.size() == 1 ? Message::CodeLength : Message::None};
    case ExitCheck::Password:
        return {rawText, text.size() != 4 ? Message::ServicePassword : Message::None};
    case ExitCheck::AtLeastOne:
        // Empty, zero or negative becomes "1"; text that is no number throws in toInteger.
        return {text.isEmpty() || toInteger(text) <= 0 ? QStringLiteral("1") : rawText};
    case ExitCheck::NotEmpty:
        return {text.isEmpty() ? QStringLiteral("1") : rawText};
    case ExitCheck::CallTime:
        return {callTime(text)};
    case ExitCheck::Rings: {
        // Empty or below 4 becomes "04", and a single digit gets a leading zero: "7" becomes "07".
        QString rings = text.isEmpty() || toInteger(text) < 4 ? QStringLiteral("04") : text;
        if (rings.size() == 1)
            rings.prepend(u'0');
        return {rings};
    }
    case ExitCheck::Tens:
        return {clampAndRound(text, 60, 150, 10)};
    case ExitCheck::Flash:
        // "250" gives 2.5, which rounds to "300"; a Pause of "1200" is clamped to "1000".
        return {clampAndRound(text, 100, 600, 100)};
    case ExitCheck::Pause:
        return {clampAndRound(text, 500, 1000, 100)};
    }
    return {rawText};
}

} // namespace doorphone
