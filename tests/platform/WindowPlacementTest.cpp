#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A window of fixed size, laid out when it is first shown, whose show handler
// lets pending events run, as the programs' main windows do.
class FixedWindow : public QWidget
{
public:
    explicit FixedWindow(QSize size)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* content = new QWidget(this);
        content->setFixedSize(size);
        layout->addWidget(content);
    }

    // The size the window system had for the window when its show handler
    // ran, after the window was placed.
    QSize sizeToldWhileOpening;

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        sizeToldWhileOpening = windowHandle()->geometry().size();
        QApplication::processEvents();
    }
};

} // namespace

// Without a window manager nothing enforces the size hints: the window
// system must get the window's own size with its place, or it answers the
// events run while the window opens with the size it had before, and keeps it.
TEST(WindowPlacement, AFixedWindowKeepsItsSizeAndItsPlaceWhatRunsWhileItOpens)
{
    for (const QSize size : {QSize(622, 435), QSize(300, 200), QSize(700, 560)}) {
        SCOPED_TRACE(size.width());
        FixedWindow window(size);
        placement::keepCentred(window, placement::Area::Desktop);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.sizeToldWhileOpening, size);
        QTest::qWait(50);
        EXPECT_EQ(window.size(), size);
        EXPECT_EQ(window.windowHandle()->geometry(), window.geometry());
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE((window.frameGeometry().center() - desktop.center()).manhattanLength(), 2);
    }
}
