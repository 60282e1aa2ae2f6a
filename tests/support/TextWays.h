#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <functional>
#include <vector>

// The control that has the focus when `line` is edited: a choice for its
// edit field, else the field itself.
inline QWidget* focusTarget(QLineEdit* line)
{
    return line->focusProxy() ? line->focusProxy() : line;
}

// The edit field of `field`: a choice's, or the field itself.
inline QLineEdit* editFieldOf(QWidget* field)
{
    auto* box = qobject_cast<QComboBox*>(field);
    return box ? box->lineEdit() : qobject_cast<QLineEdit*>(field);
}

// Opens the field's context menu as a right click does and clicks the item
// whose caption starts with `item` (as Qt words it: QLineEdit::tr("&Paste")),
// then lets the event loop run as it does after a click; false when no menu
// opens or the item is off.
inline bool chooseFromContextMenu(QLineEdit* line, const QString& item)
{
    const QPoint at = line->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
    QApplication::sendEvent(line, &click);
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(item))
            chosen = action;
    }
    const bool on = chosen && chosen->isEnabled();
    if (on)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    if (menu)
        menu->close();
    QCoreApplication::processEvents();
    return on;
}

inline bool pasteFromContextMenu(QLineEdit* line)
{
    return chooseFromContextMenu(line, QLineEdit::tr("&Paste"));
}

// `text` put on the clipboard and pasted at the cursor of the field whose
// edit field is `line`, through its context menu.
inline void enterByContextMenu(QLineEdit* line, const QString& text)
{
    QApplication::clipboard()->setText(text);
    pasteFromContextMenu(line);
}

// The same, with Ctrl+V.
inline void enterByCtrlV(QLineEdit* line, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(focusTarget(line), Qt::Key_V, Qt::ControlModifier);
}

// `text` committed by an input method.
inline void enterByInputMethod(QLineEdit* line, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(focusTarget(line), &commit);
}

// A way a user puts text into a field other than typing it key by key: it
// puts `text` where that way takes it from (the clipboard, the X
// selection, the input method) and enters it into the field whose edit
// field is `line` at its cursor, from where the user would.
struct TextWay
{
    const char* name;
    std::function<void(QLineEdit* line, const QString& text)> enter;
    // The middle button drops the selection and pastes where it clicks.
    bool replacesSelection = true;
};

inline std::vector<TextWay> textWays()
{
    std::vector<TextWay> ways = {
        {"context menu Paste", enterByContextMenu},
        {"Ctrl+V", enterByCtrlV},
        {"Shift+Insert",
         [](QLineEdit* line, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(focusTarget(line), Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"input method", enterByInputMethod},
    };
    // The X selection's paste, where the platform has one.
    if (QApplication::clipboard()->supportsSelection()) {
        ways.push_back({"middle button",
                        [](QLineEdit* line, const QString& text) {
                            QApplication::clipboard()->setText(text, QClipboard::Selection);
                            const QRect cursor = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                            QTest::mouseClick(line, Qt::MiddleButton, {}, cursor.center());
                        },
                        false});
    }
    return ways;
}
