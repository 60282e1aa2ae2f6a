#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <optional>
#include <span>

// Telephone keys as both devices store them: one 4-bit key code per key.
// Codes travel between the routines as decimal texts ("0" to "255"), the
// form the image codecs compare and convert.
namespace KeyCode {
inline constexpr int D = 0;       // 1 to 9 are the digits themselves
inline constexpr int Zero = 10;
inline constexpr int Star = 11;
inline constexpr int Hash = 12;
inline constexpr int P = 13;
inline constexpr int R = 14;
inline constexpr int End = 15;    // end and filler of a packed number
inline constexpr int Dash = 16;   // read only
inline constexpr int Blank = 255; // key positions beyond a code's text
} // namespace KeyCode

// The code of a key character ("1"-"9", "0", "*", "#", "P", "R", "D");
// nothing for any other character.
std::optional<int> KeyCodeOf(QChar key);

// The decimal text of a one-byte string ("0", "85", "255"); empty otherwise.
QString CharToCodeText(QByteArrayView bytes);

// The key character of a decimal code text: "1"-"9" themselves, "10" "0",
// "11" "*", "12" "#", "13" "P", "14" "R", "16" "-", "0" "D"; the end code 15,
// the blank 255 and every other number give the empty text. A text that is no
// number throws AppError, the run-time's conversion error.
QString DigitCodeToKey(const QString& codeText);

// Positions are image byte numbers (0 = the marker byte). Writes go to the
// image bytes given; indexes outside `image` are never touched.

// One key code per byte at start .. start+count-1; 255 past the text's end.
// A character outside the key table goes out as 255 too (no key).
void EncodeKeyCode(const QString& text, int count, int start, std::span<int> image);

// The keys of `count` bytes of one key code each, concatenated; 15, 255 and
// unknown codes add nothing. Bytes past the reply's end are not there.
QString DecodeKeyCode(QByteArrayView reply, int start, int count);

// Up to `keys` keys packed two per byte into start .. start + keys/2 - 1,
// first key in the low nibble, 15 after the last key. The text loses its
// surrounding blanks; a character outside the key table ends the keys.
void EncodePackedKeys(const QString& text, int keys, int start, std::span<int> image);

// The keys packed into `bytes` bytes from start on, up to the first nibble
// 15 (nibble 0 is "D"); it stops at the reply's end too.
QString DecodePackedKeys(QByteArrayView reply, int start, int bytes);

// A door unit's phone number: up to 16 keys packed into start .. start+7.
void EncodePhoneNumber(const QString& text, int start, std::span<int> image);
QString DecodePhoneNumber(QByteArrayView reply, int start);
