/*
 * Opens the adapter by its serial string and sets it up as a plain serial line at a fixed baud
 * rate. On failure it notes why the open failed, and on success it clears that note. pripojporty
 * and reopen both release any old link first and then call attempt. They differ in retries, in
 * pauses and in the placeholder name they show when opening fails.
 */
#include "AdapterLink.h"

#include "platform/Pause.h"

#include <exception>

const QString AdapterLink::Serial = QStringLiteral("Orvex");

namespace {

const QString ConnectedName = QStringLiteral("Orvex-Link");
const QString FailedConnectName = QStringLiteral("------------");
const QString FailedReopenName = QStringLiteral("--------");
constexpr int BaudRate = 2400;

} // namespace

bool AdapterLink::attempt(int pauseMs)
{
    try {
        // Only the open is guarded. Once it succeeds, the set-up calls run and the link is marked
        // connected.
        Link = std::make_unique<TFT232>(Serial);
    } catch (const std::exception&) {
        openProblem_.note(adapter::lastOpenProblem());
        return false;
    }
    openProblem_.note({});
    platform::Sleep(pauseMs);
    Link->SetBitMode(0, 0);   // the plain serial interface
    Link->ClearDtr(false);    // DTR set
    Link->ClearRts(true);     // RTS cleared
    Link->SetBaudRate(BaudRate);
    AdapterName = ConnectedName;
    Connected = true;
    return true;
}

void AdapterLink::pripojporty(bool& TransferStopped)
{
    release();
    // The first try pauses 20 ms before the set-up and 20 ms after it. The second try pauses 10 ms
    // each way.
    if (attempt(20)) {
        platform::Sleep(20);
        return;
    }
    AdapterName = FailedConnectName;
    Connected = false;

    if (attempt(10)) {
        TransferStopped = false;
        platform::Sleep(10);
        return;
    }
    AdapterName = FailedConnectName;
    Connected = false;
    TransferStopped = true;
}

bool AdapterLink::reopen()
{
    release();
    if (attempt(0))
        return true;
    AdapterName = FailedReopenName;
    Connected = false;
    return false;
}

void AdapterLink::release()
{
    Link.reset();
    Connected = false;
}
