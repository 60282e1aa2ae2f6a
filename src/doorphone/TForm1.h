#pragma once

#include "TextTable.h"
#include "common/ProgramMainWindow.h"
#include "link/TransferState.h"

#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class QWidget;
class SettingFields;
class StatusBar;

namespace doorphone {

struct Forms;

// Vestibo's main window: the door unit's setting pages, the menus, the tool
// buttons and the status bar; it owns the transfer state and the text table.
class TForm1 : public ProgramMainWindow
{
    Q_OBJECT
public:
    // `argument` is the program's one optional command-line argument.
    TForm1(Forms& forms, QString argument, QWidget* parent = nullptr);
    ~TForm1() override;

    // Life cycle
    void FormShow() override;
    void Timer1Timer();
    void FormClose() override;
    void Tastora1Click();
    void RememberWorkDir();

    // Routines other parts of the program call
    void ApplyColorScheme();
    // Loads `file` as the language (DoorPhoneLanguage.cpp); LanguageFile
    // becomes the file read, and stays as it was when the load refuses it.
    void LoadLanguage(const QString& file);
    void LoadDefaults();
    void ResetCardForm();
    void LoadFromSettingsFile();
    void SaveToSettingsFile();

    // Menu commands
    void New1Click();
    void Otevt1Click();
    void Uloit1Click();
    void Uloitjako1Click();
    void isknastaven1Click(); // TForm1Report.cpp
    // The main window's printer, shared by its print dialogs.
    QPrinter& printer();
    void LanguageItemClick(int k); // English1 .. a01
    void Color1Click();
    void Npovda1Click();
    void Novinky1Click();
    void Oprogramu1Click();
    void Image1Click();
    void iskvizitek1Click(); // TForm1NameCards.cpp
    void BitBtn4Click();

    // Setting fields
    void prepnitl(int count);
    void CombosToEdits();
    void EditsToCombos();
    void applySwitch1Rule();
    void applyFirmwareRules();
    void Button2Click();
    void Ukzkytn1Click();
    void Button1Click();

    // Device commands
    void Nastve1Click();
    void Uloitve1Click();
    void StatusBar1Click();
    void Edit156Click();
    void Edit157Click();
    SettingFields& fields() { return *fields_; }

    // A control of the main window's client area by its name.
    template <class T>
    T* control(const char* name) const
    {
        return centralWidget()->findChild<T*>(QLatin1String(name));
    }

    void setCaptionFromVersion();
    void fillLanguageMenu();
    void refreshStatusBar();

    TransferState Transfer;
    TextTable Texts;

    bool StartKeypadProgram = false;
    bool SaveAsWithCurrentName = false;
    bool StartedWithSettingsFile = false;
    QString Form7Purpose; // "rezim" or "citac": which display opened the action choice
    // Language texts kept beside the text table.
    QString CardPictureTooLargeText;
    QString LogoPictureTooLargeText;
    QString AboutPictureTooLargeText;

    // Controls, named as their objects
    QTimer* Timer1;
    StatusBar* StatusBar1;
    QTabWidget* PageControl1;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QWidget* TabSheet1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn6;
    QLabel* Label166;
    QWidget* Panel1;
    QWidget* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit156;
    QLineEdit* Edit157;
    QLabel* Label161;

    QMenu* Soubor1;
    QAction* New1;
    QAction* Otevt1;
    QAction* Uloit1;
    QAction* Uloitjako1;
    QAction* isknastaven1;
    QAction* Konec1;
    QMenu* QZVPvrtn1;
    QAction* Nastve1;
    QAction* Uloitve1;
    QMenu* est1;
    QAction* Ukzkytn1;
    QAction* iskvizitek1;
    QAction* Color1;
    QMenu* Pomoc1;
    QAction* Npovda1;
    QAction* Novinky1;
    QAction* Oprogramu1;
    QMenu* Jazyk1;
    QList<QAction*> LanguageItems; // English1, a11, a21 .. a91, a01
    QAction* Tastora1;

private:
    void buildMenus();
    void buildTopRow(QWidget* parent, QVBoxLayout* layout);
    void buildPages();
    void buildBasicPage();
    void buildSwitchPage();
    void buildTimePage();
    void buildNumberPage();
    void wireFieldRules();
    void wireSettingControls();
    void wireDeviceCommands();
    void wireMenuCommands();
    void wireNameCardCommands();
    void startWithCardFile();
    void showActionChoice(const QString& purpose);
    // Whether every field can go into the image; if not, the field's message
    // and the field with the focus on its page.
    bool imageCanBeBuilt();
    void focusSettingField(const QString& name);
    void setTwoImpulseGroup(bool on);
    void startWithArgument();
    QString keypadProgramPath() const;

    Forms& forms_;
    QString argument_;
    std::unique_ptr<SettingFields> fields_;
    std::unique_ptr<QPrinter> printer_; // made at the first print
};

} // namespace doorphone
