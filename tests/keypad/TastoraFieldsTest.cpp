/*
 * Checks the main window's fields through real widget events: PIN edits, choices (combo boxes),
 * the door-unit check boxes, and the commands that meet a half-typed PIN. PINs keep digits only,
 * up to PinMaxLength, whichever way text arrives, and a one-digit PIN is emptied with a message
 * whenever the focus leaves. Choices take no text at all, and an emptied or partial choice gets
 * its default on leaving. SetUp starts the program, runs its first tick and activates the window
 * before each test, and focusOnItsPage shows a field's page so the field can take the focus.
 */
#include "TastoraFixture.h"

#include "common/StatusBar.h"
#include "groupbox/TKitGroupBox.h"
#include "keypad/KeypadChoices.h"
#include "keypad/KeypadImage.h"
#include "keypad/KeypadInputRules.h"
#include "support/ModifiedKeys.h"
#include "support/TextWays.h"
#include "support/UndoSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class TastoraFields : public TastoraFixture
{
protected:
    // Each test starts after the first tick, so the start-up identification has sent its single
    // 'B'. The window is active so that focus and key events reach it.
    void SetUp() override
    {
        start();
        firstTick();
        activate();
    }

    // Shows the field's page and gives it the focus, as a click would.
    void focusOnItsPage(QWidget* field)
    {
        // Walks up from the field and makes any ancestor that is a page of PageControl1 current,
        // since a widget on a hidden page cannot take the focus.
        for (QWidget* w = field; w; w = w->parentWidget()) {
            if (main().PageControl1->indexOf(w) >= 0)
                main().PageControl1->setCurrentWidget(w);
        }
        field->setFocus();
    }
};

} // namespace

TEST_F(TastoraFields, PinsAreTypedAndLeftAsTheRulesSay)
{
    struct Case
    {
        const char* field;
        const char* keys;
        const char* left;
        bool message;
    };
    // Non-digits are dropped and a ninth digit is refused. A single digit is emptied with the
    // minimum-length message when left, and an empty PIN is left without one.
    const Case cases[] = {
        {"Edit1", "12a*3", "123", false},
        {"Edit2", "123456789", "12345678", false},
        {"Edit10", "5", "", true},
        {"Edit11", "55", "55", false},
        {"Edit20", "", "", false},
    };
    // Ticking CheckBox2 enables the door unit's PIN fields, which the later cases use.
    control<QCheckBox>("CheckBox2")->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        dialogs.messages.clear();
        typeAndLeave(edit(c.field), QString::fromLatin1(c.keys));
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.left));
        EXPECT_EQ(dialogs.messages,
                  c.message ? QStringList{QStringLiteral("Minimální délka je 2 číslice")} : QStringList{});
        EXPECT_NE(QApplication::focusWidget(), edit(c.field)) << "the focus is not moved back";
    }
}

TEST_F(TastoraFields, APastedPinPassesTheFilterToo)
{
    QApplication::clipboard()->setText("9x8\by7"); // a pasted backspace deletes nothing
    edit("Edit4")->setFocus();
    QTest::keyClick(edit("Edit4"), Qt::Key_V, Qt::ControlModifier);
    // The x, the y and the backspace are all dropped, leaving the three digits.
    EXPECT_EQ(text("Edit4"), "987");
}

TEST_F(TastoraFields, EveryWayOfPastingPassesThePinsAndChoicesFilters)
{
    // The string holds ten digits among an x, a zero-width joiner and a backspace. Only the digits
    // pass, and of those only the first eight fit, giving "71234567".
    const QString pasted = QStringLiteral("7x") + QChar(0x200D) + QStringLiteral("12\b3456789");
    control<QCheckBox>("CheckBox2")->setChecked(true);
    // All 2 * PinCount PIN fields, the door unit's included, are tried with each way that textWays
    // offers.
    for (int n = 1; n <= 2 * keypad::PinCount; ++n) {
        const QString name = QStringLiteral("Edit%1").arg(n);
        SCOPED_TRACE(name.toStdString());
        QLineEdit* pin = main().control<QLineEdit>(name);
        focusOnItsPage(pin);
        for (const TextWay& way : textWays()) {
            SCOPED_TRACE(way.name);
            // Emptied before each way, so every way starts from the same text.
            main().fields().setText(name, QString());
            way.enter(pin, pasted);
            EXPECT_EQ(pin->text(), "71234567");
        }
    }
    // A choice takes no character, whichever way it comes.
    for (const keypad::ChoiceBox& box : keypad::choiceBoxes()) {
        QComboBox* choice = main().control<QComboBox>(QString::fromUtf16(box.name));
        SCOPED_TRACE(choice->objectName().toStdString());
        focusOnItsPage(choice);
        const QString before = choice->currentText();
        for (const TextWay& way : textWays()) {
            SCOPED_TRACE(way.name);
            // The text goes to the combo box's line edit, where a user's typing or paste would
            // land.
            way.enter(choice->lineEdit(), QStringLiteral("7"));
            EXPECT_EQ(choice->currentText(), before);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
}

TEST_F(TastoraFields, UndoTakesBackACorrectedPinChangeAsOneStep)
{
    using Way = UserEdit::Way;
    // Each edit gives a way, what it enters and what the filter lets through. The undo steps must
    // match those of the same edits made without a filter. For example, Edit2's paste of "89" that
    // keeps only "8" still undoes as one step.
    const struct
    {
        const char* pin;
        std::vector<UserEdit> edits;
    } cases[] = {
        {"Edit1", {{Way::Type, "9", "9"}, {Way::CtrlV, "12a3", "123"}, {Way::Type, "4", "4"}}},
        {"Edit2", {{Way::Type, "1234567", "1234567"}, {Way::CtrlV, "89", "8"}}},
        {"Edit3", {{Way::ContextMenuPaste, "4x4", "44"}}},
        {"Edit12", {{Way::Type, "5", "5"}, {Way::MoveCursor, "", ""}, {Way::InputMethod, "6-7", "67"}}},
    };
    control<QCheckBox>("CheckBox2")->setChecked(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pin);
        focusOnItsPage(edit(c.pin));
        main().fields().setText(QString::fromLatin1(c.pin), QString());
        expectUndoAsWithoutFilter(edit(c.pin), c.edits);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
}

TEST_F(TastoraFields, TheGreyedDoorUnitControlsTakeNoTextByAnyWay)
{
    // Both boxes unticked grey out the door unit's controls; the count checked below makes sure
    // some field really was greyed.
    control<QCheckBox>("CheckBox2")->setChecked(false);
    control<QCheckBox>("CheckBox5")->setChecked(false);
    std::vector<QLineEdit*> fields;
    for (int n = 1; n <= 2 * keypad::PinCount; ++n)
        fields.push_back(main().control<QLineEdit>(QStringLiteral("Edit%1").arg(n)));
    for (const keypad::ChoiceBox& box : keypad::choiceBoxes())
        fields.push_back(main().control<QComboBox>(QString::fromUtf16(box.name))->lineEdit());
    int greyed = 0;
    for (QLineEdit* line : fields) {
        if (line->isEnabled())
            continue;
        SCOPED_TRACE(focusTarget(line)->objectName().toStdString());
        ++greyed;
        const QString before = line->text();
        for (const TextWay& way : textWays()) {
            SCOPED_TRACE(way.name);
            way.enter(line, QStringLiteral("55"));
            EXPECT_EQ(line->text(), before);
        }
    }
    EXPECT_GT(greyed, 0);
}

TEST_F(TastoraFields, KeysWithModifiersAndFormatCharactersPassThePinsFilter)
{
    control<QCheckBox>("CheckBox2")->setChecked(true);
    // A PIN already holding PinMaxLength digits shows that no key adds to a full field.
    const QString full(keypad::PinMaxLength, u'1');
    for (int n = 1; n <= 2 * keypad::PinCount; ++n) {
        const QString name = QStringLiteral("Edit%1").arg(n);
        SCOPED_TRACE(name.toStdString());
        QLineEdit* pin = main().control<QLineEdit>(name);
        focusOnItsPage(pin);
        for (const ModifiedKey& key : modifiedKeys()) {
            SCOPED_TRACE(key.name);
            main().fields().setText(name, QString());
            // The key goes to whatever widget holds the focus, as a user's key would.
            pressKey(QApplication::focusWidget(), key);
            // The field must end holding what filterPinKey makes of the key's first character, or
            // nothing when that is null.
            const QChar entered = keypad::filterPinKey(key.text.front());
            EXPECT_EQ(pin->text(), entered.isNull() ? QString() : QString(entered));

            main().fields().setText(name, full);
            pressKey(QApplication::focusWidget(), key);
            EXPECT_EQ(pin->text(), full);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
}

TEST_F(TastoraFields, ChoicesTakeNoKeyWithModifiersNorFormatCharacter)
{
    control<QCheckBox>("CheckBox2")->setChecked(true);
    for (const keypad::ChoiceBox& box : keypad::choiceBoxes()) {
        QComboBox* choice = main().control<QComboBox>(QString::fromUtf16(box.name));
        SCOPED_TRACE(choice->objectName().toStdString());
        focusOnItsPage(choice);
        const QString before = choice->currentText();
        for (const ModifiedKey& key : modifiedKeys()) {
            SCOPED_TRACE(key.name);
            pressKey(QApplication::focusWidget(), key);
            EXPECT_EQ(choice->currentText(), before);
        }
    }
}

TEST_F(TastoraFields, AMenusAltLetterStillOpensItFromAPin)
{
    // The ampersand makes S the menu's Alt letter. The menu opens through the event loop, hence
    // the wait of up to 2 s, and the PIN must not take the 's'.
    main().Soubor1->setTitle(QStringLiteral("&Soubor"));
    focusOnItsPage(edit("Edit1"));
    main().fields().setText(u"Edit1", QStringLiteral("12"));
    QTest::sendKeyEvent(QTest::Click, edit("Edit1"), Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return main().Soubor1->isVisible(); }, 2000));
    main().Soubor1->close();
    EXPECT_EQ(text("Edit1"), "12");
}

TEST_F(TastoraFields, ChoicesTakeNoTypingAndAnEmptiedOneGetsItsDefault)
{
    struct Case
    {
        const char* choice;
        const char* restored;
    };
    // Each choice paired with the text it gets back once emptied and left.
    const Case cases[] = {{"ComboBox1", "5"}, {"ComboBox4", "1 impuls"}, {"ComboBox7", "0"}, {"ComboBox8", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        combo(c.choice)->setCurrentIndex(2);
        const QString before = combo(c.choice)->currentText();
        typeAndLeave(combo(c.choice), "3", false);
        EXPECT_EQ(text(c.choice), before) << "typing changes nothing";

        combo(c.choice)->setFocus();
        // Delete over the whole text empties the choice. Leaving with Tab then restores the
        // default, and the item index must agree with that text.
        combo(c.choice)->lineEdit()->selectAll();
        QTest::keyClick(combo(c.choice)->lineEdit(), Qt::Key_Delete);
        EXPECT_EQ(text(c.choice), "");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The default is put back on leaving, so pending events run before the check.
        QCoreApplication::processEvents();
        EXPECT_EQ(text(c.choice), QString::fromUtf8(c.restored));
        EXPECT_EQ(main().fields().itemIndex(QString::fromLatin1(c.choice)),
                  combo(c.choice)->findText(QString::fromUtf8(c.restored)));
    }
}

TEST_F(TastoraFields, EveryChoiceStepsFromTheItemItShows)
{
    control<QCheckBox>("CheckBox2")->setChecked(true);
    control<QCheckBox>("CheckBox5")->setChecked(false);
    for (const keypad::ChoiceBox& box : keypad::choiceBoxes()) {
        QComboBox* choice = main().control<QComboBox>(QString::fromUtf16(box.name));
        SCOPED_TRACE(choice->objectName().toStdString());
        // The list's last selection lies elsewhere.
        choice->setCurrentIndex(choice->count() - 1);
        choice->setEditText(choice->itemText(1));
        QTest::keyClick(choice, Qt::Key_Down);
        EXPECT_EQ(choice->currentText(), choice->itemText(2));
        // An emptied choice gets its default item on leaving, and steps from it.
        focusOnItsPage(choice);
        choice->lineEdit()->selectAll();
        QTest::keyClick(choice, Qt::Key_Delete);
        QTest::keyClick(choice, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // The step after this one needs defaultIndex + 1 to be an item of every choice.
        ASSERT_EQ(choice->currentText(), choice->itemText(box.defaultIndex));
        QTest::keyClick(choice, Qt::Key_Down);
        EXPECT_EQ(choice->currentText(), choice->itemText(box.defaultIndex + 1));
    }
}

TEST_F(TastoraFields, BackspaceDeletesInAPinAndNothingInAChoice)
{
    struct Case
    {
        const char* field;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Edit1", "123", "12"},
        {"Edit11", "555", "55"},
        {"ComboBox1", "15", "15"},
        {"ComboBox4", "On-Off", "On-Off"},
        {"ComboBox7", "0.5", "0.5"},
    };
    control<QCheckBox>("CheckBox2")->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QWidget* field = control(c.field);
        auto* box = qobject_cast<QComboBox*>(field);
        QLineEdit* line = editFieldOf(field);
        if (box)
            box->setCurrentIndex(box->findText(QString::fromLatin1(c.before)));
        else
            main().fields().setText(QString::fromLatin1(c.field), QString::fromLatin1(c.before));
        ASSERT_EQ(text(c.field), QString::fromLatin1(c.before));
        // The keys go where a user's would: to the focused field.
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        // End puts the cursor after the last character, so Backspace removes the last digit of a
        // PIN while a choice keeps its text.
        QTest::keyClick(field, Qt::Key_End);
        ASSERT_EQ(line->cursorPosition(), line->text().size());
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.after));
    }
}

TEST_F(TastoraFields, PartOfAnItemLeftInAChoiceGivesTheDefault)
{
    combo("ComboBox5")->setCurrentIndex(0); // "0.5"
    combo("ComboBox5")->setFocus();
    combo("ComboBox5")->lineEdit()->setCursorPosition(0);
    // Delete at position 0 turns "0.5" into ".5", which is no item, so the index is -1. On
    // leaving, that partial text is replaced by the default "5".
    QTest::keyClick(combo("ComboBox5")->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(text("ComboBox5"), ".5");
    EXPECT_EQ(main().fields().itemIndex(u"ComboBox5"), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(text("ComboBox5"), "5");
}

TEST_F(TastoraFields, TheDoorUnitBoxesEnableTheirControls)
{
    const auto enabled = [this](const char* name) { return control(name)->isEnabled(); };
    // With the door unit unticked, its group, its outgoing box and its PINs are disabled, while
    // the keypad's own on-time, ComboBox3, stays enabled.
    EXPECT_FALSE(enabled("KitGroupBox5"));
    EXPECT_FALSE(enabled("CheckBox5"));
    EXPECT_FALSE(enabled("Edit15"));
    EXPECT_TRUE(enabled("ComboBox3"));

    // Clicked with the mouse near the box's corner, as a user would click it.
    QTest::mouseClick(control<QCheckBox>("CheckBox2"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(checked("CheckBox2"));
    EXPECT_TRUE(enabled("KitGroupBox5"));
    EXPECT_TRUE(enabled("ComboBox6"));
    EXPECT_TRUE(enabled("KitGroupBox1"));
    EXPECT_TRUE(enabled("Label20"));

    // The outgoing box hands the on-time to the door unit's switch, which disables ComboBox3 and
    // KitGroupBox6.
    control<QCheckBox>("CheckBox5")->click();
    EXPECT_FALSE(enabled("ComboBox3"));
    EXPECT_FALSE(enabled("KitGroupBox6"));

    // Unticking the door unit leaves the outgoing box ticked but disabled,
    // and gives the keypad its own on-time back.
    control<QCheckBox>("CheckBox2")->click();
    EXPECT_TRUE(checked("CheckBox5"));
    EXPECT_FALSE(enabled("CheckBox5"));
    EXPECT_TRUE(enabled("ComboBox3"));
    control<QCheckBox>("CheckBox2")->click();
    EXPECT_FALSE(enabled("ComboBox3")) << "ticked again, the door unit's switch is the outgoing button's";
}

TEST_F(TastoraFields, NewRestoresTheDefaultsAndForgetsTheFile)
{
    control<QCheckBox>("CheckBox2")->click();
    main().fields().setText(u"Edit12", "1234");
    combo("ComboBox8")->setCurrentIndex(7);
    // A file name is set before New, to check that New forgets it.
    main().SettingsFileName = dir.file("keypad.XVP");
    main().Novy1->trigger();
    EXPECT_FALSE(checked("CheckBox2"));
    EXPECT_FALSE(control("Edit12")->isEnabled());
    EXPECT_EQ(text("Edit12"), "");
    EXPECT_EQ(text("ComboBox8"), "2");
    EXPECT_TRUE(checked("CheckBox3"));
    EXPECT_TRUE(main().SettingsFileName.isEmpty());

    // The save dialog is cancelled, and a single file request shows that Save asked for a name
    // rather than writing to the forgotten file.
    dialogs.answerFile(std::nullopt);
    main().Ulozit1->trigger();
    EXPECT_EQ(dialogs.fileRequests.size(), 1) << "Save after New asks for a name";
}

TEST_F(TastoraFields, AOneDigitPinInTheFocusedFieldStopsSaveAndWrite)
{
    main().SettingsFileName = dir.file("keypad.XVP");
    // Save, write and isk1 are each refused while the focused Edit6 holds one digit. The message
    // shows, the digit is emptied, no file appears, and the adapter gets nothing after the
    // start-up 'B'.
    for (QAction* command : {main().Ulozit1, main().Zapsat1, main().isk1}) {
        SCOPED_TRACE(command->objectName().toStdString());
        dialogs.messages.clear();
        edit("Edit6")->setFocus();
        edit("Edit6")->setText("7");
        command->trigger();
        EXPECT_EQ(dialogs.messages, QStringList{"Minimální délka je 2 číslice"});
        EXPECT_EQ(text("Edit6"), "");
        EXPECT_FALSE(QFile::exists(dir.file("keypad.XVP")));
        EXPECT_EQ(adapter.written(), QByteArray("B")) << "nothing more than the start-up identification";
        EXPECT_TRUE(dialogs.unexpected.isEmpty());
    }

    // Two digits typed and never left count for the save.
    dialogs.messages.clear();
    edit("Edit6")->setFocus();
    // Typed but never left, two digits pass the minimum-length check when Save runs.
    QTest::keyClicks(edit("Edit6"), "42");
    main().Ulozit1->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.file("keypad.XVP")));
}

TEST_F(TastoraFields, AOneDigitPinInTheFocusedFieldNeverCancelsAClose)
{
    dir.write("Vestibo", "");
    for (const CloseWay& way : closeWays([this] { return main().Vela1; })) {
        SCOPED_TRACE(way.name);
        // Each close way gets a freshly started program with Config.ini removed, so one close
        // leaves nothing for the next.
        program.reset();
        QFile::remove(dir.file("Config.ini"));
        start();
        firstTick();
        activate();
        focusOnItsPage(edit("Edit6"));
        edit("Edit6")->setText("7");
        dialogs.messages.clear();
        dialogs.questions.clear();
        dialogs.shellRequests.clear();
        // Declines the save question that the close asks after the PIN message.
        dialogs.answerQuestion(false);
        way.close();
        EXPECT_EQ(dialogs.messages, QStringList{"Minimální délka je 2 číslice"});
        EXPECT_EQ(text("Edit6"), "");
        EXPECT_EQ(dialogs.questions, QStringList{"Uložit soubor|Chcete uložit data s nastavením?"});
        EXPECT_FALSE(main().isVisible());
        EXPECT_EQ(configValue("K-Color"), "1") << "the close handler ran";
        // Only the close way named "the other program" makes a shell request.
        EXPECT_EQ(dialogs.shellRequests.size(), way.name == std::string_view("the other program") ? 1 : 0);
    }
}

TEST_F(TastoraFields, PinControlsUseA13PixelFont)
{
    for (const char* name : {"Label1", "Edit1", "Label20", "Edit20"})
        EXPECT_EQ(control(name)->font().pixelSize(), 13) << name;
    EXPECT_EQ(control<QLabel>("Label14")->text(), "4");
}

TEST_F(TastoraFields, AOneDigitPinIsEmptiedOnceWhicheverWayTheFocusLeaves)
{
    QTabWidget* pages = main().PageControl1;
    QTabBar* tabs = pages->tabBar();
    QLineEdit* pin = edit("Edit1");
    // ComboBox1 is moved off its first item, so a New that ran would show at the end.
    combo("ComboBox1")->setCurrentIndex(2);
    const QString onTime = text("ComboBox1");
    // The focus goes where the user sent it: the field does not take it back.
    const struct
    {
        const char* way;
        std::function<void()> leave;
        QWidget* focus; // none: the next field, wherever Tab sends it
    } ways[] = {
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, nullptr},
        {"Shift+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); },
         nullptr},
        {"another page's tab", [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center()); },
         pin},
        {"Ctrl+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }, pin},
        {"another PIN field", [&] { QTest::mouseClick(edit("Edit5"), Qt::LeftButton); }, edit("Edit5")},
        {"the status bar", [&] { QTest::mouseClick(main().StatusBar1, Qt::LeftButton); }, pin},
        {"a menu command", [&] { main().Novy1->trigger(); }, pin},
    };
    // Page 1 is shown first and must stay current whichever way the focus leaves.
    pages->setCurrentIndex(1);
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        pin->setFocus();
        pin->setText("5");
        dialogs.messages.clear();
        w.leave();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.messages, QStringList{"Minimální délka je 2 číslice"});
        EXPECT_EQ(pin->text(), "");
        EXPECT_EQ(pages->currentIndex(), 1);
        // The tab, Ctrl+Tab, the status bar and the menu command leave the focus in the PIN, and a
        // click on Edit5 moves it there. Tab and Shift+Tab move it to some other field.
        if (w.focus)
            EXPECT_EQ(main().focusWidget(), w.focus);
        else
            EXPECT_NE(main().focusWidget(), pin);
    }
    // Both the status bar click and New only made the focus leave; neither of their own actions
    // ran.
    EXPECT_FALSE(main().Transfer.IdentRequested) << "the status bar's click did not run";
    EXPECT_EQ(text("ComboBox1"), onTime) << "New did not run";
}

TEST_F(TastoraFields, EveryGroupCaptionIsBold)
{
    const QList<TKitGroupBox*> boxes = main().findChildren<TKitGroupBox*>();
    // Exactly nine group boxes, each with a bold caption font of its own rather than the parent's.
    EXPECT_EQ(boxes.size(), 9);
    for (TKitGroupBox* box : boxes) {
        EXPECT_TRUE(box->CaptionFont().Bold()) << box->objectName().toStdString();
        EXPECT_FALSE(box->CaptionParentFont()) << box->objectName().toStdString();
    }
}
