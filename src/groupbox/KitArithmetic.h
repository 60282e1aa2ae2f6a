#pragma once

#include <cstdint>

// Integer arithmetic of the kit's drawing, with the results its layouts were
// designed around.

// Number × Numerator / Denominator through a 64-bit product, rounded half away
// from zero; -1 for a zero denominator or a result outside 32 bits.
std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

// Rounds half to even (2.5 gives 2, 3.5 gives 4); values outside 32 bits are
// clamped and NaN gives 0.
std::int32_t RoundHalfToEven(double value);

// Drops the fraction toward zero; values outside 32 bits are clamped and NaN
// gives 0, as in RoundHalfToEven.
std::int32_t TruncateClamped(double value);

// Adds and subtracts in 32 bits, wrapping around as the drawing code expects
// instead of overflowing.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b);
std::int32_t WrapSub(std::int32_t a, std::int32_t b);
