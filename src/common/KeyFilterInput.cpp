#include "KeyFilterInput.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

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
    connect(edit, &QLineEdit::cursorPositionChanged, input, &KeyFilterInput::noteCursorMove);
}

QValidator::State KeyFilterInput::validate(QString& input, int& pos) const
{
    // Undo and redo put back the cursor their history recorded, which may
    // lie beyond the text they leave: the next key would then be entered
    // behind padding blanks no filter saw.
    pos = std::min(pos, int(input.size()));
    // Text the program set, or an undo back to it, is kept whole; so is the
    // corrected change this filter enters itself.
    if (!edit_->isModified() || enteringCorrection_) {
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
    if (entered != change.inserted) {
        // An edit handed a corrected text resets its undo history. So the
        // change is refused (the edit puts its text back and keeps its
        // history) and the corrected one entered as soon as the edit is done
        // with it: after the event that brought it, or, for the program's own
        // paste or insert (the context menu's Paste), from the event loop.
        correction_ = Correction{change.at, change.removed, entered, accepted_, cursorMoved_};
        if (delivering_ == 0)
            QMetaObject::invokeMethod(edit_, [this] { enterCorrection(true); }, Qt::QueuedConnection);
        return Invalid;
    }
    accepted_ = input;
    return Acceptable;
}

void KeyFilterInput::enterCorrection(bool endsStep) const
{
    if (!correction_)
        return;
    const Correction c = *std::exchange(correction_, std::nullopt);
    // Whatever changed the text since, the correction belongs to no more.
    if (edit_->text() != c.before)
        return;
    // Putting the refused change back took the step it began with it.
    if (c.newStep)
        endUndoStep();
    // The edit replaces its selection, as it did with the refused change.
    if (edit_->selectionStart() != c.at || edit_->selectedText().size() != c.removed) {
        if (c.removed > 0)
            edit_->setSelection(int(c.at), int(c.removed));
        else
            edit_->setCursorPosition(int(c.at));
    }
    enteringCorrection_ = true;
    edit_->insert(c.entered);
    enteringCorrection_ = false;
    if (endsStep)
        endUndoStep();
}

void KeyFilterInput::endUndoStep() const
{
    // Away and back; an empty text has nowhere to move, nor a step to end.
    const int cursor = edit_->cursorPosition();
    if (edit_->text().isEmpty())
        return;
    edit_->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    edit_->setCursorPosition(cursor);
}

void KeyFilterInput::holdRefusedChange()
{
    ++changes_;
    cursorMoved_ = false;
    // The edit puts a refused change back only when it can (a typed key, a
    // paste, a drop); what it kept anyway (an undo or redo) goes back here,
    // corrected or not.
    if (edit_->text() != accepted_) {
        correction_.reset();
        edit_->setText(accepted_);
    }
}

void KeyFilterInput::noteCursorMove()
{
    // A change moves the cursor too, right after it tells its new text.
    if (changes_ == changesAtCursorStep_)
        cursorMoved_ = true;
    changesAtCursorStep_ = changes_;
}

bool KeyFilterInput::eventFilter(QObject* watched, QEvent* event)
{
    bool endsStep = false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Backspace types character 8: the filter keeps it (the edit deletes
        // as usual) or drops it (the key is swallowed). Delete types no
        // character.
        if (key->key() == Qt::Key_Backspace && filter_(QChar(Backspace)).isNull())
            return true;
        // A paste is an undo step of its own.
        endsStep = key->matches(QKeySequence::Paste);
        break;
    }
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection; other clicks enter nothing.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
            return false;
        break;
    case QEvent::InputMethod:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    // An event that may enter text is delivered here, so that the corrected
    // change is entered as soon as the edit has put its own back.
    const QPointer<KeyFilterInput> alive(this);
    ++delivering_;
    watched->event(event);
    if (!alive)
        return true;
    --delivering_;
    enterCorrection(endsStep);
    return true;
}
