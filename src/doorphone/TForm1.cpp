/*
 * Runs the main window's life cycle: building and wiring the window, the start-up in FormShow, the
 * periodic tick and the close. The constructor builds every control and leaves the window
 * disabled, then starts Timer1 with a long first interval. FormShow resets the transfer flags,
 * reads the saved configuration and language, shows Form8, and finally acts on the command-line
 * argument. The first tick enables the window, closes Form8 and switches Timer1 to the short
 * interval. Every tick refreshes the status bar and, while an identification is requested and
 * Form6 is not showing, runs one exchange through Form6. FormClose offers a save, writes the
 * configuration and may start the keypad program.
 */
#include "TForm1.h"

#include "CommandLine.h"
#include "DoorPhoneLanguageKeys.h"
#include "Forms.h"
#include "TForm1Fields.h"
#include "TForm6.h"
#include "common/SchemeColors.h"
#include "common/StatusBar.h"
#include "common/StatusTexts.h"
#include "common/TForm5.h"
#include "common/TForm8.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"
#include "platform/Shell.h"
#include "platform/WorkFolder.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>

namespace doorphone {

namespace {
// The window stays disabled and Form8 stays up for this first interval; after the first tick the
// interval becomes TickMs for good.
constexpr int FirstTickMs = 3500;
constexpr int TickMs = 300;
// The same key is given to readConfigAtStart and to writeConfigOnClose, so the colour choice
// written at close is the one read at the next start.
const QString ColorKey = QStringLiteral("Color");
} // namespace

// fields_ only stores the two references here and looks controls up by name when called, so it can
// be made before buildPages has created them.
TForm1::TForm1(Forms& forms, QString argument, QWidget* parent)
    : ProgramMainWindow(parent)
    , forms_(forms)
    , argument_(std::move(argument))
    , fields_(std::make_unique<TForm1Fields>(*this, forms))
{
    setObjectName(QStringLiteral("Form1"));
    buildMenus();
    buildPages();
    wireFieldRules();
    wireSettingControls();
    wireDeviceCommands();
    wireMenuCommands();
    wireNameCardCommands();
    // The window takes no input until the first identification tick has
    // closed the intro window.
    setEnabled(false);

    // The timer is made after every control exists, because Timer1Timer writes to StatusBar1 and
    // Label166 on each tick.
    Timer1 = createMainTimer(FirstTickMs, [this] { Timer1Timer(); });
}

TForm1::~TForm1() = default;

void TForm1::RememberWorkDir()
{
    // WorkDir is the base for keypadProgramPath and for the configuration read and write, so it is
    // recorded before either is used.
    Texts[TextTable::WorkDir] = workfolder::current();
}

QString TForm1::keypadProgramPath() const
{
    // Depends on RememberWorkDir having run, since the path is built from the stored WorkDir.
    return workfolder::pathOf(Texts[TextTable::WorkDir], QStringLiteral("Tastora"));
}

void TForm1::setCaptionFromVersion()
{
    setCaptionWithVersion(Texts[TextTable::ProgramName]);
}

void TForm1::FormShow()
{
    RememberWorkDir();
    // This value reaches Form6 further down, through setTimerInterval.
    Transfer.LinkTimerInterval = 11;
    StartKeypadProgram = false;
    // The built-in name is used first; the caption is set again after LoadLanguage, so a loaded
    // language can replace it.
    Texts[TextTable::ProgramName] = languageKey("Name", "100").builtIn();
    setCaptionFromVersion();

    // The keypad menu item shows only when the program file exists in the work folder.
    Tastora1->setVisible(workfolder::fileExists(keypadProgramPath()));

    // The returned text is the language file name; Form5 takes the colour choice, which
    // ApplyColorScheme reads next through its checked number.
    Texts[TextTable::LanguageFile] = readConfigAtStart(Texts[TextTable::WorkDir], ColorKey, *forms_.Form5);
    ApplyColorScheme();

    forms_.Form8->show();
    // Lets Form8 be shown and painted before the rest of FormShow runs on this thread.
    QApplication::processEvents();

    fillLanguageMenu();

    SaveAsWithCurrentName = false;
    StartedWithSettingsFile = false;
    Transfer.IdentBeforeWrite = false;
    // With IdentRequested set, the first tick that finds Form6 hidden starts the identification
    // exchange.
    Transfer.IdentRequested = true;
    Transfer.QuietErrors = true; // the start-up identification shows no error
    Transfer.PanelButtons = QStringLiteral("4");
    PageControl1->setCurrentIndex(0);

    forms_.Form6->setTimerInterval(Transfer.LinkTimerInterval);

    // A name of 8 characters or fewer, including none at all, is not loaded, and the built-in
    // texts stay.
    if (Texts[TextTable::LanguageFile].size() > 8) {
        LoadLanguage(Texts[TextTable::LanguageFile]);
        setCaptionFromVersion();
    }

    // The argument is handled last, so any message it shows uses the language loaded above.
    startWithArgument();
}

void TForm1::fillLanguageMenu()
{
    const QStringList files = fillLanguageItems(Texts[TextTable::WorkDir], LanguageItems);
    // Language menu slots are numbered from 1, so slot k takes files[k - 1]; for example, slot 1
    // takes the first file found.
    for (int k = 1; k <= files.size(); ++k)
        Texts.languageMenuFile(k) = files.at(k - 1);
}

void TForm1::startWithArgument()
{
    // Only None and SettingsFile call pripojporty. TooShort keeps the built values, WrongExtension
    // resets to the defaults without connecting, and CardFile loads the defaults before the card
    // file.
    switch (classifyStartArgument(argument_)) {
    case StartArgument::None:
        LoadDefaults();
        ResetCardForm();
        Texts[TextTable::SettingsFileName].clear();
        forms_.Form6->pripojporty();
        break;
    case StartArgument::TooShort:
        // The fields keep the values the window was built with; no connect.
        Texts[TextTable::SettingsFileName] = argument_;
        dialogs::ShowMessage(Texts[TextTable::NoFileMsg]);
        break;
    case StartArgument::WrongExtension:
        dialogs::ShowMessage(Texts[TextTable::NotSettingsFileMsg]);
        Texts[TextTable::SettingsFileName].clear();
        LoadDefaults();
        ResetCardForm();
        break;
    case StartArgument::SettingsFile:
        Texts[TextTable::SettingsFileName] = argument_;
        StartedWithSettingsFile = true;
        // A file that can't be read is reported, and the start goes on.
        guarded([this] { LoadFromSettingsFile(); });
        ResetCardForm();
        forms_.Form6->pripojporty();
        break;
    case StartArgument::CardFile:
        LoadDefaults();
        startWithCardFile();
        break;
    }
}

void TForm1::refreshStatusBar()
{
    // The panel indexes follow the order built in buildPages: 0 USB, 1 file, 3 firmware, 5 date, 6
    // time; panels 2 and 4 are spacers and are not written.
    StatusBar1->setPanelText(1, Texts[TextTable::FileLabel]
                                    + workfolder::fileNamePart(Texts[TextTable::SettingsFileName]));
    StatusBar1->setPanelText(0, QStringLiteral("USB: ") + forms_.Form6->AdapterName());
    StatusBar1->setPanelText(3, QStringLiteral("Firmware: ") + Transfer.FirmwareText);
    const QDateTime now = QDateTime::currentDateTime();
    StatusBar1->setPanelText(5, statusDateText(now.date()));
    StatusBar1->setPanelText(6, statusTimeText(now.time()));
    // Label166 is repainted with the scheme colour on each tick.
    setWindowColor(Label166, Texts.SchemeColor);
}

// Runs on each Timer1 tick, and ReadImage in the device commands is also given this method as its
// callback.
void TForm1::Timer1Timer()
{
    refreshStatusBar();
    applySwitch1Rule();
    // The first tick ends the start-up even when a command that ran before
    // it has taken the start-up identification's request, and whether or not
    // the intro window is still there.
    if (takeFirstTick()) {
        setEnabled(true);
        forms_.Form8->close();
        // The timer is stopped while the modal question and Otevt1Click run, so no tick fires
        // inside them; it restarts at the short interval.
        Timer1->stop();
        Timer1->setInterval(TickMs);
        if (!StartedWithSettingsFile
            && dialogs::AskYesNo(Texts[TextTable::OpenQuestion], Texts[TextTable::OpenQuestionCaption], false))
            Otevt1Click();
        Timer1->start();
    }
    // A tick while an exchange runs starts no other one.
    if (!Transfer.IdentRequested || forms_.Form6->isVisible()) {
        applyFirmwareRules();
        return;
    }
    // The transfer is marked active and the reply length is set to 8 before the modal exec, so
    // Form6 finds both when the exchange starts.
    Transfer.TransferActive = true;
    Transfer.ExpectedReplyLength = 8;
    forms_.Form6->exec();
}

void TForm1::FormClose()
{
    // Uloitjako1Click is passed as the save action, together with SaveAsWithCurrentName.
    offerSaveOnClose(Texts[TextTable::SaveQuestion], Texts[TextTable::SaveQuestionCaption], SaveAsWithCurrentName,
                     [this] { Uloitjako1Click(); });
    // Taken again before writing, so the configuration goes to the folder that is current at
    // close.
    RememberWorkDir();
    writeConfigOnClose(Texts[TextTable::WorkDir], Texts[TextTable::LanguageFile], ColorKey, *forms_.Form5);
    // The keypad program starts only after the configuration has been written, when Tastora1Click
    // set the flag through closeToStartOther.
    if (StartKeypadProgram)
        shell::StartProgram(keypadProgramPath());
}

void TForm1::Tastora1Click()
{
    closeToStartOther(StartKeypadProgram);
}

void TForm1::ApplyColorScheme()
{
    forms_.Form5->paintSwatches();
    // A checked number of 0 keeps the current colour; otherwise it is 1-based, so n = 3 takes
    // SchemeColors.at(2).
    if (const int n = forms_.Form5->checkedNumber())
        Texts.SchemeColor = SchemeColors.at(n - 1);
    const QColor color = Texts.SchemeColor;
    for (QWidget* window : forms_.windows())
        setWindowColor(window, color);
    // The two read-only displays take the colour as their Base palette entry, the background a
    // line edit paints its text on.
    for (QWidget* w : {static_cast<QWidget*>(Edit156), static_cast<QWidget*>(Edit157)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, color);
        w->setPalette(p);
    }
    setWindowColor(Label166, color);
}

} // namespace doorphone
