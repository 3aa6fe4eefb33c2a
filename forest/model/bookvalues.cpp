/*
 * Derives summary values for composite elements of the tree: areas by kind of row, by use and by
 * cadastre, counts of areal elements, the main storey of a group and the owning TLHC. The sums by
 * use and the cadastre values pass through the element's own sum table, whose rows are numbered
 * from 1 and whose valid length is PocetRadkuPole. Because both fill the same table, each function
 * refills it right before reading the current row. InstallBookValues publishes most of the results
 * as properties, and some of these in turn read POR_P and PlochaPUPFL by name.
 */
#include "forest/model/bookvalues.h"

#include "forest/model/areas.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

namespace forest {

using framework::TElement;

namespace {

// The rows of class T below the element: the members of a set and the
// children of a composite element, walked recursively.
template <class T>
double SoucetPlochRadku(TElement& prvek)
{
    // An element without children ends the recursion with 0.
    auto* entita = dynamic_cast<framework::TEntity*>(&prvek);
    if (!entita)
        return 0;
    double soucet = 0;
    for (int i = 0; i < entita->GetCount(); ++i) {
        TElement* dite = entita->GetElement(i);
        if (!dite)
            continue;
        // A matching row is added with its rounded area and not entered. Other children are
        // followed only when they are sets or composite elements, so the rest of the tree adds
        // nothing.
        if (dite->Is<T>())
            soucet += PlochaPrvku(*static_cast<T*>(dite));
        else if (dite->Is<TLesniMnozina>() || dite->Is<TLesniSlozenyPrvek>())
            soucet += SoucetPlochRadku<T>(*dite);
    }
    return soucet;
}

// The current row of the element's sum table: the stand's chosen row.
TRadekPole* AktualniRadek(TLesniSlozenyPrvek& prvek)
{
    // The position counts from 1, and both 0 and a position beyond the filled rows give null,
    // which the callers turn into 0 or an empty text. The table must be filled first, since
    // PocetRadkuPole sets the limit.
    const int poradi = prvek.PoradiAktualnihoKatastruZeSkupin;
    if (poradi < 1 || poradi > prvek.PocetRadkuPole)
        return nullptr;
    return prvek.GetPole()->Radek(poradi);
}

QString Klasifikator(TRadekPole& radek) { return radek.GetPropertyAsString(QStringLiteral("Klasifikator")); }

// Every child of the element and every member of a child set, in order.
template <class F>
void DetiAClenove(framework::TEntity& prvek, F udelej)
{
    for (int i = 0; i < prvek.GetCount(); ++i) {
        TElement* dite = prvek.GetElement(i);
        if (!dite)
            continue;
        if (dite->Is<TLesniMnozina>()) {
            auto* mnozina = static_cast<TLesniMnozina*>(dite);
            for (int j = 0; j < mnozina->GetCount(); ++j)
                if (TElement* clen = mnozina->GetElement(j))
                    udelej(*clen);
        } else {
            udelej(*dite);
        }
    }
}

} // namespace

const QStringList& KodyVyuziti()
{
    // The order is part of the contract: the code at index i owns table row i + 1 and element i of
    // the array from PlochyDleVyuziti. OP, for example, is index 6 and row 7. A new code also
    // means changing the fixed size 17 there.
    static const QStringList kody = {"RP", "NC", "SK", "LS", "SP", "PE", "OP", "SS", "MA",
                                     "KA", "DB", "ZC", "VP", "HP", "ZP", "NP", "DJ"};
    return kody;
}

double PlochaOstatnichPozemku(TElement& prvek) { return SoucetPlochRadku<TOstatni>(prvek); }
double PlochaBezlesi(TElement& prvek) { return SoucetPlochRadku<TBezlesi>(prvek); }

double PlochaPorostuABezlesi(TPorost& porost) { return Realne(porost, "POR_P") + PlochaBezlesi(porost); }

double PorostniPudaOddeleni(TOddeleni& oddeleni)
{
    double suma = 0;
    for (TDilec* dilec : Cleny<TDilec>(oddeleni.DilecMN()))
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN()))
            suma += Realne(*porost, "POR_P");
    return suma;
}

double ZbytekPlochyPUPFL(TPorost& porost) { return Realne(porost, "PlochaPUPFL") - PlochaPorostuABezlesi(porost); }

void PripravRadkyVyuziti(TLesniSlozenyPrvek& prvek)
{
    // The table may still hold an earlier result, so each row gets both its code and a zero area.
    // Setting the row count at the end makes exactly these rows valid for RadekVyuziti and
    // AktualniRadek.
    TFPole* pole = prvek.GetPole();
    const QStringList& kody = KodyVyuziti();
    for (int r = 1; r <= kody.size(); ++r) {
        TRadekPole* radek = pole->Radek(r);
        radek->SetPropertyAsString(QStringLiteral("Klasifikator"), kody[r - 1]);
        radek->ProPlocha = 0;
    }
    prvek.PocetRadkuPole = qint32(kody.size());
}

// Returns the row number, or 0 when the code is not in the table; rows start at 1, so the result
// can be tested as a condition. The codes are compared exactly, and the rows must have been
// prepared.
int RadekVyuziti(TLesniSlozenyPrvek& prvek, const QString& kod)
{
    TFPole* pole = prvek.GetPole();
    for (int r = 1; r <= prvek.PocetRadkuPole; ++r)
        if (Klasifikator(*pole->Radek(r)) == kod)
            return r;
    return 0;
}

namespace {

// SectiPlochyDleVyuziti; the wrong uses go to `chybne` when given.
void SectiPlochy(TLesniSlozenyPrvek& prvek, QStringList* chybne)
{
    // Starting from zeroed rows keeps a repeated call from counting areas twice.
    PripravRadkyVyuziti(prvek);
    TFPole* pole = prvek.GetPole();
    DetiAClenove(prvek, [&](TElement& e) {
        if (e.Is<TLesniSlozenyPrvek>()) {
            auto& slozeny = static_cast<TLesniSlozenyPrvek&>(e);
            // The child fills its own table completely before it is added. Both tables were
            // prepared from the same list, so equal row numbers mean equal codes and no lookup is
            // needed. The list of wrong uses is passed down, so messages from all levels end up
            // together.
            SectiPlochy(slozeny, chybne);
            TFPole* jeho = slozeny.GetPole();
            for (int r = 1; r <= prvek.PocetRadkuPole; ++r)
                pole->Radek(r)->ProPlocha += jeho->Radek(r)->ProPlocha;
        } else if (e.Is<TBezlesi>() || e.Is<TJinyPozemek>()) {
            auto& radek = static_cast<TLesniPlosnyNeporostniPrvek&>(e);
            // A row with an unknown use is in none of the sums, so the 17 areas can come to less
            // than the area of the rows. Without a list it is left out silently.
            if (const int r = RadekVyuziti(prvek, radek.VYUZITI))
                pole->Radek(r)->ProPlocha += PlochaPrvku(radek);
            else if (chybne)
                chybne->append(Text(radek, "CeleOznaceni") + QStringLiteral(" je chybné využití ") + radek.VYUZITI);
        }
    });
}

} // namespace

void SectiPlochyDleVyuziti(TLesniSlozenyPrvek& prvek)
{
    if (!NastaveniModelu().HlasitChybneVyuziti) {
        SectiPlochy(prvek, nullptr);
        return;
    }
    // Messages are collected first and shown only after the whole sum is done, one for each wrong
    // row.
    QStringList chybne;
    SectiPlochy(prvek, &chybne);
    for (const QString& hlaseni : chybne)
        platform::Ui().Inform(hlaseni);
}

std::array<double, 17> PlochyDleVyuziti(TLesniSlozenyPrvek& prvek, QStringList& chybneVyuziti)
{
    // The wrong uses are appended to the caller's list, which is not cleared, and nothing is
    // shown. The HlasitChybneVyuziti setting plays no part here.
    SectiPlochy(prvek, &chybneVyuziti);
    std::array<double, 17> plochy{};
    TFPole* pole = prvek.GetPole();
    for (int r = 1; r <= 17; ++r)
        plochy[size_t(r - 1)] = pole->Radek(r)->ProPlocha;
    return plochy;
}

double PlochaAktualnihoVyuziti(TLesniSlozenyPrvek& prvek)
{
    // Each read walks the whole subtree again and may bring up the messages about wrong uses. The
    // current position is then taken as a row of uses, so position 3 means the code SK.
    SectiPlochyDleVyuziti(prvek);
    TRadekPole* radek = AktualniRadek(prvek);
    return radek ? radek->ProPlocha : 0;
}

QString KodAktualnihoKatastru(TLesniSlozenyPrvek& prvek)
{
    // The cadastre rows have to be computed before the current row is looked up, because the table
    // may still hold the sums by use.
    prvek.SpoctiKatastryZeSkupin();
    TRadekPole* radek = AktualniRadek(prvek);
    return radek ? Klasifikator(*radek) : QString();
}

QString NazevAktualnihoKatastru(TLesniSlozenyPrvek& prvek)
{
    const QString kod = KodAktualnihoKatastru(prvek);
    if (kod.isEmpty())
        return {};
    // The size of the number decides which code list is searched: 654321 goes to tb_KU6a and
    // 12345678 to tb_Katastry. The limit 10000000 itself belongs to the first.
    const TCis tabulka = CisloNeboNula(kod) <= 10000000 ? TCis::tb_KU6a : TCis::tb_Katastry;
    return ZCiselnikuNeboPrazdne(prvek, tabulka, "Kod", kod, "POPIS");
}

double PlochaAktualnihoKatastru(TLesniSlozenyPrvek& prvek)
{
    prvek.SpoctiKatastryZeSkupin();
    TRadekPole* radek = AktualniRadek(prvek);
    return radek ? radek->ProPlocha : 0;
}

int PocetPlosnychPrvku(TPorost& porost)
{
    // Only the direct members of the four sets are counted, whatever their area.
    return porost.GetPorostniSkupinaMN()->PocetPrvku() + porost.GetBezlesiMN()->PocetPrvku() +
           porost.GetJinyPozemekMN()->PocetPrvku() + porost.GetOstatniMN()->PocetPrvku();
}

int PocetPlosnychPrvku(TDilec& dilec)
{
    int pocet = 0;
    for (TPorost* porost : Cleny<TPorost>(dilec.GetPorostMN()))
        pocet += PocetPlosnychPrvku(*porost);
    return pocet;
}

int PocetPlosnychPrvku(TOddeleni& oddeleni)
{
    int pocet = 0;
    for (TDilec* dilec : Cleny<TDilec>(oddeleni.DilecMN()))
        pocet += PocetPlosnychPrvku(*dilec);
    return pocet;
}

TEtaz* HlavniEtaz(TPorostniSkupina& skupina)
{
    const std::vector<TEtaz*> etaze = Cleny<TEtaz>(skupina.GetEtazMN());
    // The search runs from the end, so the last storey whose mark has more than one character
    // apart from spaces wins. Marks 1, 2a and 3 give 2a; with 1 and 2 none qualifies and the first
    // storey is returned. The spaces are removed from a copy, which leaves the stored mark alone.
    for (auto it = etaze.rbegin(); it != etaze.rend(); ++it)
        if (QString((*it)->ETAZ).remove(QLatin1Char(' ')).size() > 1)
            return *it;
    return etaze.empty() ? nullptr : etaze.front();
}

TLHC* NadrazenyLHC(TElement* prvek)
{
    auto* lesni = dynamic_cast<TObecnyLesniPrvek*>(prvek);
    // The cast relies on the search being limited to the class TLHC. A null element or one of
    // another kind gives null.
    return lesni ? static_cast<TLHC*>(lesni->NajdiVlastnikaTridy(&TLHC::StaticClass())) : nullptr;
}

int JazykZNazvu(const QString& nazev)
{
    const QString velke = nazev.toUpper();
    const QStringList jazyky = {QStringLiteral("CESKY"), QStringLiteral("NEMECKY"), QStringLiteral("ANGLICKY")};
    // The position in the list is the language number: CESKY 0, NEMECKY 1, ANGLICKY 2. Case does
    // not matter, but accents do. An unknown name is reported and then treated as 0, the same as
    // CESKY.
    const int jazyk = int(jazyky.indexOf(velke));
    if (jazyk >= 0)
        return jazyk;
    platform::Ui().Inform(QStringLiteral("String \"") + nazev + QStringLiteral("\" není názvem jazyka."));
    return 0;
}

void InstallBookValues()
{
    InstallReader<TLesniSlozenyPrvek>("PlochaBezlesi", [](TLesniSlozenyPrvek& e) { return PlochaBezlesi(e); });
    InstallReader<TLesniSlozenyPrvek>("PlochaOstatnichPozemku",
                                      [](TLesniSlozenyPrvek& e) { return PlochaOstatnichPozemku(e); });
    // This reader and the three cadastre readers below refill the sum table as they run, so
    // reading a property here changes what the table holds.
    InstallReader<TLesniSlozenyPrvek>("PlochaAktualnihoVyuziti", PlochaAktualnihoVyuziti);
    InstallReader<TLesniSlozenyPrvek>("KodAktualnihoKatastru", KodAktualnihoKatastru);
    InstallReader<TLesniSlozenyPrvek>("NazevAktualnihoKatastru", NazevAktualnihoKatastru);
    InstallReader<TLesniSlozenyPrvek>("PlochaAktualnihoKatastru", PlochaAktualnihoKatastru);
    InstallReader<TPorost>("PlochaPorostuABezlesi", PlochaPorostuABezlesi);
    InstallReader<TPorost>("ZbytekPlochyPUPFL", ZbytekPlochyPUPFL);
    InstallReader<TPorost>("PocetPlosnychPrvku", [](TPorost& e) { return qint32(PocetPlosnychPrvku(e)); });
    InstallReader<TDilec>("PocetPlosnychPrvku", [](TDilec& e) { return qint32(PocetPlosnychPrvku(e)); });
    InstallReader<TOddeleni>("PocetPlosnychPrvku", [](TOddeleni& e) { return qint32(PocetPlosnychPrvku(e)); });
    // Gives the mark of the main storey and not the storey itself; a group without storeys gives
    // an empty text.
    InstallReader<TPorostniSkupina>("HlavniEtaz", [](TPorostniSkupina& e) {
        TEtaz* etaz = HlavniEtaz(e);
        return etaz ? etaz->ETAZ : QString();
    });
}

} // namespace forest
