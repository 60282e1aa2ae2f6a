#pragma once

#include <QString>
#include <QValidator>

#include <functional>

class QLineEdit;
class QWidget;

// A field's key filter and typed length limit, as the key-press handler of
// the original controls, held over every way text enters the field: keys
// with any modifiers, Ctrl+V, Shift+Insert, the middle button, the context
// menu, an input method, a drop, undo and redo. The edit asks its validator
// about each change before it takes it, so the run of text a change inserts
// passes the filter character by character, a backspace among it is no
// character, and it is cut to the room left under the limit; a change of
// which nothing is left leaves the field as it was. Text the program sets
// (defaults, a file, the device) is kept whole, even when it is longer than
// the limit. A disabled or read-only field takes no text by any way.
class KeyFilterInput : public QValidator
{
    Q_OBJECT
public:
    // `filter` gives the character a key enters, or a null QChar to drop it.
    using Filter = std::function<QChar(QChar)>;
    // The character Backspace types; a filter that returns it lets the key delete.
    static constexpr char16_t Backspace = u'\b';

    // Installs the filter on `edit`; a choice (`owner`, whose edit field
    // `edit` is) passes its keys to its edit field. `maxLength` 0 sets no
    // limit.
    static void install(QLineEdit* edit, QWidget* owner, int maxLength, Filter filter);

    State validate(QString& input, int& pos) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilterInput(QLineEdit* edit, int maxLength, Filter filter);
    void holdRefusedChange();

    QLineEdit* edit_;
    int maxLength_;
    Filter filter_;
    // The text last accepted, which the next change is measured against.
    // The edit asks `validate` about every change, its own setText included.
    mutable QString accepted_;
};
