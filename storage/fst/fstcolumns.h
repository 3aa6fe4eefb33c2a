#pragma once
// The standard column numbers of the exchange data files: callers ask a
// reader for a value by number, the reader maps each number to the position
// of the column of that name in its file's header (-1 when the file lacks it).
#include <QString>

#include <array>

namespace storage {

constexpr int kPocetStandardnichSloupcu = 119;

// The header name looked up for each standard number (112 is "LHC_LIC").
const std::array<const char*, kPocetStandardnichSloupcu>& StandardniSloupce();

// The standard numbers the callers use in progress texts.
constexpr int kSloupecODD = 7;
constexpr int kSloupecDIL = 8;
constexpr int kSloupecPOR = 9;
constexpr int kSloupecPSK = 22;
constexpr int kSloupecETAZ = 37;
constexpr int kSloupecDR_ZKR = 62;
constexpr int kSloupecBZL = 82;
constexpr int kSloupecJP = 87;

} // namespace storage
