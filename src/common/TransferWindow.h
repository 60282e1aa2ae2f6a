#pragma once

#include "link/ExchangeView.h"

#include <QDialog>

#include <memory>

class AdapterLink;
class ExchangeEngine;
class QLabel;
class QProgressBar;
class QTimer;
class SteadyTransferClock;
class TransferClock;
struct ExchangeState;

// Enables a timer: one that runs already goes on counting instead of
// starting over.
void enableTimer(QTimer& timer);

// The modal transfer window of both programs: a borderless, lowered panel
// with its label and progress bar, and the timer that drives its program's
// transfer engine. It owns the link to the USB adapter and runs one exchange
// per showing; the window shows its progress and obeys the engine. Each
// program's window gives the texts, the menu items it locks and the main
// timer it enables.
class TransferWindow : public QDialog, protected ExchangeView
{
    Q_OBJECT
public:
    ~TransferWindow() override;

    // The connect step: opens and sets up the adapter.
    void pripojporty();

    QString AdapterName() const;
    bool Connected() const;
    void setTimerInterval(int milliseconds) override;

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;

protected:
    TransferWindow(ExchangeState& state, QWidget* parent);

    AdapterLink& link() { return *link_; }
    TransferClock& clock();
    // The program's engine, made over link() and clock(), once the window is built.
    void setEngine(std::unique_ptr<ExchangeEngine> engine);

    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void setProgress(int value) override;
    int progress() const override;
    void showMessage(const QString& text) override;
    void setTimerEnabled(bool on) override;
    void closeWindow() override;
    void processPendingMessages() override;

private:
    ExchangeState& state_;
    std::unique_ptr<AdapterLink> link_;
    std::unique_ptr<SteadyTransferClock> clock_;
    std::unique_ptr<ExchangeEngine> engine_;
};
