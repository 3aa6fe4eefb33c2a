#pragma once
// The standard item lists of the exchange files: the export list (which
// columns are written at all; every file marks it "ANO"/"NE" for its own
// columns) and, per data file, the file's columns in header order. Each list
// is made on first request from its INI section and kept as a named child of
// the unit header, so every forest element reaches the export list through
// its owners.
#include <QString>

namespace forest {

class TLHC;
class TLesniStringListElement;

struct TNastaveniSeznamuFST {
    QString JakBylNacten;       // "Zevlo97-Paradox" or "Zevlo98-Paradox"
    QString AdrStandardIniFile; // zevlo.ini or GMB.INI beside the program
    QString AdresarProgramu;    // UnivExp.ini is looked for here
    QString PHSNazev;           // PHS.INI of the management set
};

class TSeznamyStandarduFST {
public:
    TSeznamyStandarduFST(TLHC& lhc, TNastaveniSeznamuFST nastaveni);

    // From UnivExp.ini beside the program when it exists, else from GMB.INI
    // (when the standard INI file is that) or PHS.INI of the management set.
    // Nullptr with "Nevím jak byl načten lesní celek." for a unit not loaded
    // from a Paradox set.
    TLesniStringListElement* SeznamExportStandard();
    TLesniStringListElement* SeznamStandardPP_FST();
    TLesniStringListElement* SeznamStandardBZL_FST();
    TLesniStringListElement* SeznamStandardJP_FST();
    TLesniStringListElement* SeznamStandardOST_FST();
    TLesniStringListElement* SeznamStandardLHC_FST();
    TLesniStringListElement* SeznamStandardCPP_FST();
    TLesniStringListElement* SeznamStandardCPB_FST();
    TLesniStringListElement* SeznamStandardCPJ_FST();

    const TNastaveniSeznamuFST& Nastaveni() const { return nastaveni_; }

private:
    TLesniStringListElement* Seznam(const QString& jmeno, const QString& soubor, const QString& sekce, bool hlasit);
    TLesniStringListElement* Standard(const char* soubor, bool hlasit);

    TLHC& lhc_;
    TNastaveniSeznamuFST nastaveni_;
};

// The standard INI file is the state forest enterprise's GMB.INI: its path
// holds "\GMB.INI", letters as written ("/" counts as "\"). Its set goes to
// "PLAVAGMB" and has no owner list.
bool JeStandardGMB(const QString& adrStandardIniFile);
// The directory of the exchange files of a unit, the unit's and the
// export's alike: "PLAVA" in its standard directory, "PLAVAGMB" for GMB.INI,
// joined by "/" to a directory written in that form, else by "\".
QString AdresarPlavau(const QString& adresarStandardu, const QString& adrStandardIniFile);

} // namespace forest
