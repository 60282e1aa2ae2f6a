#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Every 8-bit file the programs share with their Windows originals (settings,
// name-card, language and ini files) is cp1250 on disk. Conversion happens at
// the file edge only; inside, texts are QString.
namespace cp1250 {

// Bytes that cp1250 leaves undefined map to the C1 control of the same value,
// so any byte sequence survives a decode/encode round trip unchanged.
QString decode(QByteArrayView bytes);
QString decodeByte(unsigned char byte);

// Characters outside cp1250 become '?', as the Windows conversion does.
QByteArray encode(const QString& text);
int encodeChar(QChar c); // -1 when the character has no cp1250 byte

// The first character of `text` that cp1250 has no byte for (a whole
// character, also where it takes two UTF-16 units); nothing when every
// character has one, so the text comes back unchanged from the file.
std::optional<QString> firstUnencodable(const QString& text);

} // namespace cp1250

// Drops every control character and blank (code 0x20 or below) from both
// ends, not only white space.
QString trimControlsAndBlanks(const QString& text);
