#include "TForm8.h"

#include "platform/JpegImage.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWindow>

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

// Without a window manager "stays on top" is only a hint nobody keeps: the
// main window, mapped after the intro, would cover it. So the intro raises
// itself whenever a plain window of the program comes on screen while it
// shows. Popups and dialogs are left above it.
void TForm8::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
}

void TForm8::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool TForm8::eventFilter(QObject* watched, QEvent* event)
{
    // A window is on screen at its expose event, not at its show event.
    if (event->type() == QEvent::Expose && watched->isWindowType() && watched != windowHandle()) {
        const auto* window = static_cast<QWindow*>(watched);
        if (window->type() == Qt::Window && window->isExposed())
            raise();
    }
    return false;
}
