#include "ProgramMainWindow.h"

#include "ConfigIni.h"
#include "ExitChecks.h"
#include "TForm5.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"
#include "platform/Version.h"
#include "platform/WorkFolder.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

// A fixed single border with the system menu and a minimise box; the window
// has no maximise box, as its size is fixed.
ProgramMainWindow::ProgramMainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                              | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
    , exitChecks_(new ExitChecks(this))
{
}

QTimer* ProgramMainWindow::createMainTimer(int firstTickMs, std::function<void()> tick)
{
    mainTick_ = std::move(tick);
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(firstTickMs);
    connect(timer, &QTimer::timeout, this, &ProgramMainWindow::runMainTick, Qt::QueuedConnection);
    timer->start();
    return timer;
}

void ProgramMainWindow::runMainTick()
{
    if (showHandlerRunning_) {
        tickWaiting_ = true;
        return;
    }
    tickWaiting_ = false;
    guarded(mainTick_);
}

bool ProgramMainWindow::takeFirstTick()
{
    if (firstTickDone_)
        return false;
    firstTickDone_ = true;
    return true;
}

bool ProgramMainWindow::commitFocusedField()
{
    return exitChecks_->commitFocused();
}

void ProgramMainWindow::connectCommand(QAction* item, std::function<void()> command)
{
    connect(item, &QAction::triggered, this, [this, command = std::move(command)] {
        if (commitFocusedField())
            guarded(command);
    });
}

void ProgramMainWindow::connectCloseCommand(QAction* item, std::function<void()> command)
{
    connect(item, &QAction::triggered, this, [command = std::move(command)] { guarded(command); });
}

void ProgramMainWindow::Konec1Click()
{
    if (close())
        QApplication::quit();
}

void ProgramMainWindow::closeToStartOther(bool& startOther)
{
    startOther = true;
    Konec1Click();
    if (!closed_)
        startOther = false;
}

void ProgramMainWindow::setCaptionWithVersion(const QString& programName)
{
    setWindowTitle(version::caption(programName, version::ofExecutable(version::runningExecutable())));
}

QString ProgramMainWindow::readConfigAtStart(const QString& workDir, const QString& colorKey, TForm5& colorChooser)
{
    if (!configini::exists(workDir)) {
        const QString defaultLanguage = QString::fromUtf16(configini::DefaultLanguage);
        configini::create(workDir, defaultLanguage);
        return workDir + u'/' + defaultLanguage;
    }
    const configini::Startup config = configini::read(workDir, colorKey);
    bool validColor = false;
    const int color = config.color.toInt(&validColor);
    if (validColor && config.color.size() == 1 && color >= 1 && color <= 9)
        colorChooser.checkNumber(color);
    return workDir + u'/' + config.languageName;
}

void ProgramMainWindow::offerSaveOnClose(const QString& question, const QString& caption,
                                         bool& saveAsWithCurrentName, const std::function<void()>& saveAs)
{
    if (!dialogs::AskYesNo(question, caption, true))
        return;
    saveAsWithCurrentName = true;
    guarded(saveAs);
}

void ProgramMainWindow::writeConfigOnClose(const QString& workDir, const QString& languageFile,
                                           const QString& colorKey, const TForm5& colorChooser)
{
    configini::write(workDir, workfolder::fileNamePart(languageFile), colorKey, colorChooser.checkedNumber());
}

QStringList ProgramMainWindow::fillLanguageItems(const QString& workDir, const QList<QAction*>& items)
{
    const QStringList files = workfolder::filesWithExtension(workDir, QStringLiteral("LNG"));
    QStringList paths;
    for (qsizetype k = 0; k < items.size() && k < files.size(); ++k) {
        const QString& name = files.at(k);
        QAction* item = items.at(k);
        item->setText(name.left(name.size() - 4));
        item->setVisible(true);
        paths.append(workDir + u'/' + name);
    }
    return paths;
}

void ProgramMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    showHandlerRunning_ = true;
    guarded([this] { FormShow(); });
    showHandlerRunning_ = false;
    // A tick that fell due meanwhile comes now, unless the timer's next
    // one comes first.
    if (tickWaiting_)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (tickWaiting_)
                    runMainTick();
            },
            Qt::QueuedConnection);
}

void ProgramMainWindow::closeEvent(QCloseEvent* event)
{
    // A value typed into the focused field counts for the save the close
    // offers; a field that refuses its value keeps the window open with its
    // message, while one that corrects it and says so lets the close go on
    // once the message is answered. Otherwise there is no way to cancel the
    // close, but for a window that takes no input yet: it takes no close
    // either.
    if (!closed_ && !isEnabled()) {
        event->ignore();
        return;
    }
    if (!closed_ && !exitChecks_->commitFocusedBeforeClose()) {
        event->ignore();
        return;
    }
    if (!closed_) {
        closed_ = true;
        guarded([this] { FormClose(); });
    }
    event->accept();
}
