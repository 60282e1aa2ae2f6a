#pragma once

#include "link/AdapterLink.h"
#include "link/TransferState.h"

class TimedTransferView;

// The main window's device commands as it runs them on the transfer state,
// with a timed transfer window in place of the real one: for the end-to-end
// tests and the benchmark. A write goes on when the unit's mode, button count
// or counter differ from the window's, as the confirmation's OK would.
class DeviceCommands
{
public:
    DeviceCommands(TransferState& state, AdapterLink& link, TimedTransferView& view, int windowLimitMs);

    // An identification window: the quiet one at start-up, or a later one.
    void identify(bool quiet);
    // "Načíst vše": the connect step, the identification window, then the read
    // window, which connects anew. true when the image was read.
    bool readEverything();
    // "Zapsat vše": the same with the identification before a write, then
    // the write window. true when the unit acknowledged the whole image.
    bool writeEverything();

private:
    bool connect();
    void show();

    TransferState& state_;
    AdapterLink& link_;
    TimedTransferView& view_;
    int windowLimitMs_;
};
