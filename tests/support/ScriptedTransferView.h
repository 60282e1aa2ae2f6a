#pragma once

#include "link/ExchangeView.h"
#include "link/TransferClock.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <utility>

// The monotonic time a transfer engine measures, turned by the test.
class FakeTransferClock : public TransferClock
{
public:
    std::chrono::steady_clock::time_point now() const override { return time; }
    std::chrono::steady_clock::time_point time{};
};

// A transfer window as its engine sees it; the test turns its timer and reads
// what it showed.
class ScriptedTransferView : public ExchangeView
{
public:
    explicit ScriptedTransferView(QMap<TransferText, QString> texts)
        : texts_(std::move(texts))
    {
    }

    void setProgress(int value) override { progressValue = value; }
    int progress() const override { return progressValue; }
    void showMessage(const QString& text) override
    {
        messages << text;
        if (onMessage)
            onMessage();
    }
    void tlenable(bool enabled) override { menusEnabled = enabled; }
    void setTimerEnabled(bool on) override { timerOn = on; }
    void setTimerInterval(int ms) override { interval = ms; }
    void closeWindow() override
    {
        ++closes;
        if (onClose)
            onClose();
    }
    void processPendingMessages() override
    {
        if (onPendingMessages)
            onPendingMessages();
    }
    void enableMainTimer() override { ++mainTimerEnables; }
    QString text(TransferText which) const override { return texts_.value(which); }

    int progressValue = 0;
    QStringList messages;
    bool menusEnabled = true;
    bool timerOn = false;
    int interval = 11; // as the main window sets it at start-up
    int closes = 0;
    int mainTimerEnables = 0;
    std::function<void()> onClose;
    std::function<void()> onPendingMessages;
    std::function<void()> onMessage;

private:
    QMap<TransferText, QString> texts_;
};
