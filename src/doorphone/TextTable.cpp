#include "TextTable.h"

namespace doorphone {

const std::vector<TextSlotKey>& textSlotKeys()
{
    static const std::vector<TextSlotKey> keys = {
        {TextTable::ProgramName, "Name", "100", u"Vestibo"},
        {TextTable::ExternalCodeLengthMsg, "MESSAGE", "11",
         u"Heslo nesmí obsahovat 1 číslo, minimum jsou 2 čísla, maximum je 6 číslic, prázdné je zrušení hesla"},
        {TextTable::CodeLengthMsg, "MESSAGE", "12",
         u"Nesmí obsahovat 1 číslo, povinná jsou 2 čísla, prázdné je zrušení kódu"},
        {TextTable::ServicePasswordMsg, "MESSAGE", "14", u"Heslo musí obsahovat 4 číslice"},
        {TextTable::NoSoundCardMsg, "MESSAGE", "15",
         u"Nelze přehrávat zvukové soubory, zvuková karta není nainstalovaná"},
        {TextTable::NoFileMsg, "MESSAGE", "16", u"Nebyl vybrán žádný soubor"},
        {TextTable::NotSettingsFileMsg, "MESSAGE", "17", u"Vybraný soubor není soubor pro nastavení VelaDoorPhone"},
        {TextTable::EmailSubject, "MESSAGE", "19", u"Dotaz z programu Ulpa"},
        {TextTable::SettingsFilterLabel, "MESSAGE", "22", u"Soubory s nastavením"},
        {TextTable::SaveAsTitle, "MESSAGE", "23", u"Uložit nastavení vrátného VelaDoorPhone do souboru"},
        {TextTable::OverwriteQuestion, "MESSAGE", "24", u"Soubor již existuje, chcete ho přepsat?"},
        {TextTable::OverwriteCaption, "MESSAGE", "25", u"Dotaz systému"},
        {TextTable::OpenTitle, "MESSAGE", "26", u"Otevřít - soubory s nastavením VelaDoorPhone"},
        {TextTable::AllFilesLabel, "MESSAGE", "27", u"Všechny soubory"},
        {TextTable::CardOpenTitle, "MESSAGE", "28", u"Otevřít - soubory s vizitkami"},
        {TextTable::CardSaveTitle, "MESSAGE", "29", u"Uložit soubor s vizitkami"},
        {TextTable::NotCardFileMsg, "MESSAGE", "30", u"Vybraný soubor není soubor s vizitkami"},
        {TextTable::ActionCancel, "MESSAGE", "31", u"Storno"},
        {TextTable::ActionRead, "MESSAGE", "32", u"Načíst z vrátného"},
        {TextTable::ActionSwitchMode, "MESSAGE", "33", u"Přepnout režim"},
        {TextTable::ActionClearCounter, "MESSAGE", "34", u"Vymazat počítadlo"},
        {TextTable::CommunicationErrorMsg, "MESSAGE", "35", u"Chyba komunikace"},
        {TextTable::MemoryInvalidMsg, "MESSAGE", "36", u"Obsah paměti není správný"},
        {TextTable::ActionCaption, "MESSAGE", "37", u"Výběr akce "},
        {TextTable::UsbLostMsg, "MESSAGE", "39", u"USB nelse rozpoznatg"},
        {TextTable::ConfirmButtonsLabel, "MESSAGE", "40", u"Počet tlačítek na modulu je:"},
        {TextTable::ConfirmChangeTo, "MESSAGE", "41", u"změnit na:"},
        {TextTable::ConfirmModeLabel, "MESSAGE", "42", u"Ve vrátném je režim:"},
        {TextTable::ConfirmCounterQuestion, "MESSAGE", "43", u"Počet zapnutí zachovat nebo přepsat?"},
        {TextTable::ConfirmGoOn, "MESSAGE", "44", u"Potvrďte pro pokračování zápisu"},
        {TextTable::DayText, "MESSAGE", "45", u"DEN"},
        {TextTable::NightText, "MESSAGE", "46", u"NOC"},
        {TextTable::SaveQuestion, "MESSAGE", "47", u"Chcete uložit data s nastavením?"},
        {TextTable::SaveQuestionCaption, "MESSAGE", "48", u"Uložit soubor"},
        {TextTable::OpenQuestion, "MESSAGE", "49", u"Chcete načíst soubor s nastavením?"},
        {TextTable::OpenQuestionCaption, "MESSAGE", "50", u"Otevřít soubor"},
        {TextTable::YesWord, "MESSAGE", "53", u"Ano"},
        {TextTable::NoWord, "MESSAGE", "54", u"Ne"},
        {TextTable::HelpFileMissingMsg, "OTHER", "38", u"Nenalezl soubor nápovědy"},
        {TextTable::KeypadAttachedMsg, "OTHER", "100", u"Není připojen VelaDoorPhone !"},
        {TextTable::EmailAddress, "Name", "1", u"info@veladoorphone.example"},
        {TextTable::NewsAddress, "Name", "2", u"https://www.veladoorphone.example/news"},
        {TextTable::WebAddress, "Name", "3", u"https://www.veladoorphone.example"},
        {TextTable::HelpFileName, "Name", "11", u"Ulpa-CZ.HLP"},
        {TextTable::PanelCodeHints + 0, "HINT", "31",
         u"Kód může obsahovat pouze 1, protože počet tlačítek na panelu je 1"},
        {TextTable::PanelCodeHints + 1, "HINT", "32",
         u"Kód může obsahovat pouze 1 a 2, protože počet tlačítek na panelu je 2"},
        {TextTable::PanelCodeHints + 3, "HINT", "34",
         u"Kód může obsahovat pouze 1,2,3 a 4, protože počet tlačítek na panelu je 4"},
        {TextTable::FileLabel, "Menu", "1", u"Soubor"},
    };
    return keys;
}

TextTable::TextTable()
{
    for (const TextSlotKey& k : textSlotKeys()) {
        if (k.defaultText)
            slots_.at(k.slot) = QString::fromUtf16(k.defaultText);
    }
    slots_.at(FileLabel) += QStringLiteral(": ");
    slots_.at(PanelCodeHints + 2) = QStringLiteral("---");
}

} // namespace doorphone
