/*
 * Checks the keypad's reply parsers on arbitrary bytes. The bytes are parsed as an image into
 * default fields, the fields are built back into an image, and that image must parse and rebuild
 * to itself. The bytes are then parsed as an identification reply, whose verdict must match an 'X'
 * check.
 */
#include "FakeKeypadFields.h"
#include "keypad/KeypadDefaults.h"
#include "keypad/KeypadImage.h"
#include "keypad/KeypadVersion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The marker byte first, then slots 1 to KeypadImageSize - 1; a slot outside 0 to 255 aborts, as
// it would not fit one byte.
QByteArray built(const FakeKeypadFields& fields)
{
    KeypadTransferState state;
    keypad::BuildKeypadImage(state, fields);
    QByteArray image(1, char(keypad::KeypadImageMarker));
    for (int i = 1; i < keypad::KeypadImageSize; ++i) {
        const int byte = state.ImageBytes[std::size_t(i)];
        if (byte < 0 || byte > 255)
            std::abort();
        image.append(char(byte));
    }
    return image;
}

} // namespace

// Any bytes as the keypad's image reply and as its identification reply.
// Whatever the keypad sent, the fields can be written back, and the image
// they give reads back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    FakeKeypadFields fields;
    keypad::SetDefaultSettings(fields);
    const FakeKeypadFields before = fields;
    const keypad::KeypadImageRead result = keypad::ParseKeypadImage(bytes, fields);
    // Complete exactly when the reply has KeypadImageSize bytes; an incomplete one must leave
    // texts and checks at their defaults.
    if (result.Complete != (bytes.size() == keypad::KeypadImageSize))
        std::abort();
    if (!result.Complete && (fields.texts != before.texts || fields.checks != before.checks))
        std::abort();

    const QByteArray image = built(fields);
    FakeKeypadFields again = before;
    keypad::ParseKeypadImage(image, again);
    if (built(again) != image)
        std::abort();

    KeypadTransferState ident;
    ident.ReplyText = bytes;
    keypad::ParseVersionReply(ident);
    bool keypadTag = false;
    // Looks at indexes 0, 2, 4 and 6 only while a byte follows: with 3 bytes only index 0 is
    // checked. NotKeypad must be the opposite of what this finds.
    for (qsizetype i = 0; i + 1 < std::min<qsizetype>(bytes.size(), 8); i += 2)
        keypadTag = keypadTag || bytes[i] == 'X';
    if (ident.NotKeypad == keypadTag)
        std::abort();
    return 0;
}
