/*
 * Implements NameCardHost for tests. Texts come from a fixed switch of Czech strings, and the
 * working folder is the one given to the constructor. cardFileName and printer return references
 * to members, so the code under test reads and changes this object's own state. Each
 * cardWindowClosed call adds one to closes, which a test reads to count closes.
 */
#pragma once

#include "namecards/NameCardHost.h"

#include <QPrinter>

// The main window's side of the name-card window in tests: the Czech texts,
// a working folder, a printer and a count of closes.
class FakeCardHost final : public namecards::NameCardHost
{
public:
    explicit FakeCardHost(QString folder)
        : folder_(std::move(folder))
    {
    }

    QString workDir() override { return folder_; }
    QString text(namecards::CardText which) const override
    {
        using namecards::CardText;
        switch (which) {
        case CardText::NoFile:
            return QStringLiteral("Nebyl vybrán žádný soubor");
        case CardText::SettingsFilter:
            return QStringLiteral("Soubory s nastavením");
        case CardText::AllFiles:
            return QStringLiteral("Všechny soubory");
        case CardText::OpenTitle:
            return QStringLiteral("Otevřít - soubory s vizitkami");
        case CardText::SaveTitle:
            return QStringLiteral("Uložit soubor s vizitkami");
        case CardText::NotCardFile:
            return QStringLiteral("Vybraný soubor není soubor s vizitkami");
        case CardText::PictureTooLarge:
            return QStringLiteral("Moc veliký rozměr obrázku - max. velikost je 220 x 80 pixel");
        }
        // Reached only for a CardText value outside the listed cases, which then gets an empty
        // string.
        return {};
    }
    QString& cardFileName() override { return cardFileName_; }
    QPrinter& printer() override { return printer_; }
    void cardWindowClosed() override { ++closes; }

    int closes = 0;

private:
    QString folder_;
    QString cardFileName_;
    QPrinter printer_{QPrinter::HighResolution};
};
