#pragma once
// The relascope notebook of one stand without widgets: the counts grid
// (sample points × species), the heights and diameters grid, their two
// totals grids, the correction factor and the stand header; the basal
// areas, means, form heights and stocks computed from them; storing the
// measurements in RelZap and RelVys and the results in RelSest.
#include "programs/davudere/core/mrizka.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class TTable;
}

namespace davudere {

class TSpojeni;
class TKoeficienty;
class TDrevinyRel;

// What the notebook asks its window for.
class TDotazyZapisniku {
public:
    virtual ~TDotazyZapisniku() = default;
    // A question with Yes and No.
    virtual bool Potvrd(const QString& otazka) = 0;
    // The species dialog preset with `kod` (empty for none): the chosen code,
    // nothing when none was chosen.
    virtual std::optional<QString> VyberDrevinu(const QString& kod) = 0;
    // The renumber dialog with the proposed number: the accepted text,
    // nothing when it was left.
    virtual std::optional<QString> CisloStanoviska(const QString& navrh) = 0;
};

// The renumber dialog's check of a text.
enum class TCisloStanoviska { Ok, Chybne, Existuje };
TCisloStanoviska OverCisloStanoviska(const QString& text, const TMrizka& zaujKm);

// The tables of the data directory the notebook writes, opened once and
// ordered by KLIC, so that a stand's rows are a range.
class TTabulkyZapisniku {
public:
    explicit TTabulkyZapisniku(TSpojeni& spojeni);
    ~TTabulkyZapisniku();
    platform::db::TTable& RelPor();
    platform::db::TTable& RelZap();
    platform::db::TTable& RelVys();
    platform::db::TTable& RelSest();
    // The data directory they are in (the place of their write batches).
    QString Adresar() const;
    // Closes them (before the data directory changes).
    void Zavri();

private:
    platform::db::TTable& Otevri(std::unique_ptr<platform::db::TTable>& t, const char* jmeno, bool podleKlice);
    TSpojeni& spojeni_;
    std::unique_ptr<platform::db::TTable> relPor_, relZap_, relVys_, relSest_;
};

// DeleteNotebook: the RelZap, RelVys and RelSest rows of the key, in this
// order (in the caller's write batch: the stored notebook goes whole).
void DeleteNotebook(TTabulkyZapisniku& tabulky, int klic);

class TZapisnik {
public:
    TZapisnik(TTabulkyZapisniku& tabulky, const TKoeficienty& koeficienty, const TDrevinyRel& dreviny);
    ~TZapisnik();

    // The grids: counts, counts totals, heights and diameters, their totals.
    TMrizka ZaujKm, ZaujKmCel, VysTlou, VysTlCel;
    // The correction factor's text.
    QString OprKoef = QStringLiteral("1");

    // Opening on a stand (algorithm of opening): reset, load, header in edit.
    void Otevri(int klic);
    bool Otevreny() const { return klic_ > 0; }
    int Klic() const { return klic_; }
    // Closing: refused (false) while the changed flag is set; else the
    // header is posted and closed.
    bool Zavri();
    // Closing whatever the flag says, the header posted (the program ends).
    void ZavriBezOhledu();

    bool Zmeneno() const { return zmeneno_; }
    void ZahodZmeny() { zmeneno_ = false; }

    // The stand header (RelPor's row of the key, in edit state while open).
    platform::db::TTable& Hlavicka();
    QString PoleHlavicky(const QString& pole) const;
    // An edit of the header typed in; a change of VEK posts the header and
    // recomputes the form heights.
    void NastavPoleHlavicky(const QString& pole, const QString& text);
    // Posts the header when something was set in it (stand code first) and
    // puts it back into edit state.
    void UlozHlavicku();

    // The number of species: headers in row 0 from column 2 to the first blank.
    int PocetDrevin() const;
    QString KodDreviny(int j) const { return ZaujKm.Bunka(j + 1, 0).trimmed(); }

    // Reset of the grids.
    void Vynuluj();
    // Basal areas and means (run after every grid event).
    void Prepocti();
    // Form heights and stocks per hectare.
    void VypoctiVysky();
    // The labels of the counts grid trimmed and copied into the heights grid.
    void UpravPopisky();
    // Spare columns emptied and the grids' widths made to agree.
    void OrizniSloupce();

    // "Vypočítej a ulož data": the stored notebook (RelZap, RelVys, RelSest)
    // and the header replaced in one write batch, so that another program
    // and a stopped store see the old notebook or the new one, never a mix.
    void VypocitejAUloz();
    // ComputeRelascopeStock for the notebook's key.
    void SpoctiZasobu();

    // Grid operations.
    QString DalsiVolneCislo() const;
    void NoveStanovisko();
    void ZrusStanovisko(int radek, TDotazyZapisniku& dotazy);
    void ZmenCisloStanoviska(int radek, TDotazyZapisniku& dotazy);
    void NovaDrevina(TDotazyZapisniku& dotazy);
    void ZrusDrevinu(int sloupec);
    void ZmenDrevinu(int sloupec, TDotazyZapisniku& dotazy);

private:
    void Nacti(int klic);
    void UlozMereni();
    void Snimky();
    void PoOperaci();

    TTabulkyZapisniku& tabulky_;
    std::unique_ptr<platform::db::TTable> porost_; // the header's row
    const TKoeficienty& koeficienty_;
    const TDrevinyRel& dreviny_;
    int klic_ = 0;
    int vek_ = 0;
    bool zmeneno_ = false;
    std::vector<QString> snimekZaujKm_, snimekVysTl_;
};

} // namespace davudere
