#pragma once

#include <chrono>

// The monotonic time the transfer window measures its time-outs with. The
// window ticks every 5 ms, but a time-out lasts as long as it did on the
// system the tick counts were made for, so it is measured, not counted.
class TransferClock
{
public:
    virtual ~TransferClock() = default;
    virtual std::chrono::steady_clock::time_point now() const = 0;
};

class SteadyTransferClock final : public TransferClock
{
public:
    std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::now(); }
};
