/*
 * Connects the main window's menu actions, two toolbar buttons, the language items and the logo
 * picture to handlers, and implements those handlers. The file commands share
 * Texts[TextTable::SettingsFileName] as the name of the open settings file. New clears it, Open
 * loads a file only after the chooser accepts one, Save writes to it when it holds a file name and
 * otherwise goes to Save As, and a failed load clears it again. Most handlers call RememberWorkDir
 * before they read Texts[TextTable::WorkDir] for dialog folders and paths. The remaining commands
 * open modal windows held in forms_, or ask the shell to open the help file or the news address.
 */
#include "TForm1.h"

#include "DoorPhoneLanguageKeys.h"
#include "DoorPhoneSettingsFile.h"
#include "Forms.h"
#include "common/ClickHandler.h"
#include "common/LogoPicture.h"
#include "common/SettingsFileChoice.h"
#include "common/TForm2.h"
#include "common/TForm5.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"
#include "platform/Shell.h"
#include "platform/WorkFolder.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace doorphone {

namespace {

// Largest logo size passed to ChooseLogo. The label built for the logo in buildBasicPage is 401 by
// 91, one pixel larger each way.
constexpr int LogoMaxWidth = 400;
constexpr int LogoMaxHeight = 90;

} // namespace

void TForm1::wireMenuCommands()
{
    // Turns a member-function pointer into a slot that calls it inside guarded. It is used for the
    // two buttons connected with plain connect, while connectCommand receives the bare lambdas.
    const auto run = [this](void (TForm1::*command)()) {
        return [this, command] { guarded([this, command] { (this->*command)(); }); };
    };
    connectCommand(New1, [this] { New1Click(); });
    connectCommand(Otevt1, [this] { Otevt1Click(); });
    // BitBtn1 runs the same handler as the Otevt1 menu action, and BitBtn2 below does the same for
    // Uloit1.
    connect(BitBtn1, &QPushButton::clicked, this, run(&TForm1::Otevt1Click));
    connectCommand(Uloit1, [this] { Uloit1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, run(&TForm1::Uloit1Click));
    connectCommand(Uloitjako1, [this] { Uloitjako1Click(); });
    connectCommand(isknastaven1, [this] { isknastaven1Click(); });
    connectCommand(Color1, [this] { Color1Click(); });
    connectCommand(Npovda1, [this] { Npovda1Click(); });
    connectCommand(Novinky1, [this] { Novinky1Click(); });
    connectCommand(Oprogramu1, [this] { Oprogramu1Click(); });
    // k counts from 1, so the item at index 0 reports 1, which LanguageItemClick treats specially.
    for (int k = 1; k <= LanguageItems.size(); ++k)
        connectCommand(LanguageItems.at(k - 1), [this, k] { LanguageItemClick(k); });
    ClickHandler::install(control<QLabel>("Image1"), [this] { Image1Click(); });
}

// The name is cleared first, so a later Save finds no file name and goes on to Save As.
void TForm1::New1Click()
{
    Texts[TextTable::SettingsFileName].clear();
    LoadDefaults();
    ResetCardForm();
}

// The work folder is refreshed before it is read as the dialog's starting folder.
void TForm1::Otevt1Click()
{
    RememberWorkDir();
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Open;
    request.defaultExtension = QStringLiteral("XDI");
    request.title = Texts[TextTable::OpenTitle];
    request.filters = {{Texts[TextTable::SettingsFilterLabel] + QStringLiteral(" VelaTel"), QStringLiteral("*.XDI")},
                       {Texts[TextTable::AllFilesLabel] + QStringLiteral("    *.*"), QStringLiteral("*.*")}};
    request.folder = Texts[TextTable::WorkDir];
    // The settings file is loaded only when the chooser returns true, so cancelling leaves the
    // current fields and file name as they are.
    if (settingsfile::ChooseFileToOpen(request, Texts[TextTable::SettingsFileName], Texts[TextTable::NoFileMsg],
                                       Texts[TextTable::NotSettingsFileMsg]))
        LoadFromSettingsFile();
}

// After clearing the name it rethrows, so the error still reaches whoever ran the command.
void TForm1::LoadFromSettingsFile()
{
    try {
        doorphone::LoadFromSettingsFile(Texts[TextTable::SettingsFileName], *fields_);
    } catch (const AppError&) {
        // A file that could not be read whole changed nothing and is not
        // the open settings file.
        Texts[TextTable::SettingsFileName].clear();
        throw;
    }
}

void TForm1::SaveToSettingsFile()
{
    doorphone::SaveToSettingsFile(Texts[TextTable::SettingsFileName], *fields_);
}

// If committing the focused field is refused, nothing is saved. An empty name, as left by New, is
// not a file name and leads to Save As.
void TForm1::Uloit1Click()
{
    if (!commitFocusedField())
        return;
    if (settingsfile::isFileName(Texts[TextTable::SettingsFileName]))
        SaveToSettingsFile();
    else
        Uloitjako1Click();
}

// Save As also commits the focused field first, and it saves only when the save chooser returns
// true.
void TForm1::Uloitjako1Click()
{
    if (!commitFocusedField())
        return;
    // A reference into Texts, so the chooser works on the stored settings file name itself.
    QString& fileName = Texts[TextTable::SettingsFileName];
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Save;
    // The dialog is pre-filled with the current name only while SaveAsWithCurrentName is set.
    request.fileName = SaveAsWithCurrentName ? fileName : QString();
    RememberWorkDir();
    request.folder = Texts[TextTable::WorkDir];
    request.defaultExtension = QStringLiteral("XDI");
    request.filters = {{Texts[TextTable::SettingsFilterLabel] + QStringLiteral(" VelaTel"), QStringLiteral("*.XDI")}};
    request.title = Texts[TextTable::SaveAsTitle];
    if (settingsfile::ChooseFileToSave(request, fileName, Texts[TextTable::OverwriteQuestion],
                                       Texts[TextTable::OverwriteCaption]))
        SaveToSettingsFile();
}

void TForm1::LanguageItemClick(int k)
{
    RememberWorkDir();
    // The first item stands for "None" until a language file was found.
    if (k == 1 && Texts.languageMenuFile(1).size() <= 4)
        return;
    // Reached for every k above 1. For k = 1 it is reached only when the first item's file text is
    // longer than four characters.
    LoadLanguage(Texts.languageMenuFile(k));
}

void TForm1::Color1Click()
{
    forms_.Form5->exec();
}

// The help path is built from the work folder and the help file name. A missing file shows a
// message instead of opening anything.
void TForm1::Npovda1Click()
{
    RememberWorkDir();
    const QString help = workfolder::pathOf(Texts[TextTable::WorkDir], Texts[TextTable::HelpFileName]);
    if (workfolder::fileExists(help))
        shell::ShellOpen(help);
    else
        dialogs::ShowMessage(Texts[TextTable::HelpFileMissingMsg]);
}

void TForm1::Novinky1Click()
{
    shell::ShellOpen(Texts[TextTable::NewsAddress]);
}

void TForm1::Oprogramu1Click()
{
    forms_.Form2->exec();
}

// The logo label changes only when ChooseLogo returns a picture, so a cancelled or refused choice
// keeps the current logo.
void TForm1::Image1Click()
{
    RememberWorkDir();
    const std::optional<QImage> picture =
        ChooseLogo({Texts[TextTable::WorkDir], Texts[TextTable::LanguageFile], QStringLiteral("9"),
                    QSize(LogoMaxWidth, LogoMaxHeight), LogoPictureTooLargeText});
    if (picture)
        control<QLabel>("Image1")->setPixmap(QPixmap::fromImage(*picture));
}

} // namespace doorphone
