#include "common/KeyFilterInput.h"
#include "support/ModifiedKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QChar digitsOnly(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == KeyFilterInput::Backspace ? c : QChar();
}

// A window with a filtered field, a button and a menu, each of the latter
// with an Alt+letter of its own.
class FilteredField : public ::testing::Test
{
protected:
    FilteredField()
    {
        auto* layout = new QVBoxLayout(&window);
        menu = bar->addMenu(QStringLiteral("&File"));
        menu->addAction(QStringLiteral("New"));
        layout->setMenuBar(bar);
        layout->addWidget(field);
        layout->addWidget(button);
        KeyFilterInput::install(field, nullptr, 3, digitsOnly);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    QWidget window;
    QMenuBar* bar = new QMenuBar(&window);
    QMenu* menu = nullptr;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("&Go"), &window);
};

} // namespace

TEST(KeyFilterInput, KnowsWhichKeysALineEditTypes)
{
    struct Row
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    std::vector<Row> rows = {
        {"a", Qt::Key_A, Qt::NoModifier, QStringLiteral("a")},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")},
        {"Ctrl+A as a letter", Qt::Key_A, Qt::ControlModifier, QStringLiteral("a")},
        {"Ctrl+Shift+D", Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("D")},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")},
        {"Return", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
        {"Left", Qt::Key_Left, Qt::NoModifier, QString()},
        {"Alt+private use", Qt::Key_unknown, Qt::AltModifier, QString(QChar(0xE000))},
        {"beyond 16 bits", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xF0\x9F\x98\x80")},
    };
    for (const ModifiedKey& key : modifiedKeys())
        rows.push_back({key.name, key.key, key.modifiers, key.text});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLineEdit plain;
        QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers, row.text);
        QApplication::sendEvent(&plain, &press);
        EXPECT_EQ(KeyFilterInput::insertsText(press), !plain.text().isEmpty());
    }
}

TEST_F(FilteredField, ModifiedKeysTypeOnlyThroughTheFilter)
{
    for (const ModifiedKey& key : modifiedKeys()) {
        SCOPED_TRACE(key.name);
        field->setText(QStringLiteral("12"));
        pressKey(field, key);
        const QChar kept = digitsOnly(key.text.front());
        EXPECT_EQ(field->text(), kept.isNull() ? QStringLiteral("12") : QStringLiteral("12") + kept);
        // The limit holds for them too.
        field->setText(QStringLiteral("123"));
        pressKey(field, key);
        EXPECT_EQ(field->text(), "123");
    }
}

TEST_F(FilteredField, TheWindowsAltLettersStillAct)
{
    QSignalSpy clicked(button, &QPushButton::clicked);
    field->setText(QStringLiteral("1"));
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_G, QStringLiteral("g"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked.count() == 1; }, 2000));
    EXPECT_EQ(field->text(), "1");

    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_F, QStringLiteral("f"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return menu->isVisible(); }, 2000));
    menu->close();
    EXPECT_EQ(field->text(), "1");
}
