/*
 * A dialog of tone samples: a picture, ten buttons in two columns that each play one WAV file from
 * the sound folder, and a close button. The folder is taken from workfolder::current at each
 * window activation, or at the first play if none was taken yet. Playback runs synchronously under
 * a wait cursor.
 */
#include "TForm3.h"

#include "common/DialogButtons.h"
#include "platform/ErrorEdge.h"
#include "platform/JpegImage.h"
#include "platform/Sound.h"
#include "platform/WorkFolder.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace doorphone {

namespace {

// The sample of each button: pick-up, hang-up, confirmation, error, empty
// memory, end-of-call warning, power-on, programming entry, programming tone,
// lock opening.
const char* const kSampleFiles[] = {"PickUp.WAV",  "HangUp.WAV",  "Confirm.WAV",   "Error.WAV",       "Buttonerror.WAV",
                                    "Allert.WAV",  "PowerOn.WAV", "OnProgram.WAV", "Programming.WAV", "LockOpen.WAV"};

} // namespace

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    auto* grid = new QGridLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(storedPicture(QStringLiteral(":/pictures/tones.jpg"))));
    grid->addWidget(Image1, 0, 0, 1, 2);
    // Buttons fill rows 1 to 5, two per row, using i / 2 and i % 2. Button1 and Button2 share row
    // 1, Button9 and Button10 row 5, and Button11 sits in row 6.
    for (int i = 0; i < 10; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        grid->addWidget(button, 1 + i / 2, i % 2);
        // The button numbers are 1-based, as play and soundFile expect.
        connect(button, &QPushButton::clicked, this, [this, i] { guarded([this, i] { play(i + 1); }); });
        Buttons.append(button);
    }
    Button11 = new QPushButton(this);
    Button11->setObjectName(QStringLiteral("Button11"));
    grid->addWidget(Button11, 6, 0, 1, 2, Qt::AlignHCenter);
    connect(Button11, &QPushButton::clicked, this, &QDialog::accept);
    // A fixed size constraint keeps the dialog at the size its layout needs.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pressOnlyTheFocusedButtonOnReturn(*this);
}

QString TForm3::soundFile(int button)
{
    // Button 1 maps to index 0 and button 10 to index 9. Other numbers fall outside the table.
    return QString::fromLatin1(kSampleFiles[button - 1]);
}

bool TForm3::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TForm3::FormActivate()
{
    // Re-read on each activation, so a changed working folder is used the next time the window is
    // shown.
    soundFolder_ = workfolder::current();
}

void TForm3::play(int button)
{
    // Covers a play that comes before any activation.
    if (soundFolder_.isEmpty())
        FormActivate();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sound::player().playFileSync(workfolder::pathOf(soundFolder_, soundFile(button)));
    QApplication::restoreOverrideCursor();
}

} // namespace doorphone
