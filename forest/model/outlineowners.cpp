/*
 * Publishes an owner's fields under their property names and gives access to two lists that come
 * into being on demand. The compartments hang under their owner, and the owner set hangs under the
 * unit header. Each getter hands out the list that is already there and makes one only when it is
 * absent, so callers can ask repeatedly and reach the same list.
 */
#include "forest/model/outlineowners.h"

#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"

namespace forest {

VARDO_DESCRIBE(TMajitel)
{
    TPropertyTable t(c);
    t.Integer("MAJ_DRUH", &Self::MAJ_DRUH);
    t.Integer("MAJ_KOD", &Self::MAJ_KOD);
    t.String("bLV", &Self::bLV);
    t.Integer("bTEZB_MAX", &Self::bTEZB_MAX);
    t.String("bRodneCis", &Self::bRodneCis);
    t.String("bJmePrijm", &Self::bJmePrijm);
    t.String("bICO", &Self::bICO);
    t.String("bObchodJm", &Self::bObchodJm);
    t.String("bZastupce", &Self::bZastupce);
    t.Integer("bAdrPSC", &Self::bAdrPSC);
    t.String("bAdrObec", &Self::bAdrObec);
    t.String("bAdrUlice", &Self::bAdrUlice);
    t.String("bAdrCDomu", &Self::bAdrCDomu);
    t.String("bObec", &Self::bObec);
    t.String("bOstatni", &Self::bOstatni);
    t.Integer("bbKOD", &Self::bbKOD);
    t.Integer("bDOPLKOD", &Self::bDOPLKOD);
    t.String("bCISJEDN", &Self::bCISJEDN);
    t.String("bDATVYDANI", &Self::bDATVYDANI);
    t.String("bUZIVATEL", &Self::bUZIVATEL);
    t.String("bZADATEL", &Self::bZADATEL);
    t.String("bCISORG", &Self::bCISORG);
    t.String("bODB_SPR", &Self::bODB_SPR);
    t.String("bNAJDATE", &Self::bNAJDATE);
    t.String("bNAJPLAT", &Self::bNAJPLAT);
    t.String("bCJ_ROZHOD", &Self::bCJ_ROZHOD);
    t.String("bNAHRADA", &Self::bNAHRADA);
    t.String("bPOZN", &Self::bPOZN);
    t.String("bUZIV", &Self::bUZIV);
    t.String("bDOHODA", &Self::bDOHODA);
    // Published through the getter, so reading the property also goes through the creation on
    // first use.
    t.Object("OddeleniMN", &Self::GetOddeleniMN).Topic("sets");
}

VARDO_DESCRIBE(TMajitelMN) {}

TOddeleniMN* TMajitel::GetOddeleniMN() { return Seznam<TOddeleniMN>(oddeleni_); }

void TMajitel::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    // The inherited places come first; the compartments' place added after them points at the same
    // weak reference that GetOddeleniMN works with.
    TLesniSlozenyPrvek::MistaSeznamu(mista);
    mista.push_back({&oddeleni_, &TOddeleniMN::StaticClass(), {}, false});
}

TMajitelMN::TMajitelMN()
{
    SetTridaPrvku(&TMajitel::StaticClass());
    SetPredponaName(QStringLiteral("MAJ"));
}

TMajitel* TMajitelMN::GetAktualniPrvek() { return dynamic_cast<TMajitel*>(AktualniPrvek()); }

TMajitelMN* GetMajitelMN(TLHC& lhc)
{
    // Looked up by class, so the name of an existing set does not matter.
    if (auto* majitele = dynamic_cast<TMajitelMN*>(lhc.FindElementByClass(&TMajitelMN::StaticClass())))
        return majitele;
    auto* majitele = new TMajitelMN();
    // Set only on a newly made set; one found above keeps its own setting.
    majitele->SetNechavatJenJedenPrvek(true);
    lhc.SetNextElement(majitele);
    return majitele;
}

} // namespace forest
