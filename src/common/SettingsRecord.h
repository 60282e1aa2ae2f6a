#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One record of the settings files of both programs (.XDI, .XVP), 50 bytes:
//   0       key length, 0 to 16
//   1-16    key characters; positions past the key keep what the record held
//   17      value length, 0 to 32
//   18-49   value characters, then spaces up to byte 48; byte 49 is reached
//           only by a value of 32 characters
// Texts are cp1250 on disk. Readers know a record by its position in the
// file; the key is there for people looking into the file.
class SettingsRecord
{
public:
    static constexpr int Size = 50;
    static constexpr int KeyCapacity = 16;
    static constexpr int ValueCapacity = 32;

    SettingsRecord(); // every byte 0
    // The first Size bytes; missing ones are 0.
    explicit SettingsRecord(QByteArrayView bytes);

    // Writes the key's length byte and characters (at most 16). The key bytes
    // after them stay as they were: the keypad writer reuses one record, so
    // its five-character keys keep the blank of the six-character ones.
    void setKey(const QString& key);

    // Blanks bytes 18 to 48, then writes the value's first 32 characters and
    // their count over them. Byte 49 keeps its byte unless the value has 32
    // characters. Characters cp1250 lacks become '?'.
    void setValue(const QString& value);

    // The stored value, untrimmed. A damaged length above 32 reads as 32: the
    // value area holds no more.
    QString value() const;

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};
