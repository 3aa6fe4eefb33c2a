/*
 * Describes the test element's three properties to the object model and appends filled elements to
 * a set; the set numbers a new element's name from its count before the values go in.
 */
#include "forest/ui/tests/pokusneprvky.h"

namespace forest::ui::testing {

VARDO_DESCRIBE(TPokusnyPrvek)
{
    c.Integer("KOD", &Self::KOD);
    c.String("NAZEV", &Self::GetNAZEV, &Self::SetNAZEV);
    c.Float("PLOCHA", &Self::PLOCHA);
}

VARDO_DESCRIBE(TPokusnaMnozina) {}

TPokusnyPrvek* Pridej(TLesniMnozina& mnozina, qint32 kod, const QString& nazev, double plocha)
{
    mnozina.SetNovyPrvekVzdy(QString::number(mnozina.GetCount() + 1));
    auto* prvek = mnozina.Aktualni<TPokusnyPrvek>();
    prvek->KOD = kod;
    prvek->SetNAZEV(nazev);
    prvek->PLOCHA = plocha;
    // The reset must follow SetNAZEV, which has just raised the counter shared by the elements.
    TPokusnyPrvek::ZapisuNazvu = 0;
    return prvek;
}

} // namespace forest::ui::testing
