/*
 * Tests the keypad program's File menu, colour choice, language menu and about box. A fake dialogs
 * object answers file and question dialogs from queued answers, in the order they were given. It
 * also records messages, file requests and questions so the tests can check them. SetUp starts the
 * program and runs its first tick before each test.
 */
#include "TastoraFixture.h"

#include "common/SchemeColors.h"
#include "common/TForm2.h"
#include "common/TForm5.h"
#include "common/TextContrast.h"
#include "keypad/KeypadSettingsFile.h"
#include "keypad/TForm6.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

class TastoraMenus : public TastoraFixture
{
protected:
    void SetUp() override
    {
        start();
        firstTick();
    }

    // A settings file with one PIN set.
    void writeFile(const QString& name, const QString& pin)
    {
        // A separate program instance writes the file, so the fields under test stay untouched.
        keypad::TastoraProgram other{QString()};
        other.mainWindow().fields().setText(u"Edit1", pin);
        keypad::SaveXvpFile(dir.file(name), other.mainWindow().fields());
    }
};

} // namespace

TEST_F(TastoraMenus, OpenLoadsAKeypadFileAndRefusesTheRest)
{
    writeFile("keypad.xvp", "2468");
    writeFile("keypad.XDI", "1357");
    struct Case
    {
        std::optional<QString> chosen;
        const char* message;
        const char* pin;
        bool open;
    };
    // Cancelling, and choosing a name that does not exist, both give the "no file chosen" message.
    // A file with another extension is refused as not a settings file. Only the .xvp file loads,
    // lower-case extension and all.
    const Case cases[] = {
        {std::nullopt, "Nebyl vybrán žádný soubor", "", false},
        {QStringLiteral("a.XVP"), "Nebyl vybrán žádný soubor", "", false},
        {dir.file("keypad.XDI"), "Vybraný soubor není soubor pro nastavení VelaDoorPhone", "", false},
        {dir.file("keypad.xvp"), nullptr, "2468", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("cancel").toStdString());
        dialogs.messages.clear();
        dialogs.answerFile(c.chosen);
        main().Otevrit1->trigger();
        EXPECT_EQ(dialogs.messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_EQ(text("Edit1"), QString::fromLatin1(c.pin));
        // SettingsFileName is set only when an open succeeds.
        EXPECT_EQ(main().SettingsFileName, c.open ? *c.chosen : QString());
    }
    const dialogs::FileDialogRequest& request = dialogs.fileRequests.last();
    EXPECT_EQ(request.title, "Otevřít - soubory s nastavením VelaDoorPhone");
    EXPECT_EQ(request.defaultExtension, "XVP");
    EXPECT_EQ(request.folder, dir.path());
    ASSERT_EQ(request.filters.size(), 2);
    EXPECT_EQ(request.filters.at(0).description, "Soubory s nastavením Vela KeyBoard");
    EXPECT_EQ(request.filters.at(0).pattern, "*.XVP");
    EXPECT_EQ(request.filters.at(1).description, "Všechny soubory    *.*");
}

TEST_F(TastoraMenus, AFileThatFailsToLoadChangesNothing)
{
    // A file of 50 * 33 - 1 bytes ends before the reader is done, so the read fails with the
    // message below.
    dir.write("broken.XVP", QByteArray(50 * 33 - 1, 'x'));
    main().fields().setText(u"Edit2", "3579");
    dialogs.answerFile(dir.file("broken.XVP"));
    main().Otevrit1->trigger();
    EXPECT_EQ(dialogs.messages,
              QStringList{"Cannot read file \"" + dir.file("broken.XVP") + "\". Read beyond end of file"});
    // Edit2 keeps its earlier value, so a failed read changes no field.
    EXPECT_EQ(text("Edit2"), "3579");
    EXPECT_TRUE(main().SettingsFileName.isEmpty());
}

TEST_F(TastoraMenus, SaveAsAsksBeforeOverwriting)
{
    main().fields().setText(u"Edit1", "1111");
    dialogs.answerFile(dir.file("new.XVP"));
    main().Ulozitjako1->trigger();
    // Saving to a name that does not exist yet asks no overwrite question.
    EXPECT_TRUE(dialogs.questions.filter("Dotaz systému").isEmpty());
    EXPECT_EQ(main().SettingsFileName, dir.file("new.XVP"));
    const dialogs::FileDialogRequest& request = dialogs.fileRequests.last();
    EXPECT_EQ(request.title, "Uložit nastavení vrátného VelaDoorPhone do souboru");
    EXPECT_EQ(request.fileName, "") << "only the close offers the current name";
    ASSERT_EQ(request.filters.size(), 1);
    EXPECT_EQ(request.filters.at(0).description, "Soubory s nastavením VelaKeyBoard");

    // No to the question: the dialog comes again; then Yes.
    main().fields().setText(u"Edit1", "2222");
    // The answers are used in order: file, No, file, Yes. So the file dialog and the overwrite
    // question each come twice.
    dialogs.answerFile(dir.file("new.XVP"));
    dialogs.answerQuestion(false);
    dialogs.answerFile(dir.file("new.XVP"));
    dialogs.answerQuestion(true);
    main().Ulozitjako1->trigger();
    // QStringList::filter matches a plain substring here, so this counts only questions recorded
    // with that exact title and text.
    EXPECT_EQ(dialogs.questions.filter("Dotaz systému|Soubor již existuje, chcete ho přepsat?").size(), 2);
    keypad::TastoraProgram other{QString()};
    keypad::LoadXvpFile(dir.file("new.XVP"), other.mainWindow().fields());
    EXPECT_EQ(other.mainWindow().fields().text(u"Edit1"), "2222");

    // Save writes to the file in use without a dialog.
    main().fields().setText(u"Edit1", "3333");
    // With a file name in use, Save writes to it directly, and the count of file dialogs stays the
    // same.
    const qsizetype dialogsShown = dialogs.fileRequests.size();
    main().Ulozit1->trigger();
    EXPECT_EQ(dialogs.fileRequests.size(), dialogsShown);
    keypad::LoadXvpFile(dir.file("new.XVP"), other.mainWindow().fields());
    EXPECT_EQ(other.mainWindow().fields().text(u"Edit1"), "3333");
    // No dialog came up that had no queued answer.
    EXPECT_TRUE(dialogs.unexpected.isEmpty());
}

TEST_F(TastoraMenus, TheCloseOffersTheCurrentName)
{
    // Yes to the close's save question leads to the file dialog, which is cancelled. That dialog
    // is offered the name in use.
    main().SettingsFileName = dir.file("keypad.XVP");
    dialogs.answerQuestion(true);
    dialogs.answerFile(std::nullopt);
    main().close();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests.at(0).fileName, dir.file("keypad.XVP"));
}

TEST_F(TastoraMenus, TheColourChoicePaintsEveryWindow)
{
    // Colour numbers count from 1, so choice 9 is SchemeColors.at(8).
    forms().Form5->checkNumber(9);
    forms().Form5->Button1->click();
    const QColor khaki = SchemeColors.at(8);
    EXPECT_EQ(main().SchemeColor, khaki);
    for (QWidget* window : forms().windows()) {
        EXPECT_EQ(window->palette().color(QPalette::Window), khaki) << window->objectName().toStdString();
        // The disabled text colour is derived from the scheme colour, so it follows the choice in
        // every window.
        EXPECT_EQ(window->palette().color(QPalette::Disabled, QPalette::WindowText), disabledTextColor(khaki))
            << window->objectName().toStdString();
    }
    EXPECT_EQ(forms().windows().size(), 5);
}

TEST_F(TastoraMenus, TheLanguageMenuSwitchesAtOnce)
{
    // The file is written before the restart, so the language menu built at start lists it, shown
    // as "Test" without its extension.
    dir.write("Test.lng", "[Menu]\r\n121=Read it\r\n[OTHER]\r\n50=Talking\r\n");
    program.reset();
    start();
    firstTick();
    ASSERT_EQ(main().LanguageItems.at(1)->text(), "Test");
    main().LanguageItems.at(1)->trigger();
    EXPECT_EQ(main().Read1->text(), "Read it");
    EXPECT_EQ(forms().Form6->Label1->text(), "Talking");
    EXPECT_EQ(main().LanguageFile, dir.path() + "/Test.lng");
    // No to the save question lets the close go on and store the language. It is stored by file
    // name only.
    dialogs.answerQuestion(false);
    main().close();
    EXPECT_EQ(IniFile(dir.file("Config.ini")).read("Setup", "Lang", ""), "Test.lng");
}

TEST_F(TastoraMenus, TheAboutBoxShowsFromItsMenuItem)
{
    // The menu item's call returns only after the box closes, so the check and the reject run from
    // the event loop. Form2 is the timer's context object.
    QTimer::singleShot(0, forms().Form2, [this] {
        EXPECT_TRUE(forms().Form2->isVisible());
        forms().Form2->reject();
    });
    main().Oprogramu2->trigger();
    EXPECT_FALSE(forms().Form2->isVisible());
    // "WEB sites" opens nothing.
    main().Oprogramu1->trigger();
    EXPECT_TRUE(dialogs.shellRequests.isEmpty());
}
