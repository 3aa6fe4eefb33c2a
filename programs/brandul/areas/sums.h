#pragma once
// The totals of the area tables over a set of compartments: stand land,
// land for forest functions (PUPFL), land outside it, the seventeen land
// uses, and the same areas by cadastral area, by the office of the
// cadastral area and by the potential-owner category of the parcels.
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace forest {
class TObecnyLesniPrvek;
class TOddeleni;
class TLesniSlozenyPrvek;
} // namespace forest

namespace brandul::areas {

// The sums of one cadastral area.
class TKatastr {
public:
    qint64 OznKatastr = 0;
    qint64 Okres = 0;
    double porostniPuda = 0;
    double Bezlesi = 0;
    double jinePozemky = 0;
    double OstatniPozemky = 0;

    // "KATA " and the cadastral code.
    QString Jmeno() const { return QStringLiteral("KATA %1").arg(OznKatastr); }
    // The potential-owner categories 11 to 14; any other value selects 11.
    void SetAktualniPot_Vlast(int kategorie);
    int AktualniPot_Vlast() const { return pot_; }
    double& PlochaPot_Vlast() { return potVlast_[pot_ - 11]; }
    double PlochaPot_Vlast(int kategorie) const;

private:
    int pot_ = 11;
    std::array<double, 4> potVlast_{};
};

class TSumarLHC {
public:
    double PorostniPuda = 0;
    double PlochaPUPFL = 0;
    double Plochaostatni = 0;
    QString MajitelLHC;

    // The land uses 1 to 17 (RP … DB, ZC … DJ).
    void SetPoradiAktualnihoVyuziti(int poradi) { vyuziti_ = poradi; }
    double& PlochaVyuziti() { return plochyVyuziti_[static_cast<size_t>(vyuziti_ - 1)]; }
    double PlochaVyuziti(int poradi) const { return plochyVyuziti_[static_cast<size_t>(poradi - 1)]; }

    // Adds a compartment to every sum; a failure shows
    // "Chyba v oddělění N" and keeps what was added before it.
    void PripoctiOddeleni(forest::TOddeleni& oddeleni);
    // Adds the rows below an element to the cadastre sums.
    void PripoctiDoKatastru(forest::TLesniSlozenyPrvek& prvek);
    // The cadastre of the code, created with the office when absent.
    TKatastr& NajdiNeboPridejKatastr(qint64 kod, qint64 okres);

    // The cadastres in the order met (or as SeradKatastry left them).
    const std::vector<std::unique_ptr<TKatastr>>& Katastry() const { return katastry_; }
    // Selects the current cadastre by code; nullptr when there is none.
    void SetAktualniKatastr(qint64 kod);
    TKatastr* Katastr() const { return aktualni_; }
    // The total over the cadastres of an office (−1: all of them).
    void SetAktualniOkres(qint64 okres);
    const TKatastr* KatastrZaOkres() const { return zaOkres_.get(); }

private:
    int vyuziti_ = 1;
    std::array<double, 17> plochyVyuziti_{};
    std::vector<std::unique_ptr<TKatastr>> katastry_;
    TKatastr* aktualni_ = nullptr;
    std::unique_ptr<TKatastr> zaOkres_;
    QSet<QString> nahlasenaVyuziti_;
    friend void SeradKatastry(TSumarLHC& sumar);
};

// Orders the cadastres by office, then cadastral code.
void SeradKatastry(TSumarLHC& sumar);

// The names of a cadastre and of its office from the code lists that an
// element of the unit reaches: a code up to 10 000 000 is a 6-digit
// cadastre (KU6.DB) of an office with extended powers (ORP.DB, office +
// 200000), a larger one a cadastre of tb_Katastry under a state forest
// office (CIS_LDU.DB). A code not found gives the look-up's marked text.
QString NazevKatastru(const TKatastr& katastr, forest::TObecnyLesniPrvek& ciselnik);
QString NazevOkresu(const TKatastr& katastr, forest::TObecnyLesniPrvek& ciselnik);

// The areas of the land uses 1 to 17 of an element from one run of the
// land-use sums, which leaves the element's current row at 17 as the
// seventeen reads of PlochaAktualnihoVyuziti did. A wrong use is reported
// once a job: `nahlasena` keeps what the job has reported, so that the row
// met again in its stand's and its compartment's totals says nothing more.
std::array<double, 17> PlochyVyuziti(forest::TLesniSlozenyPrvek& prvek, QSet<QString>& nahlasena);

// Whether an area has more than two decimals (it is reported, and added).
bool ViceNezDveDesetinna(double plocha);

} // namespace brandul::areas
