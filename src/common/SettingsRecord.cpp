/*
 * Holds one fixed 50-byte settings record and edits it in place. The setters write a length byte
 * followed by cp1250 characters at fixed offsets, and value() reads the value back through its
 * length byte. Bytes a setter does not reach keep what the record held, so a record read from a
 * file and then edited keeps those bytes.
 */
#include "SettingsRecord.h"

#include "platform/Cp1250.h"

#include <algorithm>

namespace {

constexpr int KeyLengthAt = 0;
constexpr int KeyAt = 1;
constexpr int ValueLengthAt = 17;
constexpr int ValueAt = 18;
// ValueAt 18 plus 31 bytes stops the blanking before byte 49.
constexpr int TemplateLength = 31; // blanks up to byte 48

} // namespace

SettingsRecord::SettingsRecord()
    : bytes_(Size, '\0')
{
}

SettingsRecord::SettingsRecord(QByteArrayView bytes)
    : SettingsRecord()
{
    // first() must not be asked for more bytes than the view has, hence the min. A longer input is
    // cut to 50 bytes.
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), Size));
    std::copy(head.begin(), head.end(), bytes_.begin());
}

void SettingsRecord::setKey(const QString& key)
{
    const QByteArray chars = cp1250::encode(key.left(KeyCapacity));
    // The length byte counts encoded bytes. cp1250 uses one byte per character, so it matches the
    // character count and stays at most 16.
    bytes_[KeyLengthAt] = char(chars.size());
    std::copy(chars.begin(), chars.end(), bytes_.begin() + KeyAt);
}

void SettingsRecord::setValue(const QString& value)
{
    // Blanking comes first, so a shorter new value leaves no tail of the old one. For example,
    // "abc" after "abcdef" leaves spaces at bytes 21 to 23.
    std::fill(bytes_.begin() + ValueAt, bytes_.begin() + ValueAt + TemplateLength, ' ');
    const QByteArray chars = cp1250::encode(value.left(ValueCapacity));
    bytes_[ValueLengthAt] = char(chars.size());
    std::copy(chars.begin(), chars.end(), bytes_.begin() + ValueAt);
}

QString SettingsRecord::value() const
{
    // The byte is read as unsigned so that a damaged length such as 200 does not turn negative;
    // 200 is then capped to 32.
    const int length = std::min<int>(static_cast<unsigned char>(bytes_.at(ValueLengthAt)), ValueCapacity);
    return cp1250::decode(QByteArrayView(bytes_).sliced(ValueAt, length));
}
