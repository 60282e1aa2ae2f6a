#pragma once

#include "link/TransferView.h"

#include <QStringList>
#include <QTimer>

class QEventLoop;
class TransferEngine;

// The transfer window without a widget, for the end-to-end tests and the
// benchmark: a real timer ticks the engine as the window's timer does, the
// modal window is an event loop, and messages are recorded instead of shown.
class TimedTransferView final : public TransferView
{
public:
    TimedTransferView();

    void setEngine(TransferEngine* engine) { engine_ = engine; }

    // Shows the window modally: the engine's FormShow, then its ticks until it
    // closes the window. When it is still open after `limitMs` the window is
    // closed from outside, counted in `hangs`, and false comes back.
    bool exec(int limitMs);

    void setProgress(int value) override { progress_ = value; }
    int progress() const override { return progress_; }
    void setLamp(const QColor& color) override { lamp = color; }
    QColor schemeColor() const override;
    void showMessage(const QString& text) override { messages << text; }
    void tlenable(bool enabled) override { menusEnabled = enabled; }
    void setTimerEnabled(bool on) override;
    void setTimerInterval(int ms) override;
    void closeWindow() override;
    void processPendingMessages() override;
    void restartMainTimer() override { ++mainTimerStarts; }
    QString text(TransferText which) const override;

    QStringList messages;
    QColor lamp;
    bool menusEnabled = true;
    int mainTimerStarts = 0;
    int hangs = 0;

private:
    TransferEngine* engine_ = nullptr;
    QTimer timer_;
    QEventLoop* loop_ = nullptr;
    bool closed_ = false;
    int progress_ = 0;
};
