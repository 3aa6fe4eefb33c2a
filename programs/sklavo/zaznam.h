#pragma once
// A management-set entry of Sklavo: the stands of one category, management
// set, rotation and regeneration period, summed by age decade, block and
// species slot; and the helpers that place a storey in it.
#include <QString>

#include <array>
#include <vector>

namespace sklavo {

// Rows: 0 the sum of the decades, 1..30 the age decades, 31 the decades 17..30.
inline constexpr int kRadku = 32;
inline constexpr int kPosledniDekada = 30;
inline constexpr int kRadekStarych = 31;
inline constexpr int kPrvniStaraDekada = 17;

enum TBlok { kPlocha, kZasoba, kToUmistena, kToZProcent, kTvUmistena, kTvZProcent, kBloku };

// Slots 0..15 are the species groups, then the conifers, broadleaves and all.
inline constexpr int kSkupinDrevin = 16;
inline constexpr int kJehlicnate = 16;
inline constexpr int kListnate = 17;
inline constexpr int kVsechny = 18;
inline constexpr int kSlotu = 19;

using TSumy = std::array<std::array<std::array<double, kSlotu>, kBloku>, kRadku>;

struct TZaznamHS {
    QString Kategorie;
    QString Hs;                            // "%4d"
    QString Pripona = QStringLiteral(" "); // shown after the management set
    double PlochaVeku0 = 0;
    int Obmyti = 0;
    int ObnDoba = 0;
    int PocatekObn = 0;
    double ZasobaMytni = 0;
    double PlochaMytni = 0;
    // The normal felling area (ha) after the totals, the etat (m3) after the etat.
    double NormalniPaseka = 0;
    TSumy Sumy{};

    double Hodnota(int radek, int blok, int slot = kVsechny) const { return Sumy[size_t(radek)][size_t(blok)][size_t(slot)]; }
    // The area shown: all decades and the storeys of age 0.
    double Plocha() const { return Hodnota(0, kPlocha) + PlochaVeku0; }
};

struct TPolozka {
    QString Klic;
    TZaznamHS Zaznam;
};

using TSeznamHS = std::vector<TPolozka>;

// The key of an entry: category "%3s", management set "%4d", a blank,
// rotation "%3d" and period "%2d", cut to 20 characters.
QString KlicZaznamu(const QString& kategorie, int hs, int obmyti, int obnDoba);

// Int((u − o / 2 − 1) / 10) × 10 + 1, o / 2 a real division, cut toward zero.
int PocatekObnovy(int obmyti, int obnDoba);

// The species group 0..15 of a species code (above 99 counts as 98, below
// 0 as 0).
int SkupinaDreviny(int drKod);
// The thinning group of a species group, −1 for groups 14 and 15.
int SkupinaProbirkySkupiny(int skupinaDrevin);
// Whether a species group sums into the conifers.
bool JeJehlicnata(int skupinaDrevin);

// The thinning percentage with the thinning group of the species group
// (group 1 becomes 2 above site index 26).
double ProcentoProbirkySkupiny(int skupinaDrevin, int vek, int zakm, int bonita);

// The decade row 1..30 of an age.
int DekadaVeku(int vek);

// The heading of an entry, Czech or German.
QString TitulekSouboru(const TZaznamHS& zaznam, bool nemecky);

} // namespace sklavo
