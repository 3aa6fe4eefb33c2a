// Actions of the presentation row on the rows below a storey: moving
// between species rows, adding species, afforestation and damage rows,
// normalising and removing them, and the question whether the storey's
// interventions are to be replaced.
#include "dialogs/questions/questions.h"
#include "dialogs/utils/alarm.h"
#include "dialogs/utils/designations.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/operations.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"
#include "platform/text/rounding.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;

namespace {

// Serves both as the name and as the code of a row not yet filled in. A repeated add finds the
// waiting row by this name instead of making a second one.
const QString kPrazdnyKod = QStringLiteral("   ");

void Pis(TElement& prvek, const char* jmeno, const TPropValue& hodnota)
{
    NastavVlastnost(prvek, QString::fromLatin1(jmeno), hodnota);
}

void NastavNaPrvniDrevinu(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazKdyzJe();
    if (etaz && etaz->GetDrevinaMN()->Count() > 0)
        etaz->GetDrevinaMN()->SetAktualniPrvek(etaz->GetDrevinaMN()->Element(0));
}

void NastavNaDalsiDrevinu(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazKdyzJe();
    if (!etaz)
        return;
    TLesniMnozina* dreviny = etaz->GetDrevinaMN();
    // With no current row the step goes to the first row and ends there. Going on to DalsiPrvek in
    // the same call could pass over the first species.
    if (!dreviny->AktualniPrvek()) {
        if (dreviny->Count() > 0)
            dreviny->SetAktualniPrvek(dreviny->Element(0));
        return;
    }
    dreviny->DalsiPrvek();
}

TPropValue PosledniDrevina(TLHCPrezCele& r, TElement*)
{
    TEtaz* etaz = r.LHC->AktualniEtazKdyzJe();
    if (!etaz || !etaz->GetDrevinaMN()->AktualniPrvek())
        return qint64(0);
    TLesniMnozina* dreviny = etaz->GetDrevinaMN();
    // The position counts from zero: with three rows the last one is at 2, and 3 == 2 + 1 gives 1.
    // No storey or no current species reads as 0, so an empty list never reports a last row.
    return qint64(dreviny->Count() == dreviny->PoradiAktualnihoPrvku() + 1 ? 1 : 0);
}

// The row named with three blanks made current or added; nullptr (and the
// message) when it existed already.
TObecnyLesniPrvek* NovyPrazdnyRadek(TLesniMnozina* mnozina, const char* zpravaExistuje)
{
    // One call either adds the row or makes the existing one current, and only the count tells
    // which happened. In the second case the old row is already current when the message appears,
    // although the caller gets nullptr and stops.
    const int pred = mnozina->Count();
    mnozina->SetNovyNeboAktualniPrvek(kPrazdnyKod);
    if (mnozina->Count() == pred) {
        dialogs::ShowAlarmMessage(QString::fromUtf8(zpravaExistuje));
        return nullptr;
    }
    return dynamic_cast<TObecnyLesniPrvek*>(mnozina->AktualniPrvek());
}

void PridejDrevinu(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazKdyzJe();
    if (!etaz) {
        dialogs::ShowAlarmMessage(QStringLiteral("Napřed přidej etáž"));
        return;
    }
    TObecnyLesniPrvek* drevina = NovyPrazdnyRadek(
        etaz->GetDrevinaMN(), "Prázdný dřevinný řádek existuje. Zobrazuji existujicí dřevinný řádek.");
    if (!drevina)
        return;
    Pis(*drevina, "DR_ZKR", kPrazdnyKod);
    drevina->SetVazba(etaz->RId());
    if (NastaveniRadku().NabizetZast100) {
        // Offers the share still missing to 100: with ZastoupeniDrevin at 70 the new row gets 30.
        // The cell is coloured to show that the value was filled in by the program.
        Pis(*drevina, "ZAST", qint64(100 - CisloV(etaz, "ZastoupeniDrevin")));
        // Creates the row's properties before the next line colours one of them.
        drevina->VytvorVlastnosti();
        NastavBarvuVlastnosti(drevina, QStringLiteral("ZAST"), clAqua);
    }
}

void ZeptejSeAPridejDrevinu(TLHCPrezCele& r, TElement& e, const TPropValue& v)
{
    // The question comes before the check for a storey. Without a storey, a yes therefore ends in
    // the alarm of PridejDrevinu.
    dialogs::TDotazAnoNe dotaz;
    dotaz.Titulek = QStringLiteral("Dotaz");
    dotaz.Radek1 = QStringLiteral("Mám přidat další dřevinu ?");
    if (dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
        PridejDrevinu(r, e, v);
}

// One body for two actions. With Plochou the new row is offered the area still free, otherwise the
// percentage still free. Both need a storey, and both leave an already waiting blank row
// unchanged.
template <bool Plochou>
void PridejZalesneni(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazKdyzJe();
    if (!etaz) {
        dialogs::ShowAlarmMessage(QStringLiteral("Napřed přidej etáž"));
        return;
    }
    auto* radek = dynamic_cast<TZalesneni*>(NovyPrazdnyRadek(
        etaz->GetZalesneniMN(), "Prázdný řádek dřeviny zalesnění existuje. Zobrazuji existujicí dřevinný řádek."));
    if (!radek)
        return;
    Pis(*radek, "ZAL_DR", kPrazdnyKod);
    radek->ZAL_DRUH = TextV(etaz, "ZAL_DRUH");
    radek->SetVazba(etaz->RId());
    if (Plochou) {
        // The new row is already in the set, so its own ZAL_P is part of the sum. With that at 0,
        // ZAL_P_Zevlo 1.20 and older rows of 0.50 and 0.30, the new row gets 0.40.
        double soucet = 0;
        for (int i = 0; i < etaz->GetZalesneniMN()->Count(); ++i)
            if (auto* z = dynamic_cast<TZalesneni*>(etaz->GetZalesneniMN()->Element(i)))
                soucet += z->ZAL_P;
        radek->ZAL_P = RealV(etaz, "ZAL_P_Zevlo") - soucet;
    } else {
        radek->ZAL_DR_P = qint32(100 - CisloV(etaz, "ZastoupeniDrevinZal"));
    }
    radek->VytvorVlastnosti();
    // The area is written to ZAL_P, but the cell to colour is ZAL_P_st. The percentage uses
    // ZAL_DR_P for both.
    NastavBarvuVlastnosti(radek, Plochou ? QStringLiteral("ZAL_P_st") : QStringLiteral("ZAL_DR_P"), clAqua);
}

void PridejPoskozeni(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TDrevina* drevina = r.LHC->AktualniDrevinaKdyzJe();
    if (!drevina) {
        dialogs::ShowAlarmMessage(QStringLiteral("Napřed přidej dřevinu"));
        return;
    }
    TLesniMnozina* poskozeni = drevina->PoskozeniMN();
    // Unlike the other add actions, an existing blank row becomes current without a message. The
    // link to the species is set only when the count has grown, so an older row keeps the one it
    // has.
    const int pred = poskozeni->Count();
    poskozeni->SetNovyNeboAktualniPrvek(kPrazdnyKod);
    if (poskozeni->Count() > pred)
        if (auto* p = dynamic_cast<TObecnyLesniPrvek*>(poskozeni->AktualniPrvek()))
            p->SetVazba(drevina->RId());
}

// The code normalised to three upper-case characters; set through its
// setter and the row marked edited when it differs.
void UpravKod(TObecnyLesniPrvek* radek, const char* vlastnost)
{
    const QString stary = TextV(radek, vlastnost);
    QString novy = stary;
    // Changes its argument in place, hence the copy. Comparing afterwards keeps a code already in
    // the right form from marking the row edited.
    dialogs::AlignCodeUpper3(novy);
    if (novy != stary) {
        Pis(*radek, vlastnost, novy);
        radek->SetBylEditovan(true);
    }
}

void UpravDR_ZKR(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    if (etaz->GetDrevinaMN()->Count() > 0)
        UpravKod(r.LHC->AktualniDrevinaVzdyN(), "DR_ZKR");
}

void UpravGEN_KLAS(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    if (etaz->GetDrevinaMN()->Count() == 0)
        return;
    TDrevina* d = r.LHC->AktualniDrevinaVzdyN();
    const QString stary = TextV(d, "GEN_KLAS");
    // Only the case changes here, with no alignment to three characters: "a" becomes "A". The
    // value goes straight into StoredGEN_KLAS, not through Pis, and a class already in upper case
    // leaves the row unmarked.
    if (stary.toUpper() != stary) {
        d->StoredGEN_KLAS = stary.toUpper();
        d->SetBylEditovan(true);
    }
}

void UpravZAL_DR(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    if (etaz->GetZalesneniMN()->Count() > 0)
        UpravKod(r.LHC->AktualniZalesneniVzdy(), "ZAL_DR");
}

void SpoctiZAL_P(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TZalesneni* z = r.ZalesneniKdyzJe();
    if (!z)
        return;
    const double zevlo = RealV(r.LHC->AktualniEtazKdyzJe(), "ZAL_P_Zevlo");
    // A percentage times an area gives hundredths of the area unit: 35 times 1.27 is 44.45,
    // rounded to 44 and stored as 0.44. The old value is compared in whole hundredths too, so that
    // floating-point noise does not mark the row edited.
    const qint64 nove = platform::RoundHalfEven(double(z->ZAL_DR_P) * zevlo);
    if (platform::RoundHalfEven(z->ZAL_P * 100) != nove) {
        z->ZAL_P = double(nove) / 100;
        z->SetBylEditovan(true);
    }
}

void DopoctiZAL_DR_P(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    if (etaz->GetZalesneniMN()->Count() == 0)
        return;
    const double zevlo = RealV(etaz, "ZAL_P_Zevlo");
    if (zevlo == 0)
        return; // no area to share: the share stays
    TZalesneni* z = r.LHC->AktualniZalesneniVzdy();
    // The reverse of SpoctiZAL_P: 0.44 of 1.27 is 34.6 and gives back 35. On small areas the way
    // back is not exact: 36 percent of 0.30 is stored as 0.11, which returns as 37. Running both
    // actions in turn can therefore shift the share.
    const qint64 podil = platform::RoundHalfEven(z->ZAL_P / zevlo * 100);
    if (podil != z->ZAL_DR_P) {
        z->ZAL_DR_P = qint32(podil);
        z->SetBylEditovan(true);
    }
}

// Turns an operation name into a plain function that fits Akce. The name is a template argument,
// so it must be a named array with static storage such as those below; a string literal is not
// allowed there. Without a current storey nothing runs.
template <const char* Jmeno>
void OperaceEtaze(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    if (TEtaz* etaz = r.LHC->AktualniEtazKdyzJe())
        ProvedOperaci(*etaz, QString::fromLatin1(Jmeno));
}
constexpr char kUpravProcentaZalesneni[] = "UpravProcentaZalesneni";
constexpr char kUpravPlochyZalesneni[] = "UpravPlochyZalesneni";
constexpr char kZrusZalesneni[] = "ZrusZalesneni";

// Frees the damage rows of kind 0. A new row is freed; a loaded one moves to
// the deleted damage rows, so that the next save deletes it.
void SmazPoskozeni0(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TDrevina* drevina = r.DrevinaKdyzJe();
    if (!drevina)
        return;
    TLesniMnozina* poskozeni = drevina->PoskozeniMN();
    // Goes from the end because rows leave the list during the loop. Going forwards, each removal
    // would shift the next row into the index just handled and it would be skipped.
    for (int i = poskozeni->Count() - 1; i >= 0; --i) {
        auto* p = dynamic_cast<TObecnyLesniPrvek*>(poskozeni->Element(i));
        if (!p || CisloV(p, "POSKOZ_D") != 0)
            continue;
        if (p->RId() > 0) {
            drevina->SmazanyPoskozeniMN()->SetNextElement(p); // held there before it leaves the list
            poskozeni->SetElementToRemove(p);
        } else {
            poskozeni->FreeElement(p);
        }
    }
}

bool MaZasah(TEtaz* etaz)
{
    // One sign is enough. Areas count from 0.001 up, so a tiny rounding remainder is not taken for
    // an intervention, while an afforestation row counts even when it has no area.
    return RealV(etaz, "TV_P") >= 0.001 || CisloV(etaz, "Etaz_TV") != 0 || RealV(etaz, "TO_P") >= 0.001
           || !TextV(etaz, "TO_NAL").isEmpty() || !TextV(etaz, "TO_ZPUSOB").isEmpty()
           || !TextV(etaz, "TO_DUVOD").isEmpty() || CisloV(etaz, "Etaz_TO") != 0
           || RealV(etaz, "ZAL_P_Zevlo") >= 0.001 || etaz->GetZalesneniMN()->Count() > 0;
}

void ZeptejZrusZasahy(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazKdyzJe();
    if (!etaz)
        return;
    // Asks only when there is something to lose; an empty storey goes straight to the operations.
    // A refusal returns before the first of them, so the storey is never left half cleared.
    if (MaZasah(etaz)) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz");
        dotaz.Radek1 = QStringLiteral("V etáži už je hospodářský zásah.");
        dotaz.Radek2 = QStringLiteral("Mám jej zrušit a navrhnout dle PHS?");
        if (!dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            return;
    }
    for (const char* operace : {"ZrusTV", "ZrusTO", "ZrusZalesneni"})
        ProvedOperaci(*etaz, QString::fromLatin1(operace));
}

} // namespace

// Binds the names to the functions above. PosledniDrevina is the only column with a value,
// computed by its rule; the others are actions. PridejZalesneni and PridejZalesneniPL differ only
// in the template argument.
void SloupceAkciDrevin(std::vector<TSloupec>& v)
{
    v.push_back(Akce("NastavNaPrvniDrevinu", &NastavNaPrvniDrevinu));
    v.push_back(Akce("NastavNaDalsiDrevinu", &NastavNaDalsiDrevinu));
    v.push_back(Sloupec("PosledniDrevina", Int, TUroven::Radek).Pravidlo(&PosledniDrevina));
    v.push_back(Akce("PridejDrevinu", &PridejDrevinu));
    v.push_back(Akce("ZeptejSeAPridejDrevinu", &ZeptejSeAPridejDrevinu));
    v.push_back(Akce("PridejZalesneni", &PridejZalesneni<false>));
    v.push_back(Akce("PridejZalesneniPL", &PridejZalesneni<true>));
    v.push_back(Akce("PridejPoskozeni", &PridejPoskozeni));
    v.push_back(Akce("UpravDR_ZKR", &UpravDR_ZKR));
    v.push_back(Akce("UpravGEN_KLAS", &UpravGEN_KLAS));
    v.push_back(Akce("UpravZAL_DR", &UpravZAL_DR));
    v.push_back(Akce("SpoctiZAL_P", &SpoctiZAL_P));
    v.push_back(Akce("DopoctiZAL_DR_P", &DopoctiZAL_DR_P));
    v.push_back(Akce("UpravProcentaZalesneni", &OperaceEtaze<kUpravProcentaZalesneni>));
    v.push_back(Akce("UpravPlochyZalesneni", &OperaceEtaze<kUpravPlochyZalesneni>));
    v.push_back(Akce("ZrusZalesneni", &OperaceEtaze<kZrusZalesneni>));
    v.push_back(Akce("SmazPoskozeni0", &SmazPoskozeni0));
    v.push_back(Akce("ZeptejZrusZasahy", &ZeptejZrusZasahy));
}

} // namespace forest
