#include "TKitGroupBox.h"

TKitGroupBox::TKitGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
}

TKitGroupBox::TKitGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

void TKitGroupBox::setCaptionBold(bool bold)
{
    QFont f = font();
    if (f.bold() == bold)
        return;
    f.setBold(bold);
    setFont(f);
}

QColor TKitGroupBox::color() const
{
    return palette().color(QPalette::Window);
}

void TKitGroupBox::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}
