/*
 * Checks the typed and pick-only choice boxes and `choiceStepTarget`, which works out where they
 * step. Arrow keys, page keys and the wheel step from the text shown, even when that text is no
 * item: they go to the nearest item beyond it. The opened list marks the item matching the shown
 * text, or none.
 */
#include "common/ChoiceBoxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Items carry a decimal comma; the table below also expects "0.7" to be read as a value between
// "0,5" and "1".
const QStringList CallTimes = {"0,5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "15", "30"};

// A window with a typed and a pick-only choice, and a field beside them.
class Choices : public ::testing::Test
{
protected:
    Choices()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(typed);
        layout->addWidget(pickOnly);
        layout->addWidget(other);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void wheel(QComboBox* box, int delta)
    {
        const QPointF at = box->rect().center();
        // A delta of -120 is one notch, which the tests expect to step down the list as the Down
        // key does.
        QWheelEvent event(at, box->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
    }

    QWidget window;
    QComboBox* typed = makeTypedCombo(&window, QStringLiteral("typed"), CallTimes);
    QComboBox* pickOnly = makePickOnlyCombo(&window, QStringLiteral("pickOnly"), {"200-350", "250-400", "300-450"});
    QLineEdit* other = new QLineEdit(&window);
};

} // namespace

TEST(ChoiceStepTarget, StepsFromTheItemShownOrFromItsValue)
{
    const struct
    {
        const char* shown;
        int direction;
        int target;
    } rows[] = {
        {"7", 1, 8},    {"7", -1, 6},   {"0,5", -1, -1}, {"30", 1, -1}, // an item: its neighbour, none past the ends
        {"13", 1, 10},  {"13", -1, 9},  {"0,3", 1, 0},   {"0.7", 1, 1}, // a value between items
        {"45", 1, -1},  {"45", -1, 11}, {"", 1, 0},      {"", -1, -1},  // beyond the list, or nothing shown
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.shown) + (r.direction > 0 ? " down" : " up"));
        EXPECT_EQ(choiceStepTarget(CallTimes, QString::fromLatin1(r.shown), r.direction), r.target);
    }
    // As text, "260-410" falls between "250-400" and "300-450", so down gives index 2.
    EXPECT_EQ(choiceStepTarget({"200-350", "250-400", "300-450"}, QStringLiteral("260-410"), 1), 2)
        << "texts that are no numbers compare as texts";
}

TEST_F(Choices, TheItemShownBecomesCurrentWhoeverSetsTheText)
{
    const struct
    {
        const char* who;
        std::function<void()> set;
    } setters[] = {
        {"the choice's text", [this] { typed->setEditText(QStringLiteral("7")); }},
        {"its edit field", [this] { typed->lineEdit()->setText(QStringLiteral("7")); }},
        {"typed keys",
         [this] {
             typed->setFocus();
             typed->lineEdit()->selectAll();
             QTest::keyClicks(typed, QStringLiteral("7"));
         }},
    };
    for (const auto& s : setters) {
        SCOPED_TRACE(s.who);
        typed->setCurrentIndex(1);
        s.set();
        EXPECT_EQ(typed->currentIndex(), 7);
        QTest::keyClick(typed, Qt::Key_Down);
        EXPECT_EQ(typed->currentText(), "8");
        // Page keys step one item like the arrows: from "8", PageUp gives "7" and Up "6", and
        // PageDown then returns to "7".
        QTest::keyClick(typed, Qt::Key_PageUp);
        QTest::keyClick(typed, Qt::Key_Up);
        EXPECT_EQ(typed->currentText(), "6");
        QTest::keyClick(typed, Qt::Key_PageDown);
        EXPECT_EQ(typed->currentText(), "7");
    }
}

TEST_F(Choices, AValueThatIsNoItemStepsToTheNearestItemBeyondIt)
{
    typed->setCurrentIndex(1);
    typed->setEditText(QStringLiteral("13"));
    QTest::keyClick(typed, Qt::Key_Down);
    EXPECT_EQ(typed->currentText(), "15");
    typed->setEditText(QStringLiteral("13"));
    QTest::keyClick(typed, Qt::Key_Up);
    EXPECT_EQ(typed->currentText(), "9");
    typed->setEditText(QStringLiteral("45"));
    QTest::keyClick(typed, Qt::Key_Down);
    EXPECT_EQ(typed->currentText(), "45") << "nothing lies beyond it";
}

TEST_F(Choices, TheWheelStepsFromTheValueShownOnlyWhileTheChoiceHasTheFocus)
{
    typed->setCurrentIndex(1);
    typed->setEditText(QStringLiteral("7"));
    other->setFocus();
    wheel(typed, -120);
    EXPECT_EQ(typed->currentText(), "7");
    typed->setFocus();
    wheel(typed, -120);
    EXPECT_EQ(typed->currentText(), "8");
    typed->setEditText(QStringLiteral("13"));
    wheel(typed, 120);
    EXPECT_EQ(typed->currentText(), "9");
}

TEST_F(Choices, TheOpenedListMarksTheValueShownOrNothing)
{
    pickOnly->setCurrentIndex(0);
    // The text shown, not the current index 0, decides which row the opened list marks.
    pickOnly->setEditText(QStringLiteral("250-400"));
    pickOnly->showPopup();
    EXPECT_EQ(pickOnly->view()->currentIndex().row(), 1);
    pickOnly->hidePopup();
    pickOnly->setEditText(QStringLiteral("999"));
    pickOnly->showPopup();
    EXPECT_FALSE(pickOnly->view()->currentIndex().isValid());
    pickOnly->hidePopup();
    EXPECT_EQ(pickOnly->currentText(), "999");
    // "999" sorts after every range as text, so Up steps to the last item.
    QTest::keyClick(pickOnly, Qt::Key_Up);
    EXPECT_EQ(pickOnly->currentText(), "300-450");
}
