#include "common/ProgramSetup.h"
#include "groupbox/KitRuntime.h"
#include "keypad/TForm1.h"
#include "keypad/TastoraProgram.h"
#include "platform/SaveFile.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before any file is written, the single-instance lock included: a
    // file-size limit then fails a write instead of ending the program.
    keepRunningPastFileSizeLimit();
    QApplication app(argc, argv);
    // The control kit starts before the program's own body.
    KitRuntime kit;
    // One copy at a time; a second one ends at once, without a window.
    SingleInstance instance(QStringLiteral("Tastora"));
    if (!instance.acquire())
        return 0;
    setUpProgram(keypad::TastoraProgram::Title);

    const QStringList arguments = QApplication::arguments();
    keypad::TastoraProgram program(arguments.size() > 1 ? arguments.at(1) : QString());
    program.mainWindow().show();
    return QApplication::exec();
}
