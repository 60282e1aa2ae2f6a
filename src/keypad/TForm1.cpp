/*
 * Runs the keypad program's main window. The constructor builds the menus, pages, field rules and
 * commands, then arms the main timer for a first tick after 4 s. FormShow sets defaults, colours,
 * language and transfer flags, and may load a settings file named as the argument. Each timer tick
 * refreshes the status bar, ends start-up on the first tick, and starts an identification through
 * the transfer window when one is requested. FormClose offers saving, writes the configuration and
 * may start the door-phone program.
 */
#include "TForm1.h"

#include "DoorPhoneControls.h"
#include "Forms.h"
#include "KeypadDefaults.h"
#include "KeypadLanguageKeys.h"
#include "TForm1Fields.h"
#include "TForm6.h"
#include "common/DeviceCommandSteps.h"
#include "common/SchemeColors.h"
#include "common/StatusBar.h"
#include "common/StatusTexts.h"
#include "common/TForm2.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"
#include "platform/Shell.h"
#include "platform/WorkFolder.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>

namespace keypad {

namespace {
// After the first tick, Timer1Timer switches the timer to TickMs.
constexpr int FirstTickMs = 4000;
constexpr int TickMs = 300;
// Passed to the configuration read and write together with the colour window.
const QString ColorKey = QStringLiteral("K-Color");
} // namespace

// LanguageMenuFiles is sized to LanguageMenuCount up front so that fillLanguageMenu and
// LanguageItemClick can index it directly. The timer is created only after the window is built.
TForm1::TForm1(Forms& forms, QString argument, QWidget* parent)
    : ProgramMainWindow(parent)
    , LanguageMenuFiles(LanguageMenuCount)
    , forms_(forms)
    , argument_(std::move(argument))
    , fields_(std::make_unique<TForm1Fields>(*this))
{
    setObjectName(QStringLiteral("Form1"));
    buildMenus();
    buildPages();
    wireFieldRules();
    wireCommands();

    Timer1 = createMainTimer(FirstTickMs, [this] { Timer1Timer(); });
}

TForm1::~TForm1() = default;

void TForm1::RememberWorkDir()
{
    WorkDir = workfolder::current();
}

QString TForm1::doorPhoneProgramPath() const
{
    return workfolder::pathOf(WorkDir, QStringLiteral("Vestibo"));
}

void TForm1::setCaptionFromVersion()
{
    setCaptionWithVersion(Texts.ProgramName);
}

// The order of steps matters. Defaults are set before startWithArgument may load a file. The
// working folder is taken before the door-phone program check and the configuration read. The
// built-in program name is set before a language file can replace it.
void TForm1::FormShow()
{
    forms_.Form8->show();
    SetDefaultSettings();
    PageControl1->setCurrentWidget(TabSheet1);
    UpdateDoorPhoneControls();

    RememberWorkDir();
    Vela1->setVisible(workfolder::fileExists(doorPhoneProgramPath()));
    LanguageFile = readConfigAtStart(WorkDir, ColorKey, *forms_.Form5);
    ApplyColorScheme();
    // Lets pending events, such as repaints after recolouring, run before the remaining start-up
    // steps.
    QApplication::processEvents();

    Texts.ProgramName = QStringLiteral("Tastora");
    setCaptionFromVersion();
    fillLanguageMenu();

    StartedWithSettingsFile = false;
    SaveAsWithCurrentName = false;
    Transfer.IdentBeforeWrite = false;
    Transfer.IdentRequested = true;
    Transfer.QuietErrors = true; // the start-up identification shows no time-out
    Transfer.LinkTimerInterval = 11;
    forms_.Form6->setTimerInterval(Transfer.LinkTimerInterval);

    // A stored name of 8 characters or fewer, such as an empty one, counts as none, so the
    // built-in texts stay.
    if (LanguageFile.size() > 8) {
        LoadLanguage(LanguageFile);
        setCaptionFromVersion();
    }
    startWithArgument();
}

// Menu item k maps to LanguageMenuFiles[k - 1]. Slots past the files found keep their previous
// value.
void TForm1::fillLanguageMenu()
{
    const QStringList files = fillLanguageItems(WorkDir, LanguageItems);
    for (int k = 1; k <= files.size(); ++k)
        LanguageMenuFiles[k - 1] = files.at(k - 1);
}

// An argument shorter than 8 characters keeps the defaults. A name whose extension is not XVP in
// any case resets the defaults and clears the name. Both return before the connect call. Only no
// argument or an .XVP name reaches pripojporty.
void TForm1::startWithArgument()
{
    if (!argument_.isEmpty()) {
        SettingsFileName = argument_;
        if (argument_.size() < 8) {
            // The fields keep the defaults; the first tick's identification connects.
            dialogs::ShowMessage(QStringLiteral("Není vybrán soubor"));
            return;
        }
        if (workfolder::upperExtension(argument_) != u"XVP") {
            dialogs::ShowMessage(QStringLiteral("Vybrán jiný soubor"));
            SetDefaultSettings();
            SettingsFileName.clear();
            return;
        }
        StartedWithSettingsFile = true;
        // A file that can't be read is reported, and the start goes on.
        guarded([this] { LoadXvpFile(); });
    }
    forms_.Form6->pripojporty();
}

void TForm1::refreshStatusBar()
{
    // Panels 0 to 4 are refreshed on every tick: adapter, file name, firmware, date and time.
    StatusBar1->setPanelText(0, QStringLiteral("USB: ") + forms_.Form6->AdapterName());
    StatusBar1->setPanelText(1, Texts.FileLabel + workfolder::fileNamePart(SettingsFileName));
    StatusBar1->setPanelText(2, QStringLiteral("Firmware: ") + Transfer.FirmwareText);
    const QDateTime now = QDateTime::currentDateTime();
    StatusBar1->setPanelText(3, statusDateText(now.date()));
    StatusBar1->setPanelText(4, statusTimeText(now.time()));
}

void TForm1::Timer1Timer()
{
    refreshStatusBar();
    // The first tick ends the start-up even when a command that ran before
    // it has taken the start-up identification's request, and whether or not
    // the intro window is still there.
    if (takeFirstTick()) {
        forms_.Form8->close();
        // Stopping the timer around the load question and the file dialog means no tick arrives
        // while they are open. It restarts at 300 ms.
        Timer1->stop();
        Timer1->setInterval(TickMs);
        if (!StartedWithSettingsFile
            && dialogs::AskYesNo(Texts.LoadQuestionText, Texts.LoadQuestionCaption, false))
            Otevrit1Click();
        Timer1->start();
    }
    // A tick while an exchange runs starts no other one.
    if (!Transfer.IdentRequested || forms_.Form6->isVisible())
        return;
    Transfer.TransferActive = true;
    // The identification reply is expected to be 8 bytes.
    Transfer.ExpectedReplyLength = 8;
    forms_.Form6->exec();
}

void TForm1::StatusBar1Click()
{
    // The keypad's reconnect also starts the time-out count afresh.
    if (devicecommand::Reconnect(*forms_.Form6, Transfer))
        Transfer.ReplyTicks = 0;
}

// Saving is offered before the configuration is written. The door-phone program starts last, and
// only when StartDoorPhoneProgram was set.
void TForm1::FormClose()
{
    offerSaveOnClose(Texts.SaveQuestionText, Texts.SaveQuestionCaption, SaveAsWithCurrentName,
                     [this] { Ulozitjako1Click(); });
    RememberWorkDir();
    writeConfigOnClose(WorkDir, LanguageFile, ColorKey, *forms_.Form5);
    if (StartDoorPhoneProgram)
        shell::StartProgram(doorPhoneProgramPath());
}

void TForm1::Vela1Click()
{
    closeToStartOther(StartDoorPhoneProgram);
}

// A checked scheme n, counted from 1, picks SchemeColors[n - 1]; for example, n = 2 takes index 1.
// When checkedNumber returns 0, SchemeColor stays as it was. Either way, the colour is applied to
// every window in forms.
void TForm1::ApplyColorScheme()
{
    forms_.Form5->paintSwatches();
    if (const int n = forms_.Form5->checkedNumber())
        SchemeColor = SchemeColors.at(n - 1);
    for (QWidget* window : forms_.windows())
        setWindowColor(window, SchemeColor);
}

void TForm1::SetDefaultSettings()
{
    keypad::SetDefaultSettings(*fields_);
}

void TForm1::UpdateDoorPhoneControls()
{
    keypad::UpdateDoorPhoneControls(*fields_);
}

void TForm1::LanguageItemClick(int k)
{
    RememberWorkDir();
    // The first item stands for "None" until a language file was found.
    if (k == 1 && LanguageMenuFiles.at(0).size() <= 4)
        return;
    // Item k loads the file in slot k - 1.
    LoadLanguage(LanguageMenuFiles.at(k - 1));
}

void TForm1::Barvy1Click()
{
    forms_.Form5->exec();
}

void TForm1::Oprogramu2Click()
{
    forms_.Form2->exec();
}

} // namespace keypad
