#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QTimer;
class ExitChecks;
class TForm5;

// What both programs' main windows do alike around their own handlers: the
// show handler runs once at the first show; the main timer's ticks run after
// it; a close first runs the focused field's exit check (a refusal keeps the
// window open with its message), then the close handler once, and cannot be
// cancelled otherwise.
class ProgramMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    virtual void FormShow() = 0;
    virtual void FormClose() = 0;
    // Runs the exit check of the field that has the focus; false when it
    // refused or corrected the text with a message, and the command that
    // asked must not run.
    bool commitFocusedField();

    // "Konec": closes the window (its close handler runs), then ends the program.
    void Konec1Click();

protected:
    explicit ProgramMainWindow(QWidget* parent);

    // The main timer, "Timer1", running from now on with `firstTickMs` until
    // its first tick changes it. Each tick runs `tick` once the timer's own
    // event has returned: a timer does not fire again inside its own event,
    // and a tick's modal windows (an identification, its message) must not
    // hold the clock still. A tick due while the show handler runs (its
    // messages run event loops of their own) waits until the handler has
    // ended, so the start-up's steps stay in their order.
    QTimer* createMainTimer(int firstTickMs, std::function<void()> tick);

    // True once, for the first identification tick, which ends the start-up
    // whatever became of the intro window meanwhile.
    bool takeFirstTick();

    // Connects a menu item to its command. The focused field's exit check
    // runs first; when it does not let the value stand, the command does
    // not run.
    void connectCommand(QAction* item, std::function<void()> command);
    // Connects a menu item that closes the window ("Konec", the other
    // program's item): the close itself runs the focused field's check,
    // which only a refusal lets hold the close.
    void connectCloseCommand(QAction* item, std::function<void()> command);

    // The other program's menu item: `startOther` is set for the close
    // handler, then "Konec"; a close the focused field refused clears it.
    void closeToStartOther(bool& startOther);

    // The program name and the first four characters of the product version.
    void setCaptionWithVersion(const QString& programName);

    // The show handler's Config.ini step: gives the path of the language file
    // it names in `workDir`, and a colour choice "1" to "9" under `colorKey`
    // selects that scheme in the chooser (any other value keeps its choice).
    // Without Config.ini, one naming "English.lng" only is made and that file
    // is the language file.
    static QString readConfigAtStart(const QString& workDir, const QString& colorKey, TForm5& colorChooser);

    // The close handler's save question, Yes the default. Yes runs the save
    // as, which offers the current settings-file name; a save that fails is
    // reported and the close goes on.
    static void offerSaveOnClose(const QString& question, const QString& caption, bool& saveAsWithCurrentName,
                                 const std::function<void()>& saveAs);

    // The close handler's Config.ini step: the language file in use and this
    // program's colour number, the other program's key kept.
    static void writeConfigOnClose(const QString& workDir, const QString& languageFile, const QString& colorKey,
                                   const TForm5& colorChooser);

    // Offers the *.LNG files of `workDir`, in name order, on the language
    // menu's items: the k-th file captions the k-th item (its name less the
    // extension) and shows it. Files beyond the items are not offered. Gives
    // the paths of the files offered, item by item.
    static QStringList fillLanguageItems(const QString& workDir, const QList<QAction*>& items);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    ExitChecks* const exitChecks_;

private:
    void runMainTick();

    bool shown_ = false;
    bool closed_ = false;
    bool showHandlerRunning_ = false;
    bool tickWaiting_ = false;
    bool firstTickDone_ = false;
    std::function<void()> mainTick_;
};
