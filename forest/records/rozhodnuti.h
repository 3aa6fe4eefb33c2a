#pragma once
// Rows of the decision list: administrative decisions that concern a stand.
#include "forest/records/rowbase.h"

namespace forest {

class TRadekRozhodnuti : public TObecnyLesniPrvek {
    VARDO_CLASS(TRadekRozhodnuti, TObecnyLesniPrvek)
public:
    qint32 ODD = 0;
    QString DIL;
    QString POR;
    QString PSK;
    qint32 MAJ_KOD = 0;
    qint32 MAJ_DRUH = 0;
    QString CisJedn;
    QString StoredDruhRozh;
    qint32 TypRozh = 0;
    QString Vec;
    QString Zadatel;
    QString Datum_Podani;
    QString Datum_vydani;
    QString Datum_Doruceni;
    QString Datum_Odvolani;
    QString Datum_Vyrizeni_Odvolani;
    QString Datum_Pravni_moc;
    QString Platnost_OD;
    QString Platnost_DO;
    QString Poznamka;

    // The kind of decision; "S" when none is stored.
    QString GetDruhRozh();
    // DruhRozh followed by TypRozh, blanks removed ("S12").
    QString GetJedinecnyTyp();
    // The description of the decision type of that JedinecnyTyp in the
    // unit's code-list container; "nil" without a container, empty when the
    // container has no such type.
    QString GetTypRozh_nazev();
    // ODD right-aligned in 4 characters with blanks (with "-" for the Minus
    // form), then DIL, POR and PSK.
    QString GetOddDilPorPsk();
    QString GetOddDilPorPskMinus();
};

class TRadekRozhodnutiMN : public TLesniMnozina {
    VARDO_CLASS(TRadekRozhodnutiMN, TLesniMnozina)
public:
    TRadekRozhodnutiMN();
};

} // namespace forest
