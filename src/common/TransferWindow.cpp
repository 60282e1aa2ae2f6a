/*
 * Provides the modal transfer dialog shared by both programs and implements the ExchangeView calls
 * its ExchangeEngine makes. The window owns the adapter link and a steady clock. A subclass builds
 * its engine over link() and clock() and passes it to setEngine before the window is shown, closed
 * or ticked, since showEvent, done, closeEvent and Timer1's timeout call the engine directly. The
 * engine drives the window back through the view methods: timer state and interval, progress,
 * messages and closing.
 */
#include "TransferWindow.h"

#include "link/AdapterLink.h"
#include "link/ExchangeEngine.h"
#include "link/TransferClock.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

TransferWindow::TransferWindow(ExchangeState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , state_(state)
    , link_(std::make_unique<AdapterLink>())
    , clock_(std::make_unique<SteadyTransferClock>())
{
    setObjectName(QStringLiteral("Form6"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    Label1 = new QLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);
    ProgressBar1 = new QProgressBar(panel);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 127);
    // A plain bar: no percentage drawn over it.
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedWidth(260);
    layout->addWidget(ProgressBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A precise timer keeps the engine's ticks as near as it can to the millisecond interval it
    // asks for.
    Timer1->setTimerType(Qt::PreciseTimer);
    // Each tick goes straight to the engine, inside guarded().
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { engine_->Timer1Timer(); }); });
}

TransferWindow::~TransferWindow() = default;

TransferClock& TransferWindow::clock()
{
    return *clock_;
}

void TransferWindow::setEngine(std::unique_ptr<ExchangeEngine> engine)
{
    engine_ = std::move(engine);
}

void TransferWindow::pripojporty()
{
    // The adapter link gets the shared state's TransferStopped flag.
    link_->pripojporty(state_.TransferStopped);
}

QString TransferWindow::AdapterName() const
{
    return link_->AdapterName;
}

bool TransferWindow::Connected() const
{
    return link_->Connected;
}

void TransferWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { engine_->FormShow(); });
}

void TransferWindow::done(int result)
{
    // The engine's close step runs before the base closes the dialog. Every accept or reject
    // passes here, closeWindow's included.
    guarded([this] { engine_->FormClose(); });
    QDialog::done(result);
}

void TransferWindow::keyPressEvent(QKeyEvent* event)
{
    // Only the exchange ends the window; Esc does not.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event keeps Esc from reaching the dialog's default handling, which would
        // reject it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TransferWindow::closeEvent(QCloseEvent* event)
{
    // Nor does a close asked for while the exchange runs (the window
    // manager's, Alt+F4): a write cut off would leave the device with part
    // of a new image.
    if (engine_->Showing()) {
        // Ignoring the event leaves the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TransferWindow::setProgress(int value)
{
    ProgressBar1->setValue(value);
}

int TransferWindow::progress() const
{
    return ProgressBar1->value();
}

void TransferWindow::showMessage(const QString& text)
{
    dialogs::ShowMessage(text);
}

void enableTimer(QTimer& timer)
{
    // start() on an active timer would begin its interval again, so a running timer is left alone.
    if (!timer.isActive())
        timer.start();
}

void TransferWindow::setTimerEnabled(bool on)
{
    if (on)
        enableTimer(*Timer1);
    else
        Timer1->stop();
}

void TransferWindow::setTimerInterval(int milliseconds)
{
    // A new interval restarts a running timer; the engine sets it every tick.
    if (Timer1->interval() != milliseconds)
        Timer1->setInterval(milliseconds);
}

void TransferWindow::closeWindow()
{
    // accept() goes through done(), so the engine's FormClose runs here too.
    accept();
}

void TransferWindow::processPendingMessages()
{
    // Lets pending events, repaints among them, run in the middle of an engine step.
    QApplication::processEvents();
}
