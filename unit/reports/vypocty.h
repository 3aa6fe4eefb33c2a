#pragma once
// The report computation of a unit: the report sets emptied, every
// compartment of the unit passed through them (one compartment held at a
// time), and each set written to its Paradox work table in
// <ZdrojNazev>/vypocty.
#include "forest/reports/sestavy.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace forest {

class TLesniCelek;
class TUznanePorostyMN;

// The rows of the report sets in the order of their work tables.
enum TPoradiSestavy : int {
    kViceEtazStup1,
    kSeznDrevinHmotn,
    kZpusobZjZasob,
    kHoliny_vxyz,
    kMytEtZakm6,
    kVelkeTezby,
    kDuvodyTezbyVsechny,
    kDuvodyTezbyPod80let,
    kDuvodyTezbyVetsi1Ha,
    kEtazeDleKtgHS,
    kProrezavky,  // the six thinning sets, types 0 to 5
    kUkolyTezby = kProrezavky + 6,
    kUkolyTV,
    kUkolyTVDo40,
    kUkolyTVNad40,
    kUkolyProrez,
    kKubikyTezbyDleDrevin,
    kPlochyLesnichTypu,
    kOddeleniPoOrgUrovnich,
    kPorostyPoKategoriich,
    kPrirustyPoHS_ZvlSt_Ktg,
    kPlochyOchrPrir,
    kSkupinyOchrPrir,
};

// The outcome of one work table: its file, the rows written, and the Czech
// message when it could not be written (the old table then stays).
struct TZapsanaTabulka {
    QString Soubor;
    int Radku = 0;
    QString Chyba;
};

// The unit's report sets, created on first use and freed with this object.
class TSestavyCelku {
public:
    static constexpr int kPocetSestav = 28;

    explicit TSestavyCelku(TLesniCelek& celek);
    ~TSestavyCelku();
    TSestavyCelku(const TSestavyCelku&) = delete;
    TSestavyCelku& operator=(const TSestavyCelku&) = delete;

    // The set of that row of the work-table order (0-based), created on
    // first use.
    TSestavaMN& Sestava(int poradi);
    template <class T>
    T& Sestava(int poradi)
    {
        return static_cast<T&>(Sestava(poradi));
    }
    // The table file of that row ("VicEtSt1.db" …).
    static QString SouborSestavy(int poradi);
    // The row of a table file (any letter case); -1 when none.
    static int PoradiSouboru(const QString& soubor);

    // Frees every report set (the recognised stands stay).
    void ZrusSestavy();
    // Creates the sets anew with their compute switch on.
    void ZapniVypocet();
    // The current compartment of the unit into every set.
    void ZpracujOddeleniDoSestav();
    // Every compartment of a Paradox set through the sets; other sources
    // pass nothing (false). Messages of the loaders go to `zpravy`.
    bool ZpracujVsechnaOddeleniDoSestav(QStringList& zpravy);
    // Whether the unit is a Paradox set, the only source the sets are
    // computed from.
    bool ZeSadyParadox() const;
    // After a walk that passed each compartment (ZpracujOddeleniDoSestav):
    // the last compartment is let go.
    void UkonciPruchod();
    // Every set into its table in <ZdrojNazev>/vypocty (made when missing):
    // 28 tables, 27 for a first-generation set (no "CHS_LT.db"); none for
    // another source. Each table is written beside and swapped in; one that
    // fails keeps its old table, is named in its outcome, and the next goes on.
    std::vector<TZapsanaTabulka> UlozSestavyDoTabulek();
    // The current compartment into the recognised-stands set.
    void ZpracujOddeleniDoUznanychPorostu(bool tiskAB);
    TUznanePorostyMN& UznanePorosty();

    // The unit's progress line (the unit's own when empty).
    TPrubeh Prubeh;

private:
    void Ukaz(const QString& text) const;
    TLesniCelek& celek_;
    std::array<framework::TOwned<TSestavaMN>, kPocetSestav> sestavy_;
    framework::TOwned<TUznanePorostyMN> uznane_;
};

} // namespace forest
