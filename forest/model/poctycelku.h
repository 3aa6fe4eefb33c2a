#pragma once
// The unit-wide counts of the exchange files: how many stand, non-forest,
// other-land, other-area and parcel-part lines the compartments give, and
// the owner and cadastre grouping "KatDleMaj" whose (owner, kind, cadastre)
// triples are the owner list's lines. Compartments are added one by one as
// they load, so memory holds one compartment tree at a time; the lists of
// removed members waiting for a save are not counted.
#include <QString>
#include <QtGlobal>

#include <vector>

namespace framework {
class TOwnerEntity;
}

namespace forest {

class TLHC;
class TOddeleni;

struct TPoctyCelku {
    // One PP line per species row and one per storey without species rows.
    qint32 DrevinyAHoliny = 0;
    qint32 Bezlesi = 0;
    qint32 JinePozemky = 0;
    qint32 Ostatni = 0;
    // Parcel parts of stand groups, non-forest and other-land rows; every
    // such owner is first given a parcel part (ZajistiCastiParcel).
    qint32 CastiParcelSkupin = 0;
    qint32 CastiParcelBezlesi = 0;
    qint32 CastiParcelJinychPozemku = 0;

    void Pridej(TOddeleni& oddeleni);
};

// The grouping "KatDleMaj", a child of the unit header made on first use:
// level 1 named by MAJ_KOD, level 2 by MAJ_DRUH, level 3 by KU_KOD of every
// stand group and areal row ("___" for an empty value).
framework::TOwnerEntity* GetKatDleMaj(TLHC& lhc);
// Groups the compartment's stand groups and areal rows; only the named
// groups are kept.
void PridejDoKatDleMaj(framework::TOwnerEntity& katDleMaj, TOddeleni& oddeleni);
// One (owner, kind, cadastre) triple of the grouping.
struct TMajitelKatastru {
    QString Kod, Druh, Katastr;
};
// The level-3 groups whose name and whose level-2 parent's name are not
// "___", in grouping order: each owner's triples together, owners, kinds
// and cadastres in the order first met.
std::vector<TMajitelKatastru> MajiteleKatDleMaj(framework::TOwnerEntity& katDleMaj);
// Their number.
qint32 PocetMajitelu(framework::TOwnerEntity& katDleMaj);

} // namespace forest
