#pragma once

#include "support/TextWays.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

// One edit a user makes: `text` as the filtered field gets it, `plain` as
// its filter leaves it, which a field without a filter gets instead.
struct UserEdit
{
    enum class Way { Type, CtrlV, ContextMenuPaste, InputMethod, MoveCursor };
    Way way;
    QString text;
    QString plain;
};

namespace undosteps {

inline void press(QWidget* target, const QKeyCombination& key)
{
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

inline void make(QLineEdit* line, UserEdit::Way way, const QString& text)
{
    QWidget* target = focusTarget(line);
    switch (way) {
    case UserEdit::Way::Type:
        QTest::keyClicks(target, text);
        break;
    case UserEdit::Way::CtrlV:
        enterByCtrlV(line, text);
        break;
    case UserEdit::Way::ContextMenuPaste:
        enterByContextMenu(line, text);
        break;
    case UserEdit::Way::InputMethod:
        enterByInputMethod(line, text);
        break;
    case UserEdit::Way::MoveCursor:
        // Away and back: the next edit is an undo step of its own.
        QTest::keyClick(target, Qt::Key_Home);
        QTest::keyClick(target, Qt::Key_End);
        break;
    }
}

} // namespace undosteps

// Makes `edits` in the filtered field whose edit field is `line` (empty
// and focused by the caller) and the same edits, as the filter leaves them,
// in a field without a filter; then presses every undo key until nothing is
// left to undo and every redo key until nothing is left to redo. The field
// must show what the plain one shows after each key: a corrected change is
// one step, taken back and brought again whole.
inline void expectUndoAsWithoutFilter(QLineEdit* line, const std::vector<UserEdit>& edits)
{
    QWidget window;
    auto* plain = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(plain);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QWidget* fieldWindow = line->window();
    const auto focusOn = [](QWidget* w, QLineEdit* edit) {
        w->activateWindow();
        focusTarget(edit)->setFocus();
    };
    for (const UserEdit& edit : edits) {
        focusOn(&window, plain);
        undosteps::make(plain, edit.way, edit.plain);
        focusOn(fieldWindow, line);
        undosteps::make(line, edit.way, edit.text);
        ASSERT_EQ(line->text(), plain->text()) << "after entering " << edit.text.toStdString();
    }
    ASSERT_FALSE(plain->text().isEmpty()) << "the edits leave something to undo";

    const QList<QKeySequence> undoKeys = QKeySequence::keyBindings(QKeySequence::Undo);
    const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    ASSERT_FALSE(undoKeys.isEmpty());
    ASSERT_FALSE(redoKeys.isEmpty());
    // Each step of both, every binding of the keys in turn.
    const int presses = 2 * int(edits.size()) + 2;
    for (const auto& [keys, what] : {std::pair{undoKeys, "undo"}, std::pair{redoKeys, "redo"}}) {
        for (int i = 0; i < presses; ++i) {
            const QKeyCombination key = keys.at(i % keys.size())[0];
            undosteps::press(plain, key);
            undosteps::press(focusTarget(line), key);
            EXPECT_EQ(line->text(), plain->text())
                << what << " " << i + 1 << " with " << QKeySequence(key).toString().toStdString();
        }
    }
}
