/*
 * Turns 64-bit products and doubles into 32-bit results. MulDiv widens before multiplying. Both
 * rounders clamp through clampToInt32. WrapAdd and WrapSub go through unsigned arithmetic, so
 * overflow wraps instead of being undefined.
 */
#include "KitArithmetic.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::int64_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Max32 = std::numeric_limits<std::int32_t>::max();

std::int32_t clampToInt32(double value)
{
    // NaN compares false with both bounds, so it has to be caught before them.
    if (std::isnan(value))
        return 0;
    if (value <= double(Min32))
        return std::int32_t(Min32);
    if (value >= double(Max32))
        return std::int32_t(Max32);
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t(number) * numerator;
    const std::int64_t divisor = std::int64_t(denominator);
    // Half the divisor is added to the absolute product before dividing, so halves round away from
    // zero: 7 × 1 / 2 gives (7 + 1) / 2 = 4, or -4 when the signs differ.
    const std::int64_t magnitude = (std::llabs(product) + std::llabs(divisor) / 2) / std::llabs(divisor);
    const std::int64_t result = (product < 0) != (divisor < 0) ? -magnitude : magnitude;
    if (result < Min32 || result > Max32)
        return -1;
    return static_cast<std::int32_t>(result);
}

std::int32_t RoundHalfToEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    // fmod of an odd floor is ±1, never 0, so only odd floors step up on an exact half: 2.5 stays
    // 2, and -1.5 (floor -2) stays -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    return clampToInt32(rounded);
}

std::int32_t TruncateClamped(double value)
{
    return clampToInt32(std::trunc(value));
}

std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
