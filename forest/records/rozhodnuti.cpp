/*
 * Derives the texts of a decision row that are not stored: its place keys and the name of its
 * decision type. For the name, the kind with its default is joined with the type number, and the
 * joined text is looked up among the decision types of the code-list container.
 */
#include "forest/records/rozhodnuti.h"

#include "forest/records/rowkeys.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/ciselvardo.h"

namespace forest {

VARDO_DESCRIBE(TRadekRozhodnuti)
{
    c.Integer("ODD", &Self::ODD);
    c.String("DIL", &Self::DIL);
    c.String("POR", &Self::POR);
    c.String("PSK", &Self::PSK);
    c.Integer("MAJ_KOD", &Self::MAJ_KOD);
    c.Integer("MAJ_DRUH", &Self::MAJ_DRUH);
    c.String("CisJedn", &Self::CisJedn);
    // Read through the getter, so an empty kind shows as "S" while StoredDruhRozh stays empty.
    c.String("DruhRozh", &Self::GetDruhRozh, &Self::StoredDruhRozh);
    c.Integer("TypRozh", &Self::TypRozh);
    c.String("TypRozh_nazev", &Self::GetTypRozh_nazev).NotStored();
    c.String("Vec", &Self::Vec);
    c.String("Zadatel", &Self::Zadatel);
    c.String("Datum_Podani", &Self::Datum_Podani);
    c.String("Datum_vydani", &Self::Datum_vydani);
    c.String("Datum_Doruceni", &Self::Datum_Doruceni);
    c.String("Datum_Odvolani", &Self::Datum_Odvolani);
    c.String("Datum_Vyrizeni_Odvolani", &Self::Datum_Vyrizeni_Odvolani);
    c.String("Datum_Pravni_moc", &Self::Datum_Pravni_moc);
    c.String("Platnost_OD", &Self::Platnost_OD);
    c.String("Platnost_DO", &Self::Platnost_DO);
    c.String("Poznamka", &Self::Poznamka);
    c.String("OddDilPorPsk", &Self::GetOddDilPorPsk).NotStored();
    c.String("OddDilPorPskMinus", &Self::GetOddDilPorPskMinus).NotStored();
    c.String("JedinecnyTyp", &Self::GetJedinecnyTyp).NotStored();
}

VARDO_DESCRIBE(TRadekRozhodnutiMN) {}

TRadekRozhodnutiMN::TRadekRozhodnutiMN()
{
    SetTridaPrvku(&TRadekRozhodnuti::StaticClass());
    SetPredponaName(QStringLiteral("R_ROZHOD"));
}

QString TRadekRozhodnuti::GetDruhRozh()
{
    return StoredDruhRozh.isEmpty() ? QStringLiteral("S") : StoredDruhRozh;
}

// The default comes in before the joining, so a row without a kind and with TypRozh 12 gives
// "S12".
QString TRadekRozhodnuti::GetJedinecnyTyp() { return dialogs::DeleteSpaces(GetDruhRozh() + QString::number(TypRozh)); }

QString TRadekRozhodnuti::GetTypRozh_nazev()
{
    framework::TOwnerEntity* kontejner = GetciselVardoOwnEnt();
    if (!kontejner)
        return QStringLiteral("nil");
    auto* ciselVardo = dynamic_cast<forest::TCiselVardo*>(kontejner);
    // A container of another class, or one without decision types, leads to the empty text and not
    // to "nil".
    forest::TTypRozhodnutiMN* typy = ciselVardo ? ciselVardo->TypRozhodnuti() : nullptr;
    framework::TElement* typ = typy ? typy->PrvekPodleHodnotyProperty(QStringLiteral("JedinecnyTyp"), GetJedinecnyTyp())
                                    : nullptr;
    return typ ? typ->GetPropertyAsString(QStringLiteral("Popis")) : QString();
}

QString TRadekRozhodnuti::GetOddDilPorPsk() { return CisloOddeleni(ODD, QLatin1Char(' ')) + DIL + POR + PSK; }

// PSK goes in as stored, without the alignment used in the keys of the evidence records:
// compartment 12, "a", "1" and "1a" give "--12a11a".
QString TRadekRozhodnuti::GetOddDilPorPskMinus() { return CisloOddeleni(ODD, QLatin1Char('-')) + DIL + POR + PSK; }

} // namespace forest
