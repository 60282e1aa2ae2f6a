#pragma once

#include <QDialog>

#include <memory>

class AdapterLink;
class QLabel;
class QProgressBar;
class QTimer;

namespace doorphone {

struct Forms;

// The modal transfer window: it owns the link to the USB adapter and runs
// one exchange with the door unit per showing.
class TForm6 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm6(Forms& forms, QWidget* parent = nullptr);
    ~TForm6() override;

    // The connect step: opens and sets up the adapter.
    void pripojporty();

    QString AdapterName() const;
    bool Connected() const;
    void setTimerInterval(int milliseconds);

    void FormShow();
    void Timer1Timer();
    void FormClose();

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    Forms& forms_;
    std::unique_ptr<AdapterLink> link_;
};

} // namespace doorphone
