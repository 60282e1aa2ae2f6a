#include "TKitTimerPool.h"

#include "KitError.h"

#include <QPointer>
#include <QTimerEvent>

#include <algorithm>
#include <limits>

namespace {

// One more, starting again at 0 instead of turning negative.
std::int32_t nextCount(std::int32_t count)
{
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
    pool_.EntriesChanged();
}

void TimerEntry::EntryTick()
{
    if (!enabled_)
        return;
    counter_ = nextCount(counter_);
    if (maxCount_ > 0 && counter_ == maxCount_)
        enabled_ = false;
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
    entries_.push_back(std::make_unique<TimerEntry>(*this, ident, multiple, maxCount, std::move(onTick)));
    TimerEntry* entry = entries_.back().get();
    EntriesChanged();
    return entry;
}

void TKitTimerPool::RemoveTimer(TimerEntry* entry)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [entry](const std::unique_ptr<TimerEntry>& e) { return e.get() == entry; });
    if (found == entries_.end())
        return;
    entries_.erase(found);
    EntriesChanged();
}

bool TKitTimerPool::Lists(const TimerEntry* entry) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [entry](const std::unique_ptr<TimerEntry>& e) { return e.get() == entry; });
}

void TKitTimerPool::FreeAllEntries()
{
    UpdatePoolTimer(false);
    while (!entries_.empty())
        entries_.pop_back();
}

int TKitTimerPool::ActiveTimerCount() const
{
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [](const std::unique_ptr<TimerEntry>& e) { return e->Enabled(); }));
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
    if (event->timerId() != timerId_ || inTick_)
        return;
    const QPointer<TKitTimerPool> alive(this);
    inTick_ = true;
    // The error reaches the user here; the pool keeps ticking afterwards.
    guarded([this] { PoolTick(); });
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
    std::vector<TimerEntry*> listed;
    for (const std::unique_ptr<TimerEntry>& entry : entries_)
        listed.push_back(entry.get());
    for (TimerEntry* entry : listed) {
        if (!alive)
            return;
        if (Lists(entry) && entry->Enabled() && tickCounter_ % entry->Multiple() == 0)
            entry->EntryTick();
    }
    if (alive)
        tickCounter_ = nextCount(tickCounter_);
}
