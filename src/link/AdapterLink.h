#pragma once

#include "FT232.h"
#include "OpenProblemNotice.h"

#include <QString>

#include <memory>

// The transfer window's link to the adapter: the connect step, the drain
// step's reopen and the release at the end of an exchange. The main windows
// read AdapterName and Connected. Why an open fails, where the system says,
// goes to the standard error output (OpenProblemNotice).
class AdapterLink
{
public:
    // The adapter's serial string; both programs open the same adapter with it.
    static const QString Serial;

    std::unique_ptr<TFT232> Link;  // none before the first connect and after a release
    QString AdapterName;           // "Orvex-Link", "------------" after a failed connect
    bool Connected = false;

    // Opens and sets up the adapter; a second try when the first open fails.
    // A link still open is closed first, so the adapter is never opened twice.
    // Clears TransferStopped when only the second try succeeds, sets it when
    // both fail, and leaves it alone otherwise.
    void pripojporty(bool& TransferStopped);

    // The drain step's reopen: a fresh link set up as in the connect step,
    // without pauses; the old one is closed first. On failure AdapterName
    // becomes "--------" and false comes back.
    bool reopen();

    // Frees the link (closing it pauses 10 ms); AdapterName keeps its text.
    void release();

private:
    // One open and set-up; false when the open raised.
    bool attempt(int pauseMs);

    OpenProblemNotice openProblem_;
};
