#include "TForm6.h"

#include "Forms.h"
#include "TForm1.h"
#include "link/AdapterLink.h"
#include "platform/ErrorEdge.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace doorphone {

TForm6::TForm6(Forms& forms, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , forms_(forms)
    , link_(std::make_unique<AdapterLink>())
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
    Label1 = new QLabel(QStringLiteral("Probíhá komunikace"), panel);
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
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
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

void TForm6::setTimerInterval(int milliseconds)
{
    Timer1->setInterval(milliseconds);
}

void TForm6::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

void TForm6::FormShow()
{
    ProgressBar1->setValue(0);
    Timer1->start();
    if (!link_->Connected)
        pripojporty();
}

void TForm6::Timer1Timer()
{
    // The exchanges themselves come with the transfer engine; until then the
    // window ends at its first tick.
    Timer1->stop();
    link_->release();
    accept();
}

void TForm6::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm6::FormClose()
{
    Timer1->stop();
    forms_.Form1->Transfer.IdentRequested = false;
    forms_.Form1->Transfer.IdentBeforeWrite = false;
    forms_.Form1->Transfer.TransferActive = false;
    forms_.Form1->Transfer.CurrentCommand.clear();
    forms_.Form1->Transfer.QuietErrors = false;
    forms_.Form1->Timer1->start();
}

} // namespace doorphone
