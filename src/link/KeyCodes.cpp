/*
 * Converts telephone keys to and from the device image's key codes, one code per byte or two 4-bit
 * codes per byte, low nibble first. Encoders write through `store`, which drops indexes outside
 * the image; decoders read through `byteAt`, which treats bytes past the reply's end as absent.
 * Every decoded code passes through `DigitCodeToKey` as decimal text, and an empty key there ends
 * or skips it.
 */
#include "KeyCodes.h"

#include "platform/Cp1250.h"
#include "platform/ErrorEdge.h"

namespace {

std::optional<int> byteAt(QByteArrayView reply, int index)
{
    // Returns the byte as 0 to 255, or nothing outside the reply.
    if (index < 0 || index >= reply.size())
        return std::nullopt;
    return static_cast<unsigned char>(reply[index]);
}

void store(std::span<int> image, int index, int value)
{
    if (index >= 0 && std::size_t(index) < image.size())
        image[std::size_t(index)] = value;
}

} // namespace

std::optional<int> KeyCodeOf(QChar key)
{
    const char16_t c = key.unicode();
    // Digits 1 to 9 are their own codes.
    if (c >= u'1' && c <= u'9')
        return c - u'0';
    switch (c) {
    case u'0': return KeyCode::Zero;
    case u'*': return KeyCode::Star;
    case u'#': return KeyCode::Hash;
    case u'P': return KeyCode::P;
    case u'R': return KeyCode::R;
    case u'D': return KeyCode::D;
    default: return std::nullopt;
    }
}

QString CharToCodeText(QByteArrayView bytes)
{
    // Anything other than exactly one byte gives the empty text.
    if (bytes.size() != 1)
        return {};
    return QString::number(static_cast<unsigned char>(bytes[0]));
}

QString DigitCodeToKey(const QString& codeText)
{
    bool ok = false;
    const int code = codeText.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(codeText));
    if (code >= 1 && code <= 9)
        return QString::number(code);
    switch (code) {
    case KeyCode::D: return QStringLiteral("D");
    case KeyCode::Zero: return QStringLiteral("0");
    case KeyCode::Star: return QStringLiteral("*");
    case KeyCode::Hash: return QStringLiteral("#");
    case KeyCode::P: return QStringLiteral("P");
    case KeyCode::R: return QStringLiteral("R");
    case KeyCode::Dash: return QStringLiteral("-");
    default: return {}; // the end code, the blank, and codes no key position holds
    }
}

void EncodeKeyCode(const QString& text, int count, int start, std::span<int> image)
{
    for (int k = 0; k < count; ++k) {
        // Both a position past the text and a character outside the table get Blank: "12" with
        // count 4 gives 1, 2, 255, 255.
        const std::optional<int> code = k < text.size() ? KeyCodeOf(text[k]) : std::nullopt;
        store(image, start + k, code.value_or(KeyCode::Blank));
    }
}

QString DecodeKeyCode(QByteArrayView reply, int start, int count)
{
    QString keys;
    for (int k = 0; k < count; ++k) {
        // Missing bytes are skipped rather than ending the loop.
        if (const std::optional<int> byte = byteAt(reply, start + k))
            keys += DigitCodeToKey(QString::number(*byte));
    }
    return keys;
}

void EncodePackedKeys(const QString& text, int keys, int start, std::span<int> image)
{
    const QString trimmed = trimControlsAndBlanks(text);
    bool ended = false;
    // Holds the even key's nibble until the odd key completes the byte. With an odd `keys`, the
    // last key is never stored.
    int low = KeyCode::End;
    for (int i = 0; i < keys; ++i) {
        std::optional<int> code;
        if (!ended && i < trimmed.size())
            code = KeyCodeOf(trimmed[i]);
        // Nothing after an end code may look like a key to the device.
        ended = ended || !code;
        // After the first missing key, every nibble is End. "12#" with 4 keys at start 5 gives
        // codes 1, 2, 12, 15, so byte 5 = 2·16+1 = 33 and byte 6 = 15·16+12 = 252.
        const int nibble = code.value_or(KeyCode::End);
        if (i % 2 == 0)
            low = nibble;
        else
            store(image, start + i / 2, nibble * 16 + low);
    }
}

QString DecodePackedKeys(QByteArrayView reply, int start, int bytes)
{
    QString keys;
    for (int k = 0; k < bytes; ++k) {
        const std::optional<int> byte = byteAt(reply, start + k);
        if (!byte)
            break;
        // Low nibble first: byte 33 gives keys 1, then 2.
        for (const int nibble : {*byte % 16, *byte / 16}) {
            const QString key = DigitCodeToKey(QString::number(nibble));
            // A nibble of 15 gives the empty key and ends the whole decode; nibble 0 decodes to
            // "D".
            if (key.isEmpty())
                return keys;
            keys += key;
        }
    }
    return keys;
}

void EncodePhoneNumber(const QString& text, int start, std::span<int> image)
{
    // Sixteen keys fill eight bytes, start to start+7.
    EncodePackedKeys(text, 16, start, image);
}

QString DecodePhoneNumber(QByteArrayView reply, int start)
{
    return DecodePackedKeys(reply, start, 8);
}
