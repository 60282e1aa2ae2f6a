#include "SchemeColors.h"

#include "TextContrast.h"

#include <QWidget>

void setWindowColor(QWidget* widget, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    // The platform's disabled grey is made for its own background and
    // vanishes on some of these.
    const QColor disabled = disabledTextColor(color);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}
