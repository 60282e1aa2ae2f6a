/*
 * Checks how the program loads a language file into its windows, its text table and its
 * picture-size messages. Each test starts the program in SetUp, copies shipped .lng files or
 * writes its own into the fixture directory, loads one with LoadLanguage and compares what is
 * shown with the rows of doorphone::languageKeys. isBuilt and placeText turn a row into the text
 * it currently controls, so a single loop can check captions, hints, table slots and picture-size
 * texts. Further tests cover the fallbacks when the configured file or Config.ini is missing,
 * files that cannot be read, damaged logos, malformed lines and markup.
 */
#include "VestiboFixture.h"

#include "CzechLanguage.h"
#include "common/LanguageFile.h"
#include "common/TForm2.h"
#include "doorphone/DoorPhoneLanguage.h"
#include "doorphone/DoorPhoneLanguageKeys.h"
#include "doorphone/TForm3.h"
#include "doorphone/TForm9.h"
#include "platform/IniFile.h"
#include "platform/Version.h"
#include "support/LiteralTexts.h"
#include "support/RefusedFiles.h"
#include "support/ShownTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <sys/stat.h>

using doorphone::LanguageKey;
using doorphone::LanguagePlace;
using doorphone::TextTable;

namespace {

QString shipped(const char* name)
{
    // SHIPPED_WORK_DIR is joined to the name as a string literal. Tests copy from here before
    // loading, so any edit or removal touches only the fixture's copy.
    return QStringLiteral(SHIPPED_WORK_DIR "/") + QString::fromLatin1(name);
}

QString sectionOf(const LanguageKey& k)
{
    return QString::fromLatin1(k.section);
}

QString keyOf(const LanguageKey& k)
{
    return QString::fromLatin1(k.key);
}

const QRegularExpression& czechLetters()
{
    // Built once as a static. It lists the accented Czech letters in both cases, and a match in an
    // English text counts as Czech left behind.
    static const QRegularExpression letters(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    return letters;
}

class Language : public VestiboFixture
{
protected:
    void SetUp() override { start(); }

    doorphone::Forms& forms() { return program->forms(); }

    // QFile::copy does not overwrite an existing file, so the old copy is removed first; otherwise
    // the ASSERT would fail on a second copy.
    void copyShipped(const char* name)
    {
        QFile::remove(dir.file(QString::fromLatin1(name)));
        ASSERT_TRUE(QFile::copy(shipped(name), dir.file(QString::fromLatin1(name))));
    }

    void load(const QString& name)
    {
        main().LoadLanguage(dir.file(name));
    }

    // Whether a row's place is on a window that exists.
    bool isBuilt(const LanguageKey& k)
    {
        // Slot rows and the three picture-size texts live in the main window's data rather than on
        // a control, so they always count as built. Any other row counts only when languageWindow
        // finds its window.
        return k.place == LanguagePlace::Slot || k.place == LanguagePlace::CardPictureTooLarge
               || k.place == LanguagePlace::LogoPictureTooLarge || k.place == LanguagePlace::AboutPictureTooLarge
               || doorphone::languageWindow(forms(), k) != nullptr;
    }

    // What a row's place holds now; pictures have no text.
    QString placeText(const LanguageKey& k)
    {
        // Picture rows fall through to an empty string, which is why the loops skip them before
        // comparing.
        switch (k.place) {
        case LanguagePlace::Slot:
            return main().Texts[k.slot];
        case LanguagePlace::CardPictureTooLarge:
            return main().CardPictureTooLargeText;
        case LanguagePlace::LogoPictureTooLarge:
            return main().LogoPictureTooLargeText;
        case LanguagePlace::AboutPictureTooLarge:
            return main().AboutPictureTooLargeText;
        case LanguagePlace::Hint:
            return shownHint(doorphone::languageControl(forms(), k));
        case LanguagePlace::Caption:
            return shownText(doorphone::languageControl(forms(), k));
        case LanguagePlace::Picture:
            break;
        }
        return {};
    }

    // Written with :: because this member hides the free function of the same name.
    QHash<QString, QString> shownTexts() { return ::shownTexts(forms().windows()); }
};

} // namespace

// Only rows placed on a control are looked up; slot rows and the picture-size texts have no
// control.
TEST_F(Language, EveryPlaceOfTheKeyTableExists)
{
    for (const LanguageKey& k : doorphone::languageKeys()) {
        if (k.place == LanguagePlace::Caption || k.place == LanguagePlace::Hint || k.place == LanguagePlace::Picture) {
            EXPECT_NE(doorphone::languageControl(forms(), k), nullptr) << k.section << ' ' << k.key;
        }
    }
}

// The shipped English file must have every key, and each built place must show the file's value as
// placed formats it. Where that value differs from the Czech default, the place must also no
// longer show the built-in text, which catches a load that quietly kept the defaults.
TEST_F(Language, EnglishGivesEveryKeyAndChangesEveryPlace)
{
    copyShipped("English.lng");
    const IniFile english(dir.file("English.lng"));
    load("English.lng");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    for (const LanguageKey& k : doorphone::languageKeys()) {
        const char* where = k.object ? k.object : k.section;
        ASSERT_TRUE(english.hasKey(sectionOf(k), keyOf(k))) << k.section << ' ' << k.key;
        if (!isBuilt(k) || k.place == LanguagePlace::Picture)
            continue;
        const QString value = english.read(sectionOf(k), keyOf(k), QString());
        EXPECT_EQ(placeText(k), k.placed(value)) << k.section << ' ' << k.key << ' ' << where;
        if (value != QString::fromUtf16(k.defaultText)) {
            EXPECT_NE(placeText(k), k.builtIn()) << k.section << ' ' << k.key << ' ' << where;
        }
        EXPECT_FALSE(value.contains(czechLetters())) << k.section << ' ' << k.key;
    }
}

// The program is restarted so English arrives through Config.ini at start-up rather than through
// LoadLanguage. The status bar is then refreshed and Form9's show handler run, so texts set only
// at those moments are on screen as well.
TEST_F(Language, WithEnglishNoCzechTextRemainsOnAnyWindow)
{
    program.reset();
    copyShipped("English.lng");
    start(); // Config.ini names English.lng
    main().refreshStatusBar();
    forms().Form9->FormShow();

    const IniFile english(dir.file("English.lng"));
    QSet<QString> czechOnly;
    // Collects the Czech defaults that English replaces. A shown text equal to one of them marks a
    // place the start-up load missed, even when it has no accented letter.
    for (const LanguageKey& k : doorphone::languageKeys()) {
        if (english.read(sectionOf(k), keyOf(k), QString()) != QString::fromUtf16(k.defaultText))
            czechOnly.insert(k.builtIn());
    }
    const QHash<QString, QString> texts = shownTexts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        EXPECT_FALSE(it.value().contains(czechLetters())) << it.key().toStdString() << ": " << it.value().toStdString();
        EXPECT_FALSE(czechOnly.contains(it.value())) << it.key().toStdString() << ": " << it.value().toStdString();
    }
}

// The shipped file's bytes must equal what fileBytes writes from the built-in Czech entries; the
// failure message names the command that rewrites the file.
TEST_F(Language, ShippedCzechFileIsTheBuiltInTextsKeyByKey)
{
    QFile file(shipped("Cesky.lng"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), language::fileBytes(czechLanguageEntries()))
        << "run write_czech_language data/work/Cesky.lng";

    const IniFile czech(shipped("Cesky.lng"));
    for (const LanguageKey& k : doorphone::languageKeys()) {
        // The expected value comes from the row languageKey returns for this section and key, not
        // from k itself, so all rows that share a section and key are held to that one text.
        const LanguageKey& first = doorphone::languageKey(k.section, k.key);
        // A value is one line: the one built-in line break is a blank there.
        const QString expected = QString::fromUtf16(first.defaultText).replace(u'\n', u' ');
        EXPECT_EQ(czech.read(sectionOf(k), keyOf(k), QStringLiteral("<missing>")), expected)
            << k.section << ' ' << k.key;
    }
}

TEST_F(Language, BuiltInCzechAndEnglishTextsReadAsWritten)
{
    // A few places, each with the text written out for the built-in
    // defaults, the shipped Czech file and the shipped English file.
    auto hint = [this](const char* name) { return shownHint(main().findChild<QObject*>(name)); };
    // hint and shown look controls up by object name on the main window only; places on other
    // forms are read through their members.
    auto shown = [this](const char* name) { return shownText(main().findChild<QObject*>(name)); };
    expectLiteralTexts({
        {"Name 100", [&] { return main().Texts[TextTable::ProgramName]; }, "Vestibo", "Vestibo", "Vestibo"},
        {"Name 101", [&] { return main().Tastora1->text(); }, "VelaKeyBoard", "VelaKeyBoard", "VelaKeyBoard"},
        {"Name 4", [&] { return forms().Form2->Label3->text(); }, "Name", "Name", "Name"},
        {"Menu 1", [&] { return main().Soubor1->title(); }, "Soubor", "Soubor", "File"},
        {"Menu 1 label", [&] { return main().Texts[TextTable::FileLabel]; }, "Soubor: ", "Soubor: ", "File: "},
        {"Menu 63", [&] { return main().Edit156->text(); }, "DEN", "DEN", "DAY"},
        {"TAB1 11", [&] { return shown("GroupBox13"); }, " Druh volby ", " Druh volby ", " Dialling method "},
        {"TAB1 32", [&] { return shown("RadioButton10"); }, "*  - hvězdička", "*  - hvězdička", "*  - star"},
        {"TAB1 81", [&] { return shown("Label158"); },
         "Servisní heslo pro přístup do programování vrátného\nz telefonu :",
         "Servisní heslo pro přístup do programování vrátného z telefonu :",
         "Service password for programming the door unit from the telephone:"},
        {"TAB3 17", [&] { return shown("Label160"); }, "Počet vyzváněnínež opakuje volbu (odchozí hovor) :",
         "Počet vyzváněnínež opakuje volbu (odchozí hovor) :", "Rings before redialling (outgoing call):"},
        {"TAB4 5", [&] { return shown("Label22"); }, "Tlačítko 4", "Tlačítko 4", "Button 4"},
        {"MESSAGE 35", [&] { return main().Texts[TextTable::CommunicationErrorMsg]; }, "Chyba komunikace",
         "Chyba komunikace", "Communication error"},
        {"MESSAGE 37", [&] { return main().Texts[TextTable::ActionCaption]; }, "Výběr akce ", "Výběr akce ",
         "Choose an action"},
        {"MESSAGE 39", [&] { return main().Texts[182]; }, "USB nelse rozpoznatg", "USB nelse rozpoznatg",
         "USB can't be recognised"},
        {"OTHER 13", [&] { return forms().Form3->windowTitle(); }, "Ukázky tónů vrátného", "Ukázky tónů vrátného",
         "Door unit tone samples"},
        {"OTHER 60", [&] { return main().CardPictureTooLargeText; },
         "Moc veliký rozměr obrázku - max. velikost je 220 x 80 pixel",
         "Moc veliký rozměr obrázku - max. velikost je 220 x 80 pixel",
         "The picture is too large - the maximum size is 220 x 80 pixels"},
        {"HINT 1", [&] { return hint("Label166"); }, "Stav seriového portu", "Stav seriového portu",
         "Serial port status"},
        {"HINT 34", [&] { return main().Texts[131]; },
         "Kód může obsahovat pouze 1,2,3 a 4, protože počet tlačítek na panelu je 4",
         "Kód může obsahovat pouze 1,2,3 a 4, protože počet tlačítek na panelu je 4",
         "The code may contain only 1, 2, 3 and 4, because the panel has 4 buttons"},
                       },
                       [this](const char* file) {
                           // Called once for each shipped file in turn; copyShipped replaces any
                           // copy left by an earlier load.
                           copyShipped(file);
                           load(QString::fromLatin1(file));
                       });
}

// The texts read before any load are the built-in ones. After Cesky.lng is loaded, exactly the
// three places listed below may differ.
TEST_F(Language, WithCeskyTheWindowsMatchTheBuiltInTexts)
{
    const QHash<QString, QString> builtIn = shownTexts();
    copyShipped("Cesky.lng");
    load("Cesky.lng");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const QHash<QString, QString> czech = shownTexts();
    // Equal counts catch extra entries in czech, which the loop over builtIn alone would never
    // visit.
    ASSERT_EQ(czech.keys().size(), builtIn.keys().size());
    QStringList differing;
    for (auto it = builtIn.cbegin(); it != builtIn.cend(); ++it) {
        if (czech.value(it.key()) != it.value())
            differing.append(it.key());
    }
    differing.sort();
    // The about box shows the maker's addresses from the file where the
    // built-in captions only name them; the one-line service-password label
    // reads as the built-in two-line one.
    EXPECT_EQ(differing, (QStringList{"Form1/Label158.SteadyLabel#text", "Form2/Label8.QLabel#text",
                                      "Form2/Label9.QLabel#text"}));
    EXPECT_EQ(czech.value("Form2/Label9.QLabel#text"), "Email: info@veladoorphone.example");
    // The one-line value from the file must be the built-in text with its line break turned into a
    // blank.
    EXPECT_EQ(czech.value("Form1/Label158.SteadyLabel#text"),
              builtIn.value("Form1/Label158.SteadyLabel#text").replace(u'\n', u' '));
}

// English is loaded first, so a default showing afterwards proves the second load reset it.
// Few.lng writes [tab1] in lower case, which must still match TAB1, and gives Menu 11 an empty
// value, which must be placed rather than treated as absent.
TEST_F(Language, AFileWithAFewKeysLeavesTheRestAtTheirDefaults)
{
    copyShipped("English.lng");
    load("English.lng");
    // Mode and counter are changed before the second load, so the checks at the end show that the
    // load rewrites them.
    main().Edit156->setText("NOC");
    main().Edit157->setText("17");
    dir.write("Few.lng", "[MESSAGE]\r\n35=Link down\r\n[tab1]\r\n11=Dial\r\n[Menu]\r\n11=\r\n");
    load("Few.lng");
    const QHash<QString, QString> given = {
        {"MESSAGE/35", "Link down"}, {"TAB1/11", "Dial"}, {"Menu/11", ""}};
    for (const LanguageKey& k : doorphone::languageKeys()) {
        if (!isBuilt(k) || k.place == LanguagePlace::Picture)
            continue;
        const QString id = sectionOf(k) + u'/' + keyOf(k);
        const QString expected = given.contains(id) ? k.placed(given.value(id)) : k.builtIn();
        EXPECT_EQ(placeText(k), expected) << id.toStdString() << ' ' << (k.object ? k.object : "");
    }
    // Every load puts the mode and counter texts back.
    EXPECT_EQ(main().Edit156->text(), "DEN");
    EXPECT_EQ(main().Edit157->text(), "0");
    EXPECT_EQ(main().BitBtn1->text(), "");
}

// The file's own surrounding blanks are stripped, then one blank is added on each side. Quotes
// keep the blanks inside them, so "\" Dial \"" becomes "  Dial  ", and an empty value gives two
// blanks.
TEST_F(Language, CaptionsArePaddedAndButtonLabelsNumbered)
{
    const struct
    {
        const char* line;
        const char* caption;
    } cases[] = {
        {"11=Dial", " Dial "},
        {"11=  Dial  ", " Dial "},     // the file's blanks go
        {"11=\" Dial \"", "  Dial  "}, // quoted blanks stay inside the added ones
        {"11=", "  "},
    };
    auto* group = main().control<QGroupBox>("GroupBox13");
    for (const auto& c : cases) {
        // Each file also sets TAB4 5 to Key, the only text the numbered button labels below are
        // given.
        dir.write("Pad.lng", QByteArray("[TAB1]\r\n") + c.line + "\r\n[TAB4]\r\n5=Key\r\n");
        load("Pad.lng");
        EXPECT_EQ(group->title(), QString::fromLatin1(c.caption)) << c.line;
    }
    const struct
    {
        const char* label;
        const char* caption;
    } labels[] = {{"Label4", "Key 1"}, {"Label5", "Key 2"}, {"Label6", "Key 3"},  {"Label7", "Key 4"},
                  {"Label3", "Key 1"}, {"Label20", "Key 2"}, {"Label21", "Key 3"}, {"Label22", "Key 4"}};
    // Both sets of four labels are expected to read Key followed by their number 1 to 4, although
    // the file gives only the one key.
    for (const auto& l : labels)
        EXPECT_EQ(main().control<QLabel>(l.label)->text(), QString::fromLatin1(l.caption)) << l.label;
    // Pad.lng gives GroupBox1 no key, so its caption is expected to stay as it was before these
    // loads.
    EXPECT_EQ(main().control<QGroupBox>("GroupBox1")->title(), " Skupina 1 / DEN ");
}

// Every value in Named.lng names its own section and key, so a slot's text tells which key filled
// it; slot 179, for example, must read MESSAGE/35. Slot 139 is the only one that gets ": "
// appended.
TEST_F(Language, TextTableSlotsAreFilledAsTheMapSays)
{
    // The slot map, written out on its own.
    const struct
    {
        int slot;
        const char* id;
    } map[] = {
        {128, "HINT/31"},    {129, "HINT/32"},    {131, "HINT/34"},    {134, "Name/2"},     {139, "Menu/1"},
        {141, "Name/100"},   {142, "MESSAGE/11"}, {143, "MESSAGE/12"}, {145, "MESSAGE/14"}, {146, "MESSAGE/15"},
        {147, "MESSAGE/16"}, {148, "MESSAGE/17"}, {149, "Name/1"},     {150, "MESSAGE/19"}, {151, "Name/3"},
        {153, "MESSAGE/22"}, {154, "MESSAGE/23"}, {155, "MESSAGE/24"}, {156, "MESSAGE/25"}, {157, "MESSAGE/26"},
        {158, "MESSAGE/27"}, {159, "MESSAGE/28"}, {160, "MESSAGE/29"}, {161, "MESSAGE/30"}, {164, "Name/11"},
        {165, "OTHER/38"},   {168, "MESSAGE/47"}, {169, "MESSAGE/48"}, {170, "MESSAGE/49"}, {171, "MESSAGE/50"},
        {172, "MESSAGE/53"}, {173, "MESSAGE/54"}, {174, "OTHER/100"},  {175, "MESSAGE/31"}, {176, "MESSAGE/32"},
        {177, "MESSAGE/33"}, {178, "MESSAGE/34"}, {179, "MESSAGE/35"}, {180, "MESSAGE/36"}, {181, "MESSAGE/37"},
        {182, "MESSAGE/39"}, {183, "MESSAGE/40"}, {184, "MESSAGE/41"}, {185, "MESSAGE/42"}, {186, "MESSAGE/43"},
        {187, "MESSAGE/44"}, {188, "MESSAGE/45"}, {189, "MESSAGE/46"},
    };
    // A file whose every key's text names the key.
    QList<language::Entry> entries;
    for (const LanguageKey& k : doorphone::languageKeys())
        entries.append({sectionOf(k), keyOf(k), sectionOf(k) + u'/' + keyOf(k)});
    dir.write("Named.lng", language::fileBytes(entries));
    TextTable& texts = main().Texts;
    // The file-name slots are set before the load, so the checks after it show that the load
    // leaves them alone.
    texts[TextTable::SettingsFileName] = "unit.XDI";
    texts[TextTable::CardFileName] = "cards.XDL";
    load("Named.lng");

    for (const auto& m : map) {
        const QString expected = QString::fromLatin1(m.id) + (m.slot == 139 ? QStringLiteral(": ") : QString());
        EXPECT_EQ(texts[m.slot], expected) << m.slot;
    }
    // Slot 130 is expected to hold "---" whatever the file says.
    EXPECT_EQ(texts[130], "---");
    EXPECT_EQ(main().CardPictureTooLargeText, "OTHER/60");
    EXPECT_EQ(main().LogoPictureTooLargeText, "OTHER/61");
    EXPECT_EQ(main().AboutPictureTooLargeText, "OTHER/62");
    // Slots that belong to others are left alone.
    EXPECT_EQ(texts[TextTable::SettingsFileName], "unit.XDI");
    EXPECT_EQ(texts[TextTable::CardFileName], "cards.XDL");
    EXPECT_EQ(texts[TextTable::LanguageFile], dir.file("Named.lng"));
    EXPECT_EQ(texts[TextTable::WorkDir], dir.path());
    // The title is the ProgramName text, a blank, V, then the first four characters of the running
    // executable's version.
    EXPECT_EQ(main().windowTitle(),
              "Name/100 V" + version::ofExecutable(version::runningExecutable()).left(4));
}

// In every case Config.ini names Missing.lng, or is absent, and the load asks for Missing.lng.
TEST_F(Language, FallbackRules)
{
    const struct
    {
        const char* name;
        bool configIni;
        bool czechFile;
        const char* expectedFile; // LanguageFile after the load
        const char* expectedText; // the communication-error text after it
        bool message;
    } cases[] = {
        // The configured file is missing: Config.ini goes, "Cesky.lng" is used.
        {"Czech instead", true, true, "Cesky.lng", "Czech text", false},
        // That is missing too: a message, and every text stays as it was.
        {"nothing to load", true, false, "Cesky.lng", "Communication error", true},
        // No Config.ini: the built-in texts, no message.
        {"built-in texts", false, false, "Missing.lng", "Chyba komunikace", false},
    };
    copyShipped("English.lng");
    for (const auto& c : cases) {
        // Each round first puts English in force, because the "nothing to load" case expects its
        // text to stay.
        load("English.lng");
        dialogs.messages.clear();
        // Cesky.lng is removed and cesky.LNG written in its place, so the fallback must find the
        // Czech file whatever the case of its name, and record it as Cesky.lng.
        QFile::remove(dir.file("Cesky.lng"));
        if (c.czechFile)
            dir.write("cesky.LNG", "[MESSAGE]\r\n35=Czech text\r\n");
        else
            QFile::remove(dir.file("cesky.LNG"));
        if (c.configIni)
            dir.write("Config.ini", "[Setup]\r\nLang=Missing.lng\r\nColor=2\r\n");
        else
            QFile::remove(dir.file("Config.ini"));

        load("Missing.lng");
        // Config.ini is expected to be gone after every case, whether it named the missing file or
        // was never there.
        EXPECT_FALSE(QFile::exists(dir.file("Config.ini"))) << c.name;
        EXPECT_EQ(main().Texts[TextTable::LanguageFile], dir.file(c.expectedFile)) << c.name;
        EXPECT_EQ(main().Texts[TextTable::CommunicationErrorMsg], c.expectedText) << c.name;
        EXPECT_EQ(dialogs.messages,
                  c.message ? QStringList{"Language file error / chybí jazykový soubor"} : QStringList{})
            << c.name;
    }
}

// makeRefusedFiles gives paths that cannot be opened as a language file, each with the reason the
// expected message quotes; IniFile::MaxFileBytes is passed along to it.
TEST_F(Language, AFileThatCantBeReadIsToldAndChangesNothing)
{
    copyShipped("English.lng");
    dir.write("Cesky.lng", "[MESSAGE]\r\n35=Czech text\r\n");
    for (const RefusedFile& c : makeRefusedFiles(dir, ".lng", IniFile::MaxFileBytes)) {
        SCOPED_TRACE(c.path.toStdString());
        load("English.lng");
        dialogs.messages.clear();
        // Config.ini is rewritten in every round, so its survival shows the refused file did not
        // start the Czech fallback.
        dir.write("Config.ini", "[Setup]\r\nLang=English.lng\r\nColor=2\r\n");
        main().LoadLanguage(c.path);
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Language file error / chybí jazykový soubor\n\n"
                                                               "Cannot open file \"%1\". %2")
                                                    .arg(c.path, c.reason)});
        EXPECT_EQ(main().Texts[TextTable::CommunicationErrorMsg], "Communication error");
        EXPECT_EQ(main().Soubor1->title(), "File");
        EXPECT_TRUE(QFile::exists(dir.file("Config.ini"))); // no fall back to another language
        // The language in force stays the one the close stores.
        EXPECT_EQ(main().Texts[TextTable::LanguageFile], dir.file("English.lng"));
    }
}

TEST_F(Language, ARefusedChoiceKeepsTheLanguageInForce)
{
    expectARefusedLanguageChoiceKeepsTheOneInForce();
}

TEST_F(Language, ACzechLanguageNameComesBackAtTheNextStart)
{
    expectACzechLanguageNameComesBackAtTheNextStart();
}

TEST_F(Language, ALangNamingNoFileStartsWithTheCzechFile)
{
    expectALangNamingNoFileStartsWithTheCzechFile();
}

// The program is reset so Config.ini is read at start. English.lng is removed and Lang names a
// file that does not exist, and this must lead to Cesky.lng without a message.
TEST_F(Language, AConfiguredFileThatIsMissingStartsWithTheCzechFile)
{
    program.reset();
    QFile::remove(dir.file("English.lng"));
    copyShipped("Cesky.lng");
    dir.write("Config.ini", "[Setup]\r\nLang=Deutsch.lng\r\nColor=2\r\n");
    start();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(main().Texts[TextTable::LanguageFile], dir.file("Cesky.lng"));
    EXPECT_EQ(main().Soubor1->title(), "Soubor");
    firstTick();
    // The close's question is answered no in advance; the test then expects the close to have
    // stored Cesky.lng as Lang.
    dialogs.answerQuestion(false);
    main().close();
    EXPECT_EQ(IniFile(dir.file("Config.ini")).read("Setup", "Lang", ""), "Cesky.lng");
}

// With both files present, start shows English. LanguageItems lists the files by name with Cesky
// first, and triggering an item must change every window at once, the about box included.
TEST_F(Language, TheLanguageMenuSwitchesAtOnce)
{
    program.reset();
    copyShipped("English.lng");
    copyShipped("Cesky.lng");
    start();
    EXPECT_EQ(main().Soubor1->title(), "File");
    ASSERT_EQ(main().LanguageItems.at(0)->text(), "Cesky");
    ASSERT_EQ(main().LanguageItems.at(1)->text(), "English");

    main().LanguageItems.at(0)->trigger();
    EXPECT_EQ(main().Soubor1->title(), "Soubor");
    EXPECT_EQ(forms().Form2->windowTitle(), "O programu ...");
    EXPECT_EQ(main().Texts[TextTable::NoFileMsg], "Nebyl vybrán žádný soubor");

    main().LanguageItems.at(1)->trigger();
    EXPECT_EQ(main().Soubor1->title(), "File");
    EXPECT_EQ(forms().Form2->windowTitle(), "About ...");
    EXPECT_EQ(main().PageControl1->tabText(2), "Time parameters");
    EXPECT_EQ(main().Texts[TextTable::LanguageFile], dir.file("English.lng"));
}

// LOGO.bmp is a real 40x20 picture. broken.bmp has only a BMP signature, cut.bmp is LOGO.bmp cut
// to 1000 bytes, pipe.bmp is a FIFO a plain read would wait on, and zero.bmp links to /dev/zero,
// which never ends. Name 8 sets the about box's logo and Name 9 the main window's, and names match
// LOGO.bmp in any letter case.
TEST_F(Language, LogosLoadWhenTheirFilesExistAndABrokenOneChangesNothing)
{
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.file("LOGO.bmp")));
    dir.write("broken.bmp", "BM not a picture");
    dir.write("cut.bmp", dir.read("LOGO.bmp").left(1000)); // shorter than its header says
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.bmp")));
    QLabel* mainLogo = main().control<QLabel>("Image1");
    QLabel* aboutLogo = forms().Form2->Image1;
    const struct
    {
        const char* name8;
        const char* name9;
        QSize about;    // the about box's logo after the load; empty: unchanged
        QSize mainSize; // the main window's
        int messages;
    } cases[] = {
        {"logo.BMP", "logo.bmp", {40, 20}, {40, 20}, 0},
        {"nothere.bmp", "", {}, {}, 0},
        {"broken.bmp", "logo.bmp", {}, {40, 20}, 1},
        {"", "broken.bmp", {}, {}, 1},
        {"logo.bmp", "cut.bmp", {40, 20}, {}, 1},
        // One damaged file named for both logos is told once, two are told
        // each.
        {"broken.bmp", "BROKEN.bmp", {}, {}, 1},
        {"broken.bmp", "cut.bmp", {}, {}, 2},
        // Neither waits nor reads without end; each is told.
        {"pipe.bmp", "logo.bmp", {}, {40, 20}, 1},
        {"", "zero.bmp", {}, {}, 1},
    };
    for (const auto& c : cases) {
        // Both logos get a red 5x5 picture first, so a 5x5 size afterwards means the load left
        // that logo unchanged.
        QPixmap before(5, 5);
        before.fill(Qt::red);
        mainLogo->setPixmap(before);
        aboutLogo->setPixmap(before);
        dialogs.messages.clear();
        dir.write("Logos.lng", QByteArray("[Name]\r\n8=") + c.name8 + "\r\n9=" + c.name9
                                   + "\r\n[HINT]\r\n1=Lamp\r\n");
        load("Logos.lng");
        EXPECT_EQ(aboutLogo->pixmap().size(), c.about.isEmpty() ? QSize(5, 5) : c.about) << c.name8;
        EXPECT_EQ(mainLogo->pixmap().size(), c.mainSize.isEmpty() ? QSize(5, 5) : c.mainSize) << c.name9;
        // The load went on after a picture that could not be loaded.
        EXPECT_EQ(main().Label166->toolTip(), "Lamp") << c.name8;
        // The expected count of messages for the case; one damaged file named for both logos is
        // told only once.
        EXPECT_EQ(dialogs.messages.size(), c.messages) << c.name8 << ' ' << c.name9;
    }
}

// Slot 128 serves a one-button panel, 129 a two-button panel, and 131 every other count, including
// 3, 0 and 200.
TEST_F(Language, PanelCodeHintsForEveryButtonCount)
{
    const struct
    {
        const char* buttons;
        int hintSlot;
    } cases[] = {{"1", 128}, {"2", 129}, {"4", 131}, {"3", 131}, {"0", 131}, {"200", 131}};
    for (const auto& c : cases) {
        main().Transfer.PanelButtons = c.buttons;
        load("English.lng");
        for (const char* field : {"Edit129", "Edit130", "Edit131"})
            EXPECT_EQ(edit(field)->toolTip(), main().Texts[c.hintSlot]) << c.buttons << ' ' << field;
        // A count from the device is kept as it came.
        EXPECT_EQ(main().Transfer.PanelButtons, c.buttons);
    }
}

// Bad.lng mixes a line without an equals sign, an unknown section and key, a 5000-character value
// expected cut to 2047, bytes that are not UTF-8 with a NUL and a bare CR, a second [message]
// section whose 16 is not read, blanks around a key and value, and a last line with no line break.
// No message is expected: the readable keys are used and the rest keep their built-in texts.
TEST_F(Language, BadFilesGiveWhatTheyCanAndDefaultsForTheRest)
{
    const QByteArray longValue(5000, 'x');
    const QByteArray bytes = QByteArray("garbage line without equals\n[Bogus]\r\n1=no such section\r\n")
                             + "[MESSAGE]\n35=" + longValue + "\r\n999=unknown key\r\n"
                             + "36=bad \x81\x98 bytes " + '\0' + " inside\r\r\n"
                             + "[message]\r\n16=a second section of that name is not read\r\n"
                             + "[TAB2]\n  1  =  Switches  \n[HINT]\r\n1=Last line";
    dir.write("Bad.lng", bytes);
    load("Bad.lng");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(main().Texts[TextTable::CommunicationErrorMsg], QString(2047, u'x'));
    EXPECT_TRUE(main().Texts[TextTable::MemoryInvalidMsg].startsWith("bad "));
    EXPECT_EQ(main().Texts[TextTable::NoFileMsg], "Nebyl vybrán žádný soubor");
    EXPECT_EQ(main().PageControl1->tabText(1), "Switches");
    EXPECT_EQ(main().Label166->toolTip(), "Last line");
    EXPECT_EQ(main().PageControl1->tabText(0), "Základní parametry");
    EXPECT_EQ(main().Soubor1->title(), "Soubor");
}

// File values go in as plain text: the label must report PlainText so its tags show as typed, and
// the tool tip must not carry the image tag.
TEST_F(Language, MarkupInAFileIsShownAsItStands)
{
    dir.write("Markup.lng", "[TAB1]\r\n42=<b>bold</b>\r\n[HINT]\r\n1=<img src=\"x.png\">\r\n");
    load("Markup.lng");
    auto* label = main().control<QLabel>("Label154");
    EXPECT_EQ(label->text(), "<b>bold</b>");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_FALSE(main().Label166->toolTip().contains("<img"));
}
