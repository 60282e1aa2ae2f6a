/*
 * Keeps the kit's process-wide state and tells widgets about theme switches. The constructor names
 * the running-copy mark, makes the timer pool and settings store, sets the default log file name,
 * and reads the check box size when a widget application runs. The first instance made becomes the
 * global one. SetUseVisualStyles leads to BroadcastThemeChange, which walks the visible top-level
 * windows and sends events synchronously. Every widget is held through QPointer and checked again
 * after each send, because handlers may free widgets.
 */
#include "TKitApplication.h"

#include "KitMessages.h"
#include "KitStrings.h"
#include "KitXPStyles.h"
#include "TKitIniCtrl.h"
#include "TKitTimerPool.h"
#include "platform/WorkFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QStyle>
#include <QWidget>

namespace {

// The first live instance, cleared again only by its own destructor.
TKitApplication* theApplication = nullptr;

QString defaultInstanceName()
{
    return workfolder::fileNamePart(ProgramPath()).toUpper();
}

void sendTo(QObject* receiver, QEvent::Type type)
{
    QEvent event(type);
    // sendEvent delivers before returning, so an event on the stack is enough.
    QCoreApplication::sendEvent(receiver, &event);
}

// Guarded, because a control may free widgets while it handles an event.
QList<QPointer<QWidget>> childWidgets(const QWidget* parent)
{
    QList<QPointer<QWidget>> widgets;
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            widgets.append(widget);
    }
    return widgets;
}

void sendThemeChangedToChildren(const QWidget* parent)
{
    // Depth first: each child gets the event before its own subtree is visited.
    for (const QPointer<QWidget>& widget : childWidgets(parent)) {
        if (!widget)
            continue;
        sendTo(widget, KitThemeChangedEvent());
        // The check is repeated because the handler may have freed the widget.
        if (widget)
            sendThemeChangedToChildren(widget);
    }
}

} // namespace

TKitApplication* KitApplicationObject()
{
    return theApplication;
}

TKitApplication::TKitApplication(const QString& instanceName)
    : instanceMutex_(instanceName.isEmpty() ? defaultInstanceName() : instanceName)
    , timerPool_(std::make_unique<TKitTimerPool>(nullptr, 50))
    , iniControl_(std::make_unique<TKitIniCtrl>())
{
    // An empty name gives the executable's name with ".LOG", in the folder of the current prefix.
    SetLogFileName(QString());
    // Without a QApplication there is no style, so both check box sizes stay 0.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const QStyle* style = QApplication::style();
        checkBoxWidth_ = style->pixelMetric(QStyle::PM_IndicatorWidth);
        checkBoxHeight_ = style->pixelMetric(QStyle::PM_IndicatorHeight);
    }
    // A later instance does not replace the global one.
    if (!theApplication)
        theApplication = this;
}

TKitApplication::~TKitApplication()
{
    if (theApplication == this)
        theApplication = nullptr;
}

bool TKitApplication::VisualStylesActive() const
{
    return KitXPStyles::Loaded() && KitXPStyles::IsThemeActive();
}

bool TKitApplication::VisualStylesInUse() const
{
    return useVisualStyles_ && VisualStylesActive();
}

void TKitApplication::SetUseVisualStyles(bool value)
{
    // Setting the same value does nothing, and switching on is refused while no style is active.
    if (value == useVisualStyles_ || (value && !VisualStylesActive()))
        return;
    useVisualStyles_ = value;
    // Without the style binding the value is still stored, but no window is told.
    if (!KitXPStyles::Loaded())
        return;
    BroadcastThemeChange();
}

bool TKitApplication::RefreshVisualStyles()
{
    useVisualStyles_ = VisualStylesActive();
    return useVisualStyles_;
}

void TKitApplication::BroadcastThemeChange()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QList<QPointer<QWidget>> windows;
    // The windows are copied into guarded pointers first, because sending events may destroy them.
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window || !window->isVisible())
            continue;
        for (const QPointer<QWidget>& widget : childWidgets(window)) {
            if (widget)
                sendTo(widget, ThemeRefreshMessage());
        }
        if (window)
            sendThemeChangedToChildren(window);
        if (window && !kitControlsOnly_)
            sendTo(window, KitThemeChangedEvent());
    }
}

void TKitApplication::SetLogFileName(const QString& name)
{
    QString file;
    // Example: "app" becomes "app.LOG", "app.txt" is kept as it is, and a blank name takes the
    // program path with its extension changed to ".LOG".
    if (IsBlank(name))
        file = ChangeFileExt(ProgramPath(), QStringLiteral(".LOG"));
    else if (IsBlank(ExtractFileExt(name)))
        file = name + QStringLiteral(".LOG");
    else
        file = name;
    // With any prefix other than ppFixed, only the file's name is kept, placed in the folder
    // BuildPathPrefix gives for that prefix.
    logFileName_ = logPathPrefix_ == TKitPathPrefix::ppFixed
        ? file
        : BuildPathPrefix(logPathPrefix_, true) + workfolder::fileNamePart(file);
}
