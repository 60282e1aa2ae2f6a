#include "TForm1.h"

#include "Forms.h"
#include "PrintSettingsReport.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QScopeGuard>

namespace doorphone {

void TForm1::isknastaven1Click()
{
    if (!commitFocusedField())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    isknastaven1->setEnabled(false);
    // Cursor and menu item come back however the print ends.
    const auto restore = qScopeGuard([this] {
        isknastaven1->setEnabled(true);
        QApplication::restoreOverrideCursor();
    });
    QPrinter printer(QPrinter::HighResolution);
    PrintSettingsReport(*this, *forms_.Form10, printer);
}

} // namespace doorphone
