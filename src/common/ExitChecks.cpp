#include "ExitChecks.h"

#include "platform/Dialogs.h"
#include "platform/ErrorEdge.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

ExitChecks::ExitChecks(QObject* parent)
    : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &ExitChecks::onFocusChanged);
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

bool ExitChecks::run(const Entry& entry)
{
    running_ = true;
    bool accepted = false;
    try {
        accepted = entry.check();
    } catch (const AppError& e) {
        // A conversion error is shown like any other; the text stays.
        dialogs::ShowMessage(e.text());
    }
    running_ = false;
    if (!accepted && entry.field)
        entry.field->setFocus(Qt::OtherFocusReason);
    return accepted;
}

bool ExitChecks::commitFocused()
{
    const Entry* entry = entryOf(QApplication::focusWidget());
    return !entry || run(*entry);
}

void ExitChecks::onFocusChanged(QWidget* old, QWidget* now)
{
    if (running_ || !now)
        return;
    const Entry* entry = entryOf(old);
    if (!entry || entryOf(now) == entry || now->window() != entry->field->window())
        return;
    // Run after the focus change has settled, so a message box and the
    // focus going back do not disturb it.
    const QPointer<QWidget> field = entry->field;
    QTimer::singleShot(0, this, [this, field] {
        for (const Entry& e : entries_) {
            if (e.field == field && field) {
                run(e);
                return;
            }
        }
    });
}
