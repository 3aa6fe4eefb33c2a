#pragma once
// The settings of the second-generation data module: the process-wide
// unit-level settings and host switches, the computation options of the
// management-set directory, the mixture rules, and what a host gives the
// creation from settings.
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace platform::db {
class TTable;
}

namespace storage {

// One copy per process, shared by every module; the host switches keep the
// value a host gave them for every later creation.
struct TNastaveniOvr98 {
    QString Data;       // the data directory of the last creation
    QString PristupPHS; // "PristupPHS" as read
    bool PHS = true;    // access to the management-set data: off only for "NE", "ne", "Ne"
    QString Brenk;      // "BRENK": the GIS data directory
    // Host switches, set before creation.
    bool CistDataNacist = false; // the data path from "DataNacist" instead of "DATA"
    bool JenProCteni = false;    // tables opened read-only
    bool BezDotazu = false;      // never ask for the data directory
    bool NovyAdresar = false;    // the question offers a new directory
};
TNastaveniOvr98& NastaveniOvr98();

// The computation options of phs.ini [ObecneParametry], read at creation;
// those the entity model uses also go to its switches.
struct TVolbyOvr98 {
    bool ProbirkyZTabulky = false;
    bool ZasetrovatHodnotnePrimesy = false;
    bool PocitatHSdleJastrelPostaru = true;
    bool BON_R_DleVyhlOcen2008 = true;
    bool DoplnovatKtgZvlOchr = true;
    bool CiselnikZvlStBezOchrPrir = true;
    QString Katastr6mist9Mist = QStringLiteral("dleDat");
};
TVolbyOvr98& VolbyOvr98();

// One mixture rule of MelDRVyhl.DB.
struct strlt_MZD {
    qint32 oHS = 0;
    QString LT;  // forest types, each followed by ","
    QString hDR;
    qint32 p = 0;
    QString DR;  // species codes, each between ","
};
// The process-wide list of mixture rules, refilled by each creation.
struct TPravidlaMZD {
    static constexpr int kPocet = 88;
    std::array<strlt_MZD, kPocet> Zaznamy;
    int Nacteno = 0;                          // rows read
    QString Stav = QStringLiteral("PRAZDNY"); // "PRAZDNY" while no table is loaded, else the table's path
};
TPravidlaMZD& PravidlaMZD();
// The 88 built-in mixture rules in their stored order, the default content
// of MelDRVyhl.DB: the forest model's built-in table with the management set
// of each row. The set numbers known are those of the decree's rows 1, 7, 8,
// 70, 86 and 88; every other row has 0.
std::vector<strlt_MZD> VestavenaPravidlaMZD();
// Loads MelDRVyhl.DB of the management-set directory: at most 88 rows in
// table order; the records after the rows read are cleared, so no record
// of another directory stays. Without the table every record is cleared
// and the state is "PRAZDNY".
void NactiMelDrVyhl(const QString& phs);

// Which copy of the module a program links: they differ in creation only.
enum class TRevizeOvr98 {
    Uplna,      // everything (the inventory editor, Brandul)
    BezBonR,    // without "BON_R_DleVyhlOcen2008"
    BezPrimesi, // also without "ZasetrovatHodnotnePrimesy" and the SEST_DTO column
    Nejstarsi,  // the oldest: three edition switches, no mixture rules, CIS_NALE.DB, no per-stand tables
    NejstarsiSKatastry, // the oldest as one program carries it: also "Katastr6mist9Mist" and the land tables' INV_CIS
};
// Either copy of the oldest revision.
inline bool JeNejstarsi(TRevizeOvr98 revize)
{
    return revize == TRevizeOvr98::Nejstarsi || revize == TRevizeOvr98::NejstarsiSKatastry;
}

// What a host gives the creation from settings.
struct TVytvoreniOvr98 {
    QString AdresarNastaveni; // vzv.ini; default the program's directory
    QString AdresarCiselniku; // the code lists; default "CISELNIK" in the program's directory
    // A directory chosen by the host: used as it is, nothing asked or stored.
    QString Adresar;
    TRevizeOvr98 Revize = TRevizeOvr98::Uplna;
    // The directory question (caption, start directory, whether a new
    // directory may be made); an empty answer means nothing was chosen.
    // Unset: the interaction interface's directory choice.
    std::function<QString(const QString&, const QString&, bool)> VyberAdresar;
    // Shows a newly created organisation-level table for the user to fill
    // (the table form, with the label given); unset: it stays empty.
    std::function<void(platform::db::TTable&, const QString&)> VyplnTabulku;
};

// "ANO" in any letter case, blanks anywhere.
bool JeAno(const QString& hodnota);

} // namespace storage
