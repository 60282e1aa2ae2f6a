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
    if (captionBold_ == bold)
        return;
    captionBold_ = bold;
    // Only the caption: a font set on the box would reach every control in it.
    setStyleSheet(bold ? QStringLiteral("TKitGroupBox { font-weight: bold; }") : QString());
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
