#pragma once
// The species tables of the yield-table computations.
//
// The species table holds 84 three-character codes (two-letter codes with a
// trailing blank, "SM "), each with its yield-table group and its growth
// class. Its first 82 entries, in the same order, form the species index
// table (SM is 1, SOU is 82), which carries its own group (equal to the
// group above except JX and KJ, 13) and the old numeric species codes of
// the LHP 160 records.
#include <QString>

#include <array>

namespace dialogs {

inline constexpr int kSpeciesCount = 84;      // the species table
inline constexpr int kSpeciesIndexCount = 82; // the species index table
inline constexpr int kSpeciesNotFound = 83;   // index of a code not in the index table
inline constexpr int kGroupNotFound = 14;     // group "XXX"
inline constexpr int kGrowthClassNotFound = 4;

struct TDruhDreviny {
    const char* Kod;     // three characters
    int SkupinaRT;       // yield-table group 0-13
    int TridaRm;         // growth class 0-4
    int SkupinaIndexu;   // group in the index table (entries 1-82)
    int StaryKod;        // old numeric code (entries 1-82)
};

// Entry i - 1 is the species of index i.
const std::array<TDruhDreviny, kSpeciesCount>& TabulkaDrevin();

} // namespace dialogs
