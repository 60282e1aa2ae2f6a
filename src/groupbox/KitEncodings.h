#pragma once

#include <QByteArray>

#include <cstdint>

// The value encodings of the kit's settings store, on 8-bit texts.

// Keyed scrambling: each byte is xor-ed with the high byte of a running 16-bit
// key that advances with every encoded byte. DecodeKeyed undoes EncodeKeyed
// with the same key; both keep the length.
QByteArray EncodeKeyed(const QByteArray& text, std::uint16_t key);
QByteArray DecodeKeyed(const QByteArray& text, std::uint16_t key);

// Printable form: "<length>:" followed by four characters '0'..'o' for every
// three bytes (the text padded with blanks to a multiple of three).
QByteArray ToPrintable(const QByteArray& text);

// Reads ToPrintable's form back. Throws KitError ("'x' is not a valid integer
// value") when the length before the first ':' is missing or not a number;
// the characters after it are always accepted.
QByteArray FromPrintable(const QByteArray& text);
