#include "forest/model/protection.h"

#include "dialogs/questions/questions.h"
#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/pristup.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <QHash>

#include <functional>

namespace forest {
namespace {

using platform::db::TTable;

const QString kTextPorostu = QStringLiteral("POR_TEXT_Vse");

// The protection tables: the value columns and the entity's targets.
enum class TDruhTabulky { Jednoduchy, SeZonou, Vicenasobny };
struct TTabulkaOchrany {
    TCis Id;
    TDruhTabulky Druh;
    const char* Sloupec;
    const char* SloupecZony;
    qint32 TLesniPlosnyPrvek::*Kod;
    qint32 TLesniPlosnyPrvek::*Zona;
    const char* CilovyText; // the writer of a multi-valued target
};
const TTabulkaOchrany kPO{TCis::Tb_PorPO, TDruhTabulky::Jednoduchy, "PO_KOD", nullptr, &TLesniPlosnyPrvek::PO_KOD, nullptr, nullptr};
const TTabulkaOchrany kPP{TCis::Tb_PorPP, TDruhTabulky::Jednoduchy, "PP_KOD", nullptr, &TLesniPlosnyPrvek::PP_KOD, nullptr, nullptr};
const TTabulkaOchrany kPR{TCis::Tb_PorPR, TDruhTabulky::Jednoduchy, "PR_KOD", nullptr, &TLesniPlosnyPrvek::PR_KOD, nullptr, nullptr};
const TTabulkaOchrany kNPP{TCis::Tb_PorNPP, TDruhTabulky::Vicenasobny, "NPP_KOD", nullptr, nullptr, nullptr, "NPP_KODLom"};
const TTabulkaOchrany kNPR{TCis::Tb_PorNPR, TDruhTabulky::Vicenasobny, "NPR_KOD", nullptr, nullptr, nullptr, "NPR_KODLom"};
const TTabulkaOchrany kEVL{TCis::Tb_PorEVL, TDruhTabulky::Vicenasobny, "EVL_KOD", nullptr, nullptr, nullptr, "EVL_KODLom"};
const TTabulkaOchrany kSCHU{TCis::Tb_PorSCHU, TDruhTabulky::Jednoduchy, "SCHU_KOD", nullptr, &TLesniPlosnyPrvek::SCHU_KOD, nullptr, nullptr};
const TTabulkaOchrany kNP{TCis::Tb_PorNP, TDruhTabulky::SeZonou, "NP_KOD", "NP_Z_KOD", &TLesniPlosnyPrvek::NP_KOD, &TLesniPlosnyPrvek::NP_Z_KOD, nullptr};
const TTabulkaOchrany kCHKO{TCis::Tb_PorCHKO, TDruhTabulky::SeZonou, "CHKO_KOD", "CHKO_Z_KOD", &TLesniPlosnyPrvek::CHKO_KOD, &TLesniPlosnyPrvek::CHKO_Z_KOD, nullptr};

const TTabulkaOchrany* const kPoradiKodu[] = {&kPO, &kPP, &kPR, &kNPP, &kNPR, &kEVL, &kSCHU, &kNP, &kCHKO};
const TTabulkaOchrany* const kPoradiTextuJednoduchych[] = {&kPO, &kPP, &kPR, &kSCHU, &kNP, &kCHKO};
const TTabulkaOchrany* const kPoradiTextuVicenasobnych[] = {&kEVL, &kNPP, &kNPR};

bool& OdpovedProVsechny()
{
    static bool ano = false;
    return ano;
}

// The entity's key in the stand-keyed tables: a stand group's designation
// without blanks, a land row's number.
QString KlicPrvku(TLesniPlosnyPrvek& prvek)
{
    if (auto* s = dynamic_cast<TPorostniSkupina*>(&prvek))
        return dialogs::DeleteSpaces(s->PSK);
    if (auto* b = dynamic_cast<TBezlesi*>(&prvek))
        return QString::number(b->BZL);
    if (auto* j = dynamic_cast<TJinyPozemek*>(&prvek))
        return QString::number(j->JP);
    if (auto* o = dynamic_cast<TOstatni*>(&prvek))
        return QString::number(o->OST);
    return {};
}

struct TKlicPorostu {
    qint32 Odd = 0;
    QString Dil, Por;
};
TKlicPorostu KlicPorostu(TLesniPrvek& prvek)
{
    TOddeleni* odd = prvek.OwnerOddeleni();
    TDilec* dil = prvek.OwnerDilec();
    TPorost* por = prvek.OwnerPorost();
    return {odd ? odd->ODD : 0, dil ? dil->DIL : QString(), por ? por->POR : QString()};
}

// The table of the code-list object, open; nullptr when it is missing.
TTable* Tabulka(TLesniPrvek& prvek, TCis id)
{
    tciselnik* ciselnik = CiselnikPrvku(&prvek);
    TTabulka* tabulka = ciselnik ? ciselnik->Tabulka(id) : nullptr;
    if (!tabulka)
        return nullptr;
    TTable& t = tabulka->Table();
    if (!t.Active())
        t.Open();
    return &t;
}

void PoradiKlice(TTable& t, const QString& klic)
{
    if (t.IndexFieldNames() == klic)
        return; // set by the last call
    if (t.IndexFieldList().join(QLatin1Char(';')).compare(klic, Qt::CaseInsensitive) != 0)
        t.SetIndexFieldNames(klic);
}

// Sets the range when it holds rows; leaves the table as it is otherwise.
bool NastavNeprazdnyRozsah(TTable& t, const QVariantList& od, const QVariantList& po)
{
    if (!t.RangeHasRows(od, po))
        return false;
    t.SetRange(od, po);
    return true;
}

// Cancels the range of a table on every way out.
class TZrusRozsah {
public:
    explicit TZrusRozsah(TTable& t) : t_(t) {}
    ~TZrusRozsah()
    {
        try {
            t_.CancelRange();
        } catch (const std::exception&) {
        }
    }
    TZrusRozsah(const TZrusRozsah&) = delete;
    TZrusRozsah& operator=(const TZrusRozsah&) = delete;

private:
    TTable& t_;
};

QString Text(TTable& t, const char* sloupec)
{
    const platform::db::TField* pole = t.FindField(QString::fromLatin1(sloupec));
    return pole ? pole->AsString() : QString();
}

TPorost* PorostPrvku(TLesniPlosnyPrvek& prvek) { return prvek.OwnerPorost(); }

void PridejKTextuPorostu(TPorost& porost, const QString& text)
{
    porost.SetPropertyAsString(kTextPorostu, porost.GetPropertyAsString(kTextPorostu) + text);
}

// What a protection table holds: whether a compartment's ranges and the
// unit's range hold rows. Kept per open table until its change stamp moves
// on (a stamp differs between two opens, so a table freed and another made
// at its address is not mistaken for it).
struct TZnamyObsah {
    quint64 Razitko = 0;
    QHash<qint32, bool> Oddeleni;
    int Jednotka = -1; // -1 not looked at yet
};
TZnamyObsah& ZnamyObsah(TTable& t)
{
    static thread_local QHash<const TTable*, TZnamyObsah> znamy;
    TZnamyObsah& z = znamy[&t];
    const quint64 razitko = t.ChangeStamp();
    if (z.Razitko != razitko)
        z = TZnamyObsah{razitko, {}, -1};
    return z;
}

// The most specific range of the entity that holds rows, set; false (and
// the table as it was) when none does.
bool NastavNeprazdnyRozsahDleOznaceni(TLesniPlosnyPrvek& prvek, TTable& t)
{
    PoradiKlice(t, QStringLiteral("ODDELENI;DILEC;POROST;PSKBzlJp;ID"));
    const TKlicPorostu k = KlicPorostu(prvek);
    const QString klic = KlicPrvku(prvek);
    const QString prazdny;
    // Only the range that holds rows is set: looking at the others is much
    // cheaper than setting each in turn.
    auto omez = [&t](const QVariant& o, const QString& d, const QString& p, const QString& s) {
        return NastavNeprazdnyRozsah(t, {o, d, p, s, -1}, {o, d, p, s, 99999});
    };
    // A compartment (or subcompartment) without rows rules out every range
    // within it at one look; the answers for compartments and for the
    // unit's range are kept while the table's rows stay as they are.
    TZnamyObsah& znamy = ZnamyObsah(t);
    auto oddeleniMaRadky = [&] {
        auto it = znamy.Oddeleni.constFind(k.Odd);
        if (it == znamy.Oddeleni.cend())
            it = znamy.Oddeleni.insert(k.Odd, t.RangeHasRows({k.Odd}, {k.Odd}));
        return *it;
    };
    if (znamy.Jednotka < 0)
        znamy.Jednotka = t.RangeHasRows({0, prazdny, prazdny, prazdny, -1}, {0, prazdny, prazdny, prazdny, 99999});
    const bool oddeleni = oddeleniMaRadky();
    const bool dilec = oddeleni && t.RangeHasRows({k.Odd, k.Dil}, {k.Odd, k.Dil});
    return (dilec && (omez(k.Odd, k.Dil, k.Por, klic) || omez(k.Odd, k.Dil, k.Por, prazdny) ||
                      omez(k.Odd, k.Dil, prazdny, prazdny))) ||
           (oddeleni && omez(k.Odd, prazdny, prazdny, prazdny)) ||
           (znamy.Jednotka > 0 && omez(0, prazdny, prazdny, prazdny));
}

// Codes from the protection tables.
void DoplnKod(TLesniPlosnyPrvek& prvek, const TTabulkaOchrany& tab)
{
    TTable* t = Tabulka(prvek, tab.Id);
    if (!t)
        return; // a missing table changes nothing
    TZrusRozsah zrus(*t);
    const bool nalezeno = NastavNeprazdnyRozsahDleOznaceni(prvek, *t);
    switch (tab.Druh) {
    case TDruhTabulky::Jednoduchy: {
        const qint32 predtim = prvek.*tab.Kod;
        prvek.*tab.Kod = nalezeno ? t->FieldByName(QString::fromLatin1(tab.Sloupec)).AsInteger() : 0;
        if (prvek.*tab.Kod != predtim)
            prvek.SetBylEditovan(true);
        break;
    }
    case TDruhTabulky::SeZonou: {
        const qint64 predtim = qint64(prvek.*tab.Kod) * 100 + prvek.*tab.Zona;
        prvek.*tab.Kod = nalezeno ? t->FieldByName(QString::fromLatin1(tab.Sloupec)).AsInteger() : 0;
        prvek.*tab.Zona = nalezeno ? t->FieldByName(QString::fromLatin1(tab.SloupecZony)).AsInteger() : 0;
        if (qint64(prvek.*tab.Kod) * 100 + prvek.*tab.Zona != predtim)
            prvek.SetBylEditovan(true);
        break;
    }
    case TDruhTabulky::Vicenasobny: {
        const QString cil = QString::fromLatin1(tab.CilovyText);
        const QString predtim = prvek.GetPropertyAsString(cil);
        QStringList kody;
        if (nalezeno)
            for (t->First(); !t->Eof(); t->Next())
                kody << Text(*t, tab.Sloupec);
        prvek.SetPropertyAsString(cil, kody.join(QLatin1Char('/')));
        if (prvek.GetPropertyAsString(cil) != predtim)
            prvek.SetBylEditovan(true);
        break;
    }
    }
}

// Appends a text to a stand group's text unless it is there.
bool PridejKTextuSkupiny(TLesniPlosnyPrvek& prvek, const QString& text, const QString& oddelovacPred,
                         const QString& oddelovacZa)
{
    auto* skupina = dynamic_cast<TPorostniSkupina*>(&prvek);
    if (!skupina || skupina->PSK_TEXT.contains(text))
        return false;
    skupina->PSK_TEXT += oddelovacPred + text + oddelovacZa;
    return true;
}

// Runs a text pass over the entity's range of the table (when the table,
// the stand and applying rows are there) and cancels the range afterwards.
template <class F>
void SRozsahemOchrany(TLesniPlosnyPrvek& prvek, const TTabulkaOchrany& tab, F pruchod)
{
    TTable* t = Tabulka(prvek, tab.Id);
    TPorost* porost = PorostPrvku(prvek);
    if (!t || !porost)
        return;
    TZrusRozsah zrus(*t);
    if (!NastavNeprazdnyRozsahDleOznaceni(prvek, *t))
        return;
    pruchod(*t, *porost);
}

void TextJednohoRadku(TLesniPlosnyPrvek& prvek, const TTabulkaOchrany& tab)
{
    SRozsahemOchrany(prvek, tab, [&prvek](TTable& t, TPorost& porost) {
        const QString text = Text(t, "TEXT");
        if (text.isEmpty())
            return;
        if (dialogs::DeleteSpaces(Text(t, "PSKBzlJp")).isEmpty()) {
            if (!porost.GetPropertyAsString(kTextPorostu).contains(text)) {
                PridejKTextuPorostu(porost, text + QLatin1Char(' '));
                porost.SetBylEditovan(true);
            }
        } else {
            PridejKTextuSkupiny(prvek, text, {}, QStringLiteral(" "));
        }
    });
}

// The rows of the range in order; the stand's text is written whenever the
// walk changed it (not only when the last row was for the whole stand).
void TextVicenasobny(TLesniPlosnyPrvek& prvek, const TTabulkaOchrany& tab)
{
    SRozsahemOchrany(prvek, tab, [&prvek](TTable& t, TPorost& porost) {
        const QString puvodni = porost.GetPropertyAsString(kTextPorostu);
        QString text = puvodni;
        for (t.First(); !t.Eof(); t.Next()) {
            const QString radek = Text(t, "TEXT");
            if (radek.isEmpty())
                continue;
            if (!dialogs::DeleteSpaces(Text(t, "PSKBzlJp")).isEmpty()) {
                if (PridejKTextuSkupiny(prvek, radek, {}, QStringLiteral(" ")))
                    prvek.SetBylEditovan(true);
            } else if (!text.contains(radek)) {
                text += radek + QLatin1Char(' ');
            }
        }
        if (text != puvodni) {
            porost.SetPropertyAsString(kTextPorostu, text);
            porost.SetBylEditovan(true);
        }
    });
}

// The range of the notes table for the entity (index ODD, DIL, POR, ID):
// the stand's own rows get the group pass and, when it matched nothing, the
// stand pass; a wider range only the stand pass. The last range stays set.
void ProRozsahKategPor(TLesniPlosnyPrvek& prvek, TTable& t, const std::function<bool(bool skupinovy)>& pruchod)
{
    PoradiKlice(t, QStringLiteral("ODD;DIL;POR;ID"));
    const TKlicPorostu k = KlicPorostu(prvek);
    const QString odd = QString::number(k.Odd);
    const QString prazdny;
    auto omez = [&t](const QString& o, const QString& dilOd, const QString& dilDo, const QString& porOd,
                     const QString& porDo) {
        return NastavNeprazdnyRozsah(t, {o, dilOd, porOd, -1}, {o, dilDo, porDo, 99999});
    };
    const QString nula = QStringLiteral("0");
    auto jednotka = [&] {
        if (omez(nula, prazdny, prazdny, prazdny, prazdny))
            return true;
        // As before, the unit's (empty) range is left set.
        t.SetRange({nula, prazdny, prazdny, -1}, {nula, prazdny, prazdny, 99999});
        return false;
    };
    if (!omez(odd, prazdny, QStringLiteral("Z"), prazdny, QStringLiteral("z"))) {
        if (jednotka())
            pruchod(false);
        return;
    }
    if (omez(odd, k.Dil, k.Dil, k.Por, k.Por)) {
        if (!pruchod(true))
            pruchod(false);
        return;
    }
    if (omez(odd, k.Dil, k.Dil, prazdny, prazdny) || omez(odd, prazdny, prazdny, prazdny, prazdny) || jednotka())
        pruchod(false);
}

// Adds a code to a multi-valued code set; "VymazVse" empties it.
void PridejKod(TNasobny_LongIntMN* mnozina, const QString& text)
{
    if (text == QLatin1String("VymazVse")) {
        mnozina->Vyprazdni();
        return;
    }
    const qint32 kod = dialogs::DigitsToInt(text);
    for (TNasobny_LongInt* clen : Cleny<TNasobny_LongInt>(mnozina))
        if (clen->CISLO_LongInt == kod)
            return;
    mnozina->SetNovyPrvekVzdy(QString::number(kod));
    if (auto* novy = dynamic_cast<TNasobny_LongInt*>(mnozina->AktualniPrvek()))
        novy->CISLO_LongInt = kod;
}

// One applying row of the notes table sets a protection code.
void KodZRadkuKategPor(TLesniPlosnyPrvek& e, TTable& t)
{
    const QString kodOchrany = Text(t, "SpecOchr");
    const qint32 cislo = dialogs::DigitsToInt(kodOchrany);
    QString druh = dialogs::DeleteSpaces(Text(t, "ochrPrir")).toUpper();
    if (druh.isEmpty()) {
        const qint32 u = dialogs::DigitsToInt(dialogs::DeleteSpaces(Text(t, "Org_Uroven2")));
        druh = u >= 1 && u <= 4   ? QStringLiteral("NP")
               : u >= 5 && u <= 8 ? QStringLiteral("CHKO")
               : u == 10          ? QStringLiteral("NPR")
               : u == 11          ? QStringLiteral("PR")
               : u == 12          ? QStringLiteral("NPP")
               : u == 13          ? QStringLiteral("PP")
               : u == 55          ? QStringLiteral("EVL")
               : u == 56          ? QStringLiteral("PO")
               : u == 57          ? QStringLiteral("SCHU")
                                  : QString();
    }
    const qint32 zona = dialogs::DigitsToInt(Text(t, "ZONA"));
    if (druh == QLatin1String("CHKO")) {
        e.CHKO_Z_KOD = zona;
        e.CHKO_KOD = cislo;
    } else if (druh == QLatin1String("NP")) {
        e.NP_Z_KOD = zona;
        e.NP_KOD = cislo;
    } else if (druh == QLatin1String("NPR")) {
        PridejKod(e.GetNPR_KODmn(), dialogs::DeleteSpaces(kodOchrany));
    } else if (druh == QLatin1String("NPP")) {
        PridejKod(e.GetNPP_KODmn(), dialogs::DeleteSpaces(kodOchrany));
    } else if (druh == QLatin1String("EVL")) {
        PridejKod(e.GetEVL_KODmn(), dialogs::DeleteSpaces(kodOchrany));
    } else if (druh == QLatin1String("PR")) {
        e.PR_KOD = cislo;
    } else if (druh == QLatin1String("PP")) {
        e.PP_KOD = cislo;
    } else if (druh == QLatin1String("PO")) {
        e.PO_KOD = cislo;
    } else if (druh == QLatin1String("SCHU")) {
        e.SCHU_KOD = cislo;
    }
}

template <class S>
void ProClenyPorostu(TPorost& porost, void (*udelej)(TLesniPlosnyPrvek&, S), S argument)
{
    for (TLesniPlosnyPrvek* p : Cleny<TLesniPlosnyPrvek>(porost.GetPorostniSkupinaMN()))
        udelej(*p, argument);
    for (TLesniPlosnyPrvek* p : Cleny<TLesniPlosnyPrvek>(porost.GetBezlesiMN()))
        udelej(*p, argument);
    for (TLesniPlosnyPrvek* p : Cleny<TLesniPlosnyPrvek>(porost.GetJinyPozemekMN()))
        udelej(*p, argument);
    for (TLesniPlosnyPrvek* p : Cleny<TLesniPlosnyPrvek>(porost.GetOstatniMN()))
        udelej(*p, argument);
}

void PoznamkyPrvku(TLesniPlosnyPrvek& prvek, bool) { DoplnPoznamkyDleKategPor(prvek); }

// PRIDPOZN: the group's note text rebuilt with the note; a text that would
// reach 256 characters is refused and the old one kept.
void PridejPoznamku(TPorostniSkupina& s, const QString& poznamka)
{
    if (s.PSK_TEXT.contains(poznamka))
        return;
    auto cast = [&s](const char* stitek, const char* vlastnost) {
        const QString text = s.GetPropertyAsString(QString::fromLatin1(vlastnost));
        return dialogs::DeleteSpaces(text).isEmpty() ? QString() : QString::fromLatin1(stitek) + text;
    };
    const QString novy = s.GetPropertyAsString(QStringLiteral("Poznamka_Text")) + QLatin1Char(' ') + poznamka +
                         cast(" NMD:", "NMD_Text") + cast(" DTO:", "DTO_Text");
    if (novy.size() >= 256) {
        platform::Ui().Inform(QStringLiteral("Do poznámky skupiny ") + s.GetPropertyAsString(QStringLiteral("CeleOznaceni")) +
                              QStringLiteral(" nelze přidat."));
        return;
    }
    s.PSK_TEXT = novy;
}

} // namespace

bool NastavRozsahDleOznaceni(TLesniPlosnyPrvek& prvek, TTable& t)
{
    if (NastavNeprazdnyRozsahDleOznaceni(prvek, t))
        return true;
    // As before, the unit's (empty) range is left set.
    t.SetRange({0, QString(), QString(), QString(), -1}, {0, QString(), QString(), QString(), 99999});
    return false;
}

void DoplnOchranuPrirody(TLesniPlosnyPrvek& prvek, bool ptatSe)
{
    if (!NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek) {
        DoplnOchranuPrirodyZKategPor(prvek, ptatSe);
        return;
    }
    for (const TTabulkaOchrany* tab : kPoradiKodu)
        DoplnKod(prvek, *tab);
    if (NastaveniModelu().DoplnujTextyZKategPor)
        DoplnTextyOchrany(prvek);
}

void DoplnTextyOchrany(TLesniPlosnyPrvek& prvek)
{
    for (const TTabulkaOchrany* tab : kPoradiTextuJednoduchych)
        TextJednohoRadku(prvek, *tab);
    for (const TTabulkaOchrany* tab : kPoradiTextuVicenasobnych)
        TextVicenasobny(prvek, *tab);
}

void DoplnOchranuPrirodyZKategPor(TLesniPlosnyPrvek& e, bool ptatSe)
{
    TTable* t = Tabulka(e, TCis::Tb_PorKtg1);
    if (!t)
        return; // a missing table changes nothing
    const QString puvodni = e.GetPropertyAsString(QStringLiteral("OCHR_PRIR"));
    for (qint32 TLesniPlosnyPrvek::*kod : {&TLesniPlosnyPrvek::PO_KOD, &TLesniPlosnyPrvek::CHKO_KOD,
                                           &TLesniPlosnyPrvek::CHKO_Z_KOD, &TLesniPlosnyPrvek::NP_KOD,
                                           &TLesniPlosnyPrvek::NP_Z_KOD, &TLesniPlosnyPrvek::PP_KOD,
                                           &TLesniPlosnyPrvek::PR_KOD, &TLesniPlosnyPrvek::SCHU_KOD})
        e.*kod = 0;
    for (TNasobny_LongIntMN* m : {e.GetEVL_KODmn(), e.GetNPP_KODmn(), e.GetNPR_KODmn()})
        m->Vyprazdni();
    {
        TZrusRozsah zrus(*t);
        const bool maSpecOchr = t->FindField(QStringLiteral("SpecOchr")) != nullptr;
        const QString klic = KlicPrvku(e);
        ProRozsahKategPor(e, *t, [&](bool skupinovy) {
            bool shoda = false;
            for (t->First(); !t->Eof(); t->Next()) {
                if (!maSpecOchr || dialogs::DeleteSpaces(Text(*t, "SpecOchr")).isEmpty())
                    continue;
                const QString radek = dialogs::DeleteSpaces(Text(*t, "PskBzlJp"));
                if (skupinovy ? radek != klic : !radek.isEmpty())
                    continue;
                shoda = true;
                KodZRadkuKategPor(e, *t);
            }
            return shoda;
        });
    }
    const QString novy = e.GetPropertyAsString(QStringLiteral("OCHR_PRIR"));
    if (novy == puvodni)
        return;
    e.SetBylEditovan(true);
    if (puvodni.isEmpty() || !ptatSe || OdpovedProVsechny())
        return;
    dialogs::TDotazAnoNe dotaz;
    dotaz.Titulek = QStringLiteral("Dotaz na změnu .");
    dotaz.Radek1 = QStringLiteral("Vypočtená hodnota ochrany přírody je jiná než hodnota na obrazovce. Má se změnit?");
    dotaz.Radek2 = QStringLiteral("Původní hodnota  :") + puvodni;
    dotaz.Radek3 = QStringLiteral("Vypočtená hodnota:") + novy;
    dotaz.SOdpovediProVsechny = true;
    dotaz.VychoziAno = true;
    const dialogs::TOdpovedDotazu odpoved = dialogs::Dotazy().AnoNe(dotaz);
    if (!odpoved.Potvrzeno) {
        // "Ne" (and "Ne všem", which the question does not offer here).
        e.SetPropertyAsString(QStringLiteral("OCHR_PRIR"), puvodni);
        return;
    }
    if (odpoved.ProVsechny)
        OdpovedProVsechny() = true;
}

void DoplnPoznamkyDleKategPor(TLesniPlosnyPrvek& e)
{
    TPorost* porost = PorostPrvku(e);
    TTable* t = Tabulka(e, TCis::Tb_PorKtg1);
    if (!porost || !t)
        return;
    const QString puvodni = porost->GetPropertyAsString(kTextPorostu);
    const QString klic = KlicPrvku(e);
    ProRozsahKategPor(e, *t, [&](bool skupinovy) {
        bool shoda = false;
        for (t->First(); !t->Eof(); t->Next()) {
            const QString poznamka = Text(*t, "Poznamka");
            if (poznamka.isEmpty())
                continue;
            const QString radek = dialogs::DeleteSpaces(Text(*t, "PskBzlJp"));
            if (skupinovy) {
                if (radek != klic)
                    continue;
                shoda = true;
                // A land row has no note text of its own: its notes go to
                // the stand's text.
                if (!PridejKTextuSkupiny(e, poznamka, QStringLiteral("  "), {}) &&
                    !dynamic_cast<TPorostniSkupina*>(&e) &&
                    !porost->GetPropertyAsString(kTextPorostu).contains(poznamka))
                    PridejKTextuPorostu(*porost, QStringLiteral("  ") + poznamka);
            } else if (radek.isEmpty() && !porost->GetPropertyAsString(kTextPorostu).contains(poznamka)) {
                PridejKTextuPorostu(*porost, QStringLiteral("  ") + poznamka);
            }
        }
        return shoda;
    });
    if (porost->GetPropertyAsString(kTextPorostu) != puvodni)
        e.SetBylEditovan(true);
}

void DoplnOchranuPrirodyPorostu(TPorost& porost, bool ptatSe) { ProClenyPorostu(porost, DoplnOchranuPrirody, ptatSe); }

void DoplnPoznamkyDleKategPorPorostu(TPorost& porost) { ProClenyPorostu(porost, PoznamkyPrvku, false); }

void ZapomenOdpovedOchranyProVsechny() { OdpovedProVsechny() = false; }

void InstallProtection()
{
    InstallWriter<TPorostniSkupina, QString>("PRIDPOZN", PridejPoznamku);
    RegistrujOperaci<TLesniPlosnyPrvek>(QStringLiteral("DoplnOchranuPrirody"), [](TLesniPlosnyPrvek& p) { DoplnOchranuPrirody(p, true); });
    RegistrujOperaci<TLesniPlosnyPrvek>(QStringLiteral("DoplnPoznamkyDleKategPor"), DoplnPoznamkyDleKategPor);
    RegistrujOperaci<TPorost>(QStringLiteral("DoplnOchranuPrirody"), [](TPorost& p) { DoplnOchranuPrirodyPorostu(p, true); });
    RegistrujOperaci<TPorost>(QStringLiteral("DoplnPoznamkyDleKategPor"), DoplnPoznamkyDleKategPorPorostu);
}

} // namespace forest
