/*
 * Drives many timer entries from one Qt timer. On each pool tick, PoolTick fires every enabled
 * entry whose Multiple divides the tick count, and EntryTick counts the firing and calls the
 * entry's handler or the pool's OnTimer. The pool and its entries share enabledCount_, which
 * decides whether the Qt timer runs. Adding, removing and switching a single entry adjust the
 * count and call EntriesChanged, while an entry that reaches MaxCount lowers it during a tick and
 * timerEvent stops the timer afterwards.
 */
#include "TKitTimerPool.h"

#include "KitError.h"

#include <QPointer>
#include <QTimerEvent>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// One more, starting again at 0 instead of turning negative.
std::int32_t nextCount(std::int32_t count)
{
    // For example, after 2147483647 comes 0, not a negative number.
    return count == std::numeric_limits<std::int32_t>::max() ? 0 : count + 1;
}

} // namespace

TimerEntry::TimerEntry(TKitTimerPool& pool, std::uint16_t ident, std::int32_t multiple, std::int32_t maxCount,
                       TickEvent onTick)
    : pool_(pool)
    , ident_(ident)
    , multiple_(std::max(multiple, 1))
    , maxCount_(maxCount)
    , onTick_(std::move(onTick))
{
}

void TimerEntry::SetEnabled(bool value)
{
    if (value == enabled_)
        return;
    enabled_ = value;
    pool_.enabledCount_ += value ? 1 : -1;
    pool_.EntriesChanged();
}

void TimerEntry::EntryTick()
{
    if (!enabled_)
        return;
    counter_ = nextCount(counter_);
    // The count is checked after the increment: with MaxCount 2 the entry fires twice, and the
    // second firing still calls the handler.
    if (maxCount_ > 0 && counter_ == maxCount_) {
        enabled_ = false;
        // Only the count drops here, and timerEvent stops the Qt timer after the tick when no
        // enabled entry is left.
        --pool_.enabledCount_;
    }
    // Copies, so a handler may free this entry.
    TKitTimerPool* const pool = &pool_;
    if (onTick_) {
        const TickEvent handler = onTick_;
        handler(pool);
    } else if (pool->OnTimer) {
        const auto handler = pool->OnTimer;
        handler(pool, ident_, counter_);
    }
}

TKitTimerPool::TKitTimerPool(QObject* owner)
    : TKitCustomComponent(owner)
{
}

TKitTimerPool::TKitTimerPool(QObject* owner, TKitTimerInterval interval)
    : TKitCustomComponent(owner)
    , minInterval_(std::max<TKitTimerInterval>(interval, 1))
{
}

TKitTimerPool::~TKitTimerPool()
{
    FreeAllEntries();
}

TimerEntry* TKitTimerPool::AddTimer(std::uint16_t ident, std::int32_t multiple, std::int32_t maxCount,
                                    TimerEntry::TickEvent onTick)
{
    auto* entry = new TimerEntry(*this, ident, multiple, maxCount, std::move(onTick));
    entries_.append(entry);
    ++enabledCount_;
    EntriesChanged();
    return entry;
}

void TKitTimerPool::RemoveTimer(TimerEntry* entry)
{
    if (!entries_.removeOne(entry))
        return;
    if (entry->enabled_)
        --enabledCount_;
    delete entry;
    EntriesChanged();
}

void TKitTimerPool::FreeAllEntries()
{
    UpdatePoolTimer(false);
    while (!entries_.isEmpty())
        delete entries_.takeAt(entries_.size() - 1);
    enabledCount_ = 0;
}

int TKitTimerPool::ActiveTimerCount() const
{
    return enabledCount_;
}

void TKitTimerPool::UpdatePoolTimer(bool run)
{
    active_ = false;
    if (timerId_ != 0) {
        killTimer(timerId_);
        timerId_ = 0;
    }
    if (!run || ActiveTimerCount() == 0)
        return;
    timerId_ = startTimer(minInterval_);
    if (timerId_ == 0)
        throw KitError(QStringLiteral("Not enough timers available"));
    // Counting starts at 1, so with an interval of 1000 and Multiple 3 an entry first fires at
    // tick 3, three seconds after the start, and then every three seconds.
    tickCounter_ = 1;
    active_ = true;
}

void TKitTimerPool::EntriesChanged()
{
    const bool wanted = ActiveTimerCount() > 0;
    if (wanted != active_)
        UpdatePoolTimer(wanted);
}

void TKitTimerPool::timerEvent(QTimerEvent* event)
{
    // Ignores tick events of an older timer id, and inTick_ keeps a new tick from starting while
    // another is still running.
    if (event->timerId() != timerId_ || inTick_)
        return;
    const QPointer<TKitTimerPool> alive(this);
    inTick_ = true;
    // The error reaches the user here; the pool keeps ticking afterwards.
    guarded([this] { PoolTick(); });
    // A handler may have freed the pool, and then nothing of it may be touched.
    if (!alive)
        return;
    inTick_ = false;
    if (ActiveTimerCount() == 0)
        UpdatePoolTimer(false);
}

void TKitTimerPool::PoolTick()
{
    const QPointer<TKitTimerPool> alive(this);
    // The entries listed now, each only while still listed: a handler may add
    // or free entries, or free the pool.
    for (TimerEntry* entry : entries_.toVector()) {
        if (!alive)
            return;
        if (entries_.contains(entry) && entry->Enabled() && tickCounter_ % entry->Multiple() == 0)
            entry->EntryTick();
    }
    if (alive)
        tickCounter_ = nextCount(tickCounter_);
}
