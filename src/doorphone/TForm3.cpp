#include "TForm3.h"

#include "platform/ErrorEdge.h"
#include "platform/Sound.h"
#include "platform/WorkFolder.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace doorphone {

namespace {

const struct
{
    const char* caption;
    const char* file;
} kSamples[] = {
    {"Vyzvednutí linky", "PickUp.WAV"},
    {"Zavěšení linky", "HangUp.WAV"},
    {"Potvrzení", "Confirm.WAV"},
    {"Chyba", "Error.WAV"},
    {"Prázdná paměť", "Buttonerror.WAV"},
    {"Upozornění na konec hovoru", "Allert.WAV"},
    {"Připojení linky (reset)", "PowerOn.WAV"},
    {"Vstup do programování", "OnProgram.WAV"},
    {"Programovací tón", "Programming.WAV"},
    {"Otevření zámku", "LockOpen.WAV"},
};

} // namespace

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Ukázky tónů vrátného"));
    auto* grid = new QGridLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    grid->addWidget(Image1, 0, 0, 1, 2);
    for (int i = 0; i < 10; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(kSamples[i].caption), this);
        button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        grid->addWidget(button, 1 + i / 2, i % 2);
        connect(button, &QPushButton::clicked, this, [this, i] { guarded([this, i] { play(i + 1); }); });
        Buttons.append(button);
    }
    Button11 = new QPushButton(QStringLiteral("Storno"), this);
    Button11->setObjectName(QStringLiteral("Button11"));
    grid->addWidget(Button11, 6, 0, 1, 2, Qt::AlignHCenter);
    connect(Button11, &QPushButton::clicked, this, &QDialog::accept);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString TForm3::soundFile(int button)
{
    return QString::fromLatin1(kSamples[button - 1].file);
}

bool TForm3::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TForm3::FormActivate()
{
    soundFolder_ = workfolder::current();
}

void TForm3::play(int button)
{
    if (soundFolder_.isEmpty())
        FormActivate();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sound::player().playFileSync(workfolder::pathOf(soundFolder_, soundFile(button)));
    QApplication::restoreOverrideCursor();
}

} // namespace doorphone
