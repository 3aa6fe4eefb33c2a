#pragma once
// The uniform volume curves of Pastov: the height curves of Pastov.KRI
// (7-byte records) and the volumes of one tree along them in Pastov.HMO
// (24-byte records), both read record by record, every record number checked
// against the file.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace pastov {

inline constexpr int kDelkaKri = 7;
inline constexpr int kDelkaHmo = 24;

// A 24-byte record of Pastov.HMO: byte 2 the first value, bytes 3..23 the
// 21 increments.
using TZaznamHmo = std::array<std::uint8_t, kDelkaHmo>;

// Where the diameter or the height lies against the curve family.
enum EMez { Uvnitr = 0, Pod = 1, Nad = 2 };

struct TKrivka {
    int Cislo = 0;   // curve number in hundredths; 0 when none was found
    int MezTl = Uvnitr;
    int MezVysky = Uvnitr;
    TZaznamHmo D{};  // the diameter steps of the curve species
    TZaznamHmo V{};  // the volumes along the curve
};

// The curve of the curve species `kod` ("sm", padded to three characters
// here) nearest to `vyska` (m) at `tloustka` (cm), read from the files
// Pastov.KRI and Pastov.HMO of `adresar`. A missing or damaged file throws
// std::runtime_error with a Czech message naming it.
TKrivka NajdiKrivku(const QString& adresar, const QString& kod, double tloustka, double vyska);

// The volume of one tree (m3) at diameter `x` (cm) along the curve; never
// negative.
double ObjemKmene(const TZaznamHmo& d, const TZaznamHmo& v, double x);

// The warning lines for the flags of a found curve; empty when none is set.
// An empty line stands between the diameter and the height lines.
QStringList VarovaniKrivky(const TKrivka& krivka);

} // namespace pastov
