#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

// A field's key filter and typed length limit, as the key-press handler of
// the original controls: every character the user types or pastes passes the
// filter one by one, and so does Backspace as character 8; keys that type no
// character (Delete, the arrows, Home, End, Ctrl+A) pass untouched. A key
// types whatever its modifiers when the edit would insert its text (Alt,
// Meta, AltGr, a format character); a key the window takes as a shortcut (a
// menu's or a button's Alt+letter) never reaches the field. Text the program
// sets (defaults, a file, the device) is kept whole, even when it is longer
// than the limit.
class KeyFilterInput : public QObject
{
    Q_OBJECT
public:
    // `filter` gives the character a key enters, or a null QChar to drop it.
    using Filter = std::function<QChar(QChar)>;
    // The character Backspace types; a filter that returns it lets the key delete.
    static constexpr char16_t Backspace = u'\b';

    // Installs the filter on `edit` and, for a choice, on the choice itself,
    // which passes its keys to its edit field.
    static void install(QLineEdit* edit, QWidget* owner, int maxLength, Filter filter);

    // Enters `text` as if typed.
    void type(const QString& text);

    // Whether a line edit inserts the key's text: any text a printable,
    // private-use, format or beyond-16-bit character begins, unless Ctrl or
    // Ctrl+Shift alone is held (those keys are the edit's commands); a format
    // character (U+200D, U+200E) is inserted even then.
    static bool insertsText(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilterInput(QLineEdit* edit, int maxLength, Filter filter);
    void showContextMenu(const QPoint& pos);

    QLineEdit* edit_;
    int maxLength_;
    Filter filter_;
};
