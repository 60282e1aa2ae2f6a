/*
 * Names the application, installs Qt's translations, then applies the interface font.
 */
#include "ProgramSetup.h"

#include "InterfaceFont.h"
#include "platform/QtTranslations.h"

#include <QApplication>

void setUpProgram(QStringView title)
{
    QApplication::setApplicationName(title.toString());
    qttranslations::install();
    useInterfaceFont();
}
