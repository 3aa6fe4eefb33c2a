/*
 * Builds two report sets from the protection codes on the areal elements of compartments. Pridej
 * walks one compartment's elements, takes the designations of each, finds or creates the row with
 * the same key and adds the area to the column for the element's kind. The first set keeps rows
 * across compartments; the second splits them by organisational levels and compartment and lists
 * the parts covered. An element with several designations counts in several rows, so row areas
 * overlap and must not be summed as a total. PredZapisem sorts by a text key, and VyberDleDruhu
 * selects one kind.
 */
#include "forest/reports/ochrana.h"

#include "forest/model/korekcepruchod.h"
#include "forest/model/operations.h"
#include "platform/ui/interaction.h"

namespace forest {

using P = TPoleTabulky;

VARDO_DESCRIBE(TPlochyOchrPrir)
{
    c.String("OchrPrir", &Self::OchrPrir);
    c.Integer("SpecOchr", &Self::SpecOchr);
    c.String("OchrJmeno", &Self::OchrJmeno);
    c.Integer("Zona", &Self::Zona);
    c.Float("porPuda", &Self::porPuda);
    c.Float("Bzl_Pl", &Self::Bzl_Pl);
    c.Float("Jine_Pl", &Self::Jine_Pl);
    c.Float("Ost_PL", &Self::Ost_PL);
    // A method published as a property, so that SetridPodleProperty can sort by it under this
    // name.
    c.String("OchrPrir_SpecOchr_Zona", &Self::OchrPrir_SpecOchr_Zona);
}
VARDO_DESCRIBE(TDilPorPSK)
{
    c.String("Dil", &Self::Dil);
    c.String("Por", &Self::Por);
    c.String("DilPor", &Self::DilPor);
    c.String("Psk", &Self::Psk);
}
VARDO_DESCRIBE(TDilPorPskMN) {}
// Lists just what this class adds to TPlochyOchrPrir. The names are also used as text in Tabulka
// and in the sorting calls, so a rename has to be made in those places too.
VARDO_DESCRIBE(TSkupinyOchrPrir)
{
    c.String("OrgUR1Och", &Self::OrgUR1Och);
    c.String("OrgUR2Och", &Self::OrgUR2Och);
    c.String("OrgUR3Och", &Self::OrgUR3Och);
    c.String("OrgUR1OchNazev", &Self::OrgUR1OchNazev);
    c.String("OrgUR2OchNazev", &Self::OrgUR2OchNazev);
    c.String("OrgUR3OchNazev", &Self::OrgUR3OchNazev);
    c.String("OrgUROchNazvy", &Self::OrgUROchNazvy);
    c.Integer("OddOch", &Self::OddOch);
    c.String("ZkrDilPorPSK", &Self::ZkrDilPorPSK);
    c.String("OchrPrir_SpecOchr_Zona_Orgur_ODD", &Self::OchrPrir_SpecOchr_Zona_Orgur_ODD);
}
VARDO_DESCRIBE(TPlochyOchrPrirMN) { c.Boolean("ProvadetVypocet", &Self::ProvadetVypocet); }
VARDO_DESCRIBE(TSkupinyOchrPrirMN) { c.Boolean("ProvadetVypocet", &Self::ProvadetVypocet); }

namespace {

// Fills the parts of the sort keys to fixed widths, so that each part starts at the same position.
// In plain character order "-" comes before digits and letters.
const QChar kPomlcka = QLatin1Char('-');

// The operation's name is built from the kind: for "EVL" and item 0 it is "EVL_NazevPolozky" with
// the argument "0". The name stays empty if the operation writes nothing into it.
QString NazevPolozky(TLesniPlosnyPrvek& p, const char* druh, int i)
{
    QString nazev;
    ProvedOperaci(p, QString::fromLatin1(druh) + QStringLiteral("_NazevPolozky"), {QString::number(i)}, &nazev);
    return nazev;
}

// Adds the element's area to the column of its kind.
void PridejPlochu(TPlochyOchrPrir& r, TLesniPlosnyPrvek& prvek)
{
    const double plocha = Cislo(prvek, "Plocha");
    // Anything that is not one of the three tested types falls into Ost_PL, so a new areal type
    // lands there until it gets a branch of its own.
    if (prvek.Is<TPorostniSkupina>())
        r.porPuda += plocha;
    else if (prvek.Is<TBezlesi>())
        r.Bzl_Pl += plocha;
    else if (prvek.Is<TJinyPozemek>())
        r.Jine_Pl += plocha;
    else
        r.Ost_PL += plocha;
}

// The part of the compartment an element is: DIL, POR and the group's PSK
// or the row's number.
QString CastPrvku(TLesniPlosnyPrvek& prvek)
{
    // Gives just the last piece of the position; the caller stores DIL and POR itself. An element
    // of a type not tested here yields empty text.
    if (auto* psk = dynamic_cast<TPorostniSkupina*>(&prvek))
        return psk->PSK;
    if (auto* b = dynamic_cast<TBezlesi*>(&prvek))
        return QString::number(b->BZL);
    if (auto* j = dynamic_cast<TJinyPozemek*>(&prvek))
        return QString::number(j->JP);
    if (auto* o = dynamic_cast<TOstatni*>(&prvek))
        return QString::number(o->OST);
    return {};
}

// Surrounding blanks and letter case do not count, so " a" equals "A".
bool Shodne(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// Every areal element of the compartment with its subcompartment and stand.
void ProjdiPlosne(TOddeleni& odd, const std::function<void(TDilec&, TPorost&, TLesniPlosnyPrvek&)>& krok)
{
    // The nesting fixes the order in which parts are added to a row, and so their order inside the
    // brackets of ZkratkaCasti.
    for (TDilec* dil : korekce::Dilce(odd))
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
            for (TLesniPlosnyPrvek* prvek : korekce::PlosneRadky(*por))
                krok(*dil, *por, *prvek);
}

// The abbreviated list of the parts a row covers in compartment `odd`.
QString ZkratkaCasti(TOddeleni& odd, TSkupinyOchrPrir& r)
{
    // Shortens by counting, from the whole down to single parts. Take compartment 7 with stand A1
    // holding 1a and 1b, A2 holding 2, and B1 holding 3. All four parts give "Celé odd.7", the
    // three of A give "A", and 1a with 2 give "A1(1a),A2". The counts stand for coverage as long
    // as an element gives a row no more than one part.
    const std::vector<TDilPorPSK*> casti = Cleny<TDilPorPSK>(r.Casti());
    size_t vsech = 0;
    // Counts the elements of all stands, whatever their organisational levels. A row holds stands
    // of one combination of levels, so in a compartment with mixed levels it falls short of this
    // number.
    for (TPorost* por : korekce::Porosty(odd))
        vsech += korekce::PlosneRadky(*por).size();
    if (casti.size() == vsech)
        return QStringLiteral("Celé odd.") + QString::number(CisloOddeleni(odd));
    QString text;
    for (TDilec* dil : korekce::Dilce(odd)) {
        size_t veDilci = 0, prvkuDilce = 0;
        for (TDilPorPSK* c : casti)
            veDilci += Shodne(c->Dil, dil->DIL);
        const std::vector<TPorost*> porosty = Cleny<TPorost>(dil->GetPorostMN());
        for (TPorost* por : porosty)
            prvkuDilce += korekce::PlosneRadky(*por).size();
        if (veDilci == prvkuDilce) {
            text += dil->DIL + QLatin1Char(',');
            continue;
        }
        for (TPorost* por : porosty) {
            const QString dilPor = dil->DIL + por->POR;
            size_t m = 0;
            for (TDilPorPSK* c : casti)
                m += Shodne(c->DilPor(), dilPor);
            if (m == korekce::PlosneRadky(*por).size()) {
                text += dilPor + QLatin1Char(',');
            } else if (m > 0) {
                text += dilPor + QLatin1Char('(');
                for (TDilPorPSK* c : casti)
                    if (c->DilPor() == dilPor)
                        text += QString(c->Psk).remove(QLatin1Char(' ')) + QLatin1Char(',');
                // Takes off the comma left by the last listed part before the bracket is closed.
                text.chop(1);
                text += QStringLiteral("),");
            }
        }
    }
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

// Linear search from position od; members of another type are passed over, and the first match
// wins. T has to be named in the call, as it cannot be deduced from a lambda.
template <class T>
T* Hledej(TLesniMnozina& set, int od, const std::function<bool(T&)>& shoda)
{
    for (int i = od; i < set.GetCount(); ++i)
        if (auto* r = dynamic_cast<T*>(set.GetElement(i)); r && shoda(*r))
            return r;
    return nullptr;
}

// Runs a find-or-create step; a failure is shown with how far it got and
// gives no row, so that area is left out.
template <class T>
T* NajdiNeboVytvorPrvekOchr(const std::function<T*(int& krok)>& hledej)
{
    // Lives outside the try block and goes to the step by reference, so the handler can still read
    // the last number set. Here 1 is the search, 2 the creation and filling, 3 the adding to the
    // set. Exceptions not derived from std::exception pass through.
    int krok = 0;
    try {
        return hledej(krok);
    } catch (const std::exception&) {
        platform::Ui().Inform(QStringLiteral("najdiNeboVytvorPrvekOchr chyba č.:") + QString::number(krok));
        return nullptr;
    }
}

// Hands the source's own row pointers to the new set and makes no copies here. Kinds are compared
// in upper case without blanks, so "ch ko" finds "CHKO". The cast to the base row type also
// accepts TSkupinyOchrPrir, which lets both sets share this code. Without a match the result is an
// empty set, not null.
template <class TSet>
TSet* Vyber(TSet& zdroj, const QString& druh, const char* klic)
{
    const auto upraveny = [](QString t) { return t.toUpper().remove(QLatin1Char(' ')); };
    auto* vyber = new TSet;
    for (int i = 0; i < zdroj.GetCount(); ++i)
        if (auto* r = dynamic_cast<TPlochyOchrPrir*>(zdroj.GetElement(i)); r && upraveny(r->OchrPrir) == upraveny(druh))
            vyber->SetNextElement(r);
    vyber->SetridPodleProperty(QString::fromLatin1(klic), true);
    return vyber;
}

template <class T>
T* Clen(TLesniMnozina& set, int i)
{
    return dynamic_cast<T*>(set.GetElement(i));
}

} // namespace

// Collects designations in a fixed order, lists first. EVL, NPP and NPR can hold several codes,
// each giving an entry with zone 0 and a name looked up by its position in the list. The other
// kinds have a single code and count only when it is above zero; of these, CHKO and NP alone carry
// a zone.
std::vector<TOznaceniOchrany> OznaceniOchrany(TLesniPlosnyPrvek& p)
{
    std::vector<TOznaceniOchrany> o;
    const auto nasobne = [&](const char* druh, TNasobny_LongIntMN* mnozina) {
        const std::vector<TNasobny_LongInt*> kody = Cleny<TNasobny_LongInt>(mnozina);
        for (size_t i = 0; i < kody.size(); ++i)
            o.push_back({QString::fromLatin1(druh), kody[i]->CISLO_LongInt, 0, NazevPolozky(p, druh, int(i))});
    };
    const auto kod = [&](const char* druh, qint32 hodnota, qint32 zona, const char* nazev) {
        if (hodnota > 0)
            o.push_back({QString::fromLatin1(druh), hodnota, zona, Text(p, nazev)});
    };
    nasobne("EVL", p.GetEVL_KODmn());
    nasobne("NPP", p.GetNPP_KODmn());
    nasobne("NPR", p.GetNPR_KODmn());
    kod("PO", p.PO_KOD, 0, "PO_Nazev");
    kod("CHKO", p.CHKO_KOD, p.CHKO_Z_KOD, "CHKO_Nazev");
    kod("NP", p.NP_KOD, p.NP_Z_KOD, "NP_Nazev");
    kod("PP", p.PP_KOD, 0, "PP_Nazev");
    kod("PR", p.PR_KOD, 0, "PR_Nazev");
    kod("SCHU", p.SCHU_KOD, 0, "SCHU_Nazev");
    return o;
}

// Sort key of kind, code and zone. The first two are filled to 5 and 10 places; the zone is
// appended unfilled.
QString TPlochyOchrPrir::OchrPrir_SpecOchr_Zona() const
{
    return Doplnene(OchrPrir, 5, kPomlcka) + Doplnene(SpecOchr, 10, kPomlcka) + QString::number(Zona);
}

TDilPorPskMN::TDilPorPskMN()
{
    SetTridaPrvku(&TDilPorPSK::StaticClass());
    SetPredponaName(QStringLiteral("DilPorPSK"));
}

TSkupinyOchrPrir::TSkupinyOchrPrir()
{
    auto* casti = new TDilPorPskMN;
    // The row takes the set among its elements, while casti_ is just a weak reference for quick
    // access and does not keep the set alive.
    SetNextElement(casti);
    casti_ = casti;
}

QString TSkupinyOchrPrir::OrgUROchNazvy() const
{
    QStringList nazvy;
    // Empty names and names starting with "*" are left out, so "Sever", "*" and "Revír 2" give
    // "Sever,Revír 2".
    for (const QString& n : {OrgUR1OchNazev, OrgUR2OchNazev, OrgUR3OchNazev})
        if (!n.isEmpty() && !n.startsWith(QLatin1Char('*')))
            nazvy << n;
    return nazvy.join(QLatin1Char(','));
}

// Extends the base key, so rows sort by designation first, then by the three levels and last by
// the compartment.
QString TSkupinyOchrPrir::OchrPrir_SpecOchr_Zona_Orgur_ODD() const
{
    return OchrPrir_SpecOchr_Zona() + Doplnene(OrgUR1Och, 5, kPomlcka) + Doplnene(OrgUR2Och, 5, kPomlcka) +
           Doplnene(OrgUR3Och, 5, kPomlcka) + Doplnene(OddOch, 4, kPomlcka);
}

TPlochyOchrPrirMN::TPlochyOchrPrirMN()
{
    NastavTridu<TPlochyOchrPrir>("PlOchrPrir");
}

void TPlochyOchrPrirMN::Pridej(TOddeleni& odd)
{
    // The running total grows with each call and is not reset here, so adding a compartment twice
    // counts it twice. The areas of the TOstatni rows are added on top of PlochaPUPFL: 10.5 with
    // rows of 0.3 and 0.2 gives 11.
    plochaLHC += Cislo(odd, "PlochaPUPFL");
    for (TPorost* por : korekce::Porosty(odd))
        for (TOstatni* ost : Cleny<TOstatni>(por->GetOstatniMN()))
            plochaLHC += Cislo(*ost, "Plocha");
    ProjdiPlosne(odd, [this](TDilec&, TPorost&, TLesniPlosnyPrvek& prvek) {
        for (const TOznaceniOchrany& o : OznaceniOchrany(prvek)) {
            auto* r = NajdiNeboVytvorPrvekOchr<TPlochyOchrPrir>([&](int& krok) {
                krok = 1;
                // Searches from 0, since a designation may already have a row from an earlier
                // compartment. The name is not part of the key, so the row keeps the one it was
                // created with.
                if (auto* r = Hledej<TPlochyOchrPrir>(*this, 0, [&](TPlochyOchrPrir& r) {
                        return r.OchrPrir == o.Druh && r.SpecOchr == o.Kod && r.Zona == o.Zona;
                    }))
                    return r;
                krok = 2;
                auto* r = new TPlochyOchrPrir;
                r->OchrJmeno = o.Nazev;
                r->OchrPrir = o.Druh;
                r->SpecOchr = o.Kod;
                r->Zona = o.Zona;
                krok = 3;
                PridejRadek(r);
                return r;
            });
            if (r)
                PridejPlochu(*r, prvek);
        }
    });
}

void TPlochyOchrPrirMN::PredZapisem() { SetridPodleProperty(QStringLiteral("OchrPrir_SpecOchr_Zona"), false); }

TTabulkaSestavy TPlochyOchrPrirMN::Tabulka()
{
    // In each column the last argument is the name of a published property, which has to agree
    // with VARDO_DESCRIBE.
    return {QStringLiteral("PlOchrPrir"),
            {Pole("OchrPrir", P::Alpha, 6, "OchrPrir"), Pole("SpecOchr", P::LongInteger, "SpecOchr"),
             Pole("OchrJmeno", P::Alpha, 255, "OchrJmeno"), Pole("Zona", P::LongInteger, "Zona"),
             Pole("porPuda", P::Number, "porPuda"), Pole("Bzl_Pl", P::Number, "Bzl_Pl"), Pole("Jine_Pl", P::Number, "Jine_Pl"),
             Pole("Ost_PL", P::Number, "Ost_PL")},
            {}};
}

TPlochyOchrPrirMN* TPlochyOchrPrirMN::VyberDleDruhu(const QString& druh) { return Vyber(*this, druh, "OchrPrir_SpecOchr_Zona"); }

TSkupinyOchrPrirMN::TSkupinyOchrPrirMN()
{
    NastavTridu<TSkupinyOchrPrir>("SkOchrPrir");
}

void TSkupinyOchrPrirMN::Pridej(TOddeleni& odd)
{
    // Rows before this position belong to compartments added earlier. Both the search and the
    // closing loop start here, which relies on new rows going to the end and on no sorting between
    // calls.
    PocetPredOddelenim = GetCount();
    const qint32 cislo = CisloOddeleni(odd);
    ProjdiPlosne(odd, [&](TDilec& dil, TPorost& por, TLesniPlosnyPrvek& prvek) {
        const QString org1 = Text(por, "ORG_UROVEN1"), org2 = Text(por, "ORG_UROVEN2"), org3 = Text(por, "ORG_UROVEN3");
        for (const TOznaceniOchrany& o : OznaceniOchrany(prvek)) {
            auto* r = NajdiNeboVytvorPrvekOchr<TSkupinyOchrPrir>([&](int& krok) {
                krok = 1;
                if (auto* r = Hledej<TSkupinyOchrPrir>(*this, PocetPredOddelenim, [&](TSkupinyOchrPrir& r) {
                        return r.OchrPrir == o.Druh && r.SpecOchr == o.Kod && r.Zona == o.Zona && r.OrgUR1Och == org1 &&
                               r.OrgUR2Och == org2 && r.OrgUR3Och == org3 && r.OddOch == cislo;
                    }))
                    return r;
                krok = 2;
                auto* r = new TSkupinyOchrPrir;
                r->OchrJmeno = o.Nazev;
                r->OchrPrir = o.Druh;
                r->SpecOchr = o.Kod;
                r->Zona = o.Zona;
                r->OrgUR1Och = org1;
                r->OrgUR2Och = org2;
                r->OrgUR3Och = org3;
                r->OddOch = cislo;
                r->OrgUR1OchNazev = Text(por, "ORG_UROVEN1_nazev");
                r->OrgUR2OchNazev = Text(por, "ORG_UROVEN2_nazev");
                r->OrgUR3OchNazev = Text(por, "ORG_UROVEN3_nazev");
                krok = 3;
                PridejRadek(r);
                return r;
            });
            // Without a row there is nowhere to put the area or the part, so this designation is
            // skipped and the walk goes on with the next one.
            if (!r)
                continue;
            PridejPlochu(*r, prvek);
            auto* cast = new TDilPorPSK;
            cast->Dil = dil.DIL;
            cast->Por = por.POR;
            cast->Psk = CastPrvku(prvek);
            r->Casti()->SetNextElement(cast);
        }
    });
    // Has to wait until the walk is over, because ZkratkaCasti compares the row's complete list of
    // parts with the compartment.
    for (int i = PocetPredOddelenim; i < GetCount(); ++i)
        if (auto* r = Clen<TSkupinyOchrPrir>(*this, i))
            r->ZkrDilPorPSK = ZkratkaCasti(odd, *r);
}

void TSkupinyOchrPrirMN::PredZapisem() { SetridPodleProperty(QStringLiteral("OchrPrir_SpecOchr_Zona_Orgur_ODD"), false); }

TTabulkaSestavy TSkupinyOchrPrirMN::Tabulka()
{
    // Some column names differ from their properties, such as OrgUr1 for OrgUR1Och and DilPorPsk
    // for ZkrDilPorPSK.
    return {QStringLiteral("SkOchrPrir"),
            {Pole("OchrPrir", P::Alpha, 6, "OchrPrir"), Pole("SpecOchr", P::LongInteger, "SpecOchr"),
             Pole("OchrJmeno", P::Alpha, 255, "OchrJmeno"), Pole("Zona", P::LongInteger, "Zona"),
             Pole("OrgUr1", P::Alpha, 4, "OrgUR1Och"), Pole("OrgUr2", P::Alpha, 4, "OrgUR2Och"),
             Pole("OrgUr3", P::Alpha, 4, "OrgUR3Och"), Pole("OrU1Naz", P::Alpha, 50, "OrgUR1OchNazev"),
             Pole("OrU2Naz", P::Alpha, 50, "OrgUR2OchNazev"), Pole("OrU3Naz", P::Alpha, 50, "OrgUR3OchNazev"),
             Pole("ODD", P::LongInteger, "OddOch"), Pole("DilPorPsk", P::Alpha, 255, "ZkrDilPorPSK"),
             Pole("porPuda", P::Number, "porPuda"), Pole("Bzl_Pl", P::Number, "Bzl_Pl"), Pole("Jine_Pl", P::Number, "Jine_Pl"),
             Pole("Ost_PL", P::Number, "Ost_PL")},
            {}};
}

TSkupinyOchrPrirMN* TSkupinyOchrPrirMN::VyberDleDruhu(const QString& druh)
{
    return Vyber(*this, druh, "OchrPrir_SpecOchr_Zona_Orgur_ODD");
}

bool TSkupinyOchrPrirMN::ZmenaKodu(int i)
{
    // Positions outside the set count as a break, so a loop that runs to GetCount() also closes
    // the last group. Codes 5, 5, 7 give true, false, true for 0 to 2 and true for 3.
    if (i <= 0 || i >= GetCount())
        return true;
    // Compares codes without the kind, so the selection should hold one kind, sorted. Both members
    // must be TSkupinyOchrPrir, as the casts are not tested.
    return Clen<TSkupinyOchrPrir>(*this, i)->SpecOchr != Clen<TSkupinyOchrPrir>(*this, i - 1)->SpecOchr;
}

bool TSkupinyOchrPrirMN::ZmenaKoduNeboZony(int i)
{
    // A change of code is also a change of zone group, even when the zone number stays the same.
    // This call also keeps i - 1 within range for the line below.
    if (ZmenaKodu(i))
        return true;
    return Clen<TSkupinyOchrPrir>(*this, i)->Zona != Clen<TSkupinyOchrPrir>(*this, i - 1)->Zona;
}

bool TSkupinyOchrPrirMN::ZmenaOrgUrovni(int i)
{
    // Outer breaks carry inwards: a new code or zone starts a new group of levels even if the
    // three levels repeat.
    if (ZmenaKoduNeboZony(i))
        return true;
    const auto* a = Clen<TSkupinyOchrPrir>(*this, i);
    const auto* b = Clen<TSkupinyOchrPrir>(*this, i - 1);
    return a->OrgUR1Och != b->OrgUR1Och || a->OrgUR2Och != b->OrgUR2Och || a->OrgUR3Och != b->OrgUR3Och;
}

} // namespace forest
