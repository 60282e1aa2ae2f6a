/*
 * Checks that `ButtonPageControl` draws each tab as a push button, pressed only for the current
 * page, and leaves `ButtonGap` of bare bar between buttons. It also checks that clicks and
 * Ctrl+Tab turn the pages. The fixture shows three pages, each holding one push button. Each drawn
 * tab is compared pixel for pixel with a real push button grabbed at the same size.
 */
#include "common/ButtonPageControl.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class ButtonTabs : public ::testing::Test
{
protected:
    ButtonTabs()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(tabs);
        for (const char* caption : {"Základní parametry", "Spínače", "Časové parametry"}) {
            auto* page = new QWidget(tabs);
            auto* field = new QPushButton(QStringLiteral("field"), page);
            field->setObjectName(QString::fromUtf8(caption));
            tabs->addTab(page, QString::fromUtf8(caption));
        }
        window.resize(500, 200);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // What a push button with the tab's caption looks like in the place of
    // the tab's button, pressed or not.
    QImage pushButtonFor(int index, bool pressed)
    {
        // A tab's rect takes in the gap after its button, so `ButtonGap` is cut from its right
        // edge to leave the button alone.
        const QRect rect = bar()->tabRect(index).adjusted(0, 0, -ButtonPageControl::ButtonGap, 0);
        QPushButton button(tabs->tabText(index), &window);
        button.setCheckable(true);
        button.setChecked(pressed);
        // Checked and held down together, so the reference looks pressed the way the current
        // page's tab must.
        button.setDown(pressed);
        button.setGeometry(QRect(QPoint(0, 0), rect.size()));
        return button.grab().toImage();
    }

    QImage drawnButton(int index)
    {
        const QRect rect = bar()->tabRect(index).adjusted(0, 0, -ButtonPageControl::ButtonGap, 0);
        return bar()->grab(rect).toImage();
    }

    QTabBar* bar() { return tabs->tabBar(); }

    QWidget window;
    ButtonPageControl* tabs = new ButtonPageControl(&window);
};

} // namespace

TEST_F(ButtonTabs, EveryTabIsAButtonTheCurrentPagesPressed)
{
    for (const int current : {0, 2}) {
        tabs->setCurrentIndex(current);
        for (int i = 0; i < tabs->count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drawnButton(i), pushButtonFor(i, i == current)) << "current page " << current;
        }
    }
}

TEST_F(ButtonTabs, ButtonsStandApartWithRoomForTheirCaptions)
{
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(i);
        const QRect button = bar()->tabRect(i).adjusted(0, 0, -ButtonPageControl::ButtonGap, 0);
        EXPECT_GE(button.width(), bar()->fontMetrics().horizontalAdvance(tabs->tabText(i)));
        if (i > 0) {
            // Tab rects touch with nothing between them: the gap lies inside each rect, at its
            // right end.
            EXPECT_EQ(bar()->tabRect(i).left(), bar()->tabRect(i - 1).right() + 1);
        }
    }
    // The gap between two buttons shows the bar's background, not a tab.
    const QImage image = bar()->grab().toImage();
    const QRect first = bar()->tabRect(0);
    // The second-to-last column of the first tab, at its middle height, lies in the gap whenever
    // `ButtonGap` is two or more.
    const QPoint gap(first.right() - 1, first.center().y());
    EXPECT_EQ(image.pixelColor(gap), bar()->palette().color(QPalette::Window));
}

TEST_F(ButtonTabs, ClicksAndCtrlTabTurnThePages)
{
    QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->tabRect(2).center());
    EXPECT_EQ(tabs->currentIndex(), 2);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Ctrl+Tab goes to a focused field of the current page, as a user's key would, so the window
    // must first be active.
    tabs->currentWidget()->findChild<QPushButton*>()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    // From the last of three pages, Ctrl+Tab wraps round to the first, and Ctrl+Shift+Backtab
    // wraps back again.
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), 2);
}
