/*
 * Drives the name-card window TForm4 through a fake host and scripted dialogs, checking how the
 * chosen size enables lines and picture buttons, how a picture preview replaces a card's first
 * four lines, how pictures and card files are accepted or refused, how lines filter input to what
 * code page 1250 holds, and how printing behaves. The CardWindow fixture owns a temporary folder,
 * the dialog script, a host rooted at that folder and the window. A dialog's answer must be queued
 * before the click that opens it. CardPrint adds a PDF output for the host's printer and a first
 * line, so a print has content.
 */
#include "FakeCardHost.h"
#include "RecordingCanvas.h"

#include "groupbox/KitSystemColors.h"
#include "namecards/NameCardLayout.h"
#include "namecards/TForm4.h"
#include "platform/Cp1250.h"
#include "support/ControlPlaces.h"
#include "support/ModifiedKeys.h"
#include "support/ScriptedDialogs.h"
#include "support/StoppedPrints.h"
#include "support/TempFolder.h"
#include "support/TextWays.h"
#include "support/UndoSteps.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namecards::CardSize;
using namecards::NameCardLayout;
using namecards::TForm4;

namespace {

class CardWindow : public ::testing::Test
{
protected:
    // Radio buttons are indexed from 0, so a size of value n checks button n - 1; the window
    // refreshes its lines when the button is checked.
    void check(CardSize size) { window.RadioButtons[std::size_t(int(size) - 1)]->setChecked(true); }

    // Writes a solid blue BMP of the given pixel size into the temporary folder and returns its
    // path; the size is what the window's 220 x 80 limit is checked against.
    QString picture(const char* name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir.file(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    // Lines 1 to 6 of panel p.
    QList<QLineEdit*> lines(int p)
    {
        QList<QLineEdit*> edits;
        for (int i = 1; i <= 6; ++i)
            edits.append(window.Edit((p - 1) * 6 + i));
        return edits;
    }

    static QColor base(QLineEdit* edit) { return edit->palette().color(QPalette::Base); }

    TempFolder dir;
    ScriptedDialogs dialogs;
    FakeCardHost host{dir.path()};
    TForm4 window{host};
    // Expected line backgrounds come from the system colour table: entry 0 for a greyed line,
    // entry 5 for an enabled one.
    const QColor grey = QColor::fromRgb(KitSystemColors::SystemColor(0));
    const QColor white = QColor::fromRgb(KitSystemColors::SystemColor(5));
};

} // namespace

TEST_F(CardWindow, EachSizeEnablesTheLinesItPrints)
{
    // Each size with how many of a panel's six lines it enables and whether its picture buttons
    // are enabled.
    const struct
    {
        CardSize size;
        int lines;
        bool pictures;
    } cases[] = {
        {CardSize::Size22x62, 2, false},
        {CardSize::Size28x62, 3, false},
        {CardSize::Size41x62, 5, true},
        {CardSize::Size56x62, 6, true},
    };
    // The cases run in turn on one window, so each size must also grey the lines a larger previous
    // size enabled.
    for (const auto& c : cases) {
        check(c.size);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(window.PictureButtons[std::size_t(p - 1)]->isEnabled(), c.pictures);
            // No picture has been chosen, so every preview stays hidden whatever the size.
            EXPECT_TRUE(window.Images[std::size_t(p - 1)]->isHidden());
            for (int i = 1; i <= 6; ++i) {
                QLineEdit* line = lines(p).at(i - 1);
                EXPECT_EQ(line->isEnabled(), i <= c.lines) << int(c.size) << ' ' << i;
                EXPECT_EQ(base(line), i <= c.lines ? white : grey) << int(c.size) << ' ' << i;
                // A greyed line stays visible; only a picture preview hides lines.
                EXPECT_FALSE(line->isHidden());
            }
        }
    }
}

TEST_F(CardWindow, ThePictureButtonsBelongToTheirPanels)
{
    check(CardSize::Size41x62);
    // The buttons' object names do not follow panel order: Button6 belongs to panel 1 and Button5
    // to panel 2.
    const char* names[] = {"Button6", "Button5", "Button7", "Button8"};
    for (int p = 1; p <= 4; ++p) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(names[p - 1]));
        ASSERT_NE(button, nullptr);
        // Each click opens one picture dialog, so an answer is queued before every click.
        dialogs.answerFile(picture("logo.bmp", 220, 80));
        button->click();
        EXPECT_EQ(window.PictureFile[std::size_t(p - 1)], dir.file("logo.bmp")) << p;
        EXPECT_TRUE(window.PanelHasPicture[std::size_t(p - 1)]);
    }
    // The request was for the picture kind of dialog, and none of the four pictures raised a
    // message.
    EXPECT_EQ(dialogs.fileRequests.at(0).kind, dialogs::FileDialogKind::Picture);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CardWindow, APictureHidesTheFirstFourLinesOnlyOnTheLargeSizes)
{
    // Text typed before the picture is chosen must survive while its line is hidden.
    window.Edit(1)->setText("první");
    check(CardSize::Size41x62);
    dialogs.answerFile(picture("logo.bmp", 220, 80));
    window.PictureButtons[0]->click();
    EXPECT_FALSE(window.Images[0]->isHidden());
    EXPECT_EQ(window.Images[0]->pixmap().size(), QSize(220, 80));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(lines(1).at(i - 1)->isHidden()) << i;
    EXPECT_FALSE(window.Edit(5)->isHidden());
    EXPECT_FALSE(window.Edit(7)->isHidden()); // panel 2 has no picture

    // This size prints no pictures, so the preview goes and the lines come back with their text.
    check(CardSize::Size22x62);
    EXPECT_TRUE(window.Images[0]->isHidden());
    EXPECT_FALSE(window.Edit(1)->isHidden());
    EXPECT_EQ(window.Edit(1)->text(), "první");

    // Shown again, loaded anew from its path.
    QFile::remove(dir.file("logo.bmp"));
    // The new file has another size, so a 100 x 50 preview proves the file was read again rather
    // than an old pixmap reused.
    picture("logo.bmp", 100, 50);
    check(CardSize::Size56x62);
    EXPECT_FALSE(window.Images[0]->isHidden());
    EXPECT_EQ(window.Images[0]->pixmap().size(), QSize(100, 50));
}

// A preview shown in place of a card's first lines, or taken away again,
// moves no control: every panel keeps its size, and so does each panel below.
TEST_F(CardWindow, APictureMovesNoControl)
{
    // Shown, the controls get real geometry for ControlPlaces to record.
    window.show();
    const struct
    {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"41 x 62 mm", [&] { check(CardSize::Size41x62); }},
        {"a 200 x 70 picture on card 2",
         [&] {
             dialogs.answerFile(picture("card2.bmp", 200, 70));
             window.PictureButtons[1]->click();
         }},
        {"a 220 x 80 picture on card 1",
         [&] {
             dialogs.answerFile(picture("card1.bmp", 220, 80));
             window.PictureButtons[0]->click();
         }},
        {"56 x 62 mm", [&] { check(CardSize::Size56x62); }},
        {"22 x 62 mm hides the previews", [&] { check(CardSize::Size22x62); }},
        {"41 x 62 mm shows them again", [&] { check(CardSize::Size41x62); }},
        {"a too large picture on card 2",
         [&] {
             // One pixel wider than the 220 x 80 limit, so this picture is refused with a message.
             dialogs.answerFile(picture("large.bmp", 221, 80));
             window.PictureButtons[1]->click();
         }},
        {"the picture dialog cancelled on card 1",
         [&] {
             // Cancelling removes card 1's picture, which is why its preview is not visible at the
             // end.
             dialogs.answerFile(std::nullopt);
             window.PictureButtons[0]->click();
         }},
    };
    // Places are recorded once before all steps and compared after each, so any step that leaves a
    // control elsewhere is reported under that step's name.
    const ControlPlaces before(&window);
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(before.movedIn(ControlPlaces(&window)), QStringList()) << s.step;
    }
    EXPECT_FALSE(window.Images[0]->isVisible());
    EXPECT_EQ(dialogs.messages.size(), 1); // the too large one
}

TEST_F(CardWindow, CancellingThePictureDialogRemovesThePicture)
{
    check(CardSize::Size41x62);
    // Edit 13 is the first line of panel 3 and lies hidden under the preview while the picture is
    // set.
    window.Edit(13)->setText("třetí");
    dialogs.answerFile(picture("logo.bmp", 220, 80));
    window.PictureButtons[2]->click();
    ASSERT_FALSE(window.Images[2]->isHidden());
    dialogs.answerFile(std::nullopt);
    window.PictureButtons[2]->click();
    // Path and flag are cleared together, and the hidden line comes back with its text.
    EXPECT_TRUE(window.PictureFile[2].isEmpty());
    EXPECT_FALSE(window.PanelHasPicture[2]);
    EXPECT_TRUE(window.Images[2]->isHidden());
    EXPECT_FALSE(window.Edit(13)->isHidden());
    EXPECT_EQ(window.Edit(13)->text(), "třetí");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CardWindow, ReturnInALineOrOnASizeKeepsThePicture)
{
    for (const CardSize size : {CardSize::Size41x62, CardSize::Size56x62}) {
        SCOPED_TRACE(int(size));
        check(size);
        const QString path = picture("logo.bmp", 220, 80);
        dialogs.answerFile(path);
        window.PictureButtons[0]->click();
        ASSERT_EQ(window.PictureFile[0], path);
        // Requests from choosing the picture are cleared, so any request seen below can only come
        // from a Return key.
        dialogs.fileRequests.clear();
        // Key clicks reach the focused control only once the window is shown and active.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (QWidget* w : {static_cast<QWidget*>(window.Edit(5)), static_cast<QWidget*>(window.Edit(7)),
                           static_cast<QWidget*>(window.RadioButtons[std::size_t(int(size) - 1)])}) {
            SCOPED_TRACE(w->objectName().toStdString());
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_TRUE(dialogs.fileRequests.isEmpty());
            EXPECT_EQ(window.PictureFile[0], path);
        }
        // Return on the picture button itself is its press.
        window.PictureButtons[0]->setFocus();
        dialogs.answerFile(path);
        QTest::keyClick(window.PictureButtons[0], Qt::Key_Return);
        EXPECT_EQ(dialogs.fileRequests.size(), 1);
        // Closed here, the window is shown and activated anew for the next size.
        window.close();
    }
    // Any dialog the script had no answer for is listed in unexpected.
    EXPECT_TRUE(dialogs.unexpected.isEmpty()) << dialogs.unexpected.join(u'\n').toStdString();
}

TEST_F(CardWindow, ATooLargePictureIsRefusedYetItsCardStillPrints)
{
    check(CardSize::Size56x62);
    // Each size breaks the limit in one dimension only: one pixel too wide, then one pixel too
    // tall.
    for (const QSize size : {QSize(221, 80), QSize(220, 81)}) {
        dialogs.messages.clear();
        // A small picture's path is set first, so the refusal can be seen to clear an earlier
        // path.
        window.PictureFile[1] = picture("small.bmp", 10, 10);
        dialogs.answerFile(picture("big.bmp", size.width(), size.height()));
        window.PictureButtons[1]->click();
        EXPECT_EQ(dialogs.messages, QStringList{"Moc veliký rozměr obrázku - max. velikost je 220 x 80 pixel"});
        EXPECT_TRUE(window.PictureFile[1].isEmpty());
        // The flag stays set although the path is cleared, and that flag is what lets the card
        // still print.
        EXPECT_TRUE(window.PanelHasPicture[1]);
        EXPECT_TRUE(window.Images[1]->isHidden());
    }
}

TEST_F(CardWindow, APictureThatCantBeLoadedIsToldAndChangesNothing)
{
    dir.write("broken.bmp", "BM not a picture");
    picture("whole.bmp", 220, 80);
    dir.write("cut.bmp", dir.read("whole.bmp").left(3000)); // shorter than its header says
    // mkfifo returns 0 on success; nothing ever writes to this pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.bmp")));
    check(CardSize::Size41x62);
    for (const char* name : {"broken.bmp", "cut.bmp", "pipe.bmp", "zero.bmp"}) {
        SCOPED_TRACE(name);
        const QString path = dir.file(QString::fromLatin1(name));
        dialogs.messages.clear();
        // Each round first sets a good picture, so the refusal can be seen to leave it in place.
        dialogs.answerFile(picture("logo.bmp", 220, 80));
        window.PictureButtons[0]->click();
        // A pipe without a writer and an endless device are told at once.
        dialogs.answerFile(path);
        window.PictureButtons[0]->click();
        ASSERT_EQ(dialogs.messages.size(), 1);
        // The message must name the refused path.
        EXPECT_TRUE(dialogs.messages.at(0).contains(path)) << dialogs.messages.at(0).toStdString();
        // The picture shown stays the one saved and printed.
        EXPECT_EQ(window.PictureFile[0], dir.file("logo.bmp"));
        EXPECT_TRUE(window.PanelHasPicture[0]);
        EXPECT_FALSE(window.Images[0]->isHidden());
    }
}

// The name-card file is cp1250 and keeps each picture's whole path: a path
// it can't hold is refused when chosen, as a picture the loader can't read
// is, and the card keeps its picture, path and flag; a Czech path is kept
// and comes back from the file.
TEST_F(CardWindow, APicturePathTheFileCantHoldIsRefusedWhenChosen)
{
    check(CardSize::Size41x62);
    dialogs.answerFile(picture("logo.bmp", 220, 80));
    window.PictureButtons[0]->click();
    // Each case pairs a path with the first character in it that code page 1250 cannot encode,
    // quoted as the message shows it with its code point; the emoji lies beyond 16 bits and is
    // given as one code point, not two halves.
    const struct
    {
        QString relative;
        QString character;
    } refused[] = {
        {QStringLiteral("Изображения/logo.bmp"), QStringLiteral("\"И\" (U+0418)")},
        {QStringLiteral("obrázky/Ελληνικά.bmp"), QStringLiteral("\"Ε\" (U+0395)")},
        {QStringLiteral("obrázky/smajlík\U0001F600.bmp"), QStringLiteral("\"\U0001F600\" (U+1F600)")},
    };
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const auto& c : refused) {
        SCOPED_TRACE(c.relative.toStdString());
        const QString path = dir.file(c.relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        // The file exists and is a valid picture, so only its path can cause the refusal.
        ASSERT_TRUE(image.save(path, "BMP"));
        dialogs.messages.clear();
        dialogs.answerFile(path);
        window.PictureButtons[0]->click();
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Cannot use file \"%1\". The name-card file can't store its "
                                                               "path: code page 1250 has no character %2.")
                                                    .arg(path, c.character)});
        EXPECT_EQ(window.PictureFile[0], dir.file("logo.bmp"));
        EXPECT_TRUE(window.PanelHasPicture[0]);
        EXPECT_FALSE(window.Images[0]->isHidden());
    }

    // Á, Ž, ť and the other letters here all exist in code page 1250, so this path is accepted.
    const QString czech = dir.file(QStringLiteral("Obrázky/Novák Žluťoučký.bmp"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(czech).path()));
    ASSERT_TRUE(image.save(czech, "BMP"));
    dialogs.messages.clear();
    dialogs.answerFile(czech);
    window.PictureButtons[1]->click();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(window.PictureFile[1], czech);
    // Writing, clearing the form and reading back proves the path survives the file's cp1250
    // encoding.
    window.WriteNameCardFile(dir.file("karty.XDL"));
    window.ResetCardForm();
    window.ReadNameCardFile(dir.file("karty.XDL"));
    EXPECT_EQ(window.PictureFile[1], czech);
}

TEST_F(CardWindow, APictureThatIsGoneShowsItsLinesAndTheOthersStillRefresh)
{
    // The path is set directly, so no dialog checks it; the refresh on the size change is the
    // first attempt to load it.
    window.PictureFile[0] = dir.file("gone.bmp");
    window.PictureFile[1] = picture("logo.bmp", 220, 80);
    check(CardSize::Size41x62);
    // Only one message, for the missing file; card 2's picture still loads and shows.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).contains("gone.bmp")) << dialogs.messages.at(0).toStdString();
    EXPECT_TRUE(window.Images[0]->isHidden());
    EXPECT_FALSE(window.Edit(1)->isHidden());
    EXPECT_FALSE(window.Images[1]->isHidden());
    // The refresh reports the missing file but leaves its path in place.
    EXPECT_EQ(window.PictureFile[0], dir.file("gone.bmp"));
}

TEST_F(CardWindow, LoadAsksForANameCardFile)
{
    // [N] holds line texts by edit number, [R] the size by radio-button number and [F] picture
    // paths by panel number, encoded in the file's code page.
    dir.write("karty.xdl",
              cp1250::encode(QStringLiteral("[N]\r\n1=Novák\r\n24=poslední\r\n[R]\r\n1=3\r\n[F]\r\n2=/obr/b.bmp\r\n")));
    // Panel 4 has no entry in the file, so a flag still set afterwards can only be the one set
    // here.
    window.PanelHasPicture[3] = true;
    dialogs.answerFile(dir.file("karty.xdl"));
    window.Button2->click();
    const dialogs::FileDialogRequest& request = dialogs.fileRequests.at(0);
    EXPECT_EQ(request.kind, dialogs::FileDialogKind::Open);
    EXPECT_EQ(request.title, "Otevřít - soubory s vizitkami");
    EXPECT_EQ(request.defaultExtension, "XDL");
    // The open dialog starts in the host's folder with no file name filled in.
    EXPECT_EQ(request.folder, dir.path());
    EXPECT_TRUE(request.fileName.isEmpty());
    ASSERT_EQ(request.filters.size(), 2);
    EXPECT_EQ(request.filters[0].description, "Soubory s nastavením VelaTel-Labels");
    EXPECT_EQ(request.filters[0].pattern, "*.XDL");
    EXPECT_EQ(request.filters[1].description, "Všechny soubory    *.*");
    EXPECT_EQ(request.filters[1].pattern, "*.*");

    // A successful load makes the chosen file the host's current card file.
    EXPECT_EQ(host.cardFileName(), dir.file("karty.xdl"));
    EXPECT_EQ(window.Edit(1)->text(), "Novák");
    EXPECT_EQ(window.Edit(24)->text(), "poslední");
    EXPECT_TRUE(window.RadioButtons[2]->isChecked());
    EXPECT_EQ(window.PictureFile[1], "/obr/b.bmp");
    EXPECT_TRUE(window.PanelHasPicture[3]); // a file does not touch the flags
    EXPECT_TRUE(window.Edit(5)->isEnabled());
    // The picture path is gone: the refresh says so.
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(CardWindow, AFileWithOnlyLinesChoosesTheSmallSizeAndNoPictures)
{
    check(CardSize::Size56x62);
    window.PictureFile[0] = QStringLiteral("/obr/a.bmp");
    // The file has no [R] and no [F] section.
    dir.write("lines.XDL", "[N]\r\n1=jen radky\r\n");
    dialogs.answerFile(dir.file("lines.XDL"));
    window.Button2->click();
    EXPECT_TRUE(window.RadioButtons[0]->isChecked());
    EXPECT_TRUE(window.PictureFile[0].isEmpty());
    EXPECT_FALSE(window.Edit(3)->isEnabled());
}

TEST_F(CardWindow, LoadRefusesWhatIsNoNameCardFileAndChangesNothing)
{
    dir.write("cards.XDI", "[N]\r\n1=x\r\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.XDL")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.XDL")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.XDL"));
    // Two MiB of padding after a valid section makes this file too large to load.
    dir.write("large.XDL", "[N]\r\n1=velký\r\n" + QByteArray(2 * 1024 * 1024, ';'));
    // Builds the message for a file that cannot be opened: the path in quotes followed by the
    // reason.
    const auto cantOpen = [](const QString& path, const char* reason) {
        return QStringLiteral("Cannot open file \"%1\". %2").arg(path, QString::fromLatin1(reason));
    };
    // Each case gives the dialog's answer, the one message expected, and whether the host's card
    // file name ends up equal to the answer (empty when there is none) or is cleared; the short
    // /a.XDL is answered like a cancelled dialog.
    const struct
    {
        std::optional<QString> answer;
        QString message;
        bool keepsName;
    } cases[] = {
        {std::nullopt, "Nebyl vybrán žádný soubor", true},
        {QStringLiteral("/a.XDL"), "Nebyl vybrán žádný soubor", true},
        {dir.file("cards.XDI"), "Vybraný soubor není soubor s vizitkami", false},
        // The file and the reason are named.
        {dir.file("missing.XDL"), cantOpen(dir.file("missing.XDL"), "File not found"), true},
        {dir.file("folder.XDL"), cantOpen(dir.file("folder.XDL"), "Not a regular file"), true},
        // Neither waits for a writer nor reads without end.
        {dir.file("pipe.XDL"), cantOpen(dir.file("pipe.XDL"), "Not a regular file"), true},
        {dir.file("zero.XDL"), cantOpen(dir.file("zero.XDL"), "Not a regular file"), true},
        {dir.file("large.XDL"), cantOpen(dir.file("large.XDL"), "File too large"), true},
    };
    for (const auto& c : cases) {
        // The line is reset each round and must still hold this text after every refused load.
        window.Edit(1)->setText("zůstává");
        dialogs.messages.clear();
        dialogs.answerFile(c.answer);
        window.Button2->click();
        EXPECT_EQ(dialogs.messages, QStringList{c.message});
        EXPECT_EQ(window.Edit(1)->text(), "zůstává");
        if (c.keepsName)
            EXPECT_EQ(host.cardFileName(), c.answer.value_or(QString()));
        else
            EXPECT_TRUE(host.cardFileName().isEmpty());
    }
}

TEST_F(CardWindow, SaveWritesWhatLoadReadsBack)
{
    check(CardSize::Size56x62);
    // Leading and trailing spaces do not come back: the reloaded line is trimmed.
    window.Edit(2)->setText("  s mezerami  ");
    // The surrounding quotes are dropped when the file is read back.
    window.Edit(7)->setText("\"v uvozovkách\"");
    window.Edit(24)->setText(QString(60, u'x')); // a file's line keeps its length
    window.PictureFile[3] = QStringLiteral("/obr/d.bmp");
    dialogs.answerFile(dir.file("karty.XDL"));
    window.Button3->click();
    const dialogs::FileDialogRequest& request = dialogs.fileRequests.at(0);
    EXPECT_EQ(request.kind, dialogs::FileDialogKind::Save);
    EXPECT_EQ(request.title, "Uložit soubor s vizitkami");
    // The save dialog asks before replacing an existing file.
    EXPECT_TRUE(request.confirmOverwrite);
    ASSERT_EQ(request.filters.size(), 1);
    EXPECT_EQ(request.filters[0].description, "Soubory s nastavením  VelaTel-Labels");
    EXPECT_EQ(host.cardFileName(), dir.file("karty.XDL"));

    // Clearing the form first makes every value checked below come from the file.
    window.ResetCardForm();
    dialogs.answerFile(dir.file("karty.XDL"));
    window.Button2->click();
    EXPECT_EQ(window.Edit(2)->text(), "s mezerami");
    EXPECT_EQ(window.Edit(7)->text(), "v uvozovkách");
    EXPECT_EQ(window.Edit(24)->text(), QString(60, u'x'));
    EXPECT_TRUE(window.RadioButtons[3]->isChecked());
    EXPECT_EQ(window.PictureFile[3], "/obr/d.bmp");
}

TEST_F(CardWindow, SaveNeedsANameLongerThanEightCharacters)
{
    // A known name is set, so the test can see that neither save attempt replaced it.
    host.cardFileName() = QStringLiteral("before");
    dialogs.answerFile(std::nullopt);
    window.Button3->click();
    // /a/b.XDL is exactly eight characters, so it is not accepted: no file is written and no
    // message is shown.
    dialogs.answerFile(QStringLiteral("/a/b.XDL"));
    window.Button3->click();
    EXPECT_EQ(host.cardFileName(), "before");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CardWindow, NewEmptiesTheCardsButKeepsThePictureFlags)
{
    check(CardSize::Size41x62);
    window.Edit(9)->setText("text");
    window.PictureFile[2] = picture("logo.bmp", 20, 20);
    window.PanelHasPicture[2] = true;
    host.cardFileName() = dir.file("karty.XDL");
    // Resizing first lets the test see New restore the 600 x 461 size.
    window.resize(800, 700);
    window.Button9->click();
    EXPECT_EQ(window.size(), QSize(600, 461));
    EXPECT_TRUE(window.RadioButtons[0]->isChecked());
    EXPECT_TRUE(window.Edit(9)->text().isEmpty());
    EXPECT_TRUE(window.PictureFile[2].isEmpty());
    // The flag survives although the path is cleared.
    EXPECT_TRUE(window.PanelHasPicture[2]);
    EXPECT_TRUE(host.cardFileName().isEmpty());
}

TEST_F(CardWindow, TypingStopsAtFortyCharacters)
{
    // Five characters past the limit are typed; the line keeps the first 40.
    QTest::keyClicks(window.Edit(1), QString(45, u'a'));
    EXPECT_EQ(window.Edit(1)->text(), QString(40, u'a'));
}

TEST_F(CardWindow, ALineTakesOnlyWhatTheFileCanHold)
{
    // A character the file's code page has no byte for, and one beyond 16
    // bits, which a key brings as two halves.
    const QChar foreign(u'\u4E2D');
    // encodeChar returns -1 for a character with no byte in the code page.
    ASSERT_EQ(cp1250::encodeChar(foreign), -1);
    const QString beyond = QString::fromUtf8("\xF0\x9F\x98\x80");
    QLineEdit* line = window.Edit(1);
    line->setFocus();

    for (const QString& key : {QStringLiteral("Ř"), QString(foreign), beyond, QStringLiteral("€")}) {
        // Each event carries its text with no key code, as an input method sends it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(line, &press);
    }
    // Only characters the code page holds get in; both halves of the character beyond 16 bits are
    // dropped.
    EXPECT_EQ(line->text(), "Ř€");

    QApplication::clipboard()->setText(QStringLiteral("a") + foreign + beyond + QStringLiteral("ž"));
    // Pasting passes the same filter: of the clipboard text only "a" and "ž" are inserted.
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), "Ř€až");
    // Backspace removes the last character whole.
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), "Ř€a");
}

TEST_F(CardWindow, EveryWayOfPastingPassesTheLinesFilterAndLimit)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // 57 characters, three of which the file's code page has no byte for.
    const QString pasted = QStringLiteral("Novák ") + QChar(u'\u4E2D') + QString(44, u'x') + QChar(0x200D)
        + QStringLiteral("\tžluť");
    ASSERT_EQ(pasted.size(), 57);
    // Once the filter drops what the file can't hold, "Novák " and 44 x's make 50 characters, so
    // only the first 40 are kept and "žluť" never fits.
    const QString kept = (QStringLiteral("Novák ") + QString(44, u'x')).left(40);
    check(CardSize::Size22x62);
    for (const TextWay& way : textWays()) {
        SCOPED_TRACE(way.name);
        QLineEdit* line = window.Edit(2);
        line->clear();
        line->setFocus();
        way.enter(line, pasted);
        EXPECT_EQ(line->text(), kept);
        // A greyed line takes nothing.
        way.enter(window.Edit(3), pasted);
        EXPECT_TRUE(window.Edit(3)->text().isEmpty());
    }
    window.close();
}

TEST_F(CardWindow, UndoTakesBackACorrectedLineChangeAsOneStep)
{
    using Way = UserEdit::Way;
    const QString foreign(u'\u4E2D'); // no byte for it in the file's code page
    const QString almostFull(39, u'x');
    // Each edit gives its way, the text entered and the text the line ends up holding.
    const struct
    {
        const char* why;
        std::vector<UserEdit> edits;
    } cases[] = {
        {"a dropped character", {{Way::Type, "Jan ", "Jan "}, {Way::CtrlV, "No" + foreign + "vák", "Novák"}}},
        {"cut to the limit", {{Way::Type, almostFull, almostFull}, {Way::CtrlV, "yz", "y"}}},
        {"from the menu", {{Way::ContextMenuPaste, foreign + "ž", "ž"}, {Way::Type, "a", "a"}}},
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QLineEdit* line = window.Edit(1);
        line->setText(QString());
        line->setFocus();
        // Undo must go back through the same states as if the filter had changed nothing, each
        // corrected change being a single step.
        expectUndoAsWithoutFilter(line, c.edits);
    }
    window.close();
}

TEST_F(CardWindow, KeysWithModifiersAndFormatCharactersPassTheLinesFilter)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString full(40, u'x');
    // Each modified key is pressed on an empty line and then on a full one, in two lines.
    for (int k : {1, 2}) {
        QLineEdit* line = window.Edit(k);
        line->setFocus();
        for (const ModifiedKey& key : modifiedKeys()) {
            SCOPED_TRACE(key.name);
            line->clear();
            pressKey(line, key);
            // A format character is no printable one: the file keeps no byte for it.
            EXPECT_EQ(line->text(), key.text.front().isPrint() ? key.text : QString());

            line->setText(full);
            pressKey(line, key);
            // A full line takes no further character, whatever modifier the key carries.
            EXPECT_EQ(line->text(), full);
        }
    }
    window.close();
}

TEST_F(CardWindow, AButtonsAltLetterStillActsFromALine)
{
    // The ampersand makes Alt+N the button's shortcut.
    window.Button9->setText(QStringLiteral("&Nový"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Edit(1)->setFocus();
    window.Edit(1)->setText(QStringLiteral("Novák"));
    // The line receives Alt+N carrying the text n and must pass it on, so the New button empties
    // the form rather than the line taking an n.
    QTest::sendKeyEvent(QTest::Click, window.Edit(1), Qt::Key_N, QStringLiteral("n"), Qt::AltModifier);
    // The click may be handled later, so the test waits up to 2 seconds for the line to empty.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.Edit(1)->text().isEmpty(); }, 2000));
    window.close();
}

TEST_F(CardWindow, BackspaceDeletesInALineFullOrNot)
{
    // Backspace is tried on a short line and on one at the 40-character limit.
    for (const int length : {3, 40}) {
        SCOPED_TRACE(length);
        QLineEdit* line = window.Edit(2);
        line->clear();
        QTest::keyClicks(line, QString(length, u'a'));
        QTest::keyClick(line, Qt::Key_Backspace);
        EXPECT_EQ(line->text(), QString(length - 1, u'a'));
    }
}

TEST_F(CardWindow, EveryCloseSwitchesTheMainTimerOn)
{
    // Queued with a zero delay, the click runs only after exec has started the window's event
    // loop.
    QTimer::singleShot(0, &window, [this] { window.Button4->click(); });
    window.exec();
    // The host counts the window's closes: one from the close button, then one from close().
    EXPECT_EQ(host.closes, 1);
    QTimer::singleShot(0, &window, [this] { window.close(); });
    window.exec();
    EXPECT_EQ(host.closes, 2);
}

TEST_F(CardWindow, ShowingScrollsToTheTopAndRefreshes)
{
    window.PictureFile[0] = picture("logo.bmp", 20, 20);
    window.RadioButtons[3]->blockSignals(true);
    window.RadioButtons[3]->setChecked(true);
    window.RadioButtons[3]->blockSignals(false);
    window.show();
    EXPECT_FALSE(window.Images[0]->isHidden());
    EXPECT_TRUE(window.Edit(6)->isEnabled());
    window.close();
}

class CardPrint : public CardWindow
{
protected:
    // Prints go to a PDF in the temporary folder, and card 1 gets a line so it has content.
    CardPrint()
    {
        host.printer().setOutputFormat(QPrinter::PdfFormat);
        host.printer().setOutputFileName(dir.file("cards.pdf"));
        window.Edit(1)->setText("Novák");
    }
};

TEST_F(CardPrint, CancellingThePrintDialogPrintsNothing)
{
    dialogs.answerPrint(false);
    window.Button1->click();
    // No PDF file means printing never began.
    EXPECT_FALSE(QFile::exists(dir.file("cards.pdf")));
    // The print button and the cursor are restored even when nothing prints.
    EXPECT_TRUE(window.Button1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CardPrint, PrintingMakesOneJob)
{
    dialogs.answerPrint(true);
    window.Button1->click();
    EXPECT_TRUE(dir.read("cards.pdf").startsWith("%PDF"));
    EXPECT_EQ(host.printer().docName(), "Label VelaDoorPhone");
    EXPECT_TRUE(window.Button1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.unexpected.isEmpty());
}

TEST_F(CardPrint, APrintToAFullDiskIsToldAndKeepsTheOldFile)
{
    // The lambda prints to the PDF path the helper supplies and returns the messages shown, for
    // the helper to check.
    expectStoppedPrintsToldAndOldPdfKept([&](const QString& pdf) {
        host.printer().setOutputFileName(pdf);
        dialogs.messages.clear();
        dialogs.answerPrint(true);
        window.Button1->click();
        EXPECT_TRUE(window.Button1->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        return dialogs.messages;
    });
}

TEST_F(CardPrint, APictureThatCantBeLoadedIsToldAndNothingPrints)
{
    dir.write("broken.bmp", "BM not a picture");
    picture("whole.bmp", 220, 80);
    dir.write("cut.bmp", dir.read("whole.bmp").left(3000)); // shorter than its header says
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.bmp")));
    check(CardSize::Size41x62);
    // gone.bmp is never written, so it stands for a missing file beside the unreadable ones.
    for (const char* name : {"gone.bmp", "broken.bmp", "cut.bmp", "pipe.bmp", "zero.bmp"}) {
        SCOPED_TRACE(name);
        const QString path = dir.file(QString::fromLatin1(name));
        dialogs.messages.clear();
        // The path is set directly, bypassing the picture dialog's checks, so only the print finds
        // it unusable.
        window.PictureFile[0] = path;
        dialogs.answerPrint(true);
        window.Button1->click();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.at(0).contains(path)) << dialogs.messages.at(0).toStdString();
        // Nothing is written when a picture fails, since pictures are loaded before printing
        // starts.
        EXPECT_FALSE(QFile::exists(dir.file("cards.pdf")));
        EXPECT_TRUE(window.Button1->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(CardPrint, OnlyThePicturesThePrintDrawsAreLoaded)
{
    // Panel 1 empty: panels 2 to 4 take the first three places, and no card
    // takes the fourth place's picture.
    check(CardSize::Size41x62);
    window.Edit(1)->clear();
    window.Edit(7)->setText("druhý");
    window.Edit(13)->setText("třetí");
    window.Edit(19)->setText("čtvrtý");
    window.PictureFile[0] = picture("logo.bmp", 220, 80);
    // Panel 4's picture does not exist, so the first print succeeds only if it is never loaded.
    window.PictureFile[3] = dir.file("gone.bmp");
    dialogs.messages.clear();
    dialogs.answerPrint(true);
    window.Button1->click();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dir.read("cards.pdf").contains("/Subtype /Image"));

    // With panel 1 filled the fourth card takes the fourth place.
    QFile::remove(dir.file("cards.pdf"));
    // Now four cards print, the fourth takes the fourth place, and its missing picture is loaded
    // and refused.
    window.Edit(1)->setText("první");
    dialogs.answerPrint(true);
    window.Button1->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).contains(dir.file("gone.bmp")));
    EXPECT_FALSE(QFile::exists(dir.file("cards.pdf")));
}

TEST_F(CardPrint, ACardWhosePictureWasRemovedPrintsWithoutItOrNotAtAll)
{
    // Panel 1 has a line, panel 2 none.
    check(CardSize::Size41x62);
    for (QPushButton* button : {window.PictureButtons[0], window.PictureButtons[1]}) {
        dialogs.answerFile(picture("logo.bmp", 220, 80));
        button->click();
    }
    // Lays the window's cards out on a RecordingCanvas with the panel flags and counts the frames
    // drawn.
    const auto framedCards = [this] {
        RecordingCanvas canvas;
        NameCardLayout(canvas).printCards(window.cards(), window.PanelHasPicture, {});
        return canvas.frames.size();
    };
    ASSERT_EQ(framedCards(), 2);

    // Cancelling the dialog clears each panel's picture and flag.
    for (QPushButton* button : {window.PictureButtons[0], window.PictureButtons[1]}) {
        dialogs.answerFile(std::nullopt);
        button->click();
    }
    // Panel 2, with no line and now no picture, drops out; panel 1 still prints on its line alone.
    EXPECT_EQ(framedCards(), 1);
    dialogs.answerPrint(true);
    window.Button1->click();
    const QByteArray pdf = dir.read("cards.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
