/*
 * Tests for the timer pool. It fires each entry on the multiples of its interval, either through
 * the entry's own handler or through the pool's OnTimer with the entry's ident and counter. The
 * tests run the real event loop through waitUntil. They stop the pool by calling
 * UpdatePoolTimer(false) from a handler or by letting every entry switch off. Messages takes the
 * dialog provider's place, so a tick error's message is recorded rather than shown.
 */
#include "groupbox/KitError.h"
#include "groupbox/TKitTimerPool.h"
#include "platform/Dialogs.h"

#include <QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace {

// Takes the message boxes that tick errors show.
class Messages : public dialogs::Provider
{
public:
    // Installed for the object's lifetime; the destructor clears it so later code does not reach a
    // destroyed provider.
    Messages() { dialogs::setProvider(this); }
    ~Messages() override { dialogs::setProvider(nullptr); }
    void message(const QString& text) override { texts.append(text); }
    // Every other dialog answers no or nothing, so a test never waits on input.
    bool question(const QString&, const QString&, bool) override { return false; }
    std::optional<QString> file(const dialogs::FileDialogRequest&) override { return std::nullopt; }
    bool print(QPrinter&) override { return false; }
    QStringList texts;
};

bool waitUntil(const std::function<bool()>& condition)
{
    // Spins the event loop until the condition holds or 5000 ms pass, and returns whether it held.
    return QTest::qWaitFor(condition, 5000);
}

} // namespace

TEST(KitTimerPool, MinIntervalIsFixedAtCreation)
{
    // The default is 1000, and an interval given at construction is kept.
    EXPECT_EQ(TKitTimerPool().MinInterval(), 1000);
    EXPECT_EQ(TKitTimerPool(nullptr, 50).MinInterval(), 50);
    EXPECT_EQ(TKitTimerPool(nullptr, 0).MinInterval(), 1); // the interval's range starts at 1
}

TEST(KitTimerPool, EntriesFireOnTheirMultiples)
{
    TKitTimerPool pool(nullptr, 1);
    std::vector<std::pair<std::uint16_t, std::int32_t>> pooled;
    int ownTicks = 0;
    // Entries added without a handler report through OnTimer. Stopping at counter 9 ends the run
    // after nine firings of entry 7.
    pool.OnTimer = [&](TKitTimerPool* sender, std::uint16_t ident, std::int32_t counter) {
        EXPECT_EQ(sender, &pool);
        pooled.emplace_back(ident, counter);
        if (counter == 9)
            pool.UpdatePoolTimer(false);
    };
    pool.AddTimer(7, 1);
    EXPECT_TRUE(pool.Active());
    // Entry 8 fires on every third pool tick through its own handler, so OnTimer sees only entry
    // 7.
    TimerEntry* third = pool.AddTimer(8, 3, 0, [&](TKitTimerPool* sender) {
        EXPECT_EQ(sender, &pool);
        ++ownTicks;
    });
    ASSERT_TRUE(waitUntil([&] { return !pool.Active(); }));

    ASSERT_EQ(pooled.size(), 9u);
    for (std::int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(pooled[i], std::make_pair(std::uint16_t(7), i + 1));
    EXPECT_EQ(ownTicks, 3); // pool ticks 3, 6 and 9
    EXPECT_EQ(third->Counter(), 3);
    EXPECT_EQ(pool.PoolTickCounter(), 10);
}

TEST(KitTimerPool, EntryStopsAfterItsMaximumCount)
{
    TKitTimerPool pool(nullptr, 1);
    int ticks = 0;
    // With a maximum count of 3, the entry fires three times and switches itself off; with no
    // enabled entry left, the pool's timer stops.
    TimerEntry* entry = pool.AddTimer(1, 1, 3, [&](TKitTimerPool*) { ++ticks; });
    // With its only entry switched off the pool's timer stops.
    ASSERT_TRUE(waitUntil([&] { return !pool.Active(); }));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(entry->Enabled());
    EXPECT_EQ(pool.ActiveTimerCount(), 0);

    entry->SetEnabled(true); // runs again, one more firing past the maximum
    EXPECT_TRUE(pool.Active());
    ASSERT_TRUE(waitUntil([&] { return ticks > 3; }));
    // Disabling the only entry stops the pool at once, without waiting for a tick.
    entry->SetEnabled(false);
    EXPECT_FALSE(pool.Active());
}

TEST(KitTimerPool, CounterWrapsToZero)
{
    TKitTimerPool pool(nullptr, 1);
    std::vector<std::int32_t> counters;
    TimerEntry* entry = pool.AddTimer(1, 1);
    // Starts one below the largest int32, so three firings give the maximum, then 0 and 1 instead
    // of a negative number.
    entry->SetCounter(std::numeric_limits<std::int32_t>::max() - 1);
    pool.OnTimer = [&](TKitTimerPool*, std::uint16_t, std::int32_t counter) {
        counters.push_back(counter);
        if (counters.size() == 3)
            pool.UpdatePoolTimer(false);
    };
    ASSERT_TRUE(waitUntil([&] { return !pool.Active(); }));
    EXPECT_EQ(counters, (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::max(), 0, 1}));
}

TEST(KitTimerPool, ATickErrorIsShownAndTheTicksGoOn)
{
    Messages messages;
    TKitTimerPool pool(nullptr, 1);
    int ticks = 0;
    // Only the first tick throws. Its text is shown once through the dialog provider and the pool
    // keeps ticking.
    pool.AddTimer(1, 1, 0, [&](TKitTimerPool*) {
        ++ticks;
        if (ticks == 1)
            throw KitError(QStringLiteral("Tick failed"));
    });
    ASSERT_TRUE(waitUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Tick failed")});
    EXPECT_TRUE(pool.Active());
}

TEST(KitTimerPool, ATickDoesNotRunInsideItself)
{
    TKitTimerPool pool(nullptr, 1);
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    // With a 1 ms interval, ticks fall due during the 30 ms wait; deepest stays 1 only if no tick
    // starts while another is running.
    pool.AddTimer(1, 1, 0, [&](TKitTimerPool*) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (++ticks == 1)
            QTest::qWait(30); // a handler that pumps events, as a message box does
        --depth;
    });
    ASSERT_TRUE(waitUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(deepest, 1);
}

TEST(KitTimerPool, HandlersMayFreeEntries)
{
    TKitTimerPool pool(nullptr, 1);
    int otherTicks = 0;
    TimerEntry* self = nullptr;
    // self is assigned before the first tick, so the handler removes its own entry while it runs.
    self = pool.AddTimer(1, 1, 0, [&](TKitTimerPool* sender) { sender->RemoveTimer(self); });
    pool.AddTimer(2, 1, 0, [&](TKitTimerPool*) { ++otherTicks; });
    ASSERT_TRUE(waitUntil([&] { return otherTicks >= 2; }));
    // Only entry 2 remains after entry 1 removed itself.
    EXPECT_EQ(pool.ActiveTimerCount(), 1);

    // Freeing every entry from inside a tick stops the pool.
    pool.AddTimer(3, 1, 0, [&](TKitTimerPool* sender) { sender->FreeAllEntries(); });
    ASSERT_TRUE(waitUntil([&] { return !pool.Active(); }));
    EXPECT_EQ(pool.ActiveTimerCount(), 0);
}

TEST(KitTimerPool, NoTimerIsTheOutOfTimersError)
{
    // A pool that belongs to another thread can't start a timer from this one.
    QThread thread;
    // Created with new and deleted by hand at the end; the thread it is moved to is never started.
    auto* pool = new TKitTimerPool(nullptr, 1);
    pool->moveToThread(&thread);
    try {
        pool->AddTimer(1, 1);
        ADD_FAILURE() << "no error";
    } catch (const KitError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Not enough timers available"));
    }
    EXPECT_FALSE(pool->Active());
    // The entry is still counted even though its timer could not start.
    EXPECT_EQ(pool->ActiveTimerCount(), 1);
    delete pool;
}
