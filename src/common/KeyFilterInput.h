#pragma once

#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

// A field's key filter and typed length limit, as the key-press handler of
// the original controls, held over every way text enters the field: keys
// with any modifiers, Ctrl+V, Shift+Insert, the middle button, the context
// menu, an input method, a drop, undo and redo. The edit asks its validator
// about each change before it takes it, so the run of text a change inserts
// passes the filter character by character, a backspace among it is no
// character, and it is cut to the room left under the limit; a change of
// which nothing is left leaves the field as it was. A change the filter
// corrects (a key entered as another character, a paste with characters
// dropped or cut to the limit) is entered corrected as an edit of the field's
// own, so undo and redo take it back and bring it again as one step, as they
// would the same text typed or pasted plainly. Text the program sets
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
    // What a corrected change enters in place of the change the edit made:
    // `removed` characters at `at` give way to `entered` in `before`.
    // `newStep`: the change began an undo step, as one after a cursor move does.
    struct Correction
    {
        qsizetype at = 0;
        qsizetype removed = 0;
        QString entered;
        QString before;
        bool newStep = false;
    };

    KeyFilterInput(QLineEdit* edit, int maxLength, Filter filter);
    void holdRefusedChange();
    void noteCursorMove();
    // Ends the edit's undo step, as a cursor move does.
    void endUndoStep() const;
    // Enters the corrected change the edit refused, if any; `endsStep` makes
    // it an undo step of its own, as a paste is.
    void enterCorrection(bool endsStep) const;

    QLineEdit* edit_;
    int maxLength_;
    Filter filter_;
    // The text last accepted, which the next change is measured against.
    // The edit asks `validate` about every change, its own setText included.
    mutable QString accepted_;
    mutable std::optional<Correction> correction_;
    // Events of the field this filter is delivering, and whether the change
    // asked about is the corrected one it enters.
    int delivering_ = 0;
    mutable bool enteringCorrection_ = false;
    // Whether the cursor moved since the text last changed (the edit's next
    // change is an undo step of its own then), and the count of changes that
    // tells a move from a change's own cursor step.
    bool cursorMoved_ = false;
    int changes_ = 0;
    int changesAtCursorStep_ = 0;
};
