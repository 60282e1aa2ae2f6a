#pragma once

#include "KeypadTexts.h"
#include "KeypadTransferState.h"
#include "common/ProgramMainWindow.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class KeypadFields;
class QAction;
class QMenu;
class QPrinter;
class QTabWidget;
class QTimer;
class StatusBar;

namespace keypad {

struct Forms;

// Tastora's main window: the keypad's settings and its two PIN tables, the
// menus and the status bar; it owns the transfer state and the language texts.
class TForm1 : public ProgramMainWindow
{
    Q_OBJECT
public:
    static constexpr int LanguageMenuCount = 11;

    // `argument` is the program's one optional command-line argument.
    TForm1(Forms& forms, QString argument, QWidget* parent = nullptr);
    ~TForm1() override;

    // Life cycle
    void FormShow() override;
    void Timer1Timer();
    void StatusBar1Click();
    void FormClose() override;
    void Vela1Click();
    void RememberWorkDir();
    void setCaptionFromVersion();
    void refreshStatusBar();

    // Routines other parts of the program call
    void ApplyColorScheme();
    // Loads `file` as the language (KeypadLanguage.cpp); LanguageFile
    // becomes the file read, and stays as it was when the load refuses it.
    void LoadLanguage(const QString& file);
    void SetDefaultSettings();
    void UpdateDoorPhoneControls();
    void LoadXvpFile();
    void SaveXvpFile();

    // Menu commands
    void Novy1Click();
    void Otevrit1Click();
    void Ulozit1Click();
    void Ulozitjako1Click();
    void isk1Click();
    void Read1Click();
    void Zapsat1Click();
    void LanguageItemClick(int k); // english1, a11 .. a91, a01
    void Barvy1Click();
    void Oprogramu2Click();

    KeypadFields& fields() { return *fields_; }
    // One printer for every print, so the print dialog keeps the user's
    // choice between prints.
    QPrinter& printer();

    // A control of the client area by its name.
    template <class T>
    T* control(const QString& name) const
    {
        return centralWidget()->findChild<T*>(name);
    }

    KeypadTransferState Transfer;
    KeypadTexts Texts;
    QString WorkDir;
    QString LanguageFile;
    QString SettingsFileName;
    QStringList LanguageMenuFiles; // LanguageMenuCount paths, empty where no file
    bool StartDoorPhoneProgram = false;
    bool SaveAsWithCurrentName = false;
    bool StartedWithSettingsFile = false;
    QColor SchemeColor;

    // Controls, named as their objects
    QTimer* Timer1;
    StatusBar* StatusBar1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;

    QMenu* Soubor1;
    QAction* Novy1;
    QAction* Otevrit1;
    QAction* Ulozit1;
    QAction* Ulozitjako1;
    QAction* isk1;
    QAction* Konec1;
    QMenu* KeyBoard1;
    QAction* Read1;
    QAction* Zapsat1;
    QMenu* Jazyk1;
    QList<QAction*> LanguageItems; // english1, a11, a21 .. a91, a01
    QMenu* Pomoc1;
    QAction* Barvy1;
    QAction* Oprogramu1;
    QAction* Oprogramu2;
    QAction* Vela1;

private:
    void buildMenus();
    void buildPages();
    void buildSettingsPage();
    void buildPinPage();
    void wireFieldRules();
    void wireCommands();
    void fillLanguageMenu();
    void startWithArgument();
    QString doorPhoneProgramPath() const;

    Forms& forms_;
    QString argument_;
    std::unique_ptr<KeypadFields> fields_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace keypad
