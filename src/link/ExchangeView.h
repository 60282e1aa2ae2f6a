#pragma once

#include <QString>

// The language texts a transfer window shows.
enum class TransferText {
    CommunicationError, // "Chyba komunikace"
    WrongDevice,        // the other program's device answered
    UsbNotRecognised,   // "USB nelse rozpoznat"
    MemoryInvalid,      // "Obsah paměti není správný"
};

// What every transfer engine needs of its window: the progress bar, message
// boxes, the menu items it locks, its timer and its closing. The transfer
// windows implement it; tests fake it.
class ExchangeView
{
public:
    virtual ~ExchangeView() = default;

    virtual void setProgress(int value) = 0; // 0 to 127
    virtual int progress() const = 0;
    virtual void showMessage(const QString& text) = 0;
    // Enables the main window's read and write commands.
    virtual void tlenable(bool enabled) = 0;
    virtual void setTimerEnabled(bool on) = 0;
    virtual void setTimerInterval(int ms) = 0;
    // Ends the modal window; the window then calls the engine's FormClose.
    virtual void closeWindow() = 0;
    // Lets the window repaint; a tick may run inside.
    virtual void processPendingMessages() = 0;
    // Enables the main window's timer; one that runs keeps its count, so
    // exchanges do not put off the main window's next tick.
    virtual void enableMainTimer() = 0;
    virtual QString text(TransferText which) const = 0;
};
