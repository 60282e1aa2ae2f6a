#pragma once

#include "link/ExchangeState.h"

#include <QDialog>
#include <QTimer>
#include <QWindow>

#include <functional>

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
