#include "KeyFilterInput.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// One change of an edit's text: `removed` characters at `at` gave way to
// `inserted`.
struct Change
{
    qsizetype at = 0;
    qsizetype removed = 0;
    QString inserted;
};

// What turned `before` into `after`. The edit leaves its cursor behind what
// it inserted, so the text after the cursor is the part it left alone when
// the old text ends with it; otherwise the longest common end counts.
Change changeBetween(const QString& before, const QString& after, int cursor)
{
    qsizetype tail = after.size() - cursor;
    if (tail < 0 || tail > before.size() || !before.endsWith(QStringView(after).right(tail))) {
        const qsizetype most = std::min(before.size(), after.size());
        tail = 0;
        while (tail < most && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
            ++tail;
    }
    const qsizetype most = std::min(before.size(), after.size()) - tail;
    qsizetype head = 0;
    while (head < most && before.at(head) == after.at(head))
        ++head;
    return {head, before.size() - tail - head, after.mid(head, after.size() - tail - head)};
}

} // namespace

KeyFilterInput::KeyFilterInput(QLineEdit* edit, int maxLength, Filter filter)
    : QValidator(edit)
    , edit_(edit)
    , maxLength_(maxLength)
    , filter_(std::move(filter))
    , accepted_(edit->text())
{
}

void KeyFilterInput::install(QLineEdit* edit, QWidget* owner, int maxLength, Filter filter)
{
    auto* input = new KeyFilterInput(edit, maxLength, std::move(filter));
    edit->setValidator(input);
    edit->installEventFilter(input);
    if (owner && owner != edit) {
        owner->installEventFilter(input);
        // A choice offers its edit field's menu, as the platform's choices do.
        edit->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
    // The platform's edit fields take no drops.
    edit->setAcceptDrops(false);
    connect(edit, &QLineEdit::textChanged, input, &KeyFilterInput::holdRefusedChange);
}

QValidator::State KeyFilterInput::validate(QString& input, int& pos) const
{
    // Text the program set, or an undo back to it, is kept whole.
    if (!edit_->isModified()) {
        accepted_ = input;
        return Acceptable;
    }
    const Change change = changeBetween(accepted_, input, pos);
    if ((!edit_->isEnabled() || edit_->isReadOnly()) && !change.inserted.isEmpty()) {
        // No user reaches such a field; text that came in all the same goes
        // back at once (a read-only edit keeps no undo step to put it back
        // with). Only the program deletes in it: New empties the name-card
        // window's greyed lines.
        input = accepted_;
        return Acceptable;
    }
    QString entered;
    for (QChar c : change.inserted) {
        const QChar kept = filter_(c);
        // A backspace among pasted text deletes nothing and is no character.
        if (!kept.isNull() && kept != Backspace)
            entered.append(kept);
    }
    if (maxLength_ > 0)
        entered.truncate(std::max<qsizetype>(0, maxLength_ - (accepted_.size() - change.removed)));
    if (entered.isEmpty() && !change.inserted.isEmpty())
        return Invalid; // the edit puts its text back, selection and all
    QString result = accepted_;
    result.replace(change.at, change.removed, entered);
    if (result != input) {
        input = result;
        pos = int(change.at + entered.size());
    }
    accepted_ = input;
    return Acceptable;
}

void KeyFilterInput::holdRefusedChange()
{
    // The edit puts a refused change back only when it can (a typed key, a
    // paste, a drop); what it kept anyway (an undo or redo) goes back here.
    if (edit_->text() != accepted_)
        edit_->setText(accepted_);
}

bool KeyFilterInput::eventFilter(QObject*, QEvent* event)
{
    // Backspace types character 8: the filter keeps it (the edit deletes as
    // usual) or drops it (the key is swallowed). Delete types no character.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace)
        return filter_(QChar(Backspace)).isNull();
    return false;
}
