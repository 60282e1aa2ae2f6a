#pragma once

#include "emulator/DeviceEmulator.h"
#include "link/SystemOpener.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

// The device emulator on a pseudo-terminal as the only adapter there is: the
// real adapter code talks to it at the emulator's 2400 Bd pacing.
class EmulatedLink
{
public:
    explicit EmulatedLink(emulator::DeviceKind kind)
        : device(kind)
    {
        // Only the emulator's pty is ever opened, never a real adapter.
        adapter::setSerialByIdFolder(noAdapters_.path());
    }

    ~EmulatedLink()
    {
        device.stop();
        qunsetenv("ORVEX_LINK_TTY");
        adapter::setSerialByIdFolder({});
    }

    EmulatedLink(const EmulatedLink&) = delete;
    EmulatedLink& operator=(const EmulatedLink&) = delete;

    // Starts the emulator and sends the adapter code to its pty; unplugged,
    // to `missingTty`, a tty that is not there.
    void plug(bool plugged, const QString& missingTty)
    {
        if (!plugged) {
            qputenv("ORVEX_LINK_TTY", QFile::encodeName(missingTty));
            return;
        }
        ASSERT_TRUE(device.start()) << device.errorString().toStdString();
        qputenv("ORVEX_LINK_TTY", QFile::encodeName(device.ptyPath()));
    }

    emulator::DeviceEmulator device;

private:
    TempFolder noAdapters_;
};
