#include "InterfaceFont.h"

#include <QApplication>
#include <QFont>

void useInterfaceFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}
