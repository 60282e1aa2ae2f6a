#include "ProgramSetup.h"

#include "InterfaceFont.h"
#include "platform/QtTranslations.h"
#include "platform/SaveFile.h"

#include <QApplication>

void setUpProgram(QStringView title)
{
    keepRunningPastFileSizeLimit();
    QApplication::setApplicationName(title.toString());
    qttranslations::install();
    useInterfaceFont();
}
