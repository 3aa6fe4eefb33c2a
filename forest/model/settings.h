#pragma once
// The process-wide switches of the entity model, in one object.
//
// ZasobyBezKury: while on, the stock readers of species rows give volumes
// under bark and their writers take them. A program turns it on to show
// and compute volumes under bark; the loaders and savers of the data sets
// set it for their own run to what the set holds (off: over bark; on only
// for a source whose volumes are under bark) with TPrepinacKury, so what a
// program shows never changes what is read or stored. A computation that
// needs volumes over bark turns it off for its duration with TSKurou. Both
// put the previous state back on every way out (also when it raises and
// when such computations nest).
#include <QString>

#include <vector>

namespace forest {

struct TNastaveniModelu {
    bool ZasobyBezKury = false;
    // Protection codes are filled from the nine stand-keyed tables rather
    // than from the notes table.
    bool DoplnovatKtgZvlOchrZeSamostTabulek = true;
    // The notes of the category-per-stand table are added to the stand texts.
    bool DoplnujTextyZKategPor = false;
    // Thinnings are proposed from the thinning rows of the management-set
    // rules rather than computed (phs.ini, ObecneParametry,
    // probirky_Z_Tabulky=ANO).
    bool ProbirkyZTabulky = false;
    // The data editor runs: it sets this so that the values computed for
    // its grid (the relative site class, the planned intervention) ignore
    // the stored ones.
    bool VDatovemEditoru = false;
    // The relative site class of the data editor follows the valuation
    // tables of 2008.
    bool BON_R_DleVyhlOcen2008 = false;
    // The national XML export runs: the unit's cutting limits are given
    // without the unit's own thinning indicators.
    bool ExportDoXML = false;
    // How an office code below 200000 is stored: "DleDat" (keep the stored
    // range; also what an empty setting means), "KU6mist" (as an ORP code)
    // or "KU9mist" (unchanged).
    QString CislovaniKU;
    // The program directory whose "ciselnik" holds the unit-code mapping
    // tables; empty: the directory of the running program.
    QString AdresarProgramu;
    // The computed thinning spares valuable admixed species (phs.ini,
    // ObecneParametry, ZasetrovatHodnotnePrimesy=ANO).
    bool ZasetrovatHodnotnePrimesy = false;
    // A storey's management set by the rules follows the older rules
    // (phs.ini, ObecneParametry, PocitatHSdleJastrelPostaru, "ANO" by default).
    bool PocitatHSdleJastrelPostaru = true;
    // Land-use errors of the rows are reported.
    bool HlasitChybneVyuziti = true;
    // The special-status code list without the nature-protection codes is used.
    bool CiselnikZvlStBezOchrPrir = true;

    // The answers remembered by the questions of an area change: the
    // notice of a group without area is still shown; the last answer to
    // the felling-area question and whether it holds for all storeys; the
    // last answer to the partial-area question and whether it is still
    // asked.
    bool OznamovatNulovouPlochu = true;
    bool ZmenitPlochuTO = false;
    bool ZmenitPlochuTOVsem = false;
    bool ZmenitParcialniPlochu = false;
    bool PtatSeNaParcialniPlochu = true;
};

TNastaveniModelu& NastaveniModelu();

// The switches of NastaveniModelu() by their names, for tools and scripts.
struct TPrepinacModelu {
    const char* Jmeno;
    bool TNastaveniModelu::*Hodnota;
};
const std::vector<TPrepinacModelu>& PrepinaceModelu();
// Sets the switch of that name (case ignored): a Boolean from "1"/"0",
// "True"/"False" or "Ano"/"Ne"; CislovaniKU from "DleDat", "KU6mist",
// "KU9mist" or an empty text, kept as its setter keeps it (see
// NormalizovaneCislovaniKU). False when there is no such switch or the
// value is none of those.
bool NastavPrepinacModelu(const QString& jmeno, const QString& hodnota);
// The numbering of CislovaniKU as compared and kept: upper case without
// spaces ("dle Dat" gives "DLEDAT").
QString NormalizovaneCislovaniKU(const QString& cislovani);

// ZasobyBezKury set to `bezKury` for the lifetime of the object.
class TPrepinacKury {
public:
    explicit TPrepinacKury(bool bezKury) : predtim_(NastaveniModelu().ZasobyBezKury)
    {
        NastaveniModelu().ZasobyBezKury = bezKury;
    }
    ~TPrepinacKury() { NastaveniModelu().ZasobyBezKury = predtim_; }
    TPrepinacKury(const TPrepinacKury&) = delete;
    TPrepinacKury& operator=(const TPrepinacKury&) = delete;

private:
    bool predtim_;
};

// Volumes over bark for the lifetime of the object.
class TSKurou : public TPrepinacKury {
public:
    TSKurou() : TPrepinacKury(false) {}
};

} // namespace forest
