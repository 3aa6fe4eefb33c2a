#pragma once
// The 6-byte reals of the notebook files: byte 0 the exponent biased by 129
// (0 is the value 0), bytes 1..5 the 39-bit fraction, least significant byte
// first, with the sign in the top bit of byte 5.
#include <array>
#include <cstdint>

namespace pastov {

using TReal48 = std::array<std::uint8_t, 6>;

double Real48NaDouble(const std::uint8_t* b);
// The nearest 6-byte real; 0 for values too small, the largest for values
// too large.
TReal48 DoubleNaReal48(double v);

} // namespace pastov
