/*
 * Tests how language files reach the keypad program's windows. Each row of the language key table
 * names either a main-window text member or a control whose caption it sets. The tests copy
 * shipped .lng files into the fixture's directory or write small ones there, then load them
 * through LoadLanguage. They compare what each place then shows with the built-in defaults, the
 * file's values or literal texts. Other cases cover falling back to the Czech file, files that
 * cannot be read, and the about-box logo a file names.
 */
#include "TastoraFixture.h"

#include "common/LanguageFile.h"
#include "common/TForm2.h"
#include "common/TForm8.h"
#include "keypad/KeypadLanguage.h"
#include "keypad/KeypadLanguageKeys.h"
#include "keypad/TForm6.h"
#include "platform/IniFile.h"
#include "platform/Version.h"
#include "support/LiteralTexts.h"
#include "support/RefusedFiles.h"
#include "support/ShownTexts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>

#include <sys/stat.h>

using keypad::LanguageKey;
using keypad::LanguagePlace;

namespace {

// SHIPPED_WORK_DIR is a string-literal macro, so the directory and the slash join at compile time.
QString shipped(const char* name)
{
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

// Holds every Czech letter with a diacritic, in both cases; a text without any of them counts as
// not Czech. The static builds the pattern only once per run.
const QRegularExpression& czechLetters()
{
    static const QRegularExpression letters(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    return letters;
}

// The window title ends in "V" followed by these first four characters of the running executable's
// version.
QString versionText()
{
    return version::ofExecutable(version::runningExecutable()).left(4);
}

class TastoraLanguage : public TastoraFixture
{
protected:
    void SetUp() override { start(); }

    // QFile::copy fails when the target exists, so an earlier copy is removed first.
    void copyShipped(const char* name)
    {
        QFile::remove(dir.file(QString::fromLatin1(name)));
        ASSERT_TRUE(QFile::copy(shipped(name), dir.file(QString::fromLatin1(name))));
    }

    void load(const QString& name)
    {
        main().LoadLanguage(dir.file(name));
    }

    // What a row's place holds now.
    QString placeText(const LanguageKey& k)
    {
        // Text rows read a main-window member through the row's pointer to member. Every other row
        // reads the control the table names, as shownText renders it.
        if (k.place == LanguagePlace::Text)
            return main().Texts.*k.text;
        return shownText(keypad::languageControl(forms(), k));
    }

    // The windows' texts and the main window's language texts.
    QHash<QString, QString> shown()
    {
        // Window texts come keyed like "Form2/Label9.QLabel#text". Text rows are added under
        // "section/key", for example "MESSAGE/39", so both kinds can be compared in one hash.
        QHash<QString, QString> texts = shownTexts(forms().windows());
        for (const LanguageKey& k : keypad::languageKeys()) {
            if (k.place == LanguagePlace::Text)
                texts.insert(sectionOf(k) + u'/' + keyOf(k), placeText(k));
        }
        return texts;
    }
};

} // namespace

TEST_F(TastoraLanguage, EveryPlaceOfTheKeyTableExists)
{
    for (const LanguageKey& k : keypad::languageKeys()) {
        // Caption rows must find their control among the forms. Every other row needs a member
        // pointer, because placeText dereferences it.
        if (k.place == LanguagePlace::Caption)
            EXPECT_NE(keypad::languageControl(forms(), k), nullptr) << k.section << ' ' << k.key;
        else
            EXPECT_NE(k.text, nullptr) << k.section << ' ' << k.key;
    }
}

TEST_F(TastoraLanguage, WithoutAFileEveryPlaceHasItsBuiltInText)
{
    for (const LanguageKey& k : keypad::languageKeys())
        EXPECT_EQ(placeText(k), k.builtIn()) << k.section << ' ' << k.key;
    // The built-in program name gives "Tastora" here; a loaded file can change it, as the English
    // test shows.
    EXPECT_EQ(main().windowTitle(), "Tastora V" + versionText());
    EXPECT_EQ(main().control<QCheckBox>("CheckBox3")->text(), " Zvuková signalizace ");
    EXPECT_EQ(main().Texts.FileLabel, "Soubor: ");
    EXPECT_EQ(forms().Form2->Label9->text(), "Email: Email");
}

TEST_F(TastoraLanguage, EnglishGivesEveryKeyAndChangesEveryPlace)
{
    copyShipped("English.lng");
    // The file is read on its own as INI, so every key can be checked against what loading placed.
    const IniFile english(dir.file("English.lng"));
    load("English.lng");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    for (const LanguageKey& k : keypad::languageKeys()) {
        ASSERT_TRUE(english.hasKey(sectionOf(k), keyOf(k))) << k.section << ' ' << k.key;
        const QString value = english.read(sectionOf(k), keyOf(k), QString());
        // placed() is what the row makes of the file's value before showing it. A group caption "
        // PINs  " shows as "PINs", and the acoustic check box's "Beep" shows as " Beep ".
        EXPECT_EQ(placeText(k), k.placed(value)) << k.section << ' ' << k.key;
        EXPECT_FALSE(value.contains(czechLetters())) << k.section << ' ' << k.key;
    }
    EXPECT_EQ(main().Read1->text(), "Read");
    EXPECT_EQ(main().control<QCheckBox>("CheckBox3")->text(), " Sound signals ");
    EXPECT_EQ(main().windowTitle(), "VelaKeyBoard V" + versionText());
}

TEST_F(TastoraLanguage, WithEnglishOnlyTheAboutBoxsOwnLinesStayCzech)
{
    // The program is rebuilt so that the language comes in through the start-up path rather than
    // through LoadLanguage.
    program.reset();
    copyShipped("English.lng");
    start(); // Config.ini names English.lng
    main().refreshStatusBar();
    QStringList czech;
    const QHash<QString, QString> texts = shown();
    // Collects every shown text that still holds a Czech letter. It is sorted afterwards because
    // QHash iteration order is unspecified.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (it.value().contains(czechLetters()))
            czech.append(it.key());
    }
    czech.sort();
    // No language key of the keypad program reaches the about box's two
    // title lines and its web hints.
    EXPECT_EQ(czech, (QStringList{"Form2/Image1.QLabel#hint", "Form2/Label1.QLabel#text", "Form2/Label2.QLabel#text",
                                  "Form2/Label8.QLabel#hint"}));
}

TEST_F(TastoraLanguage, WithTheShippedCzechFileTheTextsTheDoorPhoneProgramShares)
{
    // This snapshot is taken before the load, so the differing keys are exactly the places the
    // Czech file changes.
    const QHash<QString, QString> builtIn = shown();
    copyShipped("Cesky.lng");
    load("Cesky.lng");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const QHash<QString, QString> czech = shown();
    QStringList differing;
    for (auto it = builtIn.cbegin(); it != builtIn.cend(); ++it) {
        if (czech.value(it.key()) != it.value())
            differing.append(it.key());
    }
    differing.sort();
    // One file serves both programs: where the door-phone program reads a key
    // too, the file gives its text, and the addresses where the built-in
    // captions only name them.
    EXPECT_EQ(differing, (QStringList{"Form1/#title", "Form2/Label8.QLabel#text", "Form2/Label9.QLabel#text",
                                      "MESSAGE/39", "Name/101"}));
    EXPECT_EQ(main().windowTitle(), "VelaKeyBoard V" + versionText());
    EXPECT_EQ(main().Texts.UsbErrorText, "USB nelse rozpoznatg");
}

TEST_F(TastoraLanguage, BuiltInCzechAndEnglishTextsReadAsWritten)
{
    // A few places, each with the text written out for the built-in
    // defaults, the shipped Czech file and the shipped English file.
    auto shownBy = [this](const char* name) { return shownText(main().findChild<QObject*>(name)); };
    // Each row gives a label, a getter and three expected texts. The last lambda copies and loads
    // each shipped file by name before its column is checked.
    expectLiteralTexts({
        {"Name 101", [&] { return main().Texts.ProgramName; }, "Tastora", "VelaKeyBoard", "VelaKeyBoard"},
        {"Name 100", [&] { return main().Vela1->text(); }, "Vestibo", "Vestibo", "Vestibo"},
        {"Menu 1", [&] { return main().Soubor1->title(); }, "Soubor", "Soubor", "File"},
        {"Menu 1 label", [&] { return main().Texts.FileLabel; }, "Soubor: ", "Soubor: ", "File: "},
        {"Menu 121", [&] { return main().Read1->text(); }, "Načíst", "Načíst", "Read"},
        {"Menu 143", [&] { return main().Oprogramu1->text(); }, "WEB stránky", "WEB stránky", "Web pages"},
        {"Menu 145", [&] { return shownBy("TabSheet2"); }, "Hesla spínač", "Hesla spínač", "Switch PINs"},
        {"TAB2 200", [&] { return shownBy("KitGroupBox2"); }, "Spínač v klávesnici", "Spínač v klávesnici",
         "Switch in the keypad"},
        {"TAB2 206", [&] { return shownBy("Label26"); }, "Doba pred sepnutím:", "Doba pred sepnutím:",
         "Delay before switching:"},
        {"TAB2 218", [&] { return shownBy("Label27"); }, "Doba držení tlacítka:", "Doba držení tlacítka:",
         "Button hold time:"},
        {"TAB3 26", [&] { return shownBy("CheckBox3"); }, " Zvuková signalizace ", " Zvuková signalizace ",
         " Sound signals "},
        {"TAB3 200", [&] { return shownBy("Hesla1"); }, "Hesla spinac v klávesnici", "Hesla spinac v klávesnici",
         "Switch PINs in the keypad"},
        // The keypad program's own default lacks the door-phone program's
        // last letter; the shared file gives that one's.
        {"MESSAGE 39", [&] { return main().Texts.UsbErrorText; }, "USB nelse rozpoznat", "USB nelse rozpoznatg",
         "USB can't be recognised"},
        {"MESSAGE 35", [&] { return main().Texts.CommErrorText; }, "Chyba komunikace", "Chyba komunikace",
         "Communication error"},
        {"MESSAGE 17", [&] { return main().Texts.WrongFileText; },
         "Vybraný soubor není soubor pro nastavení VelaDoorPhone",
         "Vybraný soubor není soubor pro nastavení VelaDoorPhone",
         "The chosen file is not a VelaDoorPhone settings file"},
        {"MESSAGE 102", [&] { return forms().Form8->Label1->text(); },
         "Před zápisem dat do Klávesnice nezapomeňte nejprve data načíst !",
         "Před zápisem dat do Klávesnice nezapomeňte nejprve data načíst !",
         "Before writing data to the keypad, do not forget to read the data first!"},
        {"OTHER 31", [&] { return forms().Form2->Label10->text(); }, "Verze:", "Verze:", "Version:"},
        {"OTHER 50", [&] { return forms().Form6->Label1->text(); }, "Probíhá komunikace", "Probíhá komunikace",
         "Communicating"},
        {"OTHER 101", [&] { return main().Texts.NotKeypadText; }, "Není připojen VelaKeyBoard",
         "Není připojen VelaKeyBoard", "VelaKeyBoard is not connected"},
                       },
                       [this](const char* file) {
                           // Copying each time keeps the shipped file as the source, even if an
                           // earlier load changed the directory.
                           copyShipped(file);
                           load(QString::fromLatin1(file));
                       });
}

TEST_F(TastoraLanguage, GroupCaptionsStandAsTheyAreTheAcousticBoxGetsBlanks)
{
    // The file uses CRLF lines, as the shipped files do. "  PINs  " comes out trimmed, while
    // "Beep" gains a blank on each side.
    dir.write("Pad.lng", "[TAB2]\r\n200=Own switch\r\n[TAB3]\r\n26=Beep\r\n200=  PINs  \r\n");
    load("Pad.lng");
    EXPECT_EQ(main().control<QGroupBox>("KitGroupBox2")->title(), "Own switch");
    EXPECT_EQ(main().control<QGroupBox>("Hesla1")->title(), "PINs");
    EXPECT_EQ(main().control<QCheckBox>("CheckBox3")->text(), " Beep ");
}

TEST_F(TastoraLanguage, ASecondFileReplacesTheSharedWindowsTextsToo)
{
    // Both files set the same keys. The second load must overwrite the texts of Form2, Form6 and
    // Form8, not only the main window's.
    dir.write("One.lng", "[OTHER]\r\n31=Version one\r\n50=Busy one\r\n[MESSAGE]\r\n102=Read first, one\r\n");
    dir.write("Two.lng", "[OTHER]\r\n31=Version two\r\n50=Busy two\r\n[MESSAGE]\r\n102=Read first, two\r\n");
    load("One.lng");
    load("Two.lng");
    EXPECT_EQ(forms().Form2->Label10->text(), "Version two");
    EXPECT_EQ(forms().Form6->Label1->text(), "Busy two");
    EXPECT_EQ(forms().Form8->Label1->text(), "Read first, two");
}

// Each case first loads Own.lng, so the communication-error text is "Link down", and then asks for
// a file that does not exist.
TEST_F(TastoraLanguage, FallbackRules)
{
    const struct
    {
        const char* name;
        bool czechFile;
        const char* text; // the communication-error text after the load
        bool message;
    } cases[] = {
        {"Czech instead", true, "Czech text", false},
        {"nothing to load", false, "Link down", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Own.lng is rewritten every round, so the second case does not start from the first
        // case's fallback state.
        dir.write("Own.lng", "[MESSAGE]\r\n35=Link down\r\n");
        load("Own.lng");
        dialogs.messages.clear();
        // The Czech file is written as "cesky.LNG", differing in case from Cesky.lng. The first
        // case expects its text to be loaded while LanguageFile still names Cesky.lng.
        if (c.czechFile)
            dir.write("cesky.LNG", "[MESSAGE]\r\n35=Czech text\r\n");
        else
            QFile::remove(dir.file("cesky.LNG"));
        // Config.ini is written before the load, so the test can check that the fallback deletes
        // it.
        dir.write("Config.ini", "[Setup]\r\nLang=Missing.lng\r\nK-Color=2\r\n");
        load("Missing.lng");
        EXPECT_FALSE(QFile::exists(dir.file("Config.ini")));
        // Both cases end with Cesky.lng as the language in force. Only the case without the file
        // keeps "Link down" and shows the error.
        EXPECT_EQ(main().LanguageFile, dir.file("Cesky.lng"));
        EXPECT_EQ(main().Texts.CommErrorText, QString::fromLatin1(c.text));
        EXPECT_EQ(dialogs.messages,
                  c.message ? QStringList{"Language file error / chybí jazykový soubor"} : QStringList{});
    }
}

TEST_F(TastoraLanguage, AFileThatCantBeReadIsToldAndChangesNothing)
{
    // A Czech file is present, so any fallback would show "Czech text". The expected "Link down"
    // proves that no fallback happens.
    dir.write("Cesky.lng", "[MESSAGE]\r\n35=Czech text\r\n");
    for (const RefusedFile& c : makeRefusedFiles(dir, ".lng", IniFile::MaxFileBytes)) {
        SCOPED_TRACE(c.path.toStdString());
        dir.write("Own.lng", "[MESSAGE]\r\n35=Link down\r\n");
        load("Own.lng");
        dialogs.messages.clear();
        dir.write("Config.ini", "[Setup]\r\nLang=Own.lng\r\nK-Color=2\r\n");
        // Loaded directly by path; the message carries that path and the reason the read gave.
        main().LoadLanguage(c.path);
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Language file error / chybí jazykový soubor\n\n"
                                                               "Cannot open file \"%1\". %2")
                                                    .arg(c.path, c.reason)});
        EXPECT_EQ(main().Texts.CommErrorText, "Link down");
        // Unlike a missing file, an unreadable one leaves Config.ini in place.
        EXPECT_TRUE(QFile::exists(dir.file("Config.ini")));
        // The language in force stays the one the close stores.
        EXPECT_EQ(main().LanguageFile, dir.file("Own.lng"));
    }
}

TEST_F(TastoraLanguage, ARefusedChoiceKeepsTheLanguageInForce)
{
    expectARefusedLanguageChoiceKeepsTheOneInForce();
}

TEST_F(TastoraLanguage, ACzechLanguageNameComesBackAtTheNextStart)
{
    expectACzechLanguageNameComesBackAtTheNextStart();
}

TEST_F(TastoraLanguage, ALangNamingNoFileStartsWithTheCzechFile)
{
    expectALangNamingNoFileStartsWithTheCzechFile();
}

TEST_F(TastoraLanguage, TheAboutLogoLoadsWhenItsFileExistsAndABrokenOneChangesNothing)
{
    // Saved as LOGO.bmp but named "logo.BMP" in the language file, so the logo must be found
    // despite the difference in case.
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.file("LOGO.bmp")));
    dir.write("broken.bmp", "BM not a picture");
    // A named pipe with mode 0600; opening it for a plain read would block until a writer appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.bmp")).constData(), 0600), 0);
    const struct
    {
        const char* name;
        QSize size;
        bool message;
    } cases[] = {
        {"logo.BMP", {40, 20}, false},
        {"nothere.bmp", {5, 5}, false},
        {"broken.bmp", {5, 5}, true},
        {"pipe.bmp", {5, 5}, true}, // told at once, never waited on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A red 5x5 pixmap goes in first, so a 5x5 size afterwards shows that the logo was left
        // alone.
        QPixmap before(5, 5);
        before.fill(Qt::red);
        forms().Form2->Image1->setPixmap(before);
        dialogs.messages.clear();
        dir.write("Logo.lng", QByteArray("[Name]\r\n8=") + c.name + "\r\n[OTHER]\r\n101=Other device\r\n");
        load("Logo.lng");
        EXPECT_EQ(forms().Form2->Image1->pixmap().size(), c.size);
        // The rest of the file still applies, whatever happened to the logo.
        EXPECT_EQ(main().Texts.NotKeypadText, "Other device");
        // A missing logo file is passed over silently; only one that exists yet cannot be read is
        // reported.
        EXPECT_EQ(dialogs.messages.size(), c.message ? 1 : 0);
    }
}
