#pragma once
// The calculation of every output table of the open unit: one walk over
// its compartments (average stockings and sums), the table writers,
// and Sorvek.ini naming the unit the tables were computed for.
#include "programs/sorvek/calculation/diagnostics.h"
#include "programs/sorvek/calculation/state.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace forest {
class TDrevina;
class TEtaz;
class TLHC;
class TLesniCelek;
class TOddeleni;
} // namespace forest

namespace sorvek {

// The lists and area tables, called at the creation, after every compartment
// and at the end of the calculation. A calculation given none makes its own
// (VytvorSeznamyAPlochy, lists.h).
class TSeznamyAPlochy {
public:
    virtual ~TSeznamyAPlochy() = default;
    virtual void Zaloz(TStavVypoctu& stav) = 0;
    // `preruseno`: "Zruš" was pressed; the stands from then on are skipped.
    virtual void Oddeleni(TStavVypoctu& stav, forest::TOddeleni& oddeleni, const bool& preruseno) = 0;
    virtual void Dokonci(TStavVypoctu& stav) = 0;
};

// The spreadsheet of the results, written after the work tables from the
// same sums; built by the documents' module.
class TVystupSesitu {
public:
    virtual ~TVystupSesitu() = default;
    // Writes every sheet and saves the workbook; `lhc` is the unit header held.
    virtual void Zapis(const TStavVypoctu& stav, const forest::TLHC& lhc) = 0;
    // The file name written (for the line of the files written).
    virtual QString Soubor() const = 0;
};

// How the calculation talks to its window (every member optional).
struct TUdalostiVypoctu {
    std::function<void(const QString&)> Zprava;      // a message box, confirmed before going on
    std::function<void(const QString&)> Faze;        // the progress text
    std::function<void(int, int)> Postup;            // compartments done, of all
    std::function<void()> ZpracujUdalosti;           // pending window messages (may set the cancel)
    std::function<void(const QString&, int)> Zapsano; // a file written, with its rows (-1: not a table)
};

class TVypocet {
public:
    TVypocet(TNastaveniVypoctu nastaveni, TUdalostiVypoctu udalosti, TSeznamyAPlochy* seznamy = nullptr,
             TVystupSesitu* sesit = nullptr);
    ~TVypocet();
    // Runs the whole calculation. False with the Czech message in `chyba`
    // when it failed; the running flag, the work tables and the [Vypoctene
    // LHC] keys of the tables written are then reset, so nothing counts as
    // computed. A cancelled calculation also answers false (`chyba` empty).
    bool VypocetVsechSestav(forest::TLesniCelek& celek, QString& chyba);
    // "Zruš": the calculation stops at its next stand.
    void Prerusit() { preruseno_ = true; }
    bool Preruseno() const { return preruseno_; }
    // Whether a calculation runs in this process.
    static bool VypocetBezi();

private:
    void Projdi(forest::TLesniCelek& celek, int pocet);
    void PrumernaZakmeneniOddeleni(forest::TOddeleni& oddeleni);
    void DopocitejProbirky();
    void SectiOddeleni(forest::TOddeleni& oddeleni);
    void ZapisTabulky(forest::TLesniCelek& celek);
    void PridejDoSkupin(forest::TDrevina& dr, int s17, double plocha, double zasoba);
    void SectiZasahy(TZaznam& r, forest::TEtaz& etaz, int vek, double& plochaSkupiny);
    bool Zucastni(forest::TOddeleni& oddeleni) const;
    forest::TOddeleni* ZacniProchazeni(forest::TLesniCelek& celek, QStringList& zpravy);
    forest::TOddeleni* NactiDalsi(forest::TLesniCelek& celek, QStringList& zpravy);
    void ZpracujUdalosti();
    void OznamZpravy(QStringList& zpravy);

    TStavVypoctu stav_;
    TUdalostiVypoctu udalosti_;
    std::unique_ptr<TSeznamyAPlochy> vlastniSeznamy_;
    TSeznamyAPlochy* seznamy_;
    TVystupSesitu* sesit_;
    bool preruseno_ = false;
    struct TCiselnik;
    static std::shared_ptr<TCiselnik> NactiCiselnik(const QString& adresar);
    std::shared_ptr<TCiselnik> ciselnik_;
    std::unique_ptr<TDiagnostika> diagnostika_;
    QStringList hlasene_;
    QStringList zapsane_; // the files this run has replaced
    // A species row whose thinning at the average stockings (or whose
    // diagnostic row) waits for the averages of the whole unit.
    struct TOdlozenaProbirka {
        TZaznam* Zaznam;
        TTezUkazatele* Ukazatele;
        QString Hs;
        int Kod, StredniVek, Bonita, Stupen;
        bool Deduktivni;
        double Podil;
        bool Probirka; // no regeneration felling: the thinning counts
        std::optional<TRadekProbirky> Radek;
    };
    std::vector<TOdlozenaProbirka> odlozene_;
};

// The keys of Sorvek.ini [Vypoctene LHC] a calculation writes for each of
// its tables ("A1".."A6", "PlT", "VYCH").
QStringList PrefixyVypoctenych();
// Sorvek.ini after a complete calculation.
void ZapisSorvekIni(const TStavVypoctu& stav);
// The key prefix of Sorvek.ini that names the unit a work table was
// computed for; empty for a file without one.
QString PrefixTabulky(const QString& soubor);
// After a cancelled or failed run: clears the keys of the tables it has
// replaced, so that none of them counts as computed.
void ZrusVypoctene(const QString& adresarTabulek, const QStringList& zapsane);

} // namespace sorvek
