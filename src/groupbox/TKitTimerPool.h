#pragma once

#include "KitPointerList.h"
#include "TKitCustomComponent.h"

#include <cstdint>
#include <functional>

class TKitTimerPool;

// The interval of the pool's one timer, milliseconds (1 to 65535).
using TKitTimerInterval = std::uint16_t;

// One shared timer of a pool: it fires on every pool tick whose count is a
// multiple of Multiple, counts its firings and switches itself off after
// MaxCount of them (0: never). The pool owns and frees its entries.
class TimerEntry
{
public:
    using TickEvent = std::function<void(TKitTimerPool* sender)>;

    TimerEntry(TKitTimerPool& pool, std::uint16_t ident, std::int32_t multiple, std::int32_t maxCount,
               TickEvent onTick);

    std::uint16_t Ident() const { return ident_; }
    std::int32_t Multiple() const { return multiple_; }
    std::int32_t MaxCount() const { return maxCount_; }
    std::int32_t Counter() const { return counter_; }
    void SetCounter(std::int32_t value) { counter_ = value; }
    bool Enabled() const { return enabled_; }
    // Runs or stops the pool's timer as the number of enabled entries
    // requires; may throw the pool's out-of-timers error (see AddTimer).
    void SetEnabled(bool value);

private:
    friend class TKitTimerPool;
    // Counts one firing and calls the entry's own event, else the pool's OnTimer.
    void EntryTick();

    TKitTimerPool& pool_;
    std::uint16_t ident_;
    std::int32_t multiple_;
    std::int32_t maxCount_;
    std::int32_t counter_ = 0;
    bool enabled_ = true;
    TickEvent onTick_;
};

// Many slow timers on one Qt timer of MinInterval milliseconds. The timer
// runs while any entry is enabled. A tick's error is shown to the user and
// the pool keeps ticking. A tick of n entries takes time linear in n, and
// so do adding, switching and removing n entries (see KitPointerList).
class TKitTimerPool : public TKitCustomComponent
{
    Q_OBJECT
public:
    using TKitTimerPoolEvent = std::function<void(TKitTimerPool* sender, std::uint16_t ident, std::int32_t counter)>;

    explicit TKitTimerPool(QObject* owner = nullptr);
    TKitTimerPool(QObject* owner, TKitTimerInterval interval);
    ~TKitTimerPool() override;

    // Fixed once the pool exists.
    TKitTimerInterval MinInterval() const { return minInterval_; }

    // Called for every entry without its own tick event.
    TKitTimerPoolEvent OnTimer;

    // Adds an enabled entry and runs the timer. Throws KitError "Not enough
    // timers available" when no timer can be had; the entry stays, disabled
    // in effect until a later start succeeds.
    TimerEntry* AddTimer(std::uint16_t ident, std::int32_t multiple, std::int32_t maxCount = 0,
                         TimerEntry::TickEvent onTick = {});
    // Frees one entry; an entry of another pool is ignored.
    void RemoveTimer(TimerEntry* entry);
    void FreeAllEntries();

    int ActiveTimerCount() const;
    bool Active() const { return active_; }
    std::int32_t PoolTickCounter() const { return tickCounter_; }

    // Stops the timer; with Run, starts it again (count from 1) when an entry
    // is enabled.
    void UpdatePoolTimer(bool run);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class TimerEntry;
    void EntriesChanged();
    void PoolTick();

    TKitTimerInterval minInterval_ = 1000;
    bool active_ = false;
    bool inTick_ = false;
    int timerId_ = 0;
    std::int32_t tickCounter_ = 0;
    // Owned.
    KitPointerList<TimerEntry> entries_;
    int enabledCount_ = 0;
};
