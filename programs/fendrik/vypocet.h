#pragma once
// The felling outlook: every species row followed decade by decade as a
// list of cohorts that grow by the growth tables, are felled by the
// regeneration-felling percentages, thinned by the thinning percentages and
// regenerate on the felled area; the results summed per management set and
// age degree for conifers, broadleaves and all species.
#include "programs/fendrik/vstup.h"
#include "programs/tezprocenta/mapadrevin.h"
#include "programs/tezprocenta/rustovetabulky.h"

#include <array>
#include <map>
#include <vector>

namespace fendrik {

inline constexpr int kStupnu = 31; // age degrees 0..30
inline constexpr int kSkupin = 3;  // 0 conifers, 1 broadleaves, 2 all species
inline constexpr int kMaxIteraciEtatu = 31;
inline const QString kCelkem = QStringLiteral("Celkem");

// Where the first decade's felling comes from.
enum class TZdrojTezby { Model, Skut, Etat };

struct TVolby {
    bool Ochranne = false; // include protective forests
    bool Zony = false;     // include the protected zones
    TZdrojTezby Obnovni = TZdrojTezby::Model;
    TZdrojTezby Vychovna = TZdrojTezby::Model;
    int Dekad = 4;
};

struct TKohorta {
    double Vek = 0;
    double VekPred = 0;
    double Zasoba = 0;
    double Plocha = 0;
    double TezObn = 0;
    double TezPlo = 0;
    double TezVych = 0;
    double ZasPoTezbe = 0;
    double Prirust = 0;
    double RustKoef = 1;
    bool Mlada = false;
    bool Nova = false;
};

struct TDecenniumDetail {
    std::vector<TKohorta> Kohorty;
    double LTabZasPoc = 0;
    double LTabZasKon = 0;
    double LVekPoc = 0;
    double LVekKon = 0;
};

struct TBunkaPrvni {
    double Zasoba = 0;
    double TezObn = 0;
    double TezVych = 0;
    bool Kladna = false;       // regeneration felling positive
    bool Skalovatelna = false; // regeneration felling below the stock
    double Pomer = 0;          // felling over stock after the etat distribution
};

struct TBunkaDekady {
    double Zasoba = 0;
    double Plocha = 0;
    double TezObn = 0;
    double TezPlo = 0;
    double TezVych = 0;
    double Prirust = 0;
};

using TStupneDekady = std::array<std::array<TBunkaDekady, kSkupin>, kStupnu>;

struct TSumarHS {
    QString Nazev;
    QString Kat;
    int Obmyti = 0;
    int ObnDoba = 0;
    std::array<TBunkaPrvni, kStupnu> Prvni{};
    std::vector<TStupneDekady> Dekady; // states 0..N
};

// "HS" and the set right-aligned in four characters.
QString NazevHS(int hs);
// The reason a row is left out by the options (the category test first).
TVylouceni Vylouceni(const TVstupDreviny& radek, const TVolby& volby);

class TVypocet {
public:
    TVypocet(const tezprocenta::TRustoveTabulky& tabulky, tezprocenta::TMapaDrevin& mapa, TVolby volby);

    bool PrvniPruchodPotreba() const;
    void PrvniPruchod(const TVstupDreviny& radek);
    // The etat of the unit distributed over the first-pass cells.
    void RozpocitejEtat(double etatTo, double etatTv);
    // Projects one row through the decades and books it; the decade states
    // stay for the caller (the debug output) until the next row.
    void PromitniDrevinu(const TVstupDreviny& radek);
    void Sumarizuj();

    const std::map<QString, TSumarHS>& Sumary() const { return sumary_; }
    const std::vector<TDecenniumDetail>& Decennia() const { return decennia_; }
    const TVolby& Volby() const { return volby_; }
    int PocetRadku() const { return cisRec_; }
    void VynulujPocetRadku() { cisRec_ = 0; }
    double FaktorProbirky() const { return faktorTV_; }
    double FaktorObnovy() const { return faktorTO_; }
    int IteraciEtatu() const { return iteraci_; }
    // The sums of DR_TO and DR_TV of the rows left out in the first pass.
    double VyloucenoTO(TVylouceni duvod) const { return duvod == TVylouceni::Ochranny ? ochrTO_ : zonyTO_; }
    double VyloucenoTV(TVylouceni duvod) const { return duvod == TVylouceni::Ochranny ? ochrTV_ : zonyTV_; }

private:
    TSumarHS& Sumar(const TVstupDreviny& radek);
    int TabulkaRadku(const TVstupDreviny& radek);
    double ProcentoObnovy(const TVstupDreviny& r, double vek) const;
    double ProcentoProbirky(const TVstupDreviny& r, double vek) const;
    void PrvniDekada(const TVstupDreviny& radek, int tabulka);
    void DalsiDekada(const TVstupDreviny& radek, int tabulka, int k);
    void Zauctuj(const TVstupDreviny& radek);

    const tezprocenta::TRustoveTabulky& tabulky_;
    tezprocenta::TMapaDrevin& mapa_;
    TVolby volby_;
    std::vector<TDecenniumDetail> decennia_;
    std::map<QString, TSumarHS> sumary_;
    int cisRec_ = 0;
    double faktorTV_ = 1;
    double faktorTO_ = 1;
    int iteraci_ = 0;
    double ochrTO_ = 0, ochrTV_ = 0, zonyTO_ = 0, zonyTV_ = 0;
};

} // namespace fendrik
