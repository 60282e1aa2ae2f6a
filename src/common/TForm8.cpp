#include "TForm8.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include "platform/JpegImage.h"
#include <QVBoxLayout>

TForm8::TForm8(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("Form8"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The window grows with the text a language file gives it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setCursor(Qt::WaitCursor);
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(185, 257);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(storedPicture(QStringLiteral(":/pictures/intro.png"))));
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    Label1 = new QLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFixedWidth(260);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    adjustSize();
}

bool TForm8::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked && isVisible())
        close();
    return QWidget::event(event);
}
