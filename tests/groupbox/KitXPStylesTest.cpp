/*
 * Tests the visual-style switch and the window-procedure hook component. The VisualStyles fixture
 * starts a KitRuntime under the fusion style and restores the previous style afterwards. Recorder
 * widgets log the refresh and theme-changed events each one receives, so a test can check which
 * windows are told, and in what order, when SetUseVisualStyles or the application style changes.
 * Watcher and Target check that a TKitWndProcComponent sees a target's events only while activated
 * and leaves them for the target.
 */
#include "groupbox/KitMessages.h"
#include "groupbox/KitRuntime.h"
#include "groupbox/KitXPStyles.h"
#include "groupbox/TKitApplication.h"
#include "groupbox/TKitWndProcComponent.h"

#include <QApplication>
#include <QStyle>
#include <QUuid>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A widget that notes the kit's theme events it receives.
class Recorder : public QWidget
{
public:
    // The log is held by reference and must outlive the recorder.
    Recorder(std::string name, Log& log, QWidget* parent = nullptr)
        : QWidget(parent)
        , name_(std::move(name))
        , log_(log)
    {
    }

protected:
    // Every event still goes on to QWidget::event, so recording does not change how the widget
    // behaves.
    bool event(QEvent* e) override
    {
        if (e->type() == ThemeRefreshMessage())
            log_.push_back("refresh " + name_);
        else if (e->type() == KitThemeChangedEvent())
            log_.push_back("changed " + name_);
        return QWidget::event(e);
    }

private:
    std::string name_;
    Log& log_;
};

// The kit running, with the application's style put back afterwards.
class VisualStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousStyle_ = QApplication::style()->name();
        QApplication::setStyle(QStringLiteral("fusion"));
        // A UUID gives each test's runtime a distinct application name.
        runtime_ = std::make_unique<KitRuntime>(QStringLiteral("KITTEST-") + QUuid::createUuid().toString());
    }

    void TearDown() override
    {
        // The runtime goes before the style is put back, the same order KitStyle uses.
        runtime_.reset();
        QApplication::setStyle(previousStyle_);
    }

    TKitApplication& app() { return runtime_->Application(); }

    // Lets the theme manager handle what the style switch sent.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    QString previousStyle_;
    std::unique_ptr<KitRuntime> runtime_;
};

// Counts the events of a target it watches.
class Watcher : public TKitWndProcComponent
{
public:
    using TKitWndProcComponent::TKitWndProcComponent;
    int seen = 0;

protected:
    // Returns without consuming anything; the tests show the target still receives every event.
    void WndProc(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::User)
            ++seen;
    }
};

// Counts the events it receives itself.
class Target : public QObject
{
public:
    int received = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            ++received;
        return QObject::event(e);
    }
};

void sendUserEvent(QObject* to)
{
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(to, &e);
}

} // namespace

// A TKitApplication without a KitRuntime has nothing loaded and no active style.
TEST(KitVisualStyles, NothingIsActiveWithoutTheRuntime)
{
    TKitApplication app(QStringLiteral("KITTEST-") + QUuid::createUuid().toString());
    EXPECT_FALSE(KitXPStyles::Loaded());
    EXPECT_FALSE(app.VisualStylesActive());
    EXPECT_FALSE(app.VisualStylesInUse());
}

TEST_F(VisualStyles, TheClassicStyleMeansNoVisualStyle)
{
    EXPECT_TRUE(app().VisualStylesActive());
    EXPECT_TRUE(app().VisualStylesInUse());
    // Under the classic style the styles are neither active nor in use, yet the UseVisualStyles
    // setting itself stays true.
    QApplication::setStyle(QStringLiteral("windows"));
    EXPECT_FALSE(app().VisualStylesActive());
    EXPECT_FALSE(app().VisualStylesInUse());
    EXPECT_TRUE(app().UseVisualStyles());
}

TEST_F(VisualStyles, SwitchingTellsVisibleWindows)
{
    Log log;
    Recorder window("window", log);
    Recorder child("child", log, &window);
    Recorder grandchild("grandchild", log, &child);
    Recorder hidden("hidden", log);
    window.show();

    // Only shown windows are told; the hidden top-level window hears nothing. Only the direct
    // child gets a refresh, and it gets it before the changes. The top window is told last.
    app().SetUseVisualStyles(false);
    EXPECT_FALSE(app().UseVisualStyles());
    EXPECT_EQ(log, (Log{"refresh child", "changed child", "changed grandchild", "changed window"}));

    log.clear();
    app().SetUseVisualStyles(false); // no change, nothing sent
    EXPECT_TRUE(log.empty());

    // With kit controls only, the top window is left out.
    app().SetKitControlsOnly(true);
    app().SetUseVisualStyles(true);
    EXPECT_TRUE(app().UseVisualStyles());
    EXPECT_EQ(log, (Log{"refresh child", "changed child", "changed grandchild"}));
}

TEST_F(VisualStyles, SwitchingOnNeedsAnActiveStyle)
{
    Log log;
    Recorder window("window", log);
    window.show();
    app().SetUseVisualStyles(false);
    QApplication::setStyle(QStringLiteral("windows"));
    settle();
    log.clear();
    // Once the classic style is in force, switching on fails silently: the setting stays false and
    // no event is sent.
    app().SetUseVisualStyles(true);
    EXPECT_FALSE(app().UseVisualStyles());
    EXPECT_TRUE(log.empty());
}

TEST_F(VisualStyles, ThemeManagerFollowsStyleChanges)
{
    Log log;
    Recorder window("window", log);
    window.show();

    // To the classic style: the kit no longer draws with a visual style, nothing to redo.
    QApplication::setStyle(QStringLiteral("windows"));
    settle();
    EXPECT_TRUE(log.empty());

    // Back to a visual style: off and on again, once for the whole switch.
    QApplication::setStyle(QStringLiteral("fusion"));
    settle();
    EXPECT_EQ(log, (Log{"changed window", "changed window"}));
    EXPECT_TRUE(app().UseVisualStyles());
}

// Activating twice installs one hook, so one event is seen once. The target receives both events
// sent, one before activation and one after. After the target is destroyed, TargetWindow becomes
// null, and Deactivate still returns normally.
TEST(KitWndProcComponent, WatchesWithoutTakingEvents)
{
    auto target = std::make_unique<Target>();
    Watcher watcher(target.get());
    EXPECT_EQ(watcher.TargetWindow(), target.get());
    sendUserEvent(target.get());
    EXPECT_EQ(watcher.seen, 0);

    watcher.Activate();
    watcher.Activate(); // once is enough
    sendUserEvent(target.get());
    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(target->received, 2);

    watcher.Deactivate();
    sendUserEvent(target.get());
    EXPECT_EQ(watcher.seen, 1);

    watcher.Activate();
    target.reset(); // the target may go first
    EXPECT_EQ(watcher.TargetWindow(), nullptr);
    watcher.Deactivate();
}

TEST(KitWndProcComponent, NoTargetNoHook)
{
    // With no target, Activate installs no hook.
    Watcher watcher(nullptr);
    watcher.Activate();
    EXPECT_FALSE(watcher.Hooked());
}
