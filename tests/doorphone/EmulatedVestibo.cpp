/*
 * start plugs in the emulated adapter before starting the program, so the first identification can
 * reach it. whenShown polls every 10 ms until a window is visible, then runs an action once.
 * imageOfFields builds the write image from a copy of the current transfer state and fields.
 */
#include "EmulatedVestibo.h"

#include "link/DoorPhoneImage.h"

#include <QTimer>

void EmulatedVestibo::start(bool plugged)
{
    link.plug(plugged, dir.file("no-such-tty"));
    if (HasFatalFailure())
        return;
    ProgramFixture::start();
    firstTick();
}

void EmulatedVestibo::whenShown(QWidget* window, std::function<void()> action)
{
    auto* poll = new QTimer(&main());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, window, action] {
        if (!window->isVisible())
            return;
        // The timer is stopped before the action runs, because an action that opens a modal dialog
        // turns a nested event loop, where the timer would otherwise fire again.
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
