#include "KeyFilterInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

KeyFilterInput::KeyFilterInput(QLineEdit* edit, int maxLength, Filter filter)
    : QObject(edit)
    , edit_(edit)
    , maxLength_(maxLength)
    , filter_(std::move(filter))
{
}

void KeyFilterInput::install(QLineEdit* edit, QWidget* owner, int maxLength, Filter filter)
{
    auto* input = new KeyFilterInput(edit, maxLength, std::move(filter));
    edit->installEventFilter(input);
    if (owner && owner != edit)
        owner->installEventFilter(input);
    edit->setAcceptDrops(false);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QLineEdit::customContextMenuRequested, input, &KeyFilterInput::showContextMenu);
}

void KeyFilterInput::type(const QString& text)
{
    for (QChar c : text) {
        const QChar entered = filter_(c);
        // A backspace among pasted text deletes nothing and is no character.
        if (entered.isNull() || entered == Backspace)
            continue;
        if (!edit_->hasSelectedText() && edit_->text().size() >= maxLength_)
            return;
        edit_->insert(QString(entered));
    }
}

bool KeyFilterInput::insertsText(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    // A character beyond 16 bits comes as two halves: it types all the same
    // and goes through the filter.
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

bool KeyFilterInput::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            type(QApplication::clipboard()->text());
            return true;
        }
        // Backspace types character 8: the filter keeps it (the edit deletes
        // as usual) or drops it (the key is swallowed).
        if (key->key() == Qt::Key_Backspace)
            return filter_(QChar(Backspace)).isNull();
        if (!insertsText(*key))
            return false; // keys that type nothing (Delete, arrows, Home, End) pass
        if (!edit_->isReadOnly())
            type(key->text());
        return true;
    }
    case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (!im->commitString().isEmpty() && !edit_->isReadOnly())
            type(im->commitString());
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The X11 selection paste of the middle button
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            if (!edit_->isReadOnly())
                type(QApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        return false;
    default:
        return false;
    }
}

void KeyFilterInput::showContextMenu(const QPoint& pos)
{
    QMenu* menu = edit_->createStandardContextMenu();
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] { type(QApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(edit_->mapToGlobal(pos));
}
