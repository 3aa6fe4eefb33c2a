#pragma once
// Rounding helpers, named for the rule they follow.
#include <cstdint>

namespace platform {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfEven(double value);
// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
std::int64_t RoundHalfAwayFromZero(double value);

// The same to a number of decimals. The value is scaled by 10^decimals and
// a tiny relative tolerance absorbs the binary error of the scaled value,
// so 2.675 rounds to 2.68 away from zero as a user expects.
double RoundHalfEvenTo(double value, int decimals);
double RoundHalfAwayFromZeroTo(double value, int decimals);

} // namespace platform
