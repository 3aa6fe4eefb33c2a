#pragma once
// The counts of a whole unit that the exchange-file writers state before
// their lines: stand, non-forest, other-land, other-area and parcel-part
// lines and the owner and cadastre lines, from a walk over every compartment
// (each freed when the next one loads).
#include "forest/model/poctycelku.h"

#include <QStringList>

namespace framework {
class TOwnerEntity;
}

namespace forest {

class TLesniCelek;

struct TPoctyJednotky {
    TPoctyCelku Radky;
    qint32 Majitelu = 0;
};

// Every count from one walk; the owner and cadastre grouping "KatDleMaj" is
// built anew on the unit header on the way. A unit without compartments (or
// without a source) gives zeros; the compartments that do not load are named
// in `zpravy`.
TPoctyJednotky SpoctiPoctyJednotky(TLesniCelek& celek, QStringList& zpravy);

// The single counts, each a walk of its own.
qint32 PocetDrevinAHolin(TLesniCelek& celek);
qint32 PocetBezlesi(TLesniCelek& celek);
qint32 PocetJinychPozemku(TLesniCelek& celek);
qint32 PocetOstatnich(TLesniCelek& celek);
qint32 PocetCastiParcelSkupin(TLesniCelek& celek);
qint32 PocetCastiParcelBezlesi(TLesniCelek& celek);
qint32 PocetCastiParcelJinychPozemku(TLesniCelek& celek);
qint32 PocetMajitelu(TLesniCelek& celek);

// The grouping: built by a walk (VytvorKatDleMaj) when the header holds
// none; nullptr without a header.
framework::TOwnerEntity* GetKatDleMaj(TLesniCelek& celek);
framework::TOwnerEntity* VytvorKatDleMaj(TLesniCelek& celek);

// The counts as lines name<TAB>count, in the order of the operations above.
QStringList RadkyPoctu(const TPoctyJednotky& pocty);

} // namespace forest
