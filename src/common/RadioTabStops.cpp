/*
 * Decides which radio button in each group takes Tab focus and keeps that choice current. Buttons
 * are grouped by their QButtonGroup, or otherwise by their parent widget. Each group is settled
 * once now and again whenever one of its buttons toggles.
 */
#include "RadioTabStops.h"

#include <QButtonGroup>
#include <QHash>
#include <QList>
#include <QRadioButton>

namespace {

void settleTabStop(const QList<QRadioButton*>& group)
{
    QRadioButton* stop = nullptr;
    for (QRadioButton* button : group) {
        // If more than one button is checked, the last checked button in the list wins.
        if (button->isChecked())
            stop = button;
    }
    for (QRadioButton* button : group) {
        // If no button is checked, the first button that is not hidden becomes the tab stop; if
        // all are hidden, none is.
        if (!stop && !button->isHidden())
            stop = button;
    }
    // A click still gives the focus to any of them.
    for (QRadioButton* button : group)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

void keepCheckedRadioTheTabStop(QWidget* window)
{
    QHash<QObject*, QList<QRadioButton*>> groups;
    for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
        // Skips buttons that belong to another top-level window.
        if (button->window() != window)
            continue; // a dialog the window owns has its own turn
        QObject* group = button->group() ? static_cast<QObject*>(button->group()) : button->parentWidget();
        groups[group].append(button);
    }
    for (const QList<QRadioButton*>& group : std::as_const(groups)) {
        settleTabStop(group);
        for (QRadioButton* button : group)
            QObject::connect(button, &QAbstractButton::toggled, button, [group] { settleTabStop(group); });
    }
}
