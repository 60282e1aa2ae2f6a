#include "EmulatedTastora.h"

#include "keypad/KeypadImage.h"
#include "link/SystemOpener.h"

#include <QFile>
#include <QTimer>

EmulatedTastora::EmulatedTastora(emulator::DeviceKind kind)
    : device(kind)
{
    // Only the emulator's pty is ever opened, never a real adapter.
    adapter::setSerialByIdFolder(noAdapters.path());
}

EmulatedTastora::~EmulatedTastora()
{
    program.reset();
    device.stop();
    qunsetenv("ORVEX_LINK_TTY");
    adapter::setSerialByIdFolder({});
}

void EmulatedTastora::start(bool plugged)
{
    if (plugged) {
        ASSERT_TRUE(device.start()) << device.errorString().toStdString();
        qputenv("ORVEX_LINK_TTY", QFile::encodeName(device.ptyPath()));
    } else {
        qputenv("ORVEX_LINK_TTY", QFile::encodeName(dir.file("no-such-tty")));
    }
    // A language file that gives no key: the built-in texts, no message.
    dir.write("English.lng", "[Name]\r\n");
    program = std::make_unique<keypad::TastoraProgram>(QString());
    main().show();
    main().Timer1->stop();
    dialogs.answerQuestion(false); // no settings file to open
    main().Timer1Timer();
    main().Timer1->stop();
}

QByteArray EmulatedTastora::imageOfFields()
{
    KeypadTransferState built;
    keypad::BuildKeypadImage(built, main().fields());
    QByteArray image(1, char(keypad::KeypadImageMarker));
    for (int i = 1; i < keypad::KeypadImageSize; ++i)
        image.append(char(built.ImageBytes[std::size_t(i)] & 0xff));
    return image;
}
