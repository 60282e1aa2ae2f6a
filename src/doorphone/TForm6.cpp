#include "TForm6.h"

#include "Forms.h"
#include "TForm1.h"
#include "TForm7.h"
#include "common/SchemeColors.h"
#include "link/AdapterLink.h"
#include "link/TransferClock.h"
#include "link/TransferEngine.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace doorphone {

TForm6::TForm6(Forms& forms, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , forms_(forms)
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
    ProgressBar1->setFixedWidth(260);
    layout->addWidget(ProgressBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { engine_->Timer1Timer(); }); });

    engine_ = std::make_unique<TransferEngine>(forms_.Form1->Transfer, *link_, forms_.Form1->fields(), *clock_,
                                               static_cast<TransferView&>(*this));
}

TForm6::~TForm6() = default;

void TForm6::pripojporty()
{
    link_->pripojporty(forms_.Form1->Transfer.TransferStopped);
}

QString TForm6::AdapterName() const
{
    return link_->AdapterName;
}

bool TForm6::Connected() const
{
    return link_->Connected;
}

void TForm6::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { engine_->FormShow(); });
}

void TForm6::done(int result)
{
    guarded([this] { engine_->FormClose(); });
    QDialog::done(result);
}

void TForm6::keyPressEvent(QKeyEvent* event)
{
    // Only the exchange ends the window; Esc does not.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm6::setProgress(int value)
{
    ProgressBar1->setValue(value);
}

int TForm6::progress() const
{
    return ProgressBar1->value();
}

void TForm6::setLamp(const QColor& color)
{
    setWindowColor(forms_.Form1->Label166, color);
}

QColor TForm6::schemeColor() const
{
    return forms_.Form1->Texts.SchemeColor;
}

void TForm6::showMessage(const QString& text)
{
    dialogs::ShowMessage(text);
}

void TForm6::tlenable(bool enabled)
{
    forms_.Form1->Nastve1->setEnabled(enabled);
    forms_.Form1->Uloitve1->setEnabled(enabled);
    forms_.Form7->Button1->setEnabled(enabled);
}

void TForm6::setTimerEnabled(bool on)
{
    if (on)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm6::setTimerInterval(int milliseconds)
{
    // A new interval restarts a running timer; the engine sets it every tick.
    if (Timer1->interval() != milliseconds)
        Timer1->setInterval(milliseconds);
}

void TForm6::closeWindow()
{
    accept();
}

void TForm6::processPendingMessages()
{
    QApplication::processEvents();
}

void TForm6::restartMainTimer()
{
    forms_.Form1->Timer1->start();
}

QString TForm6::text(TransferText which) const
{
    const TextTable& texts = forms_.Form1->Texts;
    switch (which) {
    case TransferText::CommunicationError:
        return texts[TextTable::CommunicationErrorMsg];
    case TransferText::WrongDevice:
        return texts[TextTable::KeypadAttachedMsg];
    case TransferText::UsbNotRecognised:
        return texts[TextTable::UsbLostMsg];
    case TransferText::MemoryInvalid:
        return texts[TextTable::MemoryInvalidMsg];
    }
    return {};
}

} // namespace doorphone
