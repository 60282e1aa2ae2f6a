#pragma once

#include "emulator/DeviceEmulator.h"
#include "link/ExchangeState.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

// Ways to end a transfer window while its write runs: the window manager's
// close (what Alt+F4 asks), which the window refuses, and an ending that goes
// past the close request, which cuts the write off.
struct WindowEnding
{
    const char* name;
    bool refused; // the window stays and the write goes through
    std::function<void(QDialog*)> end;
};

// The refused close first: it leaves the device ready for the next write.
inline const WindowEnding windowEndings[] = {
    {"close", true, [](QDialog* window) { window->windowHandle()->close(); }},
    {"ended another way", false, [](QDialog* window) { window->reject(); }},
};

struct EndTried
{
    bool tried = false;  // the write got far enough for the try
    bool stayed = false; // the window was still up right after it
};

// Runs `write`, a write command showing `window` modally, and tries `ending`
// on the window once a fifth of the image is out.
inline EndTried endDuringWrite(QDialog* window, const ExchangeState& state, const WindowEnding& ending,
                               const std::function<void()>& write)
{
    EndTried result;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (result.tried || !window->isVisible() || state.CurrentCommand != QStringLiteral("PZ")
            || state.WriteIndex < 25)
            return;
        result.tried = true;
        ending.end(window);
        result.stayed = window->isVisible();
    });
    poll.start(1);
    write();
    return result;
}

// The transfer window ends only with its exchange: a close asked for while a
// write runs is refused and the write goes through. Should the window still
// end early, the write cut off is reported as a time-out reports it. `write`
// is the program's write command, `imageOfFields` the image its fields make,
// `command` a menu item the exchange disables while it runs.
inline void expectOnlyTheExchangeEndsTheWindow(QDialog* transfer, const ExchangeState& state,
                                               const emulator::DeviceEmulator& device, ScriptedDialogs& dialogs,
                                               const std::function<void()>& write,
                                               const std::function<QByteArray()>& imageOfFields,
                                               const QAction* command)
{
    for (const WindowEnding& ending : windowEndings) {
        SCOPED_TRACE(ending.name);
        dialogs.messages.clear();
        const int writesBefore = device.completedWrites();
        const EndTried result = endDuringWrite(transfer, state, ending, write);

        ASSERT_TRUE(result.tried);
        EXPECT_EQ(result.stayed, ending.refused);
        EXPECT_FALSE(transfer->isVisible());
        if (ending.refused) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
            EXPECT_EQ(device.completedWrites(), writesBefore + 1);
            EXPECT_EQ(device.image(), imageOfFields());
            EXPECT_FALSE(state.TransferStopped);
        } else {
            EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Chyba komunikace  D")});
            EXPECT_EQ(device.completedWrites(), writesBefore);
            EXPECT_TRUE(state.TransferStopped);
        }
        EXPECT_TRUE(command->isEnabled());
    }
}
