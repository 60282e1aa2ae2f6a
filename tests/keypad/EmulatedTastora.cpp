/*
 * Brings up the emulated link, then the program, and builds the byte image that the main window's
 * fields would be written as.
 */
#include "EmulatedTastora.h"

#include "keypad/KeypadImage.h"

EmulatedTastora::EmulatedTastora(emulator::DeviceKind kind)
    : link(kind)
{
}

void EmulatedTastora::start(bool plugged)
{
    link.plug(plugged, dir.file("no-such-tty"));
    // A fatal failure while plugging leaves no emulator to talk to, so the program is not started.
    if (HasFatalFailure())
        return;
    ProgramFixture::start();
    firstTick();
}

QByteArray EmulatedTastora::imageOfFields()
{
    KeypadTransferState built;
    keypad::BuildKeypadImage(built, main().fields());
    QByteArray image(1, char(keypad::KeypadImageMarker));
    // Byte 0 is the marker rather than the built value, and each later entry is cut to its low
    // eight bits.
    for (int i = 1; i < keypad::KeypadImageSize; ++i)
        image.append(char(built.ImageBytes[std::size_t(i)] & 0xff));
    return image;
}
