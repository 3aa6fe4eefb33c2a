// Actions of the presentation row that normalise and complete designations
// and classifications of the current position, and resolve duplicate
// subcompartment and stand designations.
#include "dialogs/utils/alarm.h"
#include "dialogs/utils/designations.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/model/korekce.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;

namespace {


// Sets the text through the property's setter and marks the element edited
// when it differs from the stored text.
void ZmenText(TObecnyLesniPrvek* prvek, const char* jmeno, const QString& stary, const QString& novy)
{
    // The comparison is exact, so a difference in case or blanks alone already counts as a change.
    // Equal texts return before the setter runs, which keeps an already normalised element from
    // being marked edited.
    if (!prvek || novy == stary)
        return;
    NastavVlastnost(*prvek, QString::fromLatin1(jmeno), novy);
    prvek->SetBylEditovan(true);
}

// The first character of the designation without blanks, in the given
// case; an empty designation stays as it is.
QString PrvniZnak(const QString& oznaceni, bool velke)
{
    // Blanks are removed from a copy: " b2" gives "B" in upper case. A designation of blanks only
    // is returned with its blanks, so ZmenText sees no change.
    QString bez = oznaceni;
    bez.remove(QLatin1Char(' '));
    if (bez.isEmpty())
        return oznaceni;
    return velke ? bez.left(1).toUpper() : bez.left(1).toLower();
}

// Subcompartments are reduced to one upper-case letter and stands, below, to one lower-case
// letter. Duplicita searches the same two alphabets, so the cases must stay in step.
void UpravDIL(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TDilec* dil = r.LHC->AktualniDilecVzdy();
    ZmenText(dil, "DIL", dil->DIL, PrvniZnak(dil->DIL, true));
}

void UpravPOR(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorost* por = r.LHC->AktualniPorostVzdy();
    ZmenText(por, "POR", por->POR, PrvniZnak(por->POR, false));
}

void UpravDAN(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorostniSkupina* psk = r.LHC->AktualniPorostniSkupinaVzdy();
    const QString stary = TextV(psk, "DAN");
    ZmenText(psk, "DAN", stary, PrvniZnak(stary, true));
}

// The group and storey designations go through the same AlignPSK, so both end up in the same form
// and DoplnEtazZPSK can copy one to the other.
void UpravPSK(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorostniSkupina* psk = r.LHC->AktualniPorostniSkupinaVzdy();
    ZmenText(psk, "PSK", psk->PSK, dialogs::AlignPSK(psk->PSK));
}

void UpravETAZ(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    ZmenText(etaz, "ETAZ", etaz->ETAZ, dialogs::AlignPSK(etaz->ETAZ));
}

// Blanks inside the text go as well: "3 k 1" becomes "3K1". DoplnSLT cuts the first two characters
// of LT, so a leading blank left here would end up in its result.
void UpravLT(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorostniSkupina* psk = r.LHC->AktualniPorostniSkupinaVzdy();
    ZmenText(psk, "LT", psk->LT, psk->LT.toUpper().remove(QLatin1Char(' ')));
}

void DoplnOznPSKdleEtazi(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorostniSkupina* psk = r.LHC->AktualniPorostniSkupinaVzdy();
    ZmenText(psk, "PSK", psk->PSK, TextV(psk, "PSKzEtazi3"));
}

// The group's designation is copied only when it is itself a valid storey code; otherwise the
// storey keeps its own.
void DoplnEtazZPSK(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorostniSkupina* psk = r.LHC->AktualniPorostniSkupinaVzdy();
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    if (dialogs::IsEtazCode(psk->PSK))
        ZmenText(etaz, "ETAZ", etaz->ETAZ, psk->PSK);
}

void DoplnEtaz_PS(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorostniSkupina* psk = r.LHC->AktualniPorostniSkupinaVzdy();
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    // std::get needs a value that holds a double, which is why Real is requested for both areas.
    // They are compared without a tolerance, so even a tiny difference is copied.
    const double plocha = std::get<double>(HodnotaVlastnosti(psk, QStringLiteral("PSK_P"), Real));
    const double stara = std::get<double>(HodnotaVlastnosti(etaz, QStringLiteral("ETAZ_PS"), Real));
    if (stara != plocha) {
        NastavVlastnost(*etaz, QStringLiteral("ETAZ_PS"), plocha);
        etaz->SetBylEditovan(true);
    }
}

void DoplnSLT(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorostniSkupina* psk = r.LHC->AktualniPorostniSkupinaVzdy();
    // An LT of "3K1" gives "3K"; a shorter text is taken whole, and an empty LT empties the stored
    // value.
    const QString zLT = psk->LT.left(2);
    // The comparison reads the property SLT, while the write goes straight to the field StoredSLT.
    if (TextV(psk, "SLT") != zLT) {
        psk->StoredSLT = zLT;
        psk->SetBylEditovan(true);
    }
}

void DoplnTerenniSkupinu(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorostniSkupina* psk = r.LHC->AktualniPorostniSkupinaVzdy();
    // Copied before the field is overwritten, because the old group is both an input of
    // TerenniSkupinaZTypu and the value that decides whether the element was edited. An empty
    // terrain type clears the group.
    const QString dosavadni = psk->Terenni_skupina;
    const QString typ = TextV(psk, "TER_TYP");
    psk->Terenni_skupina =
        typ.isEmpty() ? QString() : TerenniSkupinaZTypu(dialogs::DigitsToInt(typ), r.LHC->VerzeProVelbor, dosavadni);
    if (psk->Terenni_skupina != dosavadni)
        psk->SetBylEditovan(true);
}

// The next free designation after the own one among the set's members:
// the first character advanced ("Z" wraps to "A", in the case given),
// until no member has it. A designation outside the alphabet never comes
// back to itself, so the search stops after one pass through the alphabet;
// nullopt when every designation is taken.
std::optional<QString> VolneOznaceni(TLesniMnozina* mnozina, const char* vlastnost, const QString& vlastni,
                                     QChar z, QChar a)
{
    // Counts members whose designation matches regardless of case and outer blanks. The element's
    // own entry is among them, so a count of 1 means its designation is unique.
    auto pocet = [&](const QString& t) {
        int n = 0;
        for (int i = 0; i < mnozina->Count(); ++i)
            n += TextV(mnozina->Element(i), vlastnost).trimmed().toUpper() == t.trimmed().toUpper() ? 1 : 0;
        return n;
    };
    // Returning the own designation tells the caller that nothing needs renaming. The test for an
    // empty text also protects the access to the first character below.
    if (vlastni.isEmpty() || pocet(vlastni) <= 1)
        return vlastni;
    QString t = vlastni;
    int zavinuti = 0;
    // Only the first character moves, so "a1" is followed by "b1". With members "a", "b" and "a",
    // the search from "a" finds "b" taken and returns "c". From "z" it continues at "a", which is
    // the first wrap; a second wrap ends the search.
    do {
        if (t[0] == z) {
            t[0] = a;
            if (++zavinuti > 1)
                return std::nullopt;
        } else {
            t[0] = QChar(t[0].unicode() + 1);
        }
    } while (pocet(t) >= 1 && t != vlastni);
    // Back at the start: every other letter has been tried and found taken.
    if (t == vlastni)
        return std::nullopt;
    return t;
}

// One body for both levels. With true, the current stand is checked against the stands of the
// current subcompartment; with false, the current subcompartment against those of the current
// compartment. The element renamed is the current one, not the other holder of the designation.
template <bool Porost>
void Duplicita(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TObecnyLesniPrvek* prvek = nullptr;
    TLesniMnozina* mnozina = nullptr;
    if (Porost) {
        TPorost* por = r.LHC->AktualniPorostVzdy();
        prvek = por;
        mnozina = r.LHC->AktualniDilecVzdy()->GetPorostMN();
    } else {
        TDilec* dil = r.LHC->AktualniDilecVzdy();
        prvek = dil;
        mnozina = r.LHC->AktualniOddeleniVzdy()->DilecMN();
    }
    const char* vlastnost = Porost ? "POR" : "DIL";
    const QString vlastni = TextV(prvek, vlastnost);
    const std::optional<QString> nove = Porost ? VolneOznaceni(mnozina, vlastnost, vlastni, QLatin1Char('z'), QLatin1Char('a'))
                                               : VolneOznaceni(mnozina, vlastnost, vlastni, QLatin1Char('Z'), QLatin1Char('A'));
    // Unique or empty designation: no message and no write.
    if (nove && *nove == vlastni)
        return;
    const QString q = QStringLiteral("\"");
    // The message comes before the write and names both designations, so the user learns of the
    // renaming while the old one is still in place.
    if (nove) {
        dialogs::ShowAlarmMessage((Porost ? QStringLiteral("Porost ") : QStringLiteral("Dilec ")) + q + vlastni + q
                                  + (Porost ? QStringLiteral(" existuje. Přejmenuji stávající porost na ")
                                            : QStringLiteral(" existuje. Přejmenuji stávající dílec na "))
                                  + q + *nove + q);
        NastavVlastnost(*prvek, QString::fromLatin1(vlastnost), *nove);
    } else {
        // No letter is free, so the element gets "-", which lies outside both alphabets.
        dialogs::ShowAlarmMessage(Porost ? QStringLiteral("Oddělení už obsahuje celou abecedu porostů. Přejmenovávám porost na \"-\".")
                                         : QStringLiteral("Oddělení už obsahuje celou abecedu dílců. Přejmenovávám dílec na \"-\"."));
        NastavVlastnost(*prvek, QString::fromLatin1(vlastnost), QStringLiteral("-"));
    }
}

} // namespace

void SloupceAkciOznaceni(std::vector<TSloupec>& v)
{
    v.push_back(Akce("UpravDIL", &UpravDIL));
    v.push_back(Akce("UpravPOR", &UpravPOR));
    v.push_back(Akce("UpravDAN", &UpravDAN));
    v.push_back(Akce("UpravPSK", &UpravPSK));
    v.push_back(Akce("UpravETAZ", &UpravETAZ));
    v.push_back(Akce("UpravLT", &UpravLT));
    v.push_back(Akce("DoplnOznPSKdleEtazi", &DoplnOznPSKdleEtazi));
    v.push_back(Akce("DoplnEtazZPSK", &DoplnEtazZPSK));
    v.push_back(Akce("DoplnEtaz_PS", &DoplnEtaz_PS));
    v.push_back(Akce("DoplnSLT", &DoplnSLT));
    // A second name for the same action; both have to stay registered for callers that use either.
    v.push_back(Akce("DoplnSLT1", &DoplnSLT));
    v.push_back(Akce("DoplnTerenniSkupinu", &DoplnTerenniSkupinu));
    // Both calls append the actions on forest types and categories to the same vector, so they
    // become part of this group without being listed here.
    SloupceAkciPLT(v);
    SloupceAkciKategorii(v);
    v.push_back(Akce("DuplicitaDIL", &Duplicita<false>));
    v.push_back(Akce("DuplicitaPOR", &Duplicita<true>));
}

} // namespace forest
