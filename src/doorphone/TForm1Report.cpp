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
    PrintSettingsReport(*this, *forms_.Form10, printer());
}

QPrinter& TForm1::printer()
{
    // One printer for the settings report and the name cards, so the
    // print dialog keeps the user's choice between prints.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

} // namespace doorphone
