/*
 * Adapts the main window to the name-card window's host interface by forwarding each request to
 * TForm1. Texts come from its Texts table. The card file name is a reference into that table, so
 * the card window can change it in place. Closing the card window switches the main timer back on.
 */
#include "MainWindowCardHost.h"

#include "TForm1.h"

#include <QPrinter>
#include <QTimer>

namespace doorphone {

MainWindowCardHost::MainWindowCardHost(TForm1& main)
    : main_(main)
{
}

MainWindowCardHost::~MainWindowCardHost() = default;

QString MainWindowCardHost::workDir()
{
    // Refreshes the stored working folder before it is read from Texts.
    main_.RememberWorkDir();
    return main_.Texts[TextTable::WorkDir];
}

QString MainWindowCardHost::text(namecards::CardText which) const
{
    using namecards::CardText;
    switch (which) {
    case CardText::NoFile:
        return main_.Texts[TextTable::NoFileMsg];
    case CardText::SettingsFilter:
        return main_.Texts[TextTable::SettingsFilterLabel];
    case CardText::AllFiles:
        return main_.Texts[TextTable::AllFilesLabel];
    case CardText::OpenTitle:
        return main_.Texts[TextTable::CardOpenTitle];
    case CardText::SaveTitle:
        return main_.Texts[TextTable::CardSaveTitle];
    case CardText::NotCardFile:
        return main_.Texts[TextTable::NotCardFileMsg];
    case CardText::PictureTooLarge:
        return main_.CardPictureTooLargeText;
    }
    return {};
}

QString& MainWindowCardHost::cardFileName()
{
    return main_.Texts[TextTable::CardFileName];
}

QPrinter& MainWindowCardHost::printer()
{
    return main_.printer();
}

void MainWindowCardHost::cardWindowClosed()
{
    // Switched on, not restarted: a running timer keeps its count.
    if (!main_.Timer1->isActive())
        main_.Timer1->start();
}

} // namespace doorphone
