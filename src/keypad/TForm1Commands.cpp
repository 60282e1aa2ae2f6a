/*
 * Connects the main window's menu items, status bar and language items to its commands, and
 * carries out the file, print and device commands. The file commands go through settings-file
 * dialogs and then load or save between the file named by SettingsFileName and the fields. The
 * device commands run their steps on the transfer window Form6 with the shared Transfer state.
 * Commands that use the fields first commit the focused field, and they stop when it refuses.
 */
#include "TForm1.h"

#include "Forms.h"
#include "KeypadReport.h"
#include "KeypadSettingsFile.h"
#include "TForm6.h"
#include "common/DeviceCommandSteps.h"
#include "common/SettingsFileChoice.h"
#include "common/StatusBar.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QScopeGuard>

namespace keypad {

namespace {

const QString Extension = QStringLiteral("XVP");

} // namespace

void TForm1::wireCommands()
{
    // Wraps a member command in guarded, for signals connected directly with connect; only the
    // status bar's click uses it.
    const auto run = [this](void (TForm1::*command)()) {
        return [this, command] { guarded([this, command] { (this->*command)(); }); };
    };
    connectCommand(Novy1, [this] { Novy1Click(); });
    connectCommand(Otevrit1, [this] { Otevrit1Click(); });
    connectCommand(Ulozit1, [this] { Ulozit1Click(); });
    connectCommand(Ulozitjako1, [this] { Ulozitjako1Click(); });
    connectCommand(isk1, [this] { isk1Click(); });
    connectCloseCommand(Konec1, [this] { Konec1Click(); });
    connectCommand(Read1, [this] { Read1Click(); });
    connectCommand(Zapsat1, [this] { Zapsat1Click(); });
    connectCommand(Barvy1, [this] { Barvy1Click(); });
    connectCommand(Oprogramu2, [this] { Oprogramu2Click(); });
    connectCloseCommand(Vela1, [this] { Vela1Click(); });
    connect(StatusBar1, &StatusBar::clicked, this, run(&TForm1::StatusBar1Click));
    // k counts from 1, so the item at index k - 1 passes k: english1, at index 0, calls
    // LanguageItemClick(1).
    for (int k = 1; k <= LanguageItems.size(); ++k)
        connectCommand(LanguageItems.at(k - 1), [this, k] { LanguageItemClick(k); });
}

void TForm1::Novy1Click()
{
    SettingsFileName.clear();
    SetDefaultSettings();
}

void TForm1::LoadXvpFile()
{
    try {
        keypad::LoadXvpFile(SettingsFileName, *fields_);
    } catch (const AppError&) {
        // A file that could not be read whole changed nothing and is not
        // the open settings file.
        SettingsFileName.clear();
        // Rethrows the same error so the caller still reports it.
        throw;
    }
}

void TForm1::SaveXvpFile()
{
    keypad::SaveXvpFile(SettingsFileName, *fields_);
}

void TForm1::Otevrit1Click()
{
    // WorkDir is refreshed first because it is the dialog's starting folder.
    RememberWorkDir();
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Open;
    request.defaultExtension = Extension;
    request.title = Texts.OpenTitleText;
    request.filters = {{Texts.SettingsFilterText + QStringLiteral(" Vela KeyBoard"), QStringLiteral("*.XVP")},
                       {Texts.AllFilesText + QStringLiteral("    *.*"), QStringLiteral("*.*")}};
    request.folder = WorkDir;
    // Loads only when the choice succeeds; otherwise the fields stay as they were.
    if (settingsfile::ChooseFileToOpen(request, SettingsFileName, Texts.NoFileText, Texts.WrongFileText))
        LoadXvpFile();
}

void TForm1::Ulozit1Click()
{
    // Stops without saving when the focused field refuses its value.
    if (!commitFocusedField())
        return;
    if (settingsfile::isFileName(SettingsFileName))
        SaveXvpFile();
    else
        Ulozitjako1Click();
}

void TForm1::Ulozitjako1Click()
{
    if (!commitFocusedField())
        return;
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Save;
    // The dialog starts with the current file name only when SaveAsWithCurrentName is set;
    // otherwise its name box is empty.
    request.fileName = SaveAsWithCurrentName ? SettingsFileName : QString();
    RememberWorkDir();
    request.folder = WorkDir;
    request.defaultExtension = Extension;
    request.filters = {{Texts.SettingsFilterText + QStringLiteral(" VelaKeyBoard"), QStringLiteral("*.XVP")}};
    request.title = Texts.SaveTitleText;
    if (settingsfile::ChooseFileToSave(request, SettingsFileName, Texts.OverwriteQuestionText,
                                       Texts.OverwriteCaptionText))
        SaveXvpFile();
}

void TForm1::isk1Click()
{
    if (!commitFocusedField())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Disabling the item keeps a second print from starting while this one runs.
    isk1->setEnabled(false);
    // Cursor and menu item come back however the print ends.
    const auto restore = qScopeGuard([this] {
        isk1->setEnabled(true);
        QApplication::restoreOverrideCursor();
    });
    PrintSettings(*this, printer());
}

QPrinter& TForm1::printer()
{
    // Created on the first print, at high resolution, and kept for the window's lifetime.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TForm1::Read1Click()
{
    if (!devicecommand::ConnectAdapter(*forms_.Form6, Texts.CommErrorText))
        return;
    // Nothing is read when the adapter could not be connected; the read step gets
    // Transfer.NotKeypad and Timer1Timer as its callback.
    devicecommand::ReadImage(Transfer, Transfer.NotKeypad, *forms_.Form6, [this] { Timer1Timer(); });
}

void TForm1::Zapsat1Click()
{
    // A value typed into the focused field counts for the write. The write
    // asks nothing more: the image replaces every setting and both PIN tables.
    if (!commitFocusedField())
        return;
    // Each step stops the command when it fails, in this order: adapter, then identifying the
    // device, then the write. Nothing is written to a device that was not identified.
    if (!devicecommand::ConnectAdapter(*forms_.Form6, Texts.CommErrorText))
        return;
    if (!devicecommand::IdentifyBeforeWrite(Transfer, Transfer.NotKeypad, *forms_.Form6))
        return;
    devicecommand::WriteImage(Transfer, *forms_.Form6);
}

} // namespace keypad
