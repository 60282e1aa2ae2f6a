#pragma once

#include <QByteArray>
#include <QString>

// What a main window asks of an exchange with its device and what the
// transfer window reports back; both programs' transfer states start with it.
struct ExchangeState
{
    QString CurrentCommand;         // "VER", "PC", "PZ"; empty when idle
    int ExpectedReplyLength = 0;    // 8 for an identification, 128 for an image
    QByteArray ReplyText;           // the bytes last drained from the adapter
    int ReplyTicks = 0;             // ticks since the exchange or the last acknowledgement
    int LinkTimerInterval = 0;      // ms; the divisor of the time-out
    bool TransferActive = false;
    bool IdentRequested = false;
    bool IdentBeforeWrite = false;
    bool SendNextByte = false;
    bool QuietErrors = false;
    bool TransferStopped = false;
    int WriteIndex = 0;             // next image byte to send; 0 is the lead byte 'U'
    QString FirmwareText;           // "2.3"; empty until an identification succeeded
};
