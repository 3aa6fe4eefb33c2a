#pragma once
// The owner services of the unit: the owner list with the stands of each
// owner (from every compartment), owner details from TBSepMaj.DB, the owner
// and owner-stand tables of the separates, the move of an owner from
// non-forest land to a stand without stand groups, keeping only one owner's
// stands in a compartment, and the connection to the owners' return table.
#include "framework/recursors/recursor.h"
#include "forest/base/obecnylesniprvek.h"

#include <QString>

#include <functional>

namespace platform::db {
class TQuery;
class TTable;
}

namespace forest {

class TCiselVardo;
class TLesniCelek;
class TLesniStringListElement;
class TMajPoPorostech;
class TMajPoPorostechMN;
class TOddeleni;
class Tmajetky;
class TmajetkyMN;

// Adds the owner record to the set unless the set holds an owner of the same
// kind and code; then only the forest managers are merged (equal after
// blanks are removed: nothing; the held one empty: the new one; both given:
// "Více OLH") and false is answered: the record is not added.
bool PridejNeboSlucMajetek(TmajetkyMN& sada, Tmajetky* zaznam);
// The last owner-stand record of the list with these kind, code, ODD, DIL
// and POR and with this JP and KU_KOD (-1: any); PSK is not compared.
TMajPoPorostech* NajdiZaznam(TMajPoPorostechMN& seznam, qint32 druh, qint32 kod, qint32 odd, const QString& dil,
                             const QString& por, qint32 jp, qint32 kuKod);

// Fills the owner set from the stands: an owner record per new kind and code
// (named kind-code), an owner-stand record per stand, or per stand group
// with `ZaSkupinu` (old LHP 160 records).
class TVyberMajiteleOr : public framework::TRecursor {
    VARDO_CLASS(TVyberMajiteleOr, TRecursor)
public:
    TmajetkyMN* Majetky = nullptr;
    bool ZaSkupinu = false;
    bool QGoInside(framework::TElement*) override { return true; }
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;
};

// Writes the owners (key MAJ_DRUH;MAJ_KOD) and their stands and other-land
// rows (key MAJ_DRUH;MAJ_KOD;ODD;DIL;POR;JP;KU_KOD) into two open tables,
// each row once.
class TVyberMajitele : public framework::TRecursor {
    VARDO_CLASS(TVyberMajitele, TRecursor)
public:
    platform::db::TTable* TabulkaMajitelu = nullptr;
    platform::db::TTable* TabulkaPorostu = nullptr;
    bool QGoInside(framework::TElement*) override { return true; }
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;
};

// A stand without stand groups takes the owner of its first non-forest row
// when that differs; `Zmeneno` tells that a stand changed.
class TPresunMajiteleZBezlesiDoPorostu : public framework::TRecursor {
    VARDO_CLASS(TPresunMajiteleZBezlesiDoPorostu, TRecursor)
public:
    bool Zmeneno = false;
    bool QGoInside(framework::TElement*) override { return true; }
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;
};

// Builds the owner list of the unit over all its compartments into a new
// owner set of the code-list container (the old records merged into it),
// sorted by MAJ_KOD_C, then copies the details of TBSepMaj.DB. False with
// nothing done when the unit has no code-list container.
bool VytvorSeznamMajitelu(TLesniCelek& celek);
// Copies the owner details of the table into the owners of the set (each
// listed column the table has into the property of its name + "_C"). A
// missing table copies nothing silently; a table that cannot be read is
// reported naming the file.
void DoplnMajetkyZTBSepMaj(const QString& tabulka, TmajetkyMN& majetky);
// Frees every stand of the compartment that is not the owner's (and a
// subcompartment whose stands all go).
void PonechJenPorostyMajitele(qint32 druh, qint32 kod, TOddeleni& oddeleni);

// Loads the compartments of one owner: `dotaz` holds the columns MAJ_DRUH,
// MAJ_KOD and ODD, a row per compartment. The owner set of the header gets
// a new owner named MAJ_DRUH * 100000 + MAJ_KOD of the first row; each
// compartment is loaded from the unit's source as stored (no owner changes)
// and moved into that owner's compartments with only the stands of its
// row's owner kept. A compartment that does not load is told to the user
// and the others still load. Then the whole unit uses the areas as its
// acreage (PouzivatPlochuJakoVymeru). Nothing without a header or rows.
void NactiOddeleniMajitele(TLesniCelek& celek, platform::db::TQuery& dotaz);

// The connection to the owners' return table: the open table and the two
// item lists of phs.ini.
class TPripojeniMajitele : public TObecnyLesniPrvek {
    VARDO_CLASS(TPripojeniMajitele, TObecnyLesniPrvek)
public:
    TPripojeniMajitele();
    ~TPripojeniMajitele() override;
    platform::db::TTable& Navrat() { return *navrat_; }
    TLesniStringListElement* PripojeniNavratu = nullptr;
    TLesniStringListElement* PripojeniCiselnikuMajitele = nullptr;

private:
    std::unique_ptr<platform::db::TTable> navrat_;
};

// Asks for the return table (`vyhledej` answers its path, empty when the
// user cancels) until it opens or none is given, reads the item lists
// "Pripojeni_Navratu" and "Pripojeni_CiselnikuMajitele" of phs.ini in the
// management-set directory and makes the index "NavVlast" of the first one's
// key items. The connection, added to the unit header; nullptr when none is
// given or the index cannot be made.
TPripojeniMajitele* VytvorPripojeniMajitele(TLesniCelek& celek, const std::function<QString()>& vyhledej);

// Registers the classes above.
void RegisterUnitServicesClasses();

} // namespace forest
