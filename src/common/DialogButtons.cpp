/*
 * Turns off auto-default on every push button the dialog has at the time of the call, and filters
 * each button's keys so that Return or Enter clicks that button only.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace {

class ReturnPressesFocusedButton final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare Return or Enter counts; the keypad flag is allowed, and any other modifier
        // passes the key on.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // The cast holds because the filter is installed only on push buttons.
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

void pressOnlyTheFocusedButtonOnReturn(QDialog& dialog)
{
    // Parented to the dialog, so one filter serves all its buttons and goes with it.
    auto* filter = new ReturnPressesFocusedButton(&dialog);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->installEventFilter(filter);
    }
}
