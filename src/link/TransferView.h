#pragma once

#include <QColor>
#include <QString>

// The language texts the transfer window shows.
enum class TransferText {
    CommunicationError, // "Chyba komunikace"
    KeypadAttached,     // "Není připojen VelaDoorPhone !"
    UsbNotRecognised,   // "USB nelse rozpoznatg"
    MemoryInvalid,      // "Obsah paměti není správný"
};

// What the transfer engine needs of its window: the progress bar, the main
// window's activity lamp, message boxes, the menu items it locks, its timer
// and its closing. The transfer window implements it; tests fake it.
class TransferView
{
public:
    virtual ~TransferView() = default;

    virtual void setProgress(int value) = 0; // 0 to 127
    virtual int progress() const = 0;
    virtual void setLamp(const QColor& color) = 0;
    virtual QColor schemeColor() const = 0;
    virtual void showMessage(const QString& text) = 0;
    // Enables "Načíst vše", "Zapsat vše" and the action dialog's read button.
    virtual void tlenable(bool enabled) = 0;
    virtual void setTimerEnabled(bool on) = 0;
    virtual void setTimerInterval(int ms) = 0;
    // Ends the modal window; the window then calls the engine's FormClose.
    virtual void closeWindow() = 0;
    // Lets the window repaint; a tick may run inside.
    virtual void processPendingMessages() = 0;
    // Enables the main window's timer again.
    virtual void restartMainTimer() = 0;
    virtual QString text(TransferText which) const = 0;
};
