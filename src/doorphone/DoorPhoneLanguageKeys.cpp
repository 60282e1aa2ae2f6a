/*
 * Builds the door-phone program's table of language rows, each pairing a section and key with a
 * built-in text and one place the text goes. Small helpers make the rows of each kind of place,
 * and buildKeys lists every row in the order the loader reads them. languageKeys builds that list
 * once and hands out the same vector. languageKey and builtInLanguageEntries both read from it,
 * one to find a key's first row and the other to turn the table into language-file entries.
 */
#include "DoorPhoneLanguageKeys.h"

#include "TextTable.h"

#include <stdexcept>

namespace doorphone {

namespace {

using W = LanguageWindow;
using P = LanguagePlace;

// General caption row. The inner braces fill the KeyRow base in the order section, key, default
// text, before, after, and the outer ones set place, window, object and slot. before and after
// default to empty, and slot is always -1 because a caption never goes to the TextTable. A null
// object gives the window's own caption.
LanguageKey caption(const char* section, const char* key, const char16_t* text, W window, const char* object,
                    const char16_t* before = u"", const char16_t* after = u"")
{
    // The aggregate order must match the fields of KeyRow and LanguageKey; swapping window and
    // object or place and slot here would send texts to the wrong target.
    return {{section, key, text, before, after}, P::Caption, window, object, -1};
}

// A caption on the main window.
LanguageKey form1(const char* section, const char* key, const char16_t* text, const char* object,
                  const char16_t* after = u"")
{
    // Only the after string can be set and before stays empty; the TAB4 button labels use it to
    // add " 1" to " 4" after their shared word.
    return caption(section, key, text, W::Form1, object, u"", after);
}

// A group-box caption on the main window: one blank on each side.
LanguageKey group(const char* section, const char* key, const char16_t* text, const char* object)
{
    // For example, TAB1 11 puts its text on GroupBox13 with a blank before and a blank after it.
    return caption(section, key, text, W::Form1, object, u" ", u" ");
}

LanguageKey windowCaption(const char* section, const char* key, const char16_t* text, W window)
{
    // Passes a null object so the window itself takes the caption. This lets one key feed both a
    // control and a window: Menu 32 names a main-window menu item and the Form4 window, and TAB3
    // 32 names Button2 and the Form10 window.
    return caption(section, key, text, window, nullptr);
}

LanguageKey hint(const char* section, const char* key, const char16_t* text, W window, const char* object)
{
    // Hints never take before or after strings, and like captions they carry slot -1. One key can
    // give several controls the same hint, as HINT 2 does for Edit1 and Edit65.
    return {{section, key, text, u"", u""}, P::Hint, window, object, -1};
}

LanguageKey slot(const char* section, const char* key, const char16_t* text, int slot, const char16_t* after = u"")
{
    // Slot rows always point at Form1 with a null object, because the target is the TextTable
    // entry given by slot, not a control. The after string adds trailing text, as in Menu 1, where
    // the FileLabel slot receives the word followed by ": ".
    return {{section, key, text, u"", after}, P::Slot, W::Form1, nullptr, slot};
}

LanguageKey picture(const char* section, const char* key, const char16_t* text, W window)
{
    // The object is fixed to "Image1", so each picture row loads into the Image1 control of its
    // window. The text here is a file name in the working folder, not a caption. Name 8 and Name 9
    // give the same default file for Form2 and Form1.
    return {{section, key, text, u"", u""}, P::Picture, window, "Image1", -1};
}

LanguageKey form1Text(const char* section, const char* key, const char16_t* text, P place)
{
    // Used only for the three picture-too-large texts. These places name main-window fields
    // directly, so there is no object and no slot.
    return {{section, key, text, u"", u""}, place, W::Form1, nullptr, -1};
}

// buildKeys sits in the anonymous namespace, and its only caller is languageKeys, so this vector
// is built once per run. Several keys feed more than one place. Menu 11 and 12 go to both a menu
// item and a tool button. TAB2 16 goes to three labels. MESSAGE 31 goes to a TextTable slot and to
// buttons on Form9 and Form3. TAB4 5 has eight rows that differ only in their trailing number.
std::vector<LanguageKey> buildKeys()
{
    using T = TextTable;
    // Row order matters in two ways. Rows are placed in list order, and languageKey returns the
    // first row it meets for a section and key. So the first row of a repeated key sets the
    // default that builtInLanguageEntries reports; for Menu 1 that is the Form1 caption on
    // Soubor1, ahead of its slot and Form4 rows. Name is split: 100 and 101 open the list, and its
    // other keys come after OTHER. In HINT, keys 31, 32 and 34 fill PanelCodeHints offsets 0, 1
    // and 3, which is the key number minus 31, and no row fills offset 2.
    return {
        // Name 100 and 101
        slot("Name", "100", u"Vestibo", T::ProgramName),
        form1("Name", "101", u"VelaKeyBoard", "Tastora1"),

        // Menu: the main window's menu items, tool buttons and displays
        form1("Menu", "1", u"Soubor", "Soubor1"),
        slot("Menu", "1", u"Soubor", T::FileLabel, u": "),
        caption("Menu", "1", u"Soubor", W::Form4, "GroupBox2"),
        form1("Menu", "2", u"VelaDoorPhone - vrátný", "QZVPvrtn1"),
        form1("Menu", "3", u"Nástroje", "est1"),
        form1("Menu", "4", u"Pomoc", "Pomoc1"),
        form1("Menu", "5", u"Jazyk", "Jazyk1"),
        form1("Menu", "11", u"Otevřít", "Otevt1"),
        form1("Menu", "11", u"Otevřít", "BitBtn1"),
        form1("Menu", "12", u"Uložit", "Uloit1"),
        form1("Menu", "12", u"Uložit", "BitBtn2"),
        form1("Menu", "13", u"Uložit jako", "Uloitjako1"),
        form1("Menu", "14", u"Tisk nastavení", "isknastaven1"),
        form1("Menu", "15", u"Konec", "Konec1"),
        form1("Menu", "16", u"Nový", "New1"),
        caption("Menu", "16", u"Nový", W::Form4, "Button9"),
        form1("Menu", "21", u"Načíst vše", "Nastve1"),
        form1("Menu", "24", u"Zapsat vše", "Uloitve1"),
        form1("Menu", "31", u"Ukázky tónů", "Ukzkytn1"),
        form1("Menu", "32", u"Tisk vizitek", "iskvizitek1"),
        windowCaption("Menu", "32", u"Tisk vizitek", W::Form4),
        form1("Menu", "34", u"Tisk vizitek", "BitBtn4"),
        form1("Menu", "41", u"Nápověda", "Npovda1"),
        form1("Menu", "43", u"Novinky", "Novinky1"),
        form1("Menu", "44", u"O programu", "Oprogramu1"),
        form1("Menu", "61", u"Režim:", "Label1"),
        form1("Menu", "62", u"Poč.zap.:", "Label2"),
        form1("Menu", "63", u"DEN", "Edit156"),
        form1("Menu", "64", u"0", "Edit157"),
        form1("Menu", "141", u"Barvy", "Color1"),

        // TAB1: basic parameters
        form1("TAB1", "1", u"Základní parametry", "TabSheet3"),
        group("TAB1", "11", u"Druh volby", "GroupBox13"),
        form1("TAB1", "12", u"Tónová (DTMF)", "RadioButton6"),
        form1("TAB1", "13", u"Impulsní", "RadioButton7"),
        group("TAB1", "21", u"Režim volby čísel", "GroupBox14"),
        form1("TAB1", "22", u"2 skupiny čísel", "RadioButton8"),
        form1("TAB1", "23", u"Režim Den / Noc", "RadioButton9"),
        group("TAB1", "31", u"Znak prodloužení hovoru", "GroupBox15"),
        form1("TAB1", "32", u"*  - hvězdička", "RadioButton10"),
        form1("TAB1", "33", u"#  - křížek", "RadioButton11"),
        group("TAB1", "41", u"Zavěšení z telefonu", "GroupBox16"),
        form1("TAB1", "42", u"Kód pro zavěšení :", "Label154"),
        group("TAB1", "51", u"Přepínání Den / Noc", "GroupBox17"),
        form1("TAB1", "52", u"Kód přepnutí na DEN :", "Label156"),
        form1("TAB1", "53", u"Kód přepnutí na NOC :", "Label157"),
        group("TAB1", "80", u"Servisní heslo", "GroupBox23"),
        form1("TAB1", "81", u"Servisní heslo pro přístup do programování vrátného\nz telefonu :", "Label158"),
        form1("TAB1", "92", u"Počet tlačítek na základním modulu :", "Label161"),

        // TAB2: switches
        form1("TAB2", "1", u"Spínače", "TabSheet4"),
        group("TAB2", "12", u"Spínač 1", "GroupBox3"),
        form1("TAB2", "13", u"Heslo v režimu DEN+NOC :", "Label140"),
        form1("TAB2", "13", u"Heslo v režimu DEN+NOC :", "Label8"),
        form1("TAB2", "14", u"Heslo v režimu DEN :", "Label141"),
        form1("TAB2", "15", u"Heslo v režimu NOC :", "Label142"),
        form1("TAB2", "16", u"Kód sepnutí z telefonu :", "Label143"),
        form1("TAB2", "16", u"Kód sepnutí z telefonu :", "Label9"),
        form1("TAB2", "16", u"Kód sepnutí z telefonu :", "Label12"),
        form1("TAB2", "17", u"Doba sepnutí spínače [sec] :", "Label144"),
        form1("TAB2", "18", u"Ovládání při příchozím hovoru :", "CheckBox1"),
        group("TAB2", "21", u"Ovládání 1 impuls (standard)", "GroupBox5"),
        group("TAB2", "22", u"Ovládání 2 impulsy", "GroupBox6"),
        form1("TAB2", "23", u"Doba mezi impulsy [sec] :", "Label10"),
        form1("TAB2", "24", u"Vysvětlení", "Button1"),
        caption("TAB2", "25", u"Zavřít", W::Form11, "BitBtn1"),
        group("TAB2", "121", u"Mód spínače", "GroupBox18"),
        form1("TAB2", "122", u"Spínač (např. ovládání zámku)", "RadioButton12"),
        form1("TAB2", "123", u"Kamera (po dobu hovoru sepnuto)", "RadioButton13"),
        form1("TAB2", "124", u"Osvětlení (ovl. osvětlení před domem)", "RadioButton14"),
        form1("TAB2", "125", u"Tlačítko (sepne od zmačknutého tlačítka)", "RadioButton15"),
        group("TAB2", "131", u"Spínač 2 (na připojené klávesnici)", "GroupBox7"),

        // TAB3: time parameters and the tone-detection dialog
        form1("TAB3", "1", u"Časové parametry", "TabSheet5"),
        group("TAB3", "11", u"Provoz", "GroupBox22"),
        form1("TAB3", "12", u"Maximální doba hovoru [min] :", "Label149"),
        form1("TAB3", "13", u"Počet zazvonění než vrátný vyzvedne :", "Label150"),
        form1("TAB3", "14", u"Čas mezi stisky tlačítek [sec] :", "Label151"),
        form1("TAB3", "15", u"Čas zavěšení před opakováním volby [sec] :", "Label152"),
        form1("TAB3", "16", u"Čas pro zahájení vytáčení volby [sec] :", "Label159"),
        form1("TAB3", "17", u"Počet vyzváněnínež opakuje volbu (odchozí hovor) :", "Label160"),
        group("TAB3", "21", u"Volba", "GroupBox21"),
        form1("TAB3", "22", u"Délka tónu DTMF volby [ms] :", "Label162"),
        form1("TAB3", "23", u"Délka mezery DTMF volby [ms] :", "Label163"),
        form1("TAB3", "24", u"Délka Flash volby [ms] :", "Label164"),
        form1("TAB3", "25", u"Délka Pausy / Mezičíslicové mezery volby [ms] :", "Label165"),
        group("TAB3", "26", u"Zvuková signalizace", "GroupBox24"),
        form1("TAB3", "27", u"Vyzvednutí a zavěšení linky", "CheckBox3"),
        form1("TAB3", "28", u"Ostatní tóny", "CheckBox4"),
        group("TAB3", "29", u"Opožděné přihlášení", "GroupBox4"),
        form1("TAB3", "30", u"Zpoždění startu pro nové ústředny", "CheckBox2"),
        form1("TAB3", "31", u"Otevření zámku", "CheckBox5"),
        form1("TAB3", "32", u"Detekce tónů", "Button2"),
        windowCaption("TAB3", "32", u"Detekce tónů", W::Form10),
        caption("TAB3", "33", u"Kmitočet detekovaného tónu [Hz]:", W::Form10, "Label150"),
        caption("TAB3", "34", u"Počet obsazovacích tónů než se zavěsí:", W::Form10, "Label149"),
        caption("TAB3", "35", u"Doba trvání trvalého tónu než se zavěsí [sec]:", W::Form10, "Label151"),
        caption("TAB3", "36", u"Storno", W::Form10, "Button1"),

        // TAB4: number memory; the button labels of both groups take the
        // word and their number
        form1("TAB4", "1", u"Paměť čísel. 1- 16", "TabSheet1"),
        group("TAB4", "3", u"Skupina 1 / DEN", "GroupBox1"),
        group("TAB4", "4", u"Skupina 2 / NOC", "GroupBox2"),
        form1("TAB4", "5", u"Tlačítko", "Label3", u" 1"),
        form1("TAB4", "5", u"Tlačítko", "Label4", u" 1"),
        form1("TAB4", "5", u"Tlačítko", "Label5", u" 2"),
        form1("TAB4", "5", u"Tlačítko", "Label6", u" 3"),
        form1("TAB4", "5", u"Tlačítko", "Label7", u" 4"),
        form1("TAB4", "5", u"Tlačítko", "Label20", u" 2"),
        form1("TAB4", "5", u"Tlačítko", "Label21", u" 3"),
        form1("TAB4", "5", u"Tlačítko", "Label22", u" 4"),

        // MESSAGE
        slot("MESSAGE", "11",
             u"Heslo nesmí obsahovat 1 číslo, minimum jsou 2 čísla, maximum je 6 číslic, prázdné je zrušení hesla",
             T::ExternalCodeLengthMsg),
        slot("MESSAGE", "12", u"Nesmí obsahovat 1 číslo, povinná jsou 2 čísla, prázdné je zrušení kódu",
             T::CodeLengthMsg),
        slot("MESSAGE", "14", u"Heslo musí obsahovat 4 číslice", T::ServicePasswordMsg),
        slot("MESSAGE", "15", u"Nelze přehrávat zvukové soubory, zvuková karta není nainstalovaná",
             T::NoSoundCardMsg),
        slot("MESSAGE", "16", u"Nebyl vybrán žádný soubor", T::NoFileMsg),
        slot("MESSAGE", "17", u"Vybraný soubor není soubor pro nastavení VelaDoorPhone", T::NotSettingsFileMsg),
        slot("MESSAGE", "19", u"Dotaz z programu Ulpa", T::EmailSubject),
        slot("MESSAGE", "22", u"Soubory s nastavením", T::SettingsFilterLabel),
        slot("MESSAGE", "23", u"Uložit nastavení vrátného VelaDoorPhone do souboru", T::SaveAsTitle),
        slot("MESSAGE", "24", u"Soubor již existuje, chcete ho přepsat?", T::OverwriteQuestion),
        slot("MESSAGE", "25", u"Dotaz systému", T::OverwriteCaption),
        slot("MESSAGE", "26", u"Otevřít - soubory s nastavením VelaDoorPhone", T::OpenTitle),
        slot("MESSAGE", "27", u"Všechny soubory", T::AllFilesLabel),
        slot("MESSAGE", "28", u"Otevřít - soubory s vizitkami", T::CardOpenTitle),
        slot("MESSAGE", "29", u"Uložit soubor s vizitkami", T::CardSaveTitle),
        slot("MESSAGE", "30", u"Vybraný soubor není soubor s vizitkami", T::NotCardFileMsg),
        slot("MESSAGE", "31", u"Storno", T::ActionCancel),
        caption("MESSAGE", "31", u"Storno", W::Form9, "Button2"),
        caption("MESSAGE", "31", u"Storno", W::Form3, "Button11"),
        slot("MESSAGE", "32", u"Načíst z vrátného", T::ActionRead),
        slot("MESSAGE", "33", u"Přepnout režim", T::ActionSwitchMode),
        slot("MESSAGE", "34", u"Vymazat počítadlo", T::ActionClearCounter),
        slot("MESSAGE", "35", u"Chyba komunikace", T::CommunicationErrorMsg),
        slot("MESSAGE", "36", u"Obsah paměti není správný", T::MemoryInvalidMsg),
        slot("MESSAGE", "37", u"Výběr akce ", T::ActionCaption),
        caption("MESSAGE", "38", u"Před zápisem dat do vrátného nezapomeňte nejprve data načíst !", W::Form8,
                "Label1"),
        slot("MESSAGE", "39", u"USB nelse rozpoznatg", T::UsbLostMsg),
        slot("MESSAGE", "40", u"Počet tlačítek na modulu je:", T::ConfirmButtonsLabel),
        slot("MESSAGE", "41", u"změnit na:", T::ConfirmChangeTo),
        slot("MESSAGE", "42", u"Ve vrátném je režim:", T::ConfirmModeLabel),
        slot("MESSAGE", "43", u"Počet zapnutí zachovat nebo přepsat?", T::ConfirmCounterQuestion),
        slot("MESSAGE", "44", u"Potvrďte pro pokračování zápisu", T::ConfirmGoOn),
        slot("MESSAGE", "45", u"DEN", T::DayText),
        slot("MESSAGE", "46", u"NOC", T::NightText),
        slot("MESSAGE", "47", u"Chcete uložit data s nastavením?", T::SaveQuestion),
        slot("MESSAGE", "48", u"Uložit soubor", T::SaveQuestionCaption),
        slot("MESSAGE", "49", u"Chcete načíst soubor s nastavením?", T::OpenQuestion),
        slot("MESSAGE", "50", u"Otevřít soubor", T::OpenQuestionCaption),
        windowCaption("MESSAGE", "52", u"Upozornění", W::Form9),
        slot("MESSAGE", "53", u"Ano", T::YesWord),
        slot("MESSAGE", "54", u"Ne", T::NoWord),

        // OTHER: the tone samples, the about box, the name-card window, the
        // transfer window and a few messages
        caption("OTHER", "12", u"Otevření zámku", W::Form3, "Button10"),
        windowCaption("OTHER", "13", u"Ukázky tónů vrátného", W::Form3),
        caption("OTHER", "14", u"Připojení linky (reset)", W::Form3, "Button7"),
        caption("OTHER", "15", u"Vyzvednutí linky", W::Form3, "Button1"),
        caption("OTHER", "16", u"Zavěšení linky", W::Form3, "Button2"),
        caption("OTHER", "17", u"Prázdná paměť", W::Form3, "Button5"),
        caption("OTHER", "18", u"Vstup do programování", W::Form3, "Button8"),
        caption("OTHER", "19", u"Programovací tón", W::Form3, "Button9"),
        caption("OTHER", "20", u"Potvrzení", W::Form3, "Button3"),
        caption("OTHER", "21", u"Chyba", W::Form3, "Button4"),
        caption("OTHER", "22", u"Upozornění na konec hovoru", W::Form3, "Button6"),
        windowCaption("OTHER", "23", u"O programu ...", W::Form2),
        caption("OTHER", "24", u"Program pro nastavení vlastností a parametrů", W::Form2, "Label1"),
        caption("OTHER", "25", u"domovních vrátných VelaDoorPhone", W::Form2, "Label2"),
        caption("OTHER", "31", u"Verze:", W::Form2, "Label10"),
        caption("OTHER", "32", u"Tisk štítků", W::Form4, "Button1"),
        caption("OTHER", "33", u"Načíst", W::Form4, "Button2"),
        caption("OTHER", "34", u"Uložit", W::Form4, "Button3"),
        slot("OTHER", "38", u"Nenalezl soubor nápovědy", T::HelpFileMissingMsg),
        caption("OTHER", "50", u"Probíhá komunikace", W::Form6, "Label1"),
        caption("OTHER", "52", u"Obrázek BMP max 80x220pix", W::Form4, "Button5"),
        caption("OTHER", "52", u"Obrázek BMP max 80x220pix", W::Form4, "Button6"),
        caption("OTHER", "52", u"Obrázek BMP max 80x220pix", W::Form4, "Button7"),
        caption("OTHER", "52", u"Obrázek BMP max 80x220pix", W::Form4, "Button8"),
        caption("OTHER", "53", u"Velikost štítku", W::Form4, "GroupBox1"),
        caption("OTHER", "54", u"Cancel", W::Form4, "Button4"),
        form1Text("OTHER", "60", u"Moc veliký rozměr obrázku - max. velikost je 220 x 80 pixel",
                  P::CardPictureTooLarge),
        form1Text("OTHER", "61", u"Moc veliký rozměr obrázku - max. velikost je 400 x 90 pixel",
                  P::LogoPictureTooLarge),
        form1Text("OTHER", "62", u"Moc veliký rozměr obrázku - max. velikost je 150 x 70 pixel",
                  P::AboutPictureTooLarge),
        slot("OTHER", "100", u"Není připojen VelaDoorPhone !", T::KeypadAttachedMsg),

        // The rest of Name: the maker's addresses, the about box, the logos
        // and the help file. The addresses come before the about-box captions
        // that show them, so the Czech file gives the addresses.
        slot("Name", "1", u"info@veladoorphone.example", T::EmailAddress),
        caption("Name", "1", u"Email", W::Form2, "Label9", u"Email: "),
        slot("Name", "2", u"https://www.veladoorphone.example/news", T::NewsAddress),
        caption("Name", "2", u"Internet adress", W::Form2, "Label8", u"Web:  "),
        slot("Name", "3", u"https://www.veladoorphone.example", T::WebAddress),
        caption("Name", "4", u"Name", W::Form2, "Label3"),
        caption("Name", "5", u"Street", W::Form2, "Label4"),
        caption("Name", "6", u"City", W::Form2, "Label5"),
        caption("Name", "7", u"Code", W::Form2, "Label6"),
        picture("Name", "8", u"Quorinda.BMP", W::Form2),
        picture("Name", "9", u"Quorinda.BMP", W::Form1),
        slot("Name", "11", u"Ulpa-CZ.HLP", T::HelpFileName),

        // HINT
        hint("HINT", "1", u"Stav seriového portu", W::Form1, "Label166"),
        hint("HINT", "2", u"Telefonní číslo", W::Form1, "Edit1"),
        hint("HINT", "2", u"Telefonní číslo", W::Form1, "Edit65"),
        hint("HINT", "5", u"Jaký je nastavený režim ve vrátném", W::Form1, "Panel1"),
        hint("HINT", "6", u"Počet připojení na linku (resetů) - pouze 0-255, pak se opakuje", W::Form1, "Panel2"),
        hint("HINT", "7", u"Otevřít soubor s nastavením", W::Form1, "BitBtn1"),
        hint("HINT", "8", u"Uložit soubor s nastavením", W::Form1, "BitBtn2"),
        hint("HINT", "9", u"Načíst všechny parametry z vrátného", W::Form1, "BitBtn3"),
        hint("HINT", "10", u"Pomůcka pro tisk vizitek", W::Form1, "BitBtn4"),
        hint("HINT", "12", u"Zapsat všechny parametry do vrátného", W::Form1, "BitBtn6"),
        hint("HINT", "15", u"Připojení na internet", W::Form2, "Label8"),
        hint("HINT", "15", u"Připojení na internet", W::Form2, "Image1"),
        hint("HINT", "16", u"Napsat Email", W::Form2, "Label9"),
        hint("HINT", "26", u"Panel s 1 tlačítkem", W::Form1, "Image2"),
        hint("HINT", "26", u"Panel s 1 tlačítkem", W::Form1, "Image5"),
        hint("HINT", "27", u"Panel se 2 tlačítky", W::Form1, "Image3"),
        hint("HINT", "27", u"Panel se 2 tlačítky", W::Form1, "Image6"),
        hint("HINT", "28", u"Panel se 4 tlačítky", W::Form1, "Image4"),
        hint("HINT", "28", u"Panel se 4 tlačítky", W::Form1, "Image7"),
        slot("HINT", "31", u"Kód může obsahovat pouze 1, protože počet tlačítek na panelu je 1",
             T::PanelCodeHints + 0),
        slot("HINT", "32", u"Kód může obsahovat pouze 1 a 2, protože počet tlačítek na panelu je 2",
             T::PanelCodeHints + 1),
        slot("HINT", "34", u"Kód může obsahovat pouze 1,2,3 a 4, protože počet tlačítek na panelu je 4",
             T::PanelCodeHints + 3),
    };
}

} // namespace

// Every caller gets a reference to the same vector, which lives until the program ends.
const std::vector<LanguageKey>& languageKeys()
{
    // A function-local static is built on the first call only, and C++ makes that one-time build
    // safe even if the first calls come from several threads at once.
    static const std::vector<LanguageKey> keys = buildKeys();
    return keys;
}

// A linear search over the whole table. For a key fed to several places it returns the earliest
// row in the list, never a later one.
const LanguageKey& languageKey(const char* section, const char* key)
{
    for (const LanguageKey& k : languageKeys()) {
        // hasKey matches the section and key pair; TAB1 11 and TAB2 11 are different keys because
        // their sections differ.
        if (k.hasKey(section, key))
            return k;
    }
    // A pair with no row at all, such as a misspelt section, throws instead of returning a row to
    // place.
    throw std::out_of_range("no such language key");
}

// Hands the whole table, duplicate rows included, to language::builtInEntries, which builds the
// entries from it.
QList<language::Entry> builtInLanguageEntries()
{
    return language::builtInEntries(languageKeys());
}

} // namespace doorphone
