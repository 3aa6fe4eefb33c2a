// Actions of the presentation row that complete the growing-stock data of
// the current storey: stocks from the typed-in column, thinning volumes,
// site index and stocking, and the conflict of two typed-in stock columns.
// The computations are operations of the entity model called by name; the
// row chooses the rows, recolours cells and asks.
#include "dialogs/questions/questions.h"
#include "dialogs/utils/alarm.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/operations.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"
#include "platform/text/rounding.h"

#include <QDate>

namespace forest {

using framework::TElement;
using framework::TPropValue;

namespace {

// Typed-in cells are recognised by colour alone. The element is dereferenced at once, so it must
// not be null; one without cell properties has no typed-in cells.
bool Modra(TObecnyLesniPrvek* prvek, const char* bunka)
{
    return prvek->VlastnostiMN() && JeModra(BarvaVlastnosti(prvek, QString::fromLatin1(bunka)));
}
void Obarvi(TObecnyLesniPrvek* prvek, std::initializer_list<const char*> bunky, TBarva barva)
{
    for (const char* b : bunky)
        NastavBarvuVlastnosti(prvek, QString::fromLatin1(b), barva);
}

// Collects the species rows into a separate vector, so callers can change the current row of the
// set while they loop. A null storey gives an empty vector, which lets callers pass the result of
// AktualniEtazKdyzJe unchecked.
std::vector<TDrevina*> Dreviny(TEtaz* etaz)
{
    std::vector<TDrevina*> v;
    for (int i = 0; etaz && i < etaz->GetDrevinaMN()->Count(); ++i)
        if (auto* d = dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Element(i)))
            v.push_back(d);
    return v;
}

// The stock columns, in the order of the ways of entry.
const char* const kZAST = "ZAST";
const char* const kHA = "DR_ZAS_HA";
const char* const kCEL = "DR_ZAS_CEL";
const char* const kKMENU = "POCET_KMENU";
const char* const kKRZAK = "VYCETNI_ZAKLADNA";

// The way the species row's stock was entered: from its typed-in cells when
// it has cell properties, otherwise the stored way. 0 share, 1 per hectare,
// 2 total, 3 stems, 4 basal area, 5 free share, 6 unknown.
int ZpusobZadani(TDrevina* d)
{
    if (!d->VlastnostiMN())
        return int(CisloV(d, "ZpZadZasT"));
    // When several cells are typed in, the first hit in this order wins, from basal area down to
    // share. With both ZAST and DR_ZAS_HA typed in, the answer is 1.
    if (Modra(d, kKRZAK))
        return 4;
    if (Modra(d, kKMENU))
        return 3;
    if (Modra(d, kCEL))
        return 2;
    if (Modra(d, kHA))
        return 1;
    if (Modra(d, kZAST))
        return 0;
    return 6;
}

// Shares and free shares are entered in the same column. An unknown way has no column and gives
// nullptr, which callers must test for.
const char* SloupecZpusobu(int zpusob)
{
    switch (zpusob) {
    case 0:
    case 5: return kZAST;
    case 1: return kHA;
    case 2: return kCEL;
    case 3: return kKMENU;
    case 4: return kKRZAK;
    default: return nullptr;
    }
}

// More than one stock column typed in. A read changes nothing (the stored
// way of entry stays).
bool Konflikt(TDrevina* d)
{
    // A row without a recognised way of entry cannot be in conflict. With ZAST and DR_ZAS_HA typed
    // in, the way is 1, its own column is DR_ZAS_HA, and the typed-in ZAST makes the conflict.
    const char* vlastni = SloupecZpusobu(ZpusobZadani(d));
    if (!vlastni)
        return false;
    // The names are compared as pointers, not as text. That works because SloupecZpusobu returns
    // these very constants; a literal in either place could break it.
    for (const char* s : {kZAST, kHA, kCEL, kKMENU, kKRZAK})
        if (s != vlastni && Modra(d, s))
            return true;
    return false;
}

TPropValue KonfliktBarevVZasobach(TLHCPrezCele& r, TElement*)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    // An empty storey answers 0 before a current species row is requested.
    if (etaz->GetDrevinaMN()->Count() == 0)
        return qint64(0);
    return qint64(Konflikt(r.LHC->AktualniDrevinaVzdyN()) ? 1 : 0);
}

// Tells how the stock of the species row before the current one was entered: 1 per hectare, 2
// total, 3 stems, 4 basal area. It gives 0 for a share, for no typed-in cell and when there is no
// previous row.
TPropValue PredchZadZasob(TLHCPrezCele& r, TElement*)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    TLesniMnozina* dreviny = etaz->GetDrevinaMN();
    if (dreviny->Count() == 0)
        return qint64(0);
    // Called for its effect on the current row; the position is read only afterwards.
    r.LHC->AktualniDrevinaVzdyN();
    const int poradi = dreviny->PoradiAktualnihoPrvku();
    if (poradi <= 0)
        return qint64(0);
    auto* pred = dynamic_cast<TDrevina*>(dreviny->Element(poradi - 1));
    // The order differs from ZpusobZadani: here the share decides first and then the lowest
    // number. With DR_ZAS_HA and DR_ZAS_CEL both typed in, this gives 1, while ZpusobZadani gives
    // 2.
    if (!pred || Modra(pred, kZAST))
        return qint64(0);
    for (auto [sloupec, cislo] : {std::pair{kHA, 1}, {kCEL, 2}, {kKMENU, 3}, {kKRZAK, 4}})
        if (Modra(pred, sloupec))
            return qint64(cislo);
    return qint64(0);
}

// Shares from the reduced area for every row whose stock was typed in in
// that column; the other stock cells released.
template <int Zpusob>
void DopoctiPo(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    // The template argument is a number from ZpusobZadani. It must be one that has a column, since
    // the name is used without a test for nullptr.
    const char* zadany = SloupecZpusobu(Zpusob);
    for (TDrevina* d : Dreviny(r.LHC->AktualniEtazKdyzJe())) {
        if (!Modra(d, zadany))
            continue;
        d->ZAST = qint32(CisloV(d, "ZastoupenizRedukPl"));
        // The column the user chose keeps its colour and the others lose theirs, which also
        // settles a conflict of typed-in columns in this row.
        for (const char* s : {kZAST, kHA, kCEL, kKMENU, kKRZAK})
            if (s != zadany)
                NastavBarvuVlastnosti(d, QString::fromLatin1(s), clInfoBk);
    }
}

// Starts from the typed-in volume per hectare. With 30 per hectare, a stock of 240 per hectare and
// a thinning area of 1.5, the total becomes 45 and the percentage 12.5, rounded to the even 12.
// Without stock the percentage is 0. The storey may be null, but then the loop has no rows and it
// is not read.
void DopoctiDRTV_Proc(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazKdyzJe();
    for (TDrevina* d : Dreviny(etaz)) {
        if (!Modra(d, "N_ObjemHaTV"))
            continue;
        const double naHa = double(CisloV(d, "N_ObjemHaTV"));
        const double zasHa = double(CisloV(d, "DR_ZAS_HA"));
        NastavVlastnost(*d, QStringLiteral("DR_TV"), qint64(platform::RoundHalfEven(naHa * RealV(etaz, "TV_P"))));
        d->N_ProcentoTV = zasHa > 0 ? qint32(platform::RoundHalfEven(naHa / zasHa * 100)) : 0;
        Obarvi(d, {"N_ProcentoTV", "DR_TV"}, clInfoBk);
    }
}

// The reverse of DopoctiDRTV_Proc, starting from the typed-in total: 45 on an area of 1.5 gives 30
// per hectare, and against a total stock of 360 again 12 percent. An area of at most 0.001 gives 0
// instead of a division by almost nothing.
void DopoctiTVHa_Proc(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazKdyzJe();
    for (TDrevina* d : Dreviny(etaz)) {
        if (!Modra(d, "DR_TV"))
            continue;
        const double tv = double(CisloV(d, "DR_TV"));
        const double plocha = RealV(etaz, "TV_P");
        const double cel = double(CisloV(d, "DR_ZAS_CEL"));
        NastavVlastnost(*d, QStringLiteral("N_ObjemHaTV"),
                        qint64(plocha > 0.001 ? platform::RoundHalfEven(tv / plocha) : 0));
        d->N_ProcentoTV = cel > 0 ? qint32(platform::RoundHalfEven(tv / cel * 100)) : 0;
        Obarvi(d, {"N_ProcentoTV", "N_ObjemHaTV"}, clInfoBk);
    }
}

void DopoctiTV(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    for (TDrevina* d : Dreviny(r.LHC->AktualniEtazKdyzJe()))
        ProvedOperaci(*d, QStringLiteral("DopoctiTV"));
}

// Works on the current species row only, so a caller looping over rows has to set it first. The
// stocks are completed before the felling and thinning volumes.
void VypoctiZasoby(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    if (r.LHC->AktualniEtazVzdy()->GetDrevinaMN()->Count() == 0)
        return;
    TDrevina* d = r.LHC->AktualniDrevinaVzdyN();
    for (const char* operace : {"DopoctiZasoby", "DopoctiTO", "DopoctiTV"})
        ProvedOperaci(*d, QString::fromLatin1(operace));
}

void VypoctiVsechnyZasobyvEtazi(TLHCPrezCele& r, TElement& e, const TPropValue& v)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    for (TDrevina* d : Dreviny(etaz)) {
        // VypoctiZasoby takes its row from the current position, not from an argument. The last
        // species row stays current after the loop.
        etaz->GetDrevinaMN()->SetAktualniPrvek(d);
        if (!Konflikt(d))
            VypoctiZasoby(r, e, v);
        else
            r.SetPropertyAsString(QStringLiteral("OzviSeNaKonfliktBarev"), QStringLiteral("True"));
    }
}

// Runs one named operation on the current group or, with false, on the current storey. The casts
// give both branches of the conditional a common type.
template <const char* Jmeno, bool Skupina>
void Operace(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TElement* prvek = Skupina ? static_cast<TElement*>(r.LHC->AktualniPorostniSkupinaVzdy())
                              : static_cast<TElement*>(r.LHC->AktualniEtazVzdy());
    ProvedOperaci(*prvek, QString::fromLatin1(Jmeno));
}
// A string literal cannot be a template argument, so the names of the operations are arrays with
// static storage.
constexpr char kVypoctiZastoupeni[] = "VypoctiZastoupeni";
constexpr char kVypoctiParcialniPlochy[] = "VypoctiParcialniPlochy";
constexpr char kVypoctiDR_TOPoTBH[] = "VypoctiDR_TOPoTBH";

// The computed site index into BON_A, asking first when `ptatSe`.
void BonA(TLHCPrezCele& r, bool ptatSe)
{
    TDrevina* d = r.LHC->AktualniDrevinaVzdy();
    const qint64 vypoctena = CisloV(d, "BON_AVypoctena");
    // Equal values end here, so the user is not asked about a change that would change nothing.
    if (vypoctena == CisloV(d, "BON_A"))
        return;
    if (ptatSe) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz");
        dotaz.Radek1 = QStringLiteral("Mám u dřeviny ") + d->GetPropertyAsString(QStringLiteral("DR_ZKR"))
                       + QStringLiteral("znovu vypočítat bonitu, přestože byla zadána ručně?");
        // A refusal leaves the value, its colour and the edited mark untouched.
        if (!dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            return;
    }
    d->SetBylEditovan(true);
    NastavVlastnost(*d, QStringLiteral("BON_A"), vypoctena);
    // Recoloured only after a confirmed question; the silent variant leaves the colour as it is.
    if (ptatSe)
        NastavBarvuVlastnosti(d, QStringLiteral("BON_A"), clWhite);
}

void VypoctiBonA(TLHCPrezCele& r, TElement&, const TPropValue&) { BonA(r, false); }
void ZeptejSeAVypoctiBonA(TLHCPrezCele& r, TElement&, const TPropValue&) { BonA(r, true); }

void ZeptejSeAVypoctiVsechnyBonAvEtazi(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    r.LHC->AktualniDrevinaVzdy();
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    for (TDrevina* d : Dreviny(etaz)) {
        etaz->GetDrevinaMN()->SetAktualniPrvek(d);
        // The colour of the BON_A cell decides row by row whether the user is asked; the other
        // rows are overwritten without a question.
        BonA(r, BarvaNaCislo(BarvaVlastnosti(d, QStringLiteral("BON_A"))) == 5);
    }
}

void VypoctiZakmeneni(TLHCPrezCele& r, TElement& e, const TPropValue& v)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    const qint64 pocitane = CisloV(etaz, "PocitaneZakmeneniInt");
    // The stocking also stays when the stock derived from share and stocking already equals the
    // storey's total, even if the computed figure differs.
    if (CisloV(etaz, "ZAKM") == pocitane || CisloV(etaz, "EtazZAS_CELzeZASTaZAKM") == CisloV(etaz, "Etaz_ZAS_CELK"))
        return;
    NastavVlastnost(*etaz, QStringLiteral("ZAKM"), pocitane);
    etaz->SetBylEditovan(true);
    // The message only informs. The new value is already stored, and there is no way to decline
    // it.
    if (Modra(etaz, "ZAKM")) {
        dialogs::ShowAlarmMessage(
            QStringLiteral("Zakmenění bylo zadáno ručně, ale neodpovídá vypočítanému, bude změněno."));
        NastavBarvuVlastnosti(etaz, QStringLiteral("ZAKM"), clYellow);
    }
    // Runs whether or not the old value was typed in, because the partial areas of the group have
    // to follow the new stocking.
    Operace<kVypoctiParcialniPlochy, true>(r, e, v);
}

void M_Z_ZASOBYVypln4(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    // The default 4 replaces only a zero that was not typed in; a zero entered by the user stays.
    if (!Modra(etaz, "M_Z_ZASOBY") && CisloV(etaz, "M_Z_ZASOBY") == 0)
        NastavVlastnost(*etaz, QStringLiteral("M_Z_ZASOBY"), qint64(4));
}

// Takes the year from the computer's clock and replaces whatever year was stored.
void DoplnRok_zjisteni_zasoby(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    NastavVlastnost(*r.LHC->AktualniEtazVzdy(), QStringLiteral("Rok_zjisteni_zasoby"),
                    qint64(QDate::currentDate().year()));
}

} // namespace

void SloupceAkciZasob(std::vector<TSloupec>& v)
{
    // These two are read as values computed by a rule; the rest of the list are actions.
    v.push_back(Sloupec("KonfliktBarevVZasobach", Int, TUroven::Radek).Pravidlo(&KonfliktBarevVZasobach));
    v.push_back(Sloupec("PredchZadZasob", Int, TUroven::Radek).Pravidlo(&PredchZadZasob));
    // The argument must match the column in the name according to SloupecZpusobu, for example 2
    // for DR_ZAS_CEL.
    v.push_back(Akce("DopoctiPoDR_ZAS_CEL", &DopoctiPo<2>));
    v.push_back(Akce("DopoctiPoDR_ZAS_HA", &DopoctiPo<1>));
    v.push_back(Akce("DopoctiPoPOCET_KMENU", &DopoctiPo<3>));
    v.push_back(Akce("DopoctiPoVYCETNI_ZAKLADNA", &DopoctiPo<4>));
    v.push_back(Akce("DopoctiDRTV_Proc", &DopoctiDRTV_Proc));
    v.push_back(Akce("DopoctiTVHa_Proc", &DopoctiTVHa_Proc));
    v.push_back(Akce("DopoctiTV", &DopoctiTV));
    v.push_back(Akce("VypoctiZasoby", &VypoctiZasoby));
    v.push_back(Akce("VypoctiVsechnyZasobyvEtazi", &VypoctiVsechnyZasobyvEtazi));
    v.push_back(Akce("VypoctiZastoupeni", &Operace<kVypoctiZastoupeni, false>));
    v.push_back(Akce("VypoctiParcialniPlochy", &Operace<kVypoctiParcialniPlochy, true>));
    // The action's name starts with a lower-case letter, unlike the operation it runs.
    v.push_back(Akce("vypoctiDR_TOPoTBH", &Operace<kVypoctiDR_TOPoTBH, false>));
    v.push_back(Akce("VypoctiBonA", &VypoctiBonA));
    v.push_back(Akce("ZeptejSeAVypoctiBonA", &ZeptejSeAVypoctiBonA));
    v.push_back(Akce("ZeptejSeAVypoctiVsechnyBonAvEtazi", &ZeptejSeAVypoctiVsechnyBonAvEtazi));
    v.push_back(Akce("VypoctiZakmeneni", &VypoctiZakmeneni));
    v.push_back(Akce("M_Z_ZASOBYVypln4", &M_Z_ZASOBYVypln4));
    v.push_back(Akce("DoplnRok_zjisteni_zasoby", &DoplnRok_zjisteni_zasoby));
}

} // namespace forest
