#pragma once
// The in-memory sums of one calculation: per category key, per kind of
// forest, per forest-category class and age degree, per rotation, per
// species group and species, per rotation and regeneration period, the
// average stockings per management set, and the areas of the offices and
// natural forest areas.
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace sorvek {

// The sums of one category key (table 1).
struct TZaznam {
    double Stat = 0, Obec = 0, Prav_os = 0, Fyz_os = 0, LesniP = 0, Plocha = 0, Zasoba = 0, TO_Etat = 0,
           Tez_Mytni = 0, TO_Proc = 0, Tez_Predmyt = 0, TVzProcV = 0, TVzProcEt = 0, TVzProcVEt = 0, TVzProc = 0,
           Plo_Prob = 0, Plo_Prob_Ma = 0, Plo_Prob_N = 0, Plo_Prob_NMa = 0, Plo_Pro_40 = 0, Plo_Pro_40_Ma = 0,
           Plo_Pro_40_N = 0, Plo_Pro_40_NMa = 0, Plo_Pror = 0, Plo_Pror_Ma = 0, Plo_Pror_N = 0, Plo_Pror_NMa = 0,
           Plo_Sku_Pro_40N = 0, Plo_Sku_Pror_N = 0, Zal_hol = 0, Zal_tez = 0;
    void Pricti(const TZaznam& z);
};

// The category keys of table 1 in their order, "Cel" (the total) last.
const std::vector<QString>& KliceKategorii();

// The felling indicators of one kind of forest.
struct TTezUkazatele {
    std::array<double, 21> PlochaVS{}, ZasobaVS{};
    double SumaObmyti = 0, SumaObnDoby = 0, PrumObm = 0, PrumObnD = 0, TVzProcV = 0, TVzProcVEt = 0, TVzProc = 0,
           TVzProcEt = 0, TVUmis = 0, TOzProc = 0, TOUmis = 0, PloMyt = 0, ZasMyt = 0, PloMytV = 0, ZasMytV = 0,
           NPasHa = 0, VybPlocha = 0, VybZasoba = 0, VybTVyb = 0, VybTO = 0, VybTV = 0;
    void Pricti(const TTezUkazatele& u); // every sum, not the derived means
};
enum TDruhUkazatelu { kHospL = 0, kZvUL = 1, kSHosp = 2, kOchL = 3, kZvUP = 4, kSOchr = 5, kCelk = 6 };

// One age degree of one class of table 2.
struct TStupenKat {
    double Zas_Jehl = 0, TO_Jehl = 0, TV_Jehl = 0, Plo_Por_Jehl = 0, Zas_List = 0, TO_List = 0, TV_List = 0,
           Plo_Por_List = 0, Plo_Tez = 0, ZakmCitatel = 0, ZakmJmenovatel = 0, PlochaPS = 0;
    void Pricti(const TStupenKat& s);
};
struct TKatVS {
    double Holina = 0;
    std::array<TStupenKat, 19> Stupen{}; // 1..17 degrees, 18 their total (0 unused)
};

// One rotation of one class (table 4).
struct TZaznam4 {
    double Por_Plo = 0, Zas_Jehl = 0, Zas_List = 0, Zas_Cel = 0;
    void Pricti(const TZaznam4& z);
};

// A species group or species of table 3.
struct TDrevinaSum {
    QString Drevina;
    std::array<double, 18> VS{}; // 1..17
    double Celk = 0, BonitaSuma = 0, BonitaPlocha = 0, BonitrSuma = 0, BonitrPlocha = 0, Zasoba = 0;
};
struct TUdaje {
    std::array<std::optional<TDrevinaSum>, 26> Skupiny; // 1..24 groups, 25 total
    std::array<std::optional<TDrevinaSum>, 101> Drevy;  // 1..99 codes, 100 total
    std::array<double, 18> NormPlocha{};
    double NormPlochaCelk = 0, Holina = 0;
};

// The area of one pair of rotation and regeneration period.
struct TZaznamUO {
    int KlicUO = 0, U = 0, O = 0;
    double Plocha = 0;
};

// Average stockings by management set, species code 0..99, counted
// deductively or not, and age degree 0..20.
class THSDrevPrIntVek {
public:
    struct TBunka {
        double Plocha = 0, RedPlocha = 0, RedPlochaEt = 0, PrumZakm = 0, PrumZakmEt = 0;
    };
    void Pridej(const QString& hs, int kod, double zakmEtaze, double zakmSkupiny, double plocha, bool deduktivni,
                int stupen);
    double PrumZakm(const QString& hs, int kod, bool deduktivni, int stupen);
    double PrumZakmEt(const QString& hs, int kod, bool deduktivni, int stupen);
    // The management sets in the order first met, with their cells.
    struct TBlok {
        QString Hs;
        std::array<TBunka, 100 * 2 * 21> Bunky{};
        TBunka& Bunka(int kod, bool deduktivni, int stupen) { return Bunky[size_t((kod * 2 + deduktivni) * 21 + stupen)]; }
    };
    const std::vector<std::unique_ptr<TBlok>>& Bloky();

private:
    TBlok* Najdi(const QString& hs);
    void SpoctiPrumery();
    std::vector<std::unique_ptr<TBlok>> bloky_;
    bool platne_ = false;
};

// Areas summed under a code with the name first given for it.
class TSeznPlo {
public:
    struct TObPlocha {
        QString Kod, Nazev;
        double Plocha = 0;
    };
    void addplo(const QString& kod, const QString& nazev, double plocha);
    void SortPlo(); // ascending area, equal areas in the order first met
    const std::vector<TObPlocha>& Polozky() const { return polozky_; }

private:
    std::vector<TObPlocha> polozky_;
};

} // namespace sorvek
