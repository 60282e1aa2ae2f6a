/*
 * Shows one of two stored pictures, chosen when the dialog is shown from the main window's
 * RadioButton12. Image1 shows when that button is checked, and Image2 shows otherwise. BitBtn1
 * closes the dialog.
 */
#include "TForm11.h"

#include "Forms.h"
#include "TForm1.h"
#include "common/DialogButtons.h"
#include "platform/JpegImage.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace doorphone {

TForm11::TForm11(Forms& forms, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , forms_(forms)
{
    setObjectName(QStringLiteral("Form11"));
    // The dialog keeps a fixed size of 491 x 204.
    setFixedSize(491, 204);
    auto* layout = new QVBoxLayout(this);
    const struct
    {
        QLabel*& image;
        const char* name;
        const char* resource;
    } pictures[] = {{Image1, "Image1", ":/pictures/switch.jpg"}, {Image2, "Image2", ":/pictures/button.jpg"}};
    for (const auto& p : pictures) {
        p.image = new QLabel(this);
        p.image->setObjectName(QString::fromLatin1(p.name));
        p.image->setAlignment(Qt::AlignCenter);
        // Each picture is read from the program's resources when the dialog is built, not each
        // time it is shown.
        p.image->setPixmap(QPixmap::fromImage(storedPicture(QString::fromLatin1(p.resource))));
        layout->addWidget(p.image, 1);
    }
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QString(), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    pressOnlyTheFocusedButtonOnReturn(*this);
}

void TForm11::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs after the base class has handled the show event, on every show.
    FormShow();
}

void TForm11::FormShow()
{
    // The radio button is read on every show, so the picture follows the choice as it is at that
    // moment.
    const bool switchMode = forms_.Form1->control<QRadioButton>("RadioButton12")->isChecked();
    Image1->setVisible(switchMode);
    Image2->setVisible(!switchMode);
}

} // namespace doorphone
