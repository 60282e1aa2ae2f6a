/*
 * Two reversible encodings on raw bytes: a keyed running-xor scramble, and a printable text form
 * made of a length prefix plus six-bit groups. An integer parser reads that prefix back.
 * EncodeKeyed and DecodeKeyed share one loop that differs only in which byte advances the key.
 * ToPrintable and FromPrintable are inverses, and FromPrintable relies on the stated length to cut
 * off the blank padding.
 */
#include "KitEncodings.h"

#include "KitError.h"
#include "platform/Cp1250.h"

#include <limits>
#include <optional>

namespace {

// Both directions feed the key with the scrambled byte: the output when encoding, the input when
// decoding. Decoding with the same starting key therefore rebuilds the same key sequence and
// undoes the xor byte by byte.
QByteArray scramble(const QByteArray& text, std::uint16_t key, bool encoding)
{
    QByteArray result(text.size(), '\0');
    std::uint32_t k = key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        const auto r = static_cast<std::uint8_t>(b ^ (k >> 8));
        result[i] = static_cast<char>(r);
        const std::uint32_t e = encoding ? r : b;
        // The key is cut back to 16 bits after each step, so only its high byte, k >> 8, ever
        // reaches the xor.
        k = ((k + e) * 52845u + 22719u) & 0xFFFFu;
    }
    return result;
}

// The run-time's integer conversion: leading blanks, a sign, decimal digits or
// hexadecimal after "$" or "0x", nothing after them, and a 32-bit range.
std::optional<std::int32_t> parseInteger(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;
    // A negative value may go one past the positive maximum: "-2147483648" passes while
    // "2147483648" fails.
    const std::int64_t limit = negative ? std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        // Checking after every digit keeps value below 2^31 before the next multiply, so the
        // 64-bit arithmetic cannot overflow.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

QByteArray EncodeKeyed(const QByteArray& text, std::uint16_t key)
{
    return scramble(text, key, true);
}

QByteArray DecodeKeyed(const QByteArray& text, std::uint16_t key)
{
    return scramble(text, key, false);
}

QByteArray ToPrintable(const QByteArray& text)
{
    QByteArray padded = text;
    // Worked example: "A" pads to "A  " (65, 32, 32) and becomes "1:@B0P". The stated length 1
    // lets FromPrintable drop the two blanks.
    while (padded.size() % 3 != 0)
        padded.append(' ');
    QByteArray result = QByteArray::number(text.size()) + ':';
    result.reserve(result.size() + padded.size() / 3 * 4);
    for (qsizetype i = 0; i < padded.size(); i += 3) {
        const auto c0 = static_cast<std::uint8_t>(padded[i]);
        const auto c1 = static_cast<std::uint8_t>(padded[i + 1]);
        const auto c2 = static_cast<std::uint8_t>(padded[i + 2]);
        // Each output character is 48 plus one six-bit slice of the three bytes, so it always lies
        // between '0' and 'o'.
        result.append(char(48 + (c0 >> 2)));
        result.append(char(48 + (((c0 & 3) << 4) | (c1 >> 4))));
        result.append(char(48 + (((c1 & 15) << 2) | (c2 >> 6))));
        result.append(char(48 + (c2 & 63)));
    }
    return result;
}

QByteArray FromPrintable(const QByteArray& text)
{
    const qsizetype colon = text.indexOf(':');
    const QByteArrayView lengthText = colon < 0 ? QByteArrayView() : QByteArrayView(text).first(colon);
    const std::optional<std::int32_t> length = parseInteger(lengthText);
    if (!length)
        throw KitError(QStringLiteral("'%1' is not a valid integer value").arg(cp1250::decode(lengthText)));

    const QByteArrayView groups = colon < 0 ? QByteArrayView() : QByteArrayView(text).sliced(colon + 1);
    QByteArray result;
    result.reserve(groups.size() / 4 * 3);
    // A trailing part shorter than a group is not data ToPrintable writes: it is skipped.
    for (qsizetype i = 0; i + 4 <= groups.size(); i += 4) {
        // The constant equals 48 × (2^18 + 4096 + 64 + 1), so one subtraction removes the 48 each
        // of the four characters carries. Characters outside '0'..'o' are not rejected, and only
        // the low 24 bits are kept below.
        const std::uint32_t d = (std::uint32_t(std::uint8_t(groups[i])) << 18)
            + std::uint32_t(std::uint8_t(groups[i + 1])) * 4096u
            + std::uint32_t(std::uint8_t(groups[i + 2])) * 64u
            + std::uint32_t(std::uint8_t(groups[i + 3])) - 12782640u;
        result.append(char((d >> 16) & 0xFF));
        result.append(char((d >> 8) & 0xFF));
        result.append(char(d & 0xFF));
    }
    // A zero or negative length gives an empty result. A length above the decoded size keeps every
    // decoded byte, padding included, and adds nothing.
    if (*length <= 0)
        return {};
    if (*length < result.size())
        result.truncate(*length);
    return result;
}
