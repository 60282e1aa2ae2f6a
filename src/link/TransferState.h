#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The door-phone main window's transfer state: what the main window asks of
// an exchange with the door unit, what the transfer window reports back, and
// what the image codec reads and fills.
struct TransferState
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
    bool KeypadAttached = false;
    bool TransferStopped = false;
    int WriteIndex = 0;             // next image byte to send; 0 is the lead byte 'U'
    std::array<int, 128> ImageSlots{}; // image bytes 1 to 127 (slot 0 unused)
    QString FirmwareText;           // "2.3"; empty until an identification succeeded

    QString PanelButtons;           // the window's button count "1", "2", "4"
    QString DeviceButtons;          // the unit's values, read before a write
    QString DeviceMode;
    QString DevicePowerOnCount;
};
