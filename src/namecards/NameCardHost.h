#pragma once

#include <QString>

class QPrinter;

namespace namecards {

// The texts the name-card window takes from its program's language texts.
enum class CardText {
    NoFile,          // "Nebyl vybrán žádný soubor"
    SettingsFilter,  // "Soubory s nastavením"
    AllFiles,        // "Všechny soubory"
    OpenTitle,       // "Otevřít - soubory s vizitkami"
    SaveTitle,       // "Uložit soubor s vizitkami"
    NotCardFile,     // "Vybraný soubor není soubor s vizitkami"
    PictureTooLarge, // "Moc veliký rozměr obrázku - max. velikost je 220 x 80 pixel"
};

// What the name-card window uses of the program's main window.
class NameCardHost
{
public:
    virtual ~NameCardHost() = default;

    // The working folder, read anew.
    virtual QString workDir() = 0;
    virtual QString text(CardText which) const = 0;
    // The last name-card file chosen for loading or saving.
    virtual QString& cardFileName() = 0;
    // The printer the print dialog sets up, kept between jobs.
    virtual QPrinter& printer() = 0;
    // The window has closed: the main window's timer runs again.
    virtual void cardWindowClosed() = 0;
};

} // namespace namecards
