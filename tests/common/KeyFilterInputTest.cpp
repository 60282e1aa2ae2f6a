/*
 * Tests a line-edit filter set up by KeyFilterInput::install with a character limit and a
 * per-character mapping. The FilteredField fixture builds a window, installs digitsAndStar with a
 * limit of 3 on its field and shows the window. The tests then enter text in every way the helpers
 * offer: typing, pasting, dropping, input method, undo and redo, and modified keys. Afterwards
 * they check that the field holds only characters the mapping keeps, and no more of them than the
 * limit. digitsAndStar is both the filter and the oracle the checks compare the field's text
 * against. Text the program puts in with setText is kept whole even past the limit, so several
 * cases start from a longer text.
 */
#include "common/KeyFilterInput.h"
#include "support/ModifiedKeys.h"
#include "support/TextWays.h"
#include "support/UndoSteps.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Digits and "*" pass, "s" enters "*", every other character is dropped.
QChar digitsAndStar(QChar c)
{
    // KeyFilterInput::Backspace is offered to the filter too, so it must be returned here for the
    // fixture's field to delete by Backspace; BackspaceIsAKeyTheFilterMayDrop shows a filter that
    // drops it.
    if ((c >= u'0' && c <= u'9') || c == u'*' || c == KeyFilterInput::Backspace)
        return c;
    // A null QChar drops the character; "s" is mapped rather than dropped, so typing "s4" enters
    // "*4".
    return c == u's' ? QChar(u'*') : QChar();
}

// A window with a field of at most 3 characters, a button and a menu, each
// of the latter with an Alt+letter of its own.
class FilteredField : public ::testing::Test
{
protected:
    // The window is shown and active before any test sends keys, and the field has focus, so QTest
    // key clicks reach it.
    FilteredField()
    {
        auto* layout = new QVBoxLayout(&window);
        menu = bar->addMenu(QStringLiteral("&File"));
        menu->addAction(QStringLiteral("New"));
        layout->setMenuBar(bar);
        layout->addWidget(field);
        layout->addWidget(button);
        // The limit of 3 and digitsAndStar are what every test below checks against; the second
        // argument is left null.
        KeyFilterInput::install(field, nullptr, 3, digitsAndStar);
        window.show();
        // EXPECT rather than ASSERT, because googletest's fatal assertions can't be used in a
        // constructor; a window that never activates is reported, and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    // Drags `text` from elsewhere onto the field's end and drops it there;
    // false when the field refuses the drag.
    bool drop(const QString& text)
    {
        QMimeData data;
        data.setText(text);
        // A point near the right edge, so the drop lands after the text already in the field.
        const QPoint at(field->width() - 4, field->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        // The drop event is sent only after the enter event was accepted, as a real drag does; a
        // refused enter returns false without dropping.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        return true;
    }

    // Declared first, so the window exists before the members below are made with it as parent; it
    // owns them and deletes them when the fixture ends.
    QWidget window;
    QMenuBar* bar = new QMenuBar(&window);
    QMenu* menu = nullptr;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("&Go"), &window);
};

} // namespace

TEST_F(FilteredField, EveryWayEntersOnlyWhatTheFilterKeepsUpToTheLimit)
{
    // Worked case: "1a2", a zero-width joiner, "s4" keeps 1, drops a, keeps 2, drops the joiner,
    // maps s to *, and cuts 4 at the limit, giving "12*". Another: "1234" with "34" selected takes
    // "98" as "129", since only one character fits after "12".
    const struct
    {
        const char* why;
        QString before;
        int selectFrom;
        int selectLength; // 0: the cursor stands at selectFrom
        QString text;
        QString after;
    } cases[] = {
        {"filtered and cut", "", 0, 0, QStringLiteral("1a2") + QChar(0x200D) + QStringLiteral("s4"), "12*"},
        {"a backspace among it is no character", "", 0, 0, "1\b2", "12"},
        {"into the middle", "12", 1, 0, "x9y", "192"},
        {"over a selection", "123", 1, 1, "45", "143"},
        {"a full field takes nothing", "123", 3, 0, "4", "123"},
        {"nothing the filter keeps", "12", 0, 2, "ab", "12"},
        {"a longer text from the program", "1234", 4, 0, "5", "1234"},
        {"over part of a longer text", "1234", 2, 2, "98", "129"},
    };
    for (const TextWay& way : textWays()) {
        SCOPED_TRACE(way.name);
        for (const auto& c : cases) {
            // Cases with a selection are run only for ways that replace it; the others would
            // insert at the cursor instead.
            if (c.selectLength > 0 && !way.replacesSelection)
                continue;
            SCOPED_TRACE(c.why);
            field->setText(c.before);
            field->setSelection(c.selectFrom, c.selectLength);
            way.enter(field, c.text);
            EXPECT_EQ(field->text(), c.after);
            // A refused entry over a selection must leave the selection in place, not only the
            // text.
            if (c.after == c.before && c.selectLength > 0) {
                EXPECT_EQ(field->selectedText(), c.before.mid(c.selectFrom, c.selectLength))
                    << "a refused text leaves the field as it was";
            }
        }
    }
}

TEST_F(FilteredField, ADropEntersOnlyWhatTheFilterKeepsUpToTheLimit)
{
    field->setText(QStringLiteral("1"));
    // By default the field refuses a drag, so nothing is dropped.
    EXPECT_FALSE(drop(QStringLiteral("2"))) << "the fields take no drops";
    // Were a drop taken, it would obey the filter as every other way does.
    field->setAcceptDrops(true);
    // With "1" in the field, "a2s9" drops a, keeps 2, maps s to *, and cuts 9 at the limit, giving
    // "12*".
    ASSERT_TRUE(drop(QStringLiteral("a2s9")));
    EXPECT_EQ(field->text(), "12*");
    // The field is full, so this drop changes nothing whatever drop returns.
    drop(QStringLiteral("3"));
    EXPECT_EQ(field->text(), "12*");
}

TEST_F(FilteredField, TextTheProgramSetsIsKeptWholeAndDeletingStillWorks)
{
    // Five characters set by the program stand, although the limit is 3.
    field->setText(QStringLiteral("12345"));
    EXPECT_EQ(field->text(), "12345");
    QTest::keyClick(field, Qt::Key_End);
    // A typed character is refused while the field is at or over the limit.
    QTest::keyClicks(field, QStringLiteral("6"));
    EXPECT_EQ(field->text(), "12345");
    // Deleting still works past the limit: Backspace at the end removes 5, and Delete at the start
    // removes 1, leaving "234".
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "234");
}

TEST_F(FilteredField, UndoAndRedoBringBackOnlyWhatTheFilterStillKeeps)
{
    // Captured by reference, so the filter can start refusing 2 part-way through, between the undo
    // and the redo.
    bool twoPasses = true;
    QLineEdit other(&window);
    KeyFilterInput::install(&other, nullptr, 3, [&twoPasses](QChar c) {
        return c == u'2' && !twoPasses ? QChar() : digitsAndStar(c);
    });
    other.setText(QStringLiteral("9"));
    other.setFocus();
    QTest::keyClick(&other, Qt::Key_End);
    QTest::keyClicks(&other, QStringLiteral("1"));
    // Moving the cursor ends an undo step.
    QTest::keyClick(&other, Qt::Key_Home);
    QTest::keyClick(&other, Qt::Key_End);
    QTest::keyClicks(&other, QStringLiteral("2"));
    ASSERT_EQ(other.text(), "912");
    // The cursor move before typing 2 made that a separate undo step, so one undo takes back only
    // the 2.
    other.undo();
    EXPECT_EQ(other.text(), "91");
    twoPasses = false;
    // The redo is checked against the filter as it stands now, not as it stood when 2 was typed.
    other.redo();
    EXPECT_EQ(other.text(), "91") << "a redone 2 is refused as a typed one would be";
    // The s maps to *, and the 2 is now refused, so only * is added.
    QTest::keyClicks(&other, QStringLiteral("s2"));
    EXPECT_EQ(other.text(), "91*") << "the filter holds after the refused redo";

    // An undo back to what the program set brings it back whole.
    other.setText(QStringLiteral("1234"));
    QTest::keyClick(&other, Qt::Key_End);
    QTest::keyClick(&other, Qt::Key_Backspace);
    ASSERT_EQ(other.text(), "123");
    // The backspace was the only step after setText, so undo restores the program's four
    // characters past the limit.
    other.undo();
    EXPECT_EQ(other.text(), "1234");
}

TEST_F(FilteredField, UndoAndRedoTakeACorrectedChangeAsTheyTakeThePlainOne)
{
    using Way = UserEdit::Way;
    const struct
    {
        const char* why;
        // Each edit lists the way it is made, the text entered and the text the filter lets in, as
        // in "1s2" giving "1*2".
        std::vector<UserEdit> edits;
    } cases[] = {
        {"a corrected key after a step", {{Way::Type, "1", "1"}, {Way::MoveCursor, "", ""}, {Way::Type, "s", "*"}}},
        {"a corrected key among typed ones", {{Way::Type, "1s2", "1*2"}}},
        {"a paste with a dropped character, typing after it", {{Way::CtrlV, "1a", "1"}, {Way::Type, "2", "2"}}},
        {"a paste from the menu", {{Way::Type, "9", "9"}, {Way::ContextMenuPaste, "sx", "*"}}},
        {"a paste cut to the limit", {{Way::Type, "12", "12"}, {Way::CtrlV, "345", "3"}}},
        {"an input method", {{Way::InputMethod, "s1", "*1"}, {Way::Type, "2", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        field->setText(QString());
        // Each case starts from an empty field, and the whole list of edits is handed to the
        // helper.
        expectUndoAsWithoutFilter(field, c.edits);
    }
}

TEST_F(FilteredField, NoRunOfUndoRedoAndPasteLetsARefusedCharacterStand)
{
    // Builds a step that clicks the key with its modifiers on the field.
    const auto keys = [this](QKeyCombination key) {
        return [this, key] { QTest::keyClick(field, key.key(), key.keyboardModifiers()); };
    };
    const auto paste = [this](const char* text) {
        return [this, text] { enterByCtrlV(field, QString::fromLatin1(text)); };
    };
    const struct
    {
        const char* name;
        std::function<void()> make;
    } steps[] = {
        {"type 5", keys(Qt::Key_5)},
        {"type a", keys(Qt::Key_A)},
        {"type s", keys(Qt::Key_S)},
        {"paste 12a345678", paste("12a345678")},
        {"paste x9", paste("x9")},
        {"Ctrl+A", keys(Qt::ControlModifier | Qt::Key_A)},
        {"Backspace", keys(Qt::Key_Backspace)},
        {"Delete", keys(Qt::Key_Delete)},
        {"Home", keys(Qt::Key_Home)},
        {"End", keys(Qt::Key_End)},
        {"Ctrl+Z", keys(Qt::ControlModifier | Qt::Key_Z)},
        {"Ctrl+Shift+Z", keys(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)},
        {"Ctrl+Y", keys(Qt::ControlModifier | Qt::Key_Y)},
        {"Ctrl+X", keys(Qt::ControlModifier | Qt::Key_X)},
        {"menu Undo", [this] { chooseFromContextMenu(field, QLineEdit::tr("&Undo")); }},
        {"menu Redo", [this] { chooseFromContextMenu(field, QLineEdit::tr("&Redo")); }},
        {"menu Paste of s4b", [this] { enterByContextMenu(field, QStringLiteral("s4b")); }},
        {"menu Delete", [this] { chooseFromContextMenu(field, QLineEdit::tr("Delete")); }},
    };
    const int stepCount = int(std::size(steps));
    // Turns step names into indexes into steps; every name must match a step's name exactly.
    const auto named = [&](std::initializer_list<std::string_view> names) {
        std::vector<int> run;
        for (std::string_view name : names) {
            const auto* step = std::find_if(steps, steps + stepCount, [&](const auto& s) { return s.name == name; });
            run.push_back(int(step - steps));
        }
        return run;
    };
    // A redo that left the cursor behind the text it left, which once let
    // the next key in behind a blank; then runs a fixed-seed generator
    // picks, the same every time.
    std::vector<std::vector<int>> runs = {
        named({"Ctrl+A", "Backspace", "paste 12a345678", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "type 5"}),
    };
    // A fixed seed with a 32-bit linear congruential step, wrapping modulo 2^32, gives the same
    // 150 runs of 10 steps each time. Bits from 16 upward, taken modulo the 18 steps, pick each
    // step.
    std::uint32_t seed = 20261213;
    for (int run = 0; run < 150; ++run) {
        std::vector<int>& picked = runs.emplace_back();
        for (int i = 0; i < 10; ++i) {
            seed = seed * 1664525u + 1013904223u;
            picked.push_back(int((seed >> 16) % unsigned(stepCount)));
        }
    }
    for (const std::vector<int>& run : runs) {
        // Every run starts from the same two kept characters, so a failure can be replayed from
        // the names in done.
        field->setText(QStringLiteral("73"));
        std::string done;
        for (int k : run) {
            done += std::string(steps[k].name) + ", ";
            steps[k].make();
            const QString text = field->text();
            // After every step, the text must be within the limit, hold only characters the filter
            // keeps, and have the cursor inside it; ASSERT stops at the first run that breaks one
            // of these.
            ASSERT_LE(text.size(), 3) << done;
            for (QChar c : text)
                ASSERT_EQ(digitsAndStar(c), c) << done << " left \"" << text.toStdString() << '"';
            ASSERT_LE(field->cursorPosition(), text.size()) << done;
        }
        // The field still takes what the filter keeps.
        const QString text = field->text();
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_7);
        // Below the limit the 7 is appended; a full field leaves the text unchanged.
        ASSERT_EQ(field->text(), text.size() < 3 ? text + u'7' : text) << done;
    }
}

TEST_F(FilteredField, ADisabledOrReadOnlyFieldTakesNoTextByAnyWay)
{
    // The true pass disables the field; the false pass leaves it enabled but read-only.
    for (const bool disabled : {true, false}) {
        SCOPED_TRACE(disabled ? "disabled" : "read-only");
        field->setText(QStringLiteral("1"));
        field->setEnabled(!disabled);
        field->setReadOnly(!disabled);
        for (const TextWay& way : textWays()) {
            SCOPED_TRACE(way.name);
            way.enter(field, QStringLiteral("7"));
            EXPECT_EQ(field->text(), "1");
        }
        // Drops are switched on, so a refusal comes from the disabled or read-only state and not
        // from the field's usual refusal of drops.
        field->setAcceptDrops(true);
        drop(QStringLiteral("7"));
        field->setAcceptDrops(false);
        for (const ModifiedKey& key : modifiedKeys()) {
            pressKey(field, key);
            EXPECT_EQ(field->text(), "1") << key.name;
        }
        // Nor the edit's own commands, whoever calls them.
        QApplication::clipboard()->setText(QStringLiteral("7"));
        // Called directly rather than through a key or menu, so the refusal must hold whatever
        // calls them.
        field->paste();
        field->insert(QStringLiteral("7"));
        EXPECT_EQ(field->text(), "1");
        // Restored for the next pass and for the fixture.
        field->setEnabled(true);
        field->setReadOnly(false);
    }
}

TEST_F(FilteredField, ModifiedKeysTypeOnlyThroughTheFilter)
{
    for (const ModifiedKey& key : modifiedKeys()) {
        SCOPED_TRACE(key.name);
        field->setText(QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_End);
        pressKey(field, key);
        // The key's text is what it would type; the field should gain exactly what the filter
        // makes of it, or nothing when the filter drops it.
        const QChar kept = digitsAndStar(key.text.front());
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
    // Alt+G, sent to the field, must still reach the button's &Go mnemonic and not type a g; it
    // waits up to 2000 ms for the click.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_G, QStringLiteral("g"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked.count() == 1; }, 2000));
    EXPECT_EQ(field->text(), "1");

    // Alt+F opens the &File menu. The menu is closed again so the open popup does not take later
    // input.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_F, QStringLiteral("f"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return menu->isVisible(); }, 2000));
    menu->close();
    EXPECT_EQ(field->text(), "1");
}

TEST_F(FilteredField, BackspaceIsAKeyTheFilterMayDrop)
{
    QLineEdit other(&window);
    // A limit of 0 and a filter that drops every character, Backspace included.
    KeyFilterInput::install(&other, nullptr, 0, [](QChar) { return QChar(); });
    other.setText(QStringLiteral("abc"));
    other.setFocus();
    QTest::keyClick(&other, Qt::Key_End);
    // The filter dropped the Backspace, so nothing is deleted.
    QTest::keyClick(&other, Qt::Key_Backspace);
    EXPECT_EQ(other.text(), "abc");
    QTest::keyClick(&other, Qt::Key_Home);
    // Delete deletes anyway, because it does not go through the filter as a character.
    QTest::keyClick(&other, Qt::Key_Delete);
    EXPECT_EQ(other.text(), "bc") << "Delete types no character";
}
