#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;

// A field's key filter and typed length limit, as the key-press handler of
// the original controls: every character the user types or pastes passes the
// filter one by one, and so does Backspace as character 8; keys that type no
// character (Delete, the arrows, Home, End) pass untouched. Text the program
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilterInput(QLineEdit* edit, int maxLength, Filter filter);
    void showContextMenu(const QPoint& pos);

    QLineEdit* edit_;
    int maxLength_;
    Filter filter_;
};
