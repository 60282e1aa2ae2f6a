#pragma once

#include "link/AdapterLink.h"
#include "link/SettingFields.h"
#include "link/TransferClock.h"
#include "link/TransferState.h"
#include "link/TransferView.h"

#include <QByteArray>
#include <QString>

#include <chrono>

// The transfer window's work: one exchange with the door unit per showing,
// an identification ('V'), a read of the image ('R' 'P') or a write of it
// ('W' 'P', then the image byte by byte, each on the unit's 'D'). The main
// window sets the transfer state and shows the window; the window calls
// FormShow when it opens, Timer1Timer at each tick of its timer and FormClose
// however it closes. The engine decides when the window closes; the window
// only obeys (closeWindow).
class TransferEngine
{
public:
    // The poll interval after the first tick, and the unit a reply's time-out
    // is counted in: one tick of the timer the counts were made for.
    static constexpr int PollInterval = 5;
    static constexpr std::chrono::microseconds TickUnit{15625};
    // The next window's first tick after the drain could not reopen the adapter.
    static constexpr int RetryInterval = 100;

    TransferEngine(TransferState& state, AdapterLink& link, SettingFields& fields, TransferClock& clock,
                   TransferView& view);

    void FormShow();
    void Timer1Timer();
    void FormClose();

    // false once a byte could not be written during this showing; the
    // closing window then reports the adapter.
    bool LastWriteOk() const { return lastWriteOk_; }

private:
    // The number of units after which an exchange without progress fails:
    // Trunc(1000 / LinkTimerInterval + 1), 91 with the usual 11 ms.
    int timeoutTicks() const;
    void tick();
    void Recived(int n);
    void receiveWriteAnswer();
    void sendNextByte();
    // Drain: reads what waits, reopens the adapter when more keeps coming.
    QByteArray ctiport();
    // Each byte's result goes to LastWriteOk; without a link a write fails.
    void writeBytes(const QByteArray& bytes);
    bool buildImage();
    // Lamp red and, unless quiet, "Chyba komunikace" with the bytes last drained.
    void failExchange();
    void endWindow();
    // Lets the window repaint the bar.
    void repaint();
    void message(const QString& text);
    void addProgress(int step);
    void restartCount();
    int elapsedTicks() const;

    TransferState& state_;
    AdapterLink& link_;
    SettingFields& fields_;
    TransferClock& clock_;
    TransferView& view_;

    bool lastWriteOk_ = true;
    bool shown_ = false;          // between FormShow and FormClose
    bool opening_ = false;        // inside FormShow
    bool inMessage_ = false;      // a message box from the engine is up
    bool ending_ = false;         // the exchange has ended; the window is to close
    bool closeRequested_ = false; // closeWindow has been called
    int tickDepth_ = 0;           // ticks running, one inside another's repaint
    std::chrono::steady_clock::time_point countStart_{};
};
