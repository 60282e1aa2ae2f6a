#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <vector>

// Keys whose text a line edit inserts although a modifier is held (Alt,
// Meta, Alt+Shift, AltGr as Ctrl+Alt), and format characters, which it
// inserts even with Ctrl+Shift. Each must reach a field only through the
// field's key filter and length limit, like the same text typed plainly.
struct ModifiedKey
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

inline const std::vector<ModifiedKey>& modifiedKeys()
{
    static const std::vector<ModifiedKey> keys = {
        {"Alt+A", Qt::Key_A, Qt::AltModifier, QStringLiteral("a")},
        {"Alt+9", Qt::Key_9, Qt::AltModifier, QStringLiteral("9")},
        {"Alt+1", Qt::Key_1, Qt::AltModifier, QStringLiteral("1")},
        {"Alt+S", Qt::Key_S, Qt::AltModifier, QStringLiteral("s")},
        {"Alt+,", Qt::Key_Comma, Qt::AltModifier, QStringLiteral(",")},
        {"Alt+Shift+D", Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("D")},
        {"Alt+Shift+H", Qt::Key_H, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("H")},
        {"Meta+A", Qt::Key_A, Qt::MetaModifier, QStringLiteral("a")},
        {"Meta+3", Qt::Key_3, Qt::MetaModifier, QStringLiteral("3")},
        {"AltGr+2", Qt::Key_2, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("2")},
        {"Alt+keypad 4", Qt::Key_4, Qt::AltModifier | Qt::KeypadModifier, QStringLiteral("4")},
        {"U+200D", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x200D))},
        {"Alt+U+200D", Qt::Key_unknown, Qt::AltModifier, QString(QChar(0x200D))},
        {"Ctrl+Shift+U+200E", Qt::Key_unknown, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(0x200E))},
    };
    return keys;
}

// Presses and releases the key at `widget` as the window system delivers it:
// the window's shortcuts get it first.
inline void pressKey(QWidget* widget, const ModifiedKey& key)
{
    QTest::sendKeyEvent(QTest::Click, widget, key.key, key.text, key.modifiers);
}
