#pragma once

#include "KeypadTransferState.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <span>

class KeypadFields;

// The keypad's 128-byte memory image converted to and from the setting
// fields: byte 0 the marker 0x55, bytes 1 to 13 the settings, two tables of
// ten PINs (bytes 32 to 71 the keypad's own switch, 80 to 119 the door
// unit's), the rest reserved and written as 255.
namespace keypad {

inline constexpr int KeypadImageSize = 128;
inline constexpr int KeypadImageMarker = 0x55;
inline constexpr int FirstOwnPinByte = 32;
inline constexpr int FirstDoorPinByte = 80;
inline constexpr int PinBytes = 4;
inline constexpr int PinCount = 10; // per table

struct KeypadImageRead
{
    bool MarkerOk = false; // false: "Obsah paměti není správný"; the rest is decoded all the same
    bool Complete = false; // false: the reply was no whole image, and no field changed
};

// Decodes an image of exactly 128 bytes into the fields, byte by byte; values
// outside a field's table leave or clear it as the table says. A check box
// that changes runs its click handler, so the door-unit controls follow.
KeypadImageRead ParseKeypadImage(QByteArrayView reply, KeypadFields& fields);

// Fills ImageBytes 1 to 127 from the fields. Every field has a byte for any
// value, so the image can always be built.
void BuildKeypadImage(KeypadTransferState& state, const KeypadFields& fields);

// The PIN packed into the four image bytes from `first` on: keys in order,
// the first of each pair in the low nibble, up to the first nibble 15 (0 is
// the key "D"). Bytes past the reply's end are not there.
QString DecodePin(QByteArrayView reply, int first);

// Packs a PIN of up to 8 keys into image[first] .. image[first + 3]. The text
// loses its surrounding blanks; 15 fills every nibble after the last key, and
// a character outside the key table ends the PIN there.
void EncodePin(const QString& text, int first, std::span<int> image);

// The on-time lists' item index to its byte: 0 to 10 as they are, 11 to 19
// the seconds 15 .. 99, anything larger 5, no selection 255.
int TimeChoiceToByte(int index);
// A byte to the on-time item it selects; nothing for 100 to 255.
std::optional<int> ByteToTimeChoice(int byte);

// The hold time in half seconds: items 0 to 10 as they are, 11 to 15 (6 to
// 10 s) as 12 .. 20, anything larger 0, no selection 255.
int HoldChoiceToByte(int index);
// A byte to the hold item it selects; nothing for 21 to 255.
std::optional<int> ByteToHoldChoice(int byte);

} // namespace keypad
