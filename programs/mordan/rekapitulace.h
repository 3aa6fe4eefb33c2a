#pragma once
// Mordan's recapitulation: one record per stand of each compartment in
// TMORDAN.DB (area, stock, planned fellings, cleaning, afforestation by
// kind), and the tending table of the unit by forest category.
#include "programs/ctenidat/cteni.h"

#include <QStringList>

#include <array>
#include <iterator>
#include <memory>
#include <vector>

namespace mordan {

// Rows of the tending table: 0 the total, 1 "les hospodářský", 2 "les
// ochranný", 3 "les zvl. určení".
inline constexpr int kRadkuVychovy = 4;
// Blocks: 0 cleaning, 1 thinning, 2 thinning of storeys up to 40 years.
inline constexpr int kBlokuVychovy = 3;

struct TSumaVychovy {
    double Plocha = 0;
    double NasobnaPlocha = 0; // area × number of interventions
    double NalehavaPlocha = 0; // urgency 1 or 3
};

class TVychova {
public:
    // The row of a storey by the first character of its stand's main
    // category: that digit for 0..3, 1 for a letter or nothing; -1 for the
    // digits 4..9, which have no row and count in the total only.
    static int RadekKategorie(const QString& hlavniKategorie);
    // One intervention of `plocha` ha, `pocet` times (at least once),
    // `naleha` its urgency, into `blok` of the category's row (the total for
    // a category without a row).
    void Pridej(int radek, int blok, double plocha, int pocet, int naleha);
    // Adds rows 1..3 into row 0, once after the walk.
    void Secti();
    const TSumaVychovy& Suma(int radek, int blok) const { return sumy_[size_t(radek)][size_t(blok)]; }

private:
    std::array<std::array<TSumaVychovy, kBlokuVychovy>, kRadkuVychovy> sumy_{};
};

struct TZaznPorost {
    QString DIL;
    QString POR;
    double Plocha = 0, Zasoba = 0, ObjTV = 0, PloTV = 0, ObjTO = 0, PloTO = 0, ProRez = 0;
    std::array<double, 5> Zal{};
};

// The hooks of Mordan's walk over the result table (opened by the caller).
class THakyMordan final : public ctenidat::THaky {
public:
    THakyMordan(platform::db::TTable& tabulka, qint32 lhcKod, QString lhcNazev);

    void PredPorostem(forest::TPorost& porost) override;
    void PredSkupinou(forest::TPorostniSkupina& skupina) override;
    void PredEtazi(forest::TEtaz& etaz) override;
    void ProDrevinu(forest::TDrevina& drevina) override;
    void ProZalesneni(forest::TZalesneni& zalesneni) override;
    void PoOddeleni(forest::TOddeleni& oddeleni) override;

    TVychova& Vychova() { return vychova_; }
    // The result directory of the table (kept: the table is renamed into
    // place and closed before the workbook is written).
    const QString& AdresarTabulek() const { return adresarTabulek_; }
    qint32 LhcKod() const { return lhcKod_; }
    const QString& LhcNazev() const { return lhcNazev_; }

private:
    platform::db::TTable& tabulka_;
    QString adresarTabulek_;
    qint32 lhcKod_;
    QString lhcNazev_;
    std::vector<TZaznPorost> porosty_;
    size_t aktualni_ = 0;
    int kategorie_ = 1;
    TVychova vychova_;
};

// The columns of TMORDAN.DB in their order.
void PoleTabulky(platform::db::TFieldDefs& pole);

// The twelve real columns of TMORDAN.DB after LHC, LHCNaz, ODD, DIL, POR.
inline constexpr const char* kHodnoty[] = {"Plocha", "Zasoba", "ObjTV", "PloTV", "ObjTO", "PloTO", "ProRez",
                                           "Zal1",   "Zal2",   "Zal3",  "Zal4",  "Zal5"};
inline constexpr int kPocetHodnot = int(std::size(kHodnoty));

} // namespace mordan
