/*
 * Drives the main window's menu commands and the about box, then checks the files they write, the
 * dialogs they request and the messages they show. The dialogs object records file requests,
 * questions, messages and shell requests, and hands out answers queued with answerFile and
 * answerQuestion. So each test queues its answers first, triggers the action, then inspects what
 * was asked. The open settings file is the Texts entry for SettingsFileName. Logo tests write
 * bitmaps and language files into dir and read the Name section back with IniFile.
 */
#include "VestiboFixture.h"

#include "common/TForm2.h"
#include "common/TForm5.h"
#include "common/TextContrast.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using doorphone::TextTable;

namespace {

class MenuCommands : public VestiboFixture
{
protected:
    void SetUp() override
    {
        // Each test begins from a freshly started program that has had its first tick.
        start();
        firstTick();
    }

    // Returns a reference so tests can set or clear the open file name directly; New, failed opens
    // and cancelled saves are expected to leave it empty.
    QString& settingsFile() { return main().Texts[TextTable::SettingsFileName]; }

    // A settings file with the window's values, but another ring count.
    QString savedFileWithRings(const char* name, const char* rings)
    {
        const QString path = dir.file(QString::fromLatin1(name));
        // Edit146 is changed only for the save and then restored. Asking for "7" yields a file
        // holding 7 while the window still shows its old value.
        const QString before = text("Edit146");
        main().fields().setText(u"Edit146", QString::fromLatin1(rings));
        settingsFile() = path;
        main().SaveToSettingsFile();
        main().fields().setText(u"Edit146", before);
        // Cleared so the caller starts with no file open, as after New.
        settingsFile().clear();
        return path;
    }
};

} // namespace

TEST_F(MenuCommands, NewClearsTheFileAndLoadsDefaults)
{
    // A file name is set first so New's clearing can be seen.
    settingsFile() = dir.file("old.XDI");
    // A non-default 9 makes the default 2 after New observable.
    main().fields().setText(u"ComboBox1", "9");
    main().New1->trigger();
    EXPECT_TRUE(settingsFile().isEmpty());
    EXPECT_EQ(text("ComboBox1"), "2");
    dialogs.answerFile(dir.file("new.XDI"));
    // New cleared the name, so Save has to ask for one: exactly one file request.
    main().Uloit1->trigger(); // Save after New asks for a name
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_TRUE(QFile::exists(dir.file("new.XDI")));
}

TEST_F(MenuCommands, OpenLoadsASettingsFile)
{
    const QString path = savedFileWithRings("unit.XDI", "7");
    dialogs.answerFile(path);
    main().Otevt1->trigger();
    EXPECT_EQ(settingsFile(), path);
    // The ring count saved from Edit146 comes back in ComboBox2 after the open.
    EXPECT_EQ(text("ComboBox2"), "7");
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    const dialogs::FileDialogRequest& r = dialogs.fileRequests.at(0);
    EXPECT_EQ(r.title, "Otevřít - soubory s nastavením VelaDoorPhone");
    ASSERT_EQ(r.filters.size(), 2);
    EXPECT_EQ(r.filters.at(0).description, "Soubory s nastavením VelaTel");
    EXPECT_EQ(r.filters.at(0).pattern, "*.XDI");
    EXPECT_EQ(r.filters.at(1).description, "Všechny soubory    *.*");
    EXPECT_EQ(r.folder, dir.path());
}

TEST_F(MenuCommands, OpenCancelledOrWrongLeavesNoFileOpen)
{
    // Three outcomes: a cancelled dialog, a bare a.XDI and a .txt path. The first two get the same
    // message; the third gets the other.
    const struct
    {
        std::optional<QString> answer;
        const char* message;
    } cases[] = {
        {std::nullopt, "Nebyl vybrán žádný soubor"},
        {QStringLiteral("a.XDI"), "Nebyl vybrán žádný soubor"},
        {QStringLiteral("/tmp/notes.txt"), "Vybraný soubor není soubor pro nastavení VelaDoorPhone"},
    };
    for (const auto& c : cases) {
        // A name is set before each case so clearing it is visible.
        settingsFile() = dir.file("before.XDI");
        dialogs.messages.clear();
        dialogs.answerFile(c.answer);
        main().Otevt1Click();
        EXPECT_TRUE(settingsFile().isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
    }
}

TEST_F(MenuCommands, AFileThatCantBeReadChangesNothing)
{
    // 50 * 31 = 1550 spaces is too short for the reader, which fails with Read beyond end of file
    // before anything is applied.
    dir.write("short.XDI", QByteArray(50 * 31, ' '));
    main().fields().setText(u"Edit146", "3");
    dialogs.answerFile(dir.file("short.XDI"));
    main().Otevt1->trigger();
    EXPECT_EQ(dialogs.messages,
              QStringList{"Cannot read file \"" + dir.file("short.XDI") + "\". Read beyond end of file"});
    // The value set before the failed open is untouched.
    EXPECT_EQ(text("Edit146"), "3");
    EXPECT_TRUE(settingsFile().isEmpty());
}

TEST_F(MenuCommands, SaveWithAnOpenFileWritesWithoutAsking)
{
    const QString path = savedFileWithRings("unit.XDI", "7");
    settingsFile() = path;
    main().fields().setText(u"Edit146", "4");
    // With a file open, BitBtn2 saves without a dialog. Reloading after setting Edit146 to 1 then
    // proves 4 was written.
    main().BitBtn2->click();
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());
    main().fields().setText(u"Edit146", "1");
    main().LoadFromSettingsFile();
    EXPECT_EQ(text("Edit146"), "4");
}

TEST_F(MenuCommands, SaveAsOverAnExistingFile)
{
    const QString path = savedFileWithRings("unit.XDI", "7");
    // Raw bytes are kept so an unchanged file can be compared exactly.
    const QByteArray before = dir.read("unit.XDI");
    main().fields().setText(u"Edit146", "5");

    // No: the dialog comes again; cancelled then, nothing is written.
    dialogs.answerFile(path);
    // Answers are used in order: the existing path, No to overwriting, then a cancelled second
    // dialog.
    dialogs.answerQuestion(false);
    dialogs.answerFile(std::nullopt);
    main().Uloitjako1->trigger();
    EXPECT_EQ(dir.read("unit.XDI"), before);
    EXPECT_TRUE(settingsFile().isEmpty());
    EXPECT_TRUE(dialogs.questions.contains("Dotaz systému|Soubor již existuje, chcete ho přepsat?"));

    // Yes: written.
    dialogs.answerFile(path);
    dialogs.answerQuestion(true);
    main().Uloitjako1->trigger();
    // After Yes the bytes differ, because Edit146 now holds 5.
    EXPECT_NE(dir.read("unit.XDI"), before);
    EXPECT_EQ(settingsFile(), path);
    EXPECT_EQ(dialogs.fileRequests.last().title, "Uložit nastavení vrátného VelaDoorPhone do souboru");
    EXPECT_EQ(dialogs.fileRequests.last().kind, dialogs::FileDialogKind::Save);
}

TEST_F(MenuCommands, SaveAsANewName)
{
    // The name does not exist yet, so no overwrite question is asked.
    dialogs.answerFile(dir.file("fresh.XDI"));
    main().Uloitjako1Click();
    EXPECT_TRUE(QFile::exists(dir.file("fresh.XDI")));
    // An empty unexpected list means no dialog came up without a queued answer.
    EXPECT_TRUE(dialogs.unexpected.isEmpty());
    EXPECT_FALSE(dialogs.questions.join("\n").contains("přepsat"));
}

TEST_F(MenuCommands, ClosingWithYesOffersTheCurrentName)
{
    settingsFile() = dir.file("unit.XDI");
    // Yes answers the close-time save question. The file dialog is offered the current name and
    // then cancelled.
    dialogs.answerQuestion(true);
    dialogs.answerFile(std::nullopt); // cancelled: nothing saved, the program closes all the same
    main().close();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests.at(0).fileName, dir.file("unit.XDI"));
    EXPECT_FALSE(QFile::exists(dir.file("unit.XDI")));
    // Config.ini is written on close even though the settings were not saved.
    EXPECT_TRUE(QFile::exists(dir.file("Config.ini")));
}

TEST_F(MenuCommands, HelpOpensTheFileOrSaysItIsMissing)
{
    main().Npovda1->trigger();
    // Before the help file exists, a message is shown and no shell request is made.
    EXPECT_EQ(dialogs.messages, QStringList{"Nenalezl soubor nápovědy"});
    dir.write("ulpa-cz.hlp", "help");
    // Once the file exists, the same command opens it through a shell request.
    main().Npovda1->trigger();
    ASSERT_EQ(dialogs.shellRequests.size(), 1);
    EXPECT_EQ(dialogs.shellRequests.at(0).target, dir.file("ulpa-cz.hlp"));
}

TEST_F(MenuCommands, NewsOpensTheMakersPage)
{
    main().Novinky1->trigger();
    ASSERT_EQ(dialogs.shellRequests.size(), 1);
    EXPECT_EQ(dialogs.shellRequests.at(0).target, main().Texts[TextTable::NewsAddress]);
    EXPECT_EQ(dialogs.shellRequests.at(0).kind, shell::Kind::Open);
}

TEST_F(MenuCommands, ColourSchemeReachesEveryWindow)
{
    auto* chooser = program->forms().Form5;
    // Color1's trigger waits on the chooser, so the choice is posted with a zero-delay timer and
    // runs while it waits. Picking 9 and OK must give the colour checked below.
    QTimer::singleShot(0, chooser, [chooser] {
        chooser->checkNumber(9);
        chooser->Button1->click();
    });
    main().Color1->trigger();
    const QColor khaki(202, 195, 117);
    for (QWidget* window : program->forms().windows()) {
        EXPECT_EQ(window->palette().color(QPalette::Window), khaki) << window->objectName().toStdString();
        // Disabled text on each window uses the colour disabledTextColor derives from the chosen
        // background.
        EXPECT_EQ(window->palette().color(QPalette::Disabled, QPalette::WindowText), disabledTextColor(khaki))
            << window->objectName().toStdString();
    }
    // Edit156's base and Label166's window colour follow the scheme too, not just the top-level
    // windows.
    EXPECT_EQ(main().Edit156->palette().color(QPalette::Base), khaki);
    EXPECT_EQ(main().Edit156->palette().color(QPalette::Disabled, QPalette::Text), disabledTextColor(khaki));
    EXPECT_EQ(main().Label166->palette().color(QPalette::Window), khaki);

    // Kept in Config.ini and used at the next start.
    dialogs.answerQuestion(false);
    main().close();
    program.reset();
    start();
    EXPECT_EQ(main().palette().color(QPalette::Window), khaki);
}

TEST_F(MenuCommands, ClosingTheChooserWithoutOkPaintsNothing)
{
    auto* chooser = program->forms().Form5;
    QTimer::singleShot(0, chooser, [chooser] {
        chooser->checkNumber(4);
        chooser->close();
    });
    main().Color1->trigger();
    // Closing without OK leaves the starting grey 221, 221, 221, although the chooser still has 4
    // checked.
    EXPECT_EQ(main().palette().color(QPalette::Window), QColor(221, 221, 221));
    EXPECT_EQ(chooser->checkedNumber(), 4);
}

TEST_F(MenuCommands, MainLogoIsRecordedInTheLanguageFile)
{
    // The language file starts with a Name section, and the main logo is recorded under key 9.
    dir.write("English.lng", "[Name]\r\n100=Vestibo\r\n");
    main().Texts[TextTable::LanguageFile] = dir.file("English.lng");
    const struct
    {
        QSize size;
        bool accepted;
    } cases[] = {{QSize(400, 90), true}, {QSize(401, 90), false}, {QSize(400, 91), false}};
    for (const auto& c : cases) {
        dialogs.messages.clear();
        const QString name = QStringLiteral("logo%1x%2.bmp").arg(c.size.width()).arg(c.size.height());
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(dir.file(name)));
        dialogs.answerFile(dir.file(name));
        main().Image1Click();
        const QString recorded = IniFile(dir.file("English.lng")).read("Name", "9", "");
        EXPECT_EQ(recorded == name, c.accepted) << name.toStdString();
        EXPECT_EQ(dialogs.messages.isEmpty(), c.accepted) << name.toStdString();
    }
    // Cancelling changes nothing.
    dialogs.answerFile(std::nullopt);
    main().Image1Click();
    // Refused sizes never overwrote key 9 and cancelling keeps it, so the last accepted name
    // remains.
    EXPECT_EQ(IniFile(dir.file("English.lng")).read("Name", "9", ""), "logo400x90.bmp");
}

// A language refused at start-up stays the one Config.ini names; a logo it
// can't record is told by name and reason, and not shown either.
TEST_F(MenuCommands, ALogoTheLanguageFileCantRecordIsToldAndNotShown)
{
    // A 2 MiB language file makes the write fail as too large. The logo keeps its old picture and
    // the file keeps its bytes.
    const QByteArray large = "[Name]\r\n" + QByteArray(2 * 1024 * 1024, ';');
    dir.write("Big.lng", large);
    main().Texts[TextTable::LanguageFile] = dir.file("Big.lng");
    QImage picture(400, 90, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.file("logo.bmp")));
    auto* logo = main().control<QLabel>("Image1");
    const QImage before = logo->pixmap().toImage();
    dialogs.answerFile(dir.file("logo.bmp"));
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{"Unable to write to " + dir.file("Big.lng") + ". File too large"});
    EXPECT_EQ(logo->pixmap().toImage(), before);
    EXPECT_EQ(dir.read("Big.lng"), large);
}

// A bitmap shorter than its header says is no logo: it is refused by name,
// not shown, and not recorded.
TEST_F(MenuCommands, ABitmapCutShortIsRefusedAsEitherLogo)
{
    dir.write("English.lng", "[Name]\r\n8=about.bmp\r\n9=main.bmp\r\n");
    main().Texts[TextTable::LanguageFile] = dir.file("English.lng");
    QImage picture(150, 70, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.file("whole.bmp")));
    // Only the first 3000 bytes of a valid bitmap are kept, so the loader refuses it.
    dir.write("cut.bmp", dir.read("whole.bmp").left(3000));
    const QString refusal = "Cannot load picture \"" + dir.file("cut.bmp") + "\". Bitmap image is not valid";
    auto* about = program->forms().Form2;
    const struct
    {
        const char* key;
        QLabel* logo;
        Qt::KeyboardModifier modifier;
    } logos[] = {{"9", main().control<QLabel>("Image1"), Qt::NoModifier}, {"8", about->Image1, Qt::ShiftModifier}};
    for (const auto& l : logos) {
        SCOPED_TRACE(l.key);
        dialogs.messages.clear();
        const QImage before = l.logo->pixmap().toImage();
        dialogs.answerFile(dir.file("cut.bmp"));
        QTest::mouseClick(l.logo, Qt::LeftButton, l.modifier);
        EXPECT_EQ(dialogs.messages, QStringList{refusal});
        EXPECT_EQ(l.logo->pixmap().toImage(), before);
    }
    // Neither refusal touched the language file, byte for byte.
    EXPECT_EQ(dir.read("English.lng"), "[Name]\r\n8=about.bmp\r\n9=main.bmp\r\n");
}

// The language file is cp1250 and records the logo's file name: a name it
// can't hold is refused when chosen and changes nothing; a Czech one is
// recorded as it is.
TEST_F(MenuCommands, ALogoNameTheLanguageFileCantHoldIsRefusedWhenChosen)
{
    const QByteArray language = "[Name]\r\n100=Vestibo\r\n9=Quorinda.BMP\r\n";
    dir.write("English.lng", language);
    main().Texts[TextTable::LanguageFile] = dir.file("English.lng");
    QImage picture(400, 90, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString greek = dir.file(QStringLiteral("Λογότυπο.bmp"));
    const QString czech = dir.file(QStringLiteral("Žluťoučký kůň.bmp"));
    // Both pictures are written as BMP under names that only differ in script.
    ASSERT_TRUE(picture.save(greek, "BMP"));
    ASSERT_TRUE(picture.save(czech, "BMP"));
    auto* logo = main().control<QLabel>("Image1");
    const QImage before = logo->pixmap().toImage();

    dialogs.answerFile(greek);
    QTest::mouseClick(logo, Qt::LeftButton);
    // The refusal names the first character code page 1250 cannot encode, with its code point.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Cannot use file \"%1\". The language file can't store its "
                                                           "name: code page 1250 has no character \"Λ\" (U+039B).")
                                                .arg(greek)});
    EXPECT_EQ(logo->pixmap().toImage(), before);
    // Nothing was written: the file keeps its original bytes.
    EXPECT_EQ(dir.read("English.lng"), language);

    dialogs.messages.clear();
    dialogs.answerFile(czech);
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // Czech characters fit code page 1250, so the name is stored and read back unchanged.
    EXPECT_EQ(IniFile(dir.file("English.lng")).read("Name", "9", ""), QStringLiteral("Žluťoučký kůň.bmp"));
}

TEST_F(MenuCommands, AboutBoxShowsTheVersionAndItsLinks)
{
    auto* about = program->forms().Form2;
    // The about box is modal, so its clicks are posted. Label9 and the unmodified logo click each
    // make one shell request, mail first and then web, before accept closes it.
    QTimer::singleShot(0, about, [about] {
        about->Label9Click();
        about->Image1MouseUp(Qt::LeftButton, Qt::NoModifier);
        about->accept();
    });
    main().Oprogramu1->trigger();
    // The version label begins "(V  1.", with two spaces, and Label11 holds four characters.
    EXPECT_TRUE(about->Label7->text().startsWith("(V  1."));
    EXPECT_EQ(about->Label11->text().size(), 4);
    ASSERT_EQ(dialogs.shellRequests.size(), 2);
    EXPECT_EQ(dialogs.shellRequests.at(0).target,
              "mailto:" + main().Texts[TextTable::EmailAddress] + "?SUBJECT=Dotaz z programu Ulpa");
    EXPECT_EQ(dialogs.shellRequests.at(1).target, main().Texts[TextTable::WebAddress]);
}

TEST_F(MenuCommands, AboutLogoSizeLimits)
{
    dir.write("English.lng", "[Name]\r\n");
    main().Texts[TextTable::LanguageFile] = dir.file("English.lng");
    auto* about = program->forms().Form2;
    const struct
    {
        QSize size;
        bool accepted;
    } cases[] = {{QSize(150, 70), true}, {QSize(151, 70), false}};
    for (const auto& c : cases) {
        dialogs.messages.clear();
        const QString name = QStringLiteral("a%1.bmp").arg(c.size.width());
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(dir.file(name)));
        dialogs.answerFile(dir.file(name));
        about->Image1MouseUp(Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(IniFile(dir.file("English.lng")).read("Name", "8", "") == name, c.accepted);
        EXPECT_EQ(dialogs.messages,
                  c.accepted ? QStringList{} : QStringList{"Moc veliký rozměr obrázku - max. velikost je 150 x 70 pixel"});
    }
}

TEST_F(MenuCommands, AboutCreditsShowForAWhile)
{
    auto* about = program->forms().Form2;
    // showCredits shows Panel2, hides Label9 and arms Timer1 for 2500 ms. Calling Timer1Timer
    // directly skips the wait and restores the labels.
    about->showCredits();
    EXPECT_FALSE(about->Panel2->isHidden());
    EXPECT_TRUE(about->Label9->isHidden());
    EXPECT_EQ(about->Timer1->interval(), 2500);
    about->Timer1Timer();
    EXPECT_TRUE(about->Panel2->isHidden());
    EXPECT_FALSE(about->Label8->isHidden());
}
