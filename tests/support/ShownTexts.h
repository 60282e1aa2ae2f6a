/*
 * Reads what Qt objects show a user and collects it into a flat map for comparing windows' texts.
 * shownTexts walks each window's descendant objects and keeps those that windowOf places in that
 * window. It keys each value by window name, object name and class, and takes the value from
 * shownText or shownHint.
 */
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QString>
#include <QTabWidget>

// What a control shows, read the way a user sees it.
inline QString shownText(QObject* o)
{
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(o))
        return action->text();
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(o))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(o))
        return edit->text();
    if (auto* group = qobject_cast<QGroupBox*>(o))
        return group->title();
    // Any other object is taken as a widget. A tab page sits in the tab widget's internal stack,
    // so its parent's parent is the QTabWidget, and the tab caption is its text; otherwise the
    // window title is.
    auto* widget = qobject_cast<QWidget*>(o);
    QWidget* stack = widget->parentWidget();
    if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
        return tabs->tabText(tabs->indexOf(widget));
    return widget->windowTitle();
}

inline QString shownHint(QObject* o)
{
    if (auto* action = qobject_cast<QAction*>(o))
        return action->toolTip();
    return qobject_cast<QWidget*>(o)->toolTip();
}

// The window an object is shown in: its own, or its nearest widget's.
inline QWidget* windowOf(QObject* o)
{
    // Walks up the parents, so an action or other non-widget counts as shown in the window of the
    // widget that owns it; a chain with no widget gives nullptr.
    for (; o; o = o->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(o))
            return widget->window();
    }
    return nullptr;
}

// Every text, hint and caption the windows show, by the object showing it
// ("Form1/Label21.QLabel#text", "Form2/#title"); a window's texts are its
// own, not those of the windows it owns.
inline QHash<QString, QString> shownTexts(const QList<QWidget*>& windows)
{
    QHash<QString, QString> texts;
    for (QWidget* window : windows) {
        const QString prefix = window->objectName() + u'/';
        texts.insert(prefix + QStringLiteral("#title"), window->windowTitle());
        int unnamed = 0;
        for (QObject* o : window->findChildren<QObject*>()) {
            // findChildren also reaches windows parented to this one, such as its dialogs; their
            // objects are skipped here so their texts belong to their own window.
            if (windowOf(o) != window)
                continue;
            // Unnamed objects get a running number in findChildren's order (unnamed0, unnamed1,
            // …), so their keys shift if objects are added before them.
            const QString name = prefix + (o->objectName().isEmpty()
                                               ? QStringLiteral("unnamed%1").arg(unnamed++)
                                               : o->objectName() + u'.' + o->metaObject()->className());
            if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
                for (int i = 0; i < tabs->count(); ++i)
                    texts.insert(name + QStringLiteral("#tab%1").arg(i), tabs->tabText(i));
            }
            if (qobject_cast<QMenu*>(o) || qobject_cast<QAction*>(o) || qobject_cast<QAbstractButton*>(o)
                || qobject_cast<QLabel*>(o) || qobject_cast<QLineEdit*>(o) || qobject_cast<QGroupBox*>(o))
                texts.insert(name + QStringLiteral("#text"), shownText(o));
            if (qobject_cast<QAction*>(o) || qobject_cast<QWidget*>(o))
                texts.insert(name + QStringLiteral("#hint"), shownHint(o));
        }
    }
    return texts;
}
