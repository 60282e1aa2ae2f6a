/*
 * Builds the keypad program's table of language keys, with one row for each place a text goes, and
 * hands it out as a single vector built on first use. Three helpers shape the rows. caption makes
 * a control caption in any window, with an optional prefix. form1 makes a caption in the main
 * window. text fills a KeypadTexts member, with an optional suffix. languageKeys owns the table,
 * and builtInLanguageEntries reduces it through language::builtInEntries to the default texts.
 */
#include "KeypadLanguageKeys.h"

namespace keypad {

namespace {

using W = LanguageWindow;
using T = KeypadTexts;

// Builds a Caption row. The prefix goes in the before slot, the after slot stays empty, and the
// member pointer is null because a caption sets no text field.
LanguageKey caption(const char* section, const char* key, const char16_t* text, W window, const char* object,
                    const char16_t* before = u"")
{
    // The prefix is kept apart from the default text so that it can be joined to whatever text is
    // read. For example, the about box's Label9 gets "Email: " before its text.
    return {{section, key, text, before, u""}, LanguagePlace::Caption, window, object, nullptr};
}

// Shorthand for a main-window caption with no prefix; almost every Menu and TAB2 row uses it.
LanguageKey form1(const char* section, const char* key, const char16_t* text, const char* object)
{
    return caption(section, key, text, W::Form1, object);
}

// Builds a Text row. The default goes into the KeypadTexts member that field points to, and after
// is a suffix, such as the ": " the file label gets. The row always belongs to the main window and
// names no control.
LanguageKey text(const char* section, const char* key, const char16_t* defaultText, QString KeypadTexts::*field,
                 const char16_t* after = u"")
{
    return {{section, key, defaultText, u"", after}, LanguagePlace::Text, W::Form1, nullptr, field};
}

// Row order matters. When a key has several rows, its first row holds the text a language file
// gives. So Name 1's built-in text is the address row, not the "Email" caption that follows it. In
// the same way, Menu 1's text is the menu caption, and the status bar's file label reuses that key
// with ": " added.
std::vector<LanguageKey> buildKeys()
{
    // The TAB3 key 26 row is written out in full. It needs a blank both before and after its
    // caption, and no helper takes both.
    return {
        // Name: the program names, the maker's addresses before the about
        // box's captions that show them, the about box's logo
        text("Name", "101", u"Tastora", &T::ProgramName),
        form1("Name", "100", u"Vestibo", "Vela1"),
        text("Name", "1", u"info@veladoorphone.example", &T::EmailAddress),
        caption("Name", "1", u"Email", W::Form2, "Label9", u"Email: "),
        caption("Name", "2", u"Internet adress", W::Form2, "Label8", u"Web:  "),
        text("Name", "3", u"https://www.veladoorphone.example", &T::WebAddress),
        caption("Name", "4", u"Name", W::Form2, "Label3"),
        caption("Name", "5", u"Street", W::Form2, "Label4"),
        caption("Name", "6", u"City", W::Form2, "Label5"),
        caption("Name", "7", u"Code", W::Form2, "Label6"),
        text("Name", "8", u"Quorinda.BMP", &T::AboutLogoFile),

        // Menu: the main window's menu items and pages
        form1("Menu", "1", u"Soubor", "Soubor1"),
        text("Menu", "1", u"Soubor", &T::FileLabel, u": "),
        form1("Menu", "11", u"Otevřít", "Otevrit1"),
        form1("Menu", "12", u"Uložit", "Ulozit1"),
        form1("Menu", "13", u"Uložit jako", "Ulozitjako1"),
        form1("Menu", "14", u"Tisk nastavení", "isk1"),
        form1("Menu", "15", u"Konec", "Konec1"),
        form1("Menu", "4", u"Pomoc", "Pomoc1"),
        form1("Menu", "44", u"O programu", "Oprogramu2"),
        form1("Menu", "5", u"Jazyk", "Jazyk1"),
        form1("Menu", "16", u"Nový", "Novy1"),
        form1("Menu", "121", u"Načíst", "Read1"),
        form1("Menu", "124", u"Zapsat", "Zapsat1"),
        form1("Menu", "141", u"Barvy", "Barvy1"),
        form1("Menu", "143", u"WEB stránky", "Oprogramu1"),
        form1("Menu", "144", u"Nastavení", "TabSheet1"),
        form1("Menu", "145", u"Hesla spínač", "TabSheet2"),

        // TAB2: the settings page; group captions as they stand
        form1("TAB2", "200", u"Spínač v klávesnici", "KitGroupBox2"),
        form1("TAB2", "201", u"Doba sepnutí:", "Label21"),
        form1("TAB2", "202", u"Režim spínace:", "Label24"),
        form1("TAB2", "203", u"Doba mezi impulsy:", "Label25"),
        form1("TAB2", "204", u"Ovládání ze VelaDP", "KitGroupBox5"),
        form1("TAB2", "205", u"Doba sepnutí:", "Label22"),
        form1("TAB2", "206", u"Doba pred sepnutím:", "Label26"),
        form1("TAB2", "207", u"Odchozí tlacítko", "KitGroupBox6"),
        form1("TAB2", "208", u"Doba sepnutí:", "Label23"),
        form1("TAB2", "209", u"VelaDoorPhone", "KitGroupBox3"),
        form1("TAB2", "210", u"Připojení VelaDoorPhone", "CheckBox2"),
        form1("TAB2", "211", u"Odchozí tlačítko", "KitGroupBox7"),
        form1("TAB2", "212", u"Ovládá spínač v VelaDoorPhone", "CheckBox5"),
        form1("TAB2", "213", u"Nastavení klávesnice", "KitGroupBox4"),
        form1("TAB2", "216", u"Optická signalizace LED", "CheckBox4"),
        form1("TAB2", "217", u"Odchozí tlačítko", "KitGroupBox8"),
        form1("TAB2", "218", u"Doba držení tlacítka:", "Label27"),
        form1("TAB2", "219", u"Reaguje na rozpojení", "CheckBox1"),

        // TAB3: the key-press gap, the acoustic signalling (one blank on
        // each side) and the PIN pages' groups
        form1("TAB3", "14", u"Čas mezi stisky tlačítek [sec] :", "Label28"),
        {{"TAB3", "26", u"Zvuková signalizace", u" ", u" "}, LanguagePlace::Caption, W::Form1, "CheckBox3", nullptr},
        form1("TAB3", "200", u"Hesla spinac v klávesnici", "Hesla1"),
        form1("TAB3", "201", u"Hesla spinac v VelaDoorPhone", "KitGroupBox1"),

        // MESSAGE; those that name the door phone read as the door-phone
        // program has them
        text("MESSAGE", "16", u"Nebyl vybrán žádný soubor", &T::NoFileText),
        text("MESSAGE", "17", u"Vybraný soubor není soubor pro nastavení VelaDoorPhone", &T::WrongFileText),
        text("MESSAGE", "19", u"Dotaz z programu Ulpa", &T::EmailSubject),
        text("MESSAGE", "22", u"Soubory s nastavením", &T::SettingsFilterText),
        text("MESSAGE", "23", u"Uložit nastavení vrátného VelaDoorPhone do souboru", &T::SaveTitleText),
        text("MESSAGE", "24", u"Soubor již existuje, chcete ho přepsat?", &T::OverwriteQuestionText),
        text("MESSAGE", "25", u"Dotaz systému", &T::OverwriteCaptionText),
        text("MESSAGE", "26", u"Otevřít - soubory s nastavením VelaDoorPhone", &T::OpenTitleText),
        text("MESSAGE", "27", u"Všechny soubory", &T::AllFilesText),
        text("MESSAGE", "35", u"Chyba komunikace", &T::CommErrorText),
        text("MESSAGE", "36", u"Obsah paměti není správný", &T::MarkerErrorText),
        text("MESSAGE", "39", u"USB nelse rozpoznat", &T::UsbErrorText),
        text("MESSAGE", "47", u"Chcete uložit data s nastavením?", &T::SaveQuestionText),
        text("MESSAGE", "48", u"Uložit soubor", &T::SaveQuestionCaption),
        text("MESSAGE", "49", u"Chcete načíst soubor s nastavením?", &T::LoadQuestionText),
        text("MESSAGE", "50", u"Otevřít soubor", &T::LoadQuestionCaption),
        text("MESSAGE", "53", u"Ano", &T::YesText),
        text("MESSAGE", "54", u"Ne", &T::NoText),
        caption("MESSAGE", "102", u"Před zápisem dat do Klávesnice nezapomeňte nejprve data načíst !", W::Form8,
                "Label1"),

        // OTHER: the about box, the transfer window, two messages
        caption("OTHER", "31", u"Verze:", W::Form2, "Label10"),
        caption("OTHER", "50", u"Probíhá komunikace", W::Form6, "Label1"),
        text("OTHER", "62", u"Moc veliký rozměr obrázku - max. velikost je 150 x 70 pixel",
             &T::AboutPictureTooLargeText),
        text("OTHER", "101", u"Není připojen VelaKeyBoard", &T::NotKeypadText),
    };
}

} // namespace

// The function-local static is initialised once, even if the first calls run at the same time, as
// the language guarantees. Every call returns the same vector, so references to its rows stay
// valid while the program runs.
const std::vector<LanguageKey>& languageKeys()
{
    static const std::vector<LanguageKey> keys = buildKeys();
    return keys;
}

// A key with several rows, such as Menu 1 or Name 1, yields a single entry here, taken from its
// first row.
QList<language::Entry> builtInLanguageEntries()
{
    return language::builtInEntries(languageKeys());
}

} // namespace keypad
