#pragma once

#include "link/AdapterLink.h"
#include "link/ExchangeState.h"
#include "link/ExchangeView.h"
#include "link/TransferClock.h"

#include <QByteArray>
#include <QString>

#include <chrono>

// What the transfer windows of both programs do alike: one exchange per
// showing, an identification, a read of the 128-byte image or a write of it
// byte by byte on the device's 'D', ended by its 'Z'. The main window sets the
// state and shows the window; the window calls FormShow when it opens,
// Timer1Timer at each tick of its timer and FormClose however it closes. The
// engine decides when the window closes; the window only obeys (closeWindow).
// What differs between the devices (their command bytes, replies, image and
// drain) each program's engine gives.
class ExchangeEngine
{
public:
    // The poll interval after the first tick, and the unit a reply's time-out
    // is counted in: one tick of the timer the counts were made for.
    static constexpr int PollInterval = 5;
    static constexpr std::chrono::microseconds TickUnit{15625};

    virtual ~ExchangeEngine() = default;
    ExchangeEngine(const ExchangeEngine&) = delete;
    ExchangeEngine& operator=(const ExchangeEngine&) = delete;

    void FormShow();
    void Timer1Timer();
    void FormClose();

    // false once a byte could not be written during this showing; the
    // closing window then reports the adapter.
    bool LastWriteOk() const { return lastWriteOk_; }
    // Between FormShow and FormClose: the exchange decides when the window ends.
    bool Showing() const { return shown_; }

protected:
    // A device's command bytes: its identification, and the two bytes that
    // ask for the image and announce a write.
    struct Commands
    {
        QByteArray identify;
        QByteArray read;
        QByteArray write;
    };

    // What the window can show of an exchange besides its bar.
    enum class Activity { Opening, ByteWritten, IdentIncomplete, ImageIncomplete, Failed, WriteDone, Idle };

    struct ImageRead
    {
        bool MarkerOk = false; // false: "Obsah paměti není správný", once
        bool Complete = false; // false: the reply was short; the read failed
    };

    ExchangeEngine(ExchangeState& state, AdapterLink& link, TransferClock& clock, ExchangeView& view,
                   Commands commands);

    virtual void showActivity(Activity activity) = 0;
    // Decodes the identification in ReplyText; true when the device is not
    // the one this program configures.
    virtual bool parseIdentification() = 0;
    // Decodes the image in ReplyText into the fields.
    virtual ImageRead parseImage() = 0;
    // Builds the whole image before the device is told a write comes; false,
    // having ended the window with the field's message, when it can't be built.
    virtual bool buildImage() = 0;
    // Image byte 1 to 127 as built.
    virtual int imageByte(int index) const = 0;
    // Bytes kept coming while the drain read what waited.
    virtual void drainOverrun() = 0;

    // Ends the exchange: releases the link; the window closes after the tick.
    void endWindow();
    void message(const QString& text);
    // Drain: reads what waits; drainOverrun when more came meanwhile.
    QByteArray ctiport();

    ExchangeState& state_;
    AdapterLink& link_;
    ExchangeView& view_;
    bool lastWriteOk_ = true;
    bool ending_ = false; // the exchange has ended; the window is to close

private:
    // The number of units after which an exchange without progress fails:
    // Trunc(1000 / LinkTimerInterval + 1), 91 with the usual 11 ms.
    int timeoutTicks() const;
    void tick();
    void Recived(int n);
    void receiveIdentification(int n);
    void receiveImage(int n);
    void receiveWriteAnswer();
    void sendNextByte();
    // Each byte's result goes to LastWriteOk; without a link a write fails.
    void writeBytes(const QByteArray& bytes);
    // Activity Failed and, unless quiet, "Chyba komunikace" with the bytes last drained.
    void failExchange();
    // A byte could not go out: the exchange ends, and the closing window
    // reports the adapter.
    void failWrite();
    // Lets the window repaint the bar.
    void repaint();
    void addProgress(int step);
    void restartCount();
    int elapsedTicks() const;

    TransferClock& clock_;
    Commands commands_;
    bool shown_ = false;          // between FormShow and FormClose
    bool opening_ = false;        // inside FormShow
    bool inMessage_ = false;      // a message box from the engine is up
    bool closeRequested_ = false; // closeWindow has been called
    int tickDepth_ = 0;           // ticks running, one inside another's repaint
    std::chrono::steady_clock::time_point countStart_{};
};
