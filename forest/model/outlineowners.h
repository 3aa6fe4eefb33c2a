#pragma once
// The owners of an outline unit: each owner with its kind and code, its
// details as the owner separates print them and the compartments of its
// land, which the unit object loads into it (outlineowners.cpp).
#include "forest/model/entitybase.h"

namespace forest {

class TOddeleniMN;

class TMajitel : public TLesniSlozenyPrvek {
    VARDO_CLASS(TMajitel, TLesniSlozenyPrvek)
public:
    qint32 MAJ_DRUH = 0;
    qint32 MAJ_KOD = 0;
    QString bLV;
    qint32 bTEZB_MAX = 0;
    QString bRodneCis, bJmePrijm, bICO, bObchodJm, bZastupce;
    qint32 bAdrPSC = 0;
    QString bAdrObec, bAdrUlice, bAdrCDomu, bObec, bOstatni;
    qint32 bbKOD = 0;
    qint32 bDOPLKOD = 0;
    QString bCISJEDN, bDATVYDANI, bUZIVATEL, bZADATEL, bCISORG, bODB_SPR, bNAJDATE, bNAJPLAT, bCJ_ROZHOD,
        bNAHRADA, bPOZN, bUZIV, bDOHODA;

    // The owner's compartments, made and added as a child on first use.
    TOddeleniMN* GetOddeleniMN();

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TWeakRef<TLesniMnozina> oddeleni_;
};

// A set of owners, prefix "MAJ".
class TMajitelMN : public TLesniMnozina {
    VARDO_CLASS(TMajitelMN, TLesniMnozina)
public:
    TMajitelMN();
    TMajitel* GetAktualniPrvek();
};

// The unit's owner set, a child of the unit header made on first use; it
// keeps one member at a time.
TMajitelMN* GetMajitelMN(TLHC& lhc);

} // namespace forest
