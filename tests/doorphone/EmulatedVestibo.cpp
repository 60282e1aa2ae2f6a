#include "EmulatedVestibo.h"

#include "link/DoorPhoneImage.h"
#include "link/SystemOpener.h"

#include <QFile>
#include <QTimer>

EmulatedVestibo::EmulatedVestibo()
{
    // Only the emulator's pty is ever opened, never a real adapter.
    adapter::setSerialByIdFolder(noAdapters.path());
}

EmulatedVestibo::~EmulatedVestibo()
{
    program.reset();
    unit.stop();
    qunsetenv("ORVEX_LINK_TTY");
    adapter::setSerialByIdFolder({});
}

void EmulatedVestibo::start(bool plugged)
{
    if (plugged) {
        ASSERT_TRUE(unit.start()) << unit.errorString().toStdString();
        qputenv("ORVEX_LINK_TTY", QFile::encodeName(unit.ptyPath()));
    } else {
        qputenv("ORVEX_LINK_TTY", QFile::encodeName(dir.file("no-such-tty")));
    }
    // A language file that gives no key: the built-in texts, no message.
    dir.write("English.lng", "[Name]\r\n");
    program = std::make_unique<doorphone::VestiboProgram>(QString());
    main().show();
    main().Timer1->stop();
    dialogs.answerQuestion(false); // no settings file to open
    main().Timer1Timer();
    main().Timer1->stop();
}

void EmulatedVestibo::whenShown(QWidget* window, std::function<void()> action)
{
    auto* poll = new QTimer(&main());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, window, action] {
        if (!window->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        action();
    });
    poll->start(10);
}

QByteArray EmulatedVestibo::imageOfFields()
{
    TransferState built = main().Transfer;
    BuildDoorPhoneImage(built, main().fields());
    QByteArray image(1, char(DoorPhoneImageMarker));
    for (int i = 1; i < DoorPhoneImageSize; ++i)
        image.append(char(built.ImageSlots[std::size_t(i)] & 0xff));
    return image;
}
