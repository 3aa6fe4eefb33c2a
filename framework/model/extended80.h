#pragma once
// The 80-bit extended float of model files: a 64-bit significand with an
// explicit integer bit, a 15-bit exponent biased by 16383 and a sign bit,
// stored little-endian in 10 bytes. Encoding and decoding are done with
// integer arithmetic so that they give the same bytes on every platform.
#include <array>
#include <cstdint>

namespace framework {

using TExtended80 = std::array<std::uint8_t, 10>;

// Every double, denormals, infinities, NaN and the sign of zero included, is
// held exactly; decoding the bytes gives the same double back, bit for bit
// (NaN stays NaN).
TExtended80 EncodeExtended80(double value);

// Rounds to the nearest double, ties to even. Values beyond the double range
// become infinities, values below half the smallest denormal become zeros of
// their sign. Pseudo-NaNs and pseudo-infinities (exponent all ones without
// the integer bit) are NaN; unnormals are taken at their face value.
double DecodeExtended80(const std::uint8_t* bytes);
inline double DecodeExtended80(const TExtended80& bytes) { return DecodeExtended80(bytes.data()); }

} // namespace framework
