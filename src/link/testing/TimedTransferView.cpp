/*
 * Stands in for the modal transfer window. A precise timer calls the engine's Timer1Timer on each
 * tick. exec() calls FormShow and then runs a nested event loop until closeWindow() or the time
 * limit ends it. Messages, the lamp colour, menu state and main-timer restarts are only recorded.
 */
#include "TimedTransferView.h"

#include "link/TransferEngine.h"

#include <QCoreApplication>
#include <QEventLoop>

TimedTransferView::TimedTransferView()
{
    timer_.setTimerType(Qt::PreciseTimer);
    // What the main window gives the transfer window's timer at start-up.
    timer_.setInterval(11);
    // Ticks before setEngine do nothing, but exec() and closeWindow() use engine_ unchecked, so
    // setEngine must come first.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (engine_)
            engine_->Timer1Timer();
    });
}

bool TimedTransferView::exec(int limitMs)
{
    closed_ = false;
    engine_->FormShow();
    // FormShow may close the window itself, in which case no loop is run.
    if (!closed_) {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(limitMs);
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
    if (closed_)
        return true;
    // The limit ran out: the hang is counted and the window is closed from outside, which still
    // runs FormClose.
    ++hangs;
    closeWindow();
    return false;
}

QColor TimedTransferView::schemeColor() const
{
    return QColor(0xc0, 0xc0, 0xc0);
}

void TimedTransferView::setTimerEnabled(bool on)
{
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void TimedTransferView::setTimerInterval(int ms)
{
    // Setting the interval restarts a running timer; every tick sets it.
    if (timer_.interval() != ms)
        timer_.setInterval(ms);
}

void TimedTransferView::closeWindow()
{
    closed_ = true;
    engine_->FormClose();
    // loop_ is null when the close happened inside FormShow.
    if (loop_)
        loop_->quit();
}

void TimedTransferView::processPendingMessages()
{
    QCoreApplication::processEvents();
}

QString TimedTransferView::text(TransferText which) const
{
    switch (which) {
    case TransferText::CommunicationError: return QStringLiteral("Chyba komunikace");
    case TransferText::KeypadAttached: return QStringLiteral("Není připojen VelaDoorPhone !");
    case TransferText::UsbNotRecognised: return QStringLiteral("USB nelse rozpoznatg");
    case TransferText::MemoryInvalid: return QStringLiteral("Obsah paměti není správný");
    }
    return {};
}
