#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Exit checks of a window's fields. A check runs once when the focus really
// leaves its field for another control of the same window; a popup, a message
// box, another window or the menu bar (a menu opened with Alt and a letter)
// taking the focus for a moment does not count.
//
// A check also runs before anything else of the window acts while its field
// holds the focus: a click on another control (a page tab, a button, a radio
// button, a picture, the status bar), a page change from the keyboard, a
// control's shortcut. When it refuses, or when its message box took the
// user's gesture, that other control does nothing: the page stays and the
// focus stays in the field. Menu commands ask through commitFocused().
class ExitChecks : public QObject
{
    Q_OBJECT
public:
    enum class Verdict {
        Accept,             // the text stands, perhaps corrected without a word
        AcceptAfterMessage, // corrected and the user told so: the focus may go on
        Refuse,             // the field gets the focus back
    };
    using Check = std::function<Verdict()>;

    // The checks of the fields of `window`.
    explicit ExitChecks(QWidget* window);

    void add(QWidget* field, Check check);

    // Runs the check of the window's focused field, as leaving it would: a
    // command that uses the fields (save, write, print, any menu command)
    // runs only when this gives true. A check that corrected the field and
    // told the user stops the command too: the user sees the corrected value
    // before anything uses it.
    bool commitFocused();
    // The same for a close, which only a refusal holds: once the message of
    // a correction is answered, the close goes on.
    bool commitFocusedBeforeClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        QPointer<QWidget> field;
        Check check;
    };
    const Entry* entryOf(QWidget* widget) const;
    const Entry* focusedEntry() const;
    Verdict runFocused();
    Verdict run(const Entry& entry);
    // True when the event may reach its control; runs the check first when
    // the control would act.
    bool mayPass(QWidget* receiver, QEvent* event);
    void onFocusChanged(QWidget* old, QWidget* now);

    QWidget* window_;
    QList<Entry> entries_;
    QPointer<QWidget> leaving_; // a field the focus left, whose check is still to run
    QPointer<QWidget> beforeMenuBar_; // what had the focus when the menu bar took it
    bool running_ = false;
    quint64 lastPress_ = 0; // a press the filter saw already, on its way to the parents
};
