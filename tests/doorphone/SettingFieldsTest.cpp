/*
 * Tests the main settings window's fields: key and paste filters and length limits, undo, exit
 * checks that refuse a value and keep the focus, what enables fields (the panel's button count,
 * the firmware text, the switch mode), the copying between choices and their twin edits, defaults,
 * the tab order of radio groups and bold group captions. The FieldsWindow fixture starts the
 * program, ends start-up with the first tick and activates the window, so that key and focus
 * events reach the fields. Many expectations are computed from doorphone::fieldRules(), using
 * filterKey and maxLength, rather than written out, so the tests follow the rule table. Helpers
 * from support/ supply the ways of typing, pasting, undoing and closing.
 */
#include "VestiboFixture.h"

#include "doorphone/FieldRules.h"
#include "doorphone/TForm10.h"
#include "doorphone/TForm9.h"
#include "groupbox/TKitGroupBox.h"
#include "namecards/TForm4.h"
#include "common/StatusBar.h"
#include "support/ModifiedKeys.h"
#include "support/RadioTabStops.h"
#include "support/TextWays.h"
#include "support/TypeAndLeave.h"
#include "support/UndoSteps.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using doorphone::TextTable;

namespace {

class FieldsWindow : public VestiboFixture
{
protected:
    // The window is activated last, once start-up has enabled it; focus and key clicks only reach
    // the fields of an active window.
    void SetUp() override
    {
        start();
        firstTick();
        activate();
    }

    // Finds a control of the main window by object name; any widget type is accepted.
    QWidget* field(const char* name) { return main().control<QWidget>(name); }

    // Walks up the parents until one is a page of PageControl1 and makes that page current; a
    // widget on no page leaves the current page unchanged. A field on a hidden page cannot take
    // the focus.
    void showPageOf(QWidget* w)
    {
        for (; w; w = w->parentWidget()) {
            if (main().PageControl1->indexOf(w) >= 0) {
                main().PageControl1->setCurrentWidget(w);
                return;
            }
        }
    }

    // The rule's field, enabled, on its page and with the focus; its edit
    // field.
    QLineEdit* focusField(const doorphone::FieldRule& rule)
    {
        QWidget* f = field(rule.name);
        // Enabled first, because greyed fields take neither the focus nor text; the page must show
        // before setFocus for the same reason.
        f->setEnabled(true);
        showPageOf(f);
        f->setFocus();
        return editFieldOf(f);
    }
};

} // namespace

// For Edit1, "s1h2r3pA-x" becomes "*1#2R3P": s turns into *, h into #, r and p are raised to
// capitals, and A, - and x are dropped.
TEST_F(FieldsWindow, TypedKeysPassTheFieldsFilter)
{
    const struct
    {
        const char* field;
        const char* keys;
        const char* text;
    } cases[] = {
        {"Edit1", "s1h2r3pA-x", "*1#2R3P"},
        {"Edit65", "0123456789*#PR99", "0123456789*#PR99"}, // 16 keys at most
        {"Edit142", "a9b8c7", "98"},
        {"Edit144", "12345", "1234"},
        {"Edit129", "1234567", "1234"},
        {"Edit130", "21", "21"},
        {"ComboBox7", "1x2y5", "130"}, // 125 rounds to the nearest ten
        {"ComboBox2", "0x7", "7"},
        {"ComboBox4", "9", "1"}, // the key is dropped; an empty choice becomes 1
    };
    for (const auto& c : cases) {
        typeAndLeave(field(c.field), QString::fromLatin1(c.keys));
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.text)) << c.field;
    }
    // No message at all, so none of the typed values failed its exit check on leaving.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(FieldsWindow, KeysWithModifiersAndFormatCharactersPassTheFieldsFilter)
{
    for (const doorphone::FieldRule& rule : doorphone::fieldRules()) {
        SCOPED_TRACE(rule.name);
        focusField(rule);
        const QString name = QString::fromLatin1(rule.name);
        // "1" passes every filter: a full field takes nothing more.
        const QString full(rule.maxLength, u'1');
        for (const ModifiedKey& key : modifiedKeys()) {
            SCOPED_TRACE(key.name);
            // Cleared before each key, so the result is either the one filtered character or
            // nothing.
            main().fields().setText(name, QString());
            pressKey(QApplication::focusWidget(), key);
            // The expected character comes from the field's own filter, with the panel's button
            // count as input; a null result means the key is dropped.
            const QChar entered = doorphone::filterKey(rule.filter, key.text.front(), main().Transfer.PanelButtons);
            EXPECT_EQ(text(rule.name), entered.isNull() ? QString() : QString(entered));

            // Refilled to the limit: the same key must now change nothing.
            main().fields().setText(name, full);
            pressKey(QApplication::focusWidget(), key);
            EXPECT_EQ(text(rule.name), full);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(FieldsWindow, EveryWayOfPastingPassesTheFieldsFilterAndLimit)
{
    // Something for every filter, with characters none of them keeps.
    const QString pasted = QStringLiteral("1a2") + QChar(0x200D) + QStringLiteral("s,9\b5hpr3");
    for (const doorphone::FieldRule& rule : doorphone::fieldRules()) {
        SCOPED_TRACE(rule.name);
        QLineEdit* line = focusField(rule);
        const QString name = QString::fromLatin1(rule.name);
        QString expected;
        for (QChar c : pasted) {
            const QChar kept = doorphone::filterKey(rule.filter, c, main().Transfer.PanelButtons);
            // A kept backspace is skipped, because a pasted backspace deletes nothing, and
            // characters stop at maxLength.
            if (!kept.isNull() && kept != u'\b' && expected.size() < rule.maxLength)
                expected.append(kept);
        }
        for (const TextWay& way : textWays()) {
            SCOPED_TRACE(way.name);
            main().fields().setText(name, QString());
            way.enter(line, pasted);
            EXPECT_EQ(text(rule.name), expected);
            // A full field takes nothing more.
            main().fields().setText(name, QString(rule.maxLength, u'1'));
            // With the cursor at the start, any insertion would change the full text visibly.
            line->setCursorPosition(0);
            way.enter(line, pasted);
            EXPECT_EQ(text(rule.name), QString(rule.maxLength, u'1'));
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(FieldsWindow, UndoTakesBackACorrectedChangeAsOneStep)
{
    using Way = UserEdit::Way;
    // Each UserEdit gives the way of entry, the input and the text the filter is expected to
    // leave.
    const struct
    {
        const char* field;
        std::vector<UserEdit> edits;
    } cases[] = {
        {"Edit1", {{Way::Type, "12", "12"}, {Way::MoveCursor, "", ""}, {Way::Type, "s", "*"}, {Way::Type, "h", "#"}}},
        {"Edit65", {{Way::Type, "1", "1"}, {Way::CtrlV, "5sp", "5*P"}, {Way::Type, "2", "2"}}},
        {"Edit4", {{Way::ContextMenuPaste, "r1x", "R1"}}},
        {"ComboBox1", {{Way::Type, "0", "0"}, {Way::MoveCursor, "", ""}, {Way::Type, ".", ","}}},
        {"Edit142", {{Way::Type, "1", "1"}, {Way::CtrlV, "23", "2"}}},
        {"Edit129", {{Way::CtrlV, "1592", "12"}}},
        {"ComboBox7", {{Way::InputMethod, "9x0", "90"}}},
    };
    // Four panel buttons, so panel-number fields keep digits up to 4; Edit129's "1592" keeps "12"
    // because 5 and 9 are dropped.
    main().prepnitl(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const doorphone::FieldRule* rule = doorphone::findFieldRule(QString::fromLatin1(c.field));
        ASSERT_NE(rule, nullptr);
        QLineEdit* line = focusField(*rule);
        // Each case starts from an empty field.
        main().fields().setText(QString::fromLatin1(c.field), QString());
        expectUndoAsWithoutFilter(line, c.edits);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(FieldsWindow, ARedoAfterACutPasteLeavesTheServicePasswordTakingDigits)
{
    // Edit144 holds four digits from the start; the test checks that before relying on it.
    QLineEdit* line = focusField(*doorphone::findFieldRule(QStringLiteral("Edit144")));
    const QString password = line->text();
    ASSERT_EQ(password.size(), 4);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Backspace);
    // Select all and Backspace empty the field; the paste keeps "1234", dropping the letter and
    // cutting at four characters.
    enterByCtrlV(line, QStringLiteral("12a345678"));
    EXPECT_EQ(line->text(), "1234");
    // The first undo takes back the paste and the second the Backspace, which brings back the old
    // password.
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line->text(), password);
    // The redo repeats the Backspace; typing "5" afterwards shows the filter still works once redo
    // has run.
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(line->text(), "");
    QTest::keyClick(line, Qt::Key_5);
    EXPECT_EQ(line->text(), "5");
}

TEST_F(FieldsWindow, AGreyedFieldTakesNoTextByAnyWay)
{
    // The button mode greys switch 1's group; a lower firmware the
    // two-impulse group and switch 2, a smaller panel its numbers.
    main().fields().setChecked(u"RadioButton15", true);
    // One panel button and page 1; the tick then refreshes which fields are greyed.
    main().prepnitl(1);
    main().PageControl1->setCurrentIndex(1);
    tick();
    for (const doorphone::FieldRule& rule : doorphone::fieldRules()) {
        QWidget* f = field(rule.name);
        // Only greyed fields are checked; the list after the loop makes sure that set is not
        // empty.
        if (f->isEnabled())
            continue;
        SCOPED_TRACE(rule.name);
        showPageOf(f);
        QLineEdit* line = editFieldOf(f);
        const QString before = text(rule.name);
        for (const TextWay& way : textWays()) {
            SCOPED_TRACE(way.name);
            way.enter(line, QStringLiteral("3"));
            EXPECT_EQ(text(rule.name), before);
        }
    }
    for (const char* greyed : {"Edit129", "Edit130", "Edit5", "ComboBox12", "Edit7", "Edit2"})
        EXPECT_FALSE(field(greyed)->isEnabled()) << greyed;
}

TEST_F(FieldsWindow, AMenusAltLetterOpensItFromAFieldAsAClickWould)
{
    // The menu bar takes the keyboard while the menu is open; the field is
    // left only when the focus goes on to another control, or checked when
    // a command runs.
    const QStringList refused{QStringLiteral("Heslo musí obsahovat 4 číslice")};
    // The ampersand makes Alt+S the menu's mnemonic.
    main().Soubor1->setTitle(QStringLiteral("&Soubor"));
    QLineEdit* password = edit("Edit144");
    const struct
    {
        const char* way;
        std::function<void()> after;
    } ways[] = {
        {"the menu's first command", [this] { QTest::keyClick(main().Soubor1, Qt::Key_Return); }},
        {"Esc, Esc, Tab",
         [] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         }},
        {"Esc, a click on another field",
         [this] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
             QTest::mouseClick(edit("Edit142"), Qt::LeftButton);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        showPageOf(password);
        password->setFocus();
        main().fields().setText(u"Edit144", QStringLiteral("12"));
        dialogs.messages.clear();
        QTest::sendKeyEvent(QTest::Click, password, Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
        // The wait gives the menu time to open; the events are then processed to show that opening
        // it checks nothing.
        ASSERT_TRUE(QTest::qWaitFor([this] { return main().Soubor1->isVisible(); }, 2000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.messages.isEmpty());
        w.after();
        // Each way of going on must bring the refusal, leave the text unchanged and return the
        // focus to the password.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages.isEmpty(); }, 2000));
        EXPECT_EQ(dialogs.messages, refused);
        EXPECT_EQ(text("Edit144"), "12") << "no command ran";
        EXPECT_EQ(main().focusWidget(), password);
        // The menu is closed so that the next way starts from the field again.
        main().Soubor1->close();
    }
}

TEST_F(FieldsWindow, BackspaceDeletesInEveryTypedField)
{
    for (const doorphone::FieldRule& rule : doorphone::fieldRules()) {
        SCOPED_TRACE(rule.name);
        QWidget* f = field(rule.name);
        // Enabled first, because a greyed field ignores the keys.
        f->setEnabled(true);
        QLineEdit* line = editFieldOf(f);
        main().fields().setText(QString::fromLatin1(rule.name), QStringLiteral("12"));
        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClick(line, Qt::Key_Backspace);
        EXPECT_EQ(line->text(), "1");
    }
}

TEST_F(FieldsWindow, TheModeAndCounterDisplaysTakeNoKey)
{
    for (const char* display : {"Edit156", "Edit157"}) {
        SCOPED_TRACE(display);
        QLineEdit* line = edit(display);
        const QString before = line->text();
        // The display must hold text, or a deletion could not show.
        ASSERT_FALSE(before.isEmpty());
        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClick(line, Qt::Key_Home);
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, "5");
        EXPECT_EQ(line->text(), before);
    }
}

TEST_F(FieldsWindow, PastedTextObeysTheFilter)
{
    QLineEdit* phone = edit("Edit2");
    phone->setFocus();
    phone->clear();
    // The space, a, backspace, b and - are dropped, and s becomes *.
    QApplication::clipboard()->setText("12 a\bb-s"); // a pasted backspace deletes nothing
    QTest::keyClick(phone, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(phone->text(), "12*");
}

TEST_F(FieldsWindow, TextFromTheProgramIsKeptWhole)
{
    // Text set by the program bypasses the filter and the limit: all twenty digits stay in Edit1.
    main().fields().setText(u"Edit146", "1500");
    main().fields().setText(u"Edit1", "12345678901234567890");
    EXPECT_EQ(text("Edit146"), "1500");
    EXPECT_EQ(text("Edit1"), "12345678901234567890");
}

TEST_F(FieldsWindow, ExitChecksShowTheirMessageAndKeepTheFocus)
{
    const struct
    {
        const char* field;
        const char* keys;
        const char* message;
        const char* valid;
    } cases[] = {
        {"Edit129", "1", "Heslo nesmí obsahovat 1 číslo, minimum jsou 2 čísla, maximum je 6 číslic, prázdné je zrušení hesla", ""},
        {"Edit7", "5", "Nesmí obsahovat 1 číslo, povinná jsou 2 čísla, prázdné je zrušení kódu", "55"},
        {"Edit144", "", "Heslo musí obsahovat 4 číslice", "1234"},
    };
    main().PageControl1->setCurrentIndex(1);
    for (const auto& c : cases) {
        dialogs.messages.clear();
        QWidget* f = field(c.field);
        f->setEnabled(true);
        showPageOf(f);
        typeAndLeave(f, QString::fromLatin1(c.keys));
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)}) << c.field;
        EXPECT_EQ(QApplication::focusWidget(), f) << c.field;
        // A valid value is put back so that the next case's leaving is not held by this field's
        // refusal.
        main().fields().setText(QString::fromLatin1(c.field), QString::fromLatin1(c.valid));
    }
}

TEST_F(FieldsWindow, ARefusedValueHoldsWhicheverWayTheFocusLeaves)
{
    // Edit132 will hold "1", which the code's exit check refuses because it needs two digits.
    const QStringList refused{QStringLiteral("Nesmí obsahovat 1 číslo, povinná jsou 2 čísla, prázdné je zrušení kódu")};
    QTabWidget* pages = main().PageControl1;
    QTabBar* tabs = pages->tabBar();
    auto* buttonMode = main().control<QRadioButton>("RadioButton15");
    auto* explain = main().control<QPushButton>("Button1");
    QSignalSpy explained(explain, &QAbstractButton::clicked);
    QSignalSpy readAll(main().BitBtn3, &QAbstractButton::clicked);
    // A separate top-level window, used by the last way to take activation away from the program.
    QWidget elsewhere;
    // Should a refusal not hold, a button opens its modal window: closing it
    // lets the test report that instead of waiting.
    QTimer closer;
    closer.callOnTimeout([] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Checks every 50 ms for a modal window to close.
    closer.start(50);
    const struct
    {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"Shift+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"another page's tab", [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center()); }},
        {"Ctrl+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+PgDn", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier); }},
        {"a radio button", [&] { QTest::mouseClick(buttonMode, Qt::LeftButton); }},
        {"a button", [&] { QTest::mouseClick(explain, Qt::LeftButton); }},
        {"a tool button", [&] { QTest::mouseClick(main().BitBtn3, Qt::LeftButton); }},
        {"the status bar", [&] { QTest::mouseClick(main().StatusBar1, Qt::LeftButton); }},
        {"a menu command", [&] { main().New1->trigger(); }},
        {"another page's tab with no window of the program active",
         [&] {
             elsewhere.show();
             elsewhere.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
         }},
    };
    pages->setCurrentIndex(1);
    QLineEdit* code = edit("Edit132");
    code->setFocus();
    code->selectAll();
    // Replaces the code with the single refused digit, and leaves the focus in it.
    QTest::keyClicks(code, "1");
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        dialogs.messages.clear();
        w.leave();
        // Queued events are handled before the checks, so a deferred change of focus or page would
        // show.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.messages, refused);
        EXPECT_EQ(pages->currentIndex(), 1);
        EXPECT_EQ(main().focusWidget(), code);
        EXPECT_EQ(code->text(), "1");
    }
    // After all ways: the radio button, the buttons and the status bar click had no effect.
    EXPECT_TRUE(main().control<QRadioButton>("RadioButton12")->isChecked());
    EXPECT_FALSE(buttonMode->isChecked());
    EXPECT_EQ(explained.count(), 0);
    EXPECT_EQ(readAll.count(), 0);
    EXPECT_FALSE(main().Transfer.IdentRequested) << "the status bar's click did not run";
}

TEST_F(FieldsWindow, AnAcceptedValueLetsTheOtherControlAct)
{
    main().PageControl1->setCurrentIndex(1);
    // "12" is accepted, so clicking a tab or a radio button afterwards acts normally.
    typeAndLeave(edit("Edit132"), "12");
    edit("Edit132")->setFocus();
    QTabBar* tabs = main().PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(main().PageControl1->currentIndex(), 2);
    main().PageControl1->setCurrentIndex(1);
    edit("Edit132")->setFocus();
    QTest::mouseClick(main().control<QRadioButton>("RadioButton15"), Qt::LeftButton);
    EXPECT_TRUE(main().control<QRadioButton>("RadioButton15")->isChecked());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FieldsWindow, TheWheelTurnsOnlyTheFocusedChoice)
{
    main().PageControl1->setCurrentIndex(1);
    QComboBox* onTime = combo("ComboBox11");
    const auto turn = [onTime] {
        const QPointF at = onTime->rect().center();
        // One notch down, 120 units, sent straight to the choice.
        QWheelEvent wheel(at, onTime->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(onTime, &wheel);
    };
    const QString before = onTime->currentText();
    edit("Edit132")->setFocus();
    turn();
    // Unfocused, the choice ignores the wheel; focused, it changes.
    EXPECT_EQ(onTime->currentText(), before);
    onTime->setFocus();
    turn();
    EXPECT_NE(onTime->currentText(), before);
}

TEST_F(FieldsWindow, AcceptedTextsLeaveQuietly)
{
    // Two panel digits, an empty text and four digits all pass their exit checks.
    typeAndLeave(field("Edit129"), "12");
    typeAndLeave(field("Edit130"), "");
    typeAndLeave(field("Edit144"), "4321");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FieldsWindow, LeavingAChoiceRefreshesEveryTwin)
{
    main().PageControl1->setCurrentIndex(2);
    // Changing the edit text alone does not refresh the twin; only leaving a choice does.
    combo("ComboBox3")->setEditText("7"); // picked, not yet left
    EXPECT_EQ(text("Edit147"), "2");
    typeAndLeave(field("ComboBox1"), "13");
    // 13 becomes 15 in the choice and in its twin, and leaving ComboBox1 also copies ComboBox3's
    // pending 7 into Edit147.
    EXPECT_EQ(text("ComboBox1"), "15");
    EXPECT_EQ(text("Edit145"), "15");
    EXPECT_EQ(text("Edit147"), "7");
    typeAndLeave(field("ComboBox6"), "7");
    // The twin of ComboBox6 holds two digits, so 7 shows as "07".
    EXPECT_EQ(text("Edit150"), "07");
}

TEST_F(FieldsWindow, EveryChoiceStepsFromTheItemItShows)
{
    // The main window's twelve, the confirmation's and the tone detection's.
    const QList<QComboBox*> choices = main().findChildren<QComboBox*>();
    // Sixteen choices, found among the main window's children, which include the dialogs' combos.
    ASSERT_EQ(choices.size(), 16);
    ASSERT_TRUE(choices.contains(program->forms().Form9->ComboBox1));
    ASSERT_TRUE(choices.contains(program->forms().Form10->ComboBox3));
    for (QComboBox* choice : choices) {
        SCOPED_TRACE(choice->objectName().toStdString());
        ASSERT_GE(choice->count(), 3);
        // The list's last selection lies elsewhere.
        choice->setCurrentIndex(choice->count() - 1);
        // The current index is the last item but the text shows item 1; Down must go to item 2, so
        // stepping starts from the text shown.
        choice->setEditText(choice->itemText(1));
        QTest::keyClick(choice, Qt::Key_Down);
        EXPECT_EQ(choice->currentText(), choice->itemText(2));
        choice->setCurrentIndex(0);
        choice->setEditText(choice->itemText(2));
        QTest::keyClick(choice, Qt::Key_Up);
        EXPECT_EQ(choice->currentText(), choice->itemText(1));
    }
}

TEST_F(FieldsWindow, AChoiceStepsFromWhatAFileOrItsExitCheckPutThere)
{
    // Seven rings from a settings file.
    main().fields().setText(u"Edit146", "7");
    const QString file = dir.file("rings.XDI");
    dialogs.answerFile(file);
    // The file is saved, the defaults are loaded and the file is opened again, so ComboBox2's 7
    // comes from the file through its twin Edit146.
    main().Uloitjako1Click();
    main().LoadDefaults();
    dialogs.answerFile(file);
    main().Otevt1Click();
    ASSERT_EQ(text("ComboBox2"), "7");
    QTest::keyClick(combo("ComboBox2"), Qt::Key_Down);
    EXPECT_EQ(text("ComboBox2"), "8");

    // A call time of 13 becomes 15 on leaving.
    main().PageControl1->setCurrentIndex(2);
    typeAndLeave(field("ComboBox1"), "13");
    ASSERT_EQ(text("ComboBox1"), "15");
    combo("ComboBox1")->setFocus();
    QTest::keyClick(combo("ComboBox1"), Qt::Key_Down);
    // Down from 15 goes to the next item, 30.
    EXPECT_EQ(text("ComboBox1"), "30");
}

TEST_F(FieldsWindow, OnlyTheCheckedRadioOfAGroupIsATabStop)
{
    // The main window's groups and those of its dialogs and name-card window.
    expectOnlyTheCheckedRadioIsATabStop(&main());
}

TEST_F(FieldsWindow, TabEntersEveryRadioGroupAtItsCheckedButton)
{
    // A control the Tab key can reach: visible, enabled and taking tab focus.
    const auto takesTab = [](QWidget* w) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    };
    int groups = 0;
    for (QButtonGroup* group : main().findChildren<QButtonGroup*>()) {
        QAbstractButton* checked = group->checkedButton();
        // Only the main window's groups that have a checked button are counted; groups in its
        // dialogs are skipped.
        if (!checked || checked->window() != &main())
            continue;
        ++groups;
        SCOPED_TRACE(checked->objectName().toStdString());
        showPageOf(checked);
        const QList<QAbstractButton*> buttons = group->buttons();
        // From the control before the group, and back from the one after it.
        QWidget* before = buttons.first()->previousInFocusChain();
        // Steps back past every group member and every control Tab skips, to the control just
        // before the group.
        while (!takesTab(before) || buttons.contains(qobject_cast<QAbstractButton*>(before)))
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), checked);
        QWidget* after = buttons.last()->nextInFocusChain();
        while (!takesTab(after) || buttons.contains(qobject_cast<QAbstractButton*>(after)))
            after = after->nextInFocusChain();
        after->setFocus(Qt::TabFocusReason);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), checked);
    }
    // Exactly four such groups, so a group that was skipped is noticed.
    EXPECT_EQ(groups, 4);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(FieldsWindow, ACallTimeThatIsNoNumberKeepsItsText)
{
    main().PageControl1->setCurrentIndex(2);
    main().fields().setText(u"Edit145", "1");
    typeAndLeave(field("ComboBox1"), "1,,");
    // Typing stops at three characters: the field gets a longer text while it
    // has the focus.
    field("ComboBox1")->setFocus();
    QCoreApplication::processEvents();
    // Set while the field has the focus, which gets round the three-character limit on typing.
    main().fields().setText(u"ComboBox1", "1,,2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.messages.contains("'1,,2' is not a valid floating point value"));
    EXPECT_EQ(text("ComboBox1"), "1,,2");
    EXPECT_EQ(text("Edit145"), "0,5"); // from the first exit, not refreshed by the failing one
}

TEST_F(FieldsWindow, PanelDigitsFollowTheButtonCount)
{
    main().PageControl1->setCurrentIndex(1);
    // With four buttons "34" is accepted; shrinking to two buttons later does not check it again.
    typeAndLeave(field("Edit129"), "34");
    main().prepnitl(2);
    EXPECT_EQ(text("Edit129"), "34"); // not re-checked when the count shrinks
    typeAndLeave(field("Edit130"), "1234");
    // With two buttons only 1 and 2 pass, so "1234" keeps "12".
    EXPECT_EQ(text("Edit130"), "12");
    EXPECT_EQ(edit("Edit129")->toolTip(),
              "Kód může obsahovat pouze 1 a 2, protože počet tlačítek na panelu je 2");
}

TEST_F(FieldsWindow, PanelSwitchEnablesItsButtons)
{
    const struct
    {
        int count;
        int enabledButtons;
        const char* chosenPicture;
        int hintSlot;
    } cases[] = {{1, 1, "Image5", 128}, {2, 2, "Image6", 129}, {4, 4, "Image7", 131}, {255, 4, "Image7", 131}};
    const char* const day[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const char* const night[] = {"Edit65", "Edit66", "Edit67", "Edit68"};
    for (const auto& c : cases) {
        main().prepnitl(c.count);
        EXPECT_EQ(main().Transfer.PanelButtons, QString::number(c.count));
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(edit(day[b])->isEnabled(), b < c.enabledButtons) << c.count << " " << b;
            EXPECT_EQ(edit(night[b])->isEnabled(), b < c.enabledButtons) << c.count << " " << b;
        }
        EXPECT_FALSE(main().control<QLabel>(c.chosenPicture)->isHidden()) << c.count;
        // The hint is the main window's text at the given table slot.
        EXPECT_EQ(edit("Edit131")->toolTip(), main().Texts[c.hintSlot]);
    }
}

TEST_F(FieldsWindow, ClickingASelectablePictureSwitchesThePanel)
{
    main().PageControl1->setCurrentIndex(3);
    // Image2 switches to one panel button, which greys the second day edit.
    QTest::mouseClick(main().control<QLabel>("Image2"), Qt::LeftButton);
    EXPECT_EQ(main().Transfer.PanelButtons, "1");
    EXPECT_FALSE(edit("Edit2")->isEnabled());
}

TEST_F(FieldsWindow, FirmwareDecidesWhatIsEnabled)
{
    const struct
    {
        const char* firmware;
        bool twoImpulses;
        bool toneDetection;
        bool switch2;
    } cases[] = {
        {"", false, false, false},   {"5.", false, false, false}, {"3.2", false, false, false},
        {"3.3", true, false, false}, {"3.4", true, true, false},  {"4.0", true, true, true},
        {"5.0", true, true, true},   {"1.23", false, false, false},
    };
    main().PageControl1->setCurrentIndex(1);
    for (const auto& c : cases) {
        main().Transfer.FirmwareText = QString::fromLatin1(c.firmware);
        // The tick applies the firmware text to the controls.
        tick();
        EXPECT_EQ(edit("Edit5")->isEnabled(), c.twoImpulses) << c.firmware;
        EXPECT_EQ(combo("ComboBox12")->isEnabled(), c.twoImpulses) << c.firmware;
        // The group in force is bold: its own font, which its labels take;
        // the caption is bold either way.
        auto* group = main().control<TKitGroupBox>("GroupBox6");
        EXPECT_EQ(group->font().bold(), c.twoImpulses) << c.firmware;
        EXPECT_EQ(main().control<QLabel>("Label8")->font().bold(), c.twoImpulses) << c.firmware;
        EXPECT_TRUE(group->CaptionFont().Bold()) << c.firmware;
        EXPECT_EQ(main().control<QPushButton>("Button2")->isEnabled(), c.toneDetection) << c.firmware;
        EXPECT_EQ(edit("Edit7")->isEnabled(), c.switch2) << c.firmware;
    }
}

TEST_F(FieldsWindow, SwitchModeDecidesSwitchOneGroup)
{
    main().Transfer.FirmwareText = "4.0";
    main().PageControl1->setCurrentIndex(1);
    for (const char* mode : {"RadioButton12", "RadioButton13", "RadioButton14", "RadioButton15"}) {
        main().fields().setChecked(QString::fromLatin1(mode), true);
        tick();
        // Only RadioButton12 enables switch 1's group and makes it bold.
        const bool isSwitch = QByteArray(mode) == "RadioButton12";
        EXPECT_EQ(edit("Edit129")->isEnabled(), isSwitch) << mode;
        auto* group = main().control<TKitGroupBox>("GroupBox5");
        EXPECT_EQ(group->font().bold(), isSwitch) << mode;
        EXPECT_EQ(main().control<QLabel>("Label140")->font().bold(), isSwitch) << mode;
        EXPECT_TRUE(group->CaptionFont().Bold()) << mode;
        EXPECT_EQ(edit("Edit5")->isEnabled(), isSwitch) << mode; // two impulses need the switch mode too
    }
}

TEST_F(FieldsWindow, TwinsAndChoicesCopyBothWays)
{
    const char* const combos[] = {"ComboBox11", "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                                  "ComboBox6",  "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"};
    const char* const twins[] = {"Edit133", "Edit145", "Edit146", "Edit147", "Edit148", "Edit149",
                                 "Edit150", "Edit152", "Edit153", "Edit154", "Edit155"};
    // Texts differ for each index, so a mixed-up pair of choice and twin would show.
    for (int i = 0; i < 11; ++i)
        main().fields().setText(QString::fromLatin1(twins[i]), QStringLiteral("t%1").arg(i));
    // EditsToCombos copies twins into choices, and CombosToEdits copies them back.
    main().EditsToCombos();
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(text(combos[i]), QStringLiteral("t%1").arg(i));
        main().fields().setText(QString::fromLatin1(combos[i]), QStringLiteral("c%1").arg(i));
    }
    main().CombosToEdits();
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(text(twins[i]), QStringLiteral("c%1").arg(i));
}

TEST_F(FieldsWindow, DefaultsFillEveryField)
{
    // Change what the defaults cover, then ask for them again.
    main().fields().setChecked(u"RadioButton7", true);
    main().fields().setChecked(u"RadioButton13", true);
    main().fields().setText(u"ComboBox6", "25");
    main().fields().setText(u"Edit1", "123");
    main().fields().setText(u"TForm10.ComboBox2", "200-350");
    main().fields().setChecked(u"CheckBox5", true);
    // One panel button, which the defaults set back to four.
    main().prepnitl(1);
    main().LoadDefaults();

    const struct
    {
        const char* field;
        const char* value;
    } texts[] = {
        {"Edit144", "7316"},  {"Edit129", ""},          {"Edit5", ""},          {"ComboBox12", "5"},
        {"ComboBox11", "5"},  {"ComboBox1", "2"},       {"ComboBox2", "2"},     {"ComboBox3", "2"},
        {"ComboBox4", "2"},   {"ComboBox5", "1"},       {"ComboBox6", "6"},     {"ComboBox7", "100"},
        {"ComboBox8", "100"}, {"ComboBox9", "300"},     {"ComboBox10", "800"},  {"Edit1", ""},
        {"Edit150", "6"},     {"Edit145", "2"},         {"Edit133", "5"},
        {"TForm10.ComboBox2", "350-500"}, {"TForm10.ComboBox1", "8"}, {"TForm10.ComboBox3", "4"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(text(t.field), QString::fromLatin1(t.value)) << t.field;
    EXPECT_EQ(text("Edit140"), text("Edit132")); // the hang-up code shares the switch-1 code
    // The generated codes differ from the switch codes and from each other.
    for (const char* a : {"Edit142", "Edit143"})
        for (const char* b : {"Edit132", "Edit6", "Edit7"})
            EXPECT_NE(text(a), text(b)) << a << " " << b;
    EXPECT_NE(text("Edit142"), text("Edit143"));
    auto& f = main().fields();
    EXPECT_TRUE(f.isChecked(u"RadioButton6"));
    EXPECT_TRUE(f.isChecked(u"RadioButton9"));
    EXPECT_TRUE(f.isChecked(u"RadioButton10"));
    EXPECT_TRUE(f.isChecked(u"RadioButton12"));
    EXPECT_FALSE(f.isChecked(u"RadioButton13"));
    EXPECT_TRUE(f.isChecked(u"CheckBox3"));
    EXPECT_TRUE(f.isChecked(u"CheckBox4"));
    EXPECT_FALSE(f.isChecked(u"CheckBox5"));
    EXPECT_FALSE(f.isChecked(u"CheckBox2"));
    EXPECT_EQ(main().Transfer.PanelButtons, "4");
}

TEST_F(FieldsWindow, ToneDetectionChoicesArePickedOnly)
{
    auto* dialog = program->forms().Form10;
    dialog->show();
    dialog->ComboBox1->setFocus();
    // The typed "6" does not change the choice; only picking item 1 gives "6".
    QTest::keyClicks(dialog->ComboBox1->lineEdit(), "6");
    EXPECT_EQ(dialog->ComboBox1->currentText(), "8");
    dialog->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(dialog->ComboBox1->currentText(), "6");
    dialog->close();
}

TEST_F(FieldsWindow, ToneDetectionOpensFromItsButtonWhenAllowed)
{
    // Firmware "3.4" enables the tone-detection button.
    main().Transfer.FirmwareText = "3.4";
    tick();
    auto* button = main().control<QPushButton>("Button2");
    ASSERT_TRUE(button->isEnabled());
    // Queued to run inside the dialog's modal loop, where it clicks the dialog's Button1;
    // afterwards the dialog is expected to be hidden.
    QTimer::singleShot(0, program->forms().Form10, [this] { program->forms().Form10->Button1->click(); });
    button->click();
    EXPECT_FALSE(program->forms().Form10->isVisible());
}

TEST_F(FieldsWindow, TheFocusedFieldCountsBeforeSaveAndClose)
{
    // Typed, still focused, then saved from the tool button: the saved file
    // has the checked value.
    main().Texts[TextTable::SettingsFileName] = dir.file("unit.XDI");
    main().PageControl1->setCurrentIndex(2);
    field("ComboBox6")->setFocus();
    combo("ComboBox6")->lineEdit()->selectAll();
    QTest::keyClicks(combo("ComboBox6")->lineEdit(), "7");
    // Saving first checks the focused choice, so its twin holds "07" before the file is written.
    main().Uloit1Click();
    EXPECT_EQ(text("Edit150"), "07");
    main().fields().setText(u"Edit150", "99");
    // Reloading replaces the "99" written here with "07", which shows the file held the checked
    // value.
    main().LoadFromSettingsFile();
    EXPECT_EQ(text("Edit150"), "07");

    // A refused value keeps the window open with its message.
    main().PageControl1->setCurrentIndex(0);
    field("Edit144")->setFocus();
    edit("Edit144")->clear();
    dialogs.messages.clear();
    // Closing fails with the password message, and no save question is asked.
    EXPECT_FALSE(main().close());
    EXPECT_EQ(dialogs.messages, QStringList{"Heslo musí obsahovat 4 číslice"});
    EXPECT_TRUE(dialogs.questions.filter("Uložit soubor").isEmpty());
}

TEST_F(FieldsWindow, ARefusedValueHoldsEveryClose)
{
    dir.write("Tastora", "");
    for (const CloseWay& way : closeWays([this] { return main().Tastora1; })) {
        SCOPED_TRACE(way.name);
        // Each close way gets a fresh, started and activated program, so an earlier close cannot
        // affect it.
        program.reset();
        start();
        firstTick();
        activate();
        main().PageControl1->setCurrentIndex(0);
        field("Edit144")->setFocus();
        edit("Edit144")->clear();
        dialogs.messages.clear();
        dialogs.questions.clear();
        dialogs.shellRequests.clear();
        way.close();
        EXPECT_EQ(dialogs.messages, QStringList{"Heslo musí obsahovat 4 číslice"});
        EXPECT_TRUE(dialogs.questions.isEmpty());
        EXPECT_TRUE(main().isVisible());
        EXPECT_EQ(main().focusWidget(), field("Edit144"));

        // Mended, the next close goes on, and a held switch starts nothing.
        QTest::keyClicks(edit("Edit144"), "1234");
        // The save question is answered no, so the close goes on without saving.
        dialogs.answerQuestion(false);
        EXPECT_TRUE(main().close());
        EXPECT_TRUE(dialogs.shellRequests.isEmpty());
    }
}

TEST_F(FieldsWindow, EveryGroupCaptionIsBold)
{
    const struct
    {
        QWidget* window;
        qsizetype boxes;
    } windows[] = {{&main(), 17}, {program->forms().Form4, 2}};
    for (const auto& w : windows) {
        // The name-card window is the main window's child: count each
        // window's own boxes.
        QList<TKitGroupBox*> boxes = w.window->findChildren<TKitGroupBox*>();
        boxes.removeIf([&](TKitGroupBox* box) { return box->window() != w.window; });
        EXPECT_EQ(boxes.size(), w.boxes) << w.window->objectName().toStdString();
        for (TKitGroupBox* box : boxes) {
            EXPECT_TRUE(box->CaptionFont().Bold()) << box->objectName().toStdString();
            // Every caption has its own bold font rather than taking its parent's font.
            EXPECT_FALSE(box->CaptionParentFont()) << box->objectName().toStdString();
        }
    }
}
