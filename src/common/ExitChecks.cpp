#include "ExitChecks.h"

#include "ClickHandler.h"
#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

namespace {

// Would a press on `target` at `pos` (in its own coordinates) make a control
// of `window` act or take the focus?
bool pressActs(QWidget* target, QPoint pos, const QWidget* window)
{
    for (QWidget* w = target; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<QMenuBar*>(w))
            return false; // a menu only opens; its command asks itself
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            const int tab = tabs->tabAt(w->mapFrom(target, pos));
            return tab >= 0 && tab != tabs->currentIndex();
        }
        if (w->isEnabled()
            && (qobject_cast<QAbstractButton*>(w) || (w->focusPolicy() & Qt::ClickFocus)
                || ClickHandler::isInstalledOn(w)))
            return true;
    }
    return false;
}

// Is one of the two inside the other? A click gives the focus to the control
// clicked, to its focus proxy inside it, or to the nearest one around it
// that takes it.
bool isRelated(const QWidget* a, const QWidget* b)
{
    return a && b && (a == b || a->isAncestorOf(b) || b->isAncestorOf(a));
}

// The keys with which a page control turns its pages.
bool isPageKey(const QKeyEvent* key)
{
    if (!(key->modifiers() & Qt::ControlModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

ExitChecks::ExitChecks(QWidget* window)
    : QObject(window)
    , window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, &ExitChecks::onFocusChanged);
    qApp->installEventFilter(this);
}

void ExitChecks::add(QWidget* field, Check check)
{
    entries_.append({field, std::move(check)});
}

const ExitChecks::Entry* ExitChecks::entryOf(QWidget* widget) const
{
    if (!widget)
        return nullptr;
    for (const Entry& e : entries_) {
        if (e.field && (e.field == widget || e.field->isAncestorOf(widget)))
            return &e;
    }
    return nullptr;
}

const ExitChecks::Entry* ExitChecks::focusedEntry() const
{
    // The window's own focus child: after a message box no window may be
    // active, yet the field still holds the window's focus.
    QWidget* focus = window_->window()->focusWidget();
    if (qobject_cast<QMenuBar*>(focus))
        focus = beforeMenuBar_;
    return entryOf(focus);
}

ExitChecks::Verdict ExitChecks::run(const Entry& entry)
{
    leaving_.clear();
    running_ = true;
    Verdict verdict = Verdict::Refuse;
    try {
        verdict = entry.check();
    } catch (const AppError& e) {
        // A conversion error is shown like any other; the text stays.
        dialogs::ShowMessage(e.text());
    }
    running_ = false;
    if (verdict == Verdict::Refuse && entry.field)
        entry.field->setFocus(Qt::OtherFocusReason);
    return verdict;
}

ExitChecks::Verdict ExitChecks::runFocused()
{
    const Entry* entry = focusedEntry();
    return entry ? run(*entry) : Verdict::Accept;
}

bool ExitChecks::commitFocused()
{
    return runFocused() == Verdict::Accept;
}

bool ExitChecks::commitFocusedBeforeClose()
{
    return runFocused() != Verdict::Refuse;
}

bool ExitChecks::mayPass(QWidget* receiver, QEvent* event)
{
    if (receiver->window() != window_->window())
        return true;
    // A click gives the focus before anyone sees it: the field being left is
    // then the one the focus just left for the control clicked.
    const Entry* entry = leaving_ && isRelated(receiver, window_->window()->focusWidget()) ? entryOf(leaving_)
                                                                                           : focusedEntry();
    if (!entry)
        return true;
    const bool inField = entry->field == receiver || entry->field->isAncestorOf(receiver);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The same press again, on its way up to the parents.
        if (mouse->timestamp() != 0 && mouse->timestamp() == lastPress_)
            return true;
        lastPress_ = mouse->timestamp();
        if (inField || !pressActs(receiver, mouse->position().toPoint(), window_->window()))
            return true;
        break;
    }
    case QEvent::KeyPress:
        if (!inField || !isPageKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::Shortcut:
        if (inField || qobject_cast<QMenuBar*>(receiver))
            return true;
        break;
    default:
        return true;
    }
    // A message box took the gesture, or the field keeps the focus: the
    // other control does not act.
    return run(*entry) == Verdict::Accept;
}

bool ExitChecks::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        if (!running_ && watched->isWidgetType())
            return !mayPass(static_cast<QWidget*>(watched), event);
        return false;
    default:
        return false;
    }
}

void ExitChecks::onFocusChanged(QWidget* old, QWidget* now)
{
    if (running_ || !now)
        return;
    // A menu opened with Alt and a letter gives the menu bar the keyboard
    // until it closes; the field is left only when the focus then goes on.
    if (qobject_cast<QMenuBar*>(now)) {
        if (!qobject_cast<QMenuBar*>(old))
            beforeMenuBar_ = old;
        return;
    }
    if (qobject_cast<QMenuBar*>(old))
        old = beforeMenuBar_;
    const Entry* entry = entryOf(old);
    if (!entry || entryOf(now) == entry || now->window() != window_->window())
        return;
    // Run after the focus change has settled, so a message box and the
    // focus going back do not disturb it; a press that brought the change
    // runs it sooner, before its control acts.
    leaving_ = entry->field;
    QTimer::singleShot(0, this, [this] {
        if (const Entry* e = entryOf(leaving_))
            run(*e);
    });
}
