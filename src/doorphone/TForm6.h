#pragma once

#include "link/TransferView.h"

#include <QDialog>

#include <memory>

class AdapterLink;
class QLabel;
class QProgressBar;
class QTimer;
class SteadyTransferClock;
class TransferEngine;

namespace doorphone {

struct Forms;

// The modal transfer window: it owns the link to the USB adapter and runs
// one exchange with the door unit per showing. The exchange itself is the
// transfer engine's; the window shows its progress and obeys it.
class TForm6 : public QDialog, private TransferView
{
    Q_OBJECT
public:
    explicit TForm6(Forms& forms, QWidget* parent = nullptr);
    ~TForm6() override;

    // The connect step: opens and sets up the adapter.
    void pripojporty();

    QString AdapterName() const;
    bool Connected() const;
    void setTimerInterval(int milliseconds) override;
    void tlenable(bool enabled) override;

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setProgress(int value) override;
    int progress() const override;
    void setLamp(const QColor& color) override;
    QColor schemeColor() const override;
    void showMessage(const QString& text) override;
    void setTimerEnabled(bool on) override;
    void closeWindow() override;
    void processPendingMessages() override;
    void restartMainTimer() override;
    QString text(TransferText which) const override;

    Forms& forms_;
    std::unique_ptr<AdapterLink> link_;
    std::unique_ptr<SteadyTransferClock> clock_;
    std::unique_ptr<TransferEngine> engine_;
};

} // namespace doorphone
