// Compartment corrections of the codes of the areal rows (categories,
// special statuses, nature protection, forest type and its derivatives,
// terrain group, national park), of the cadastre and office codes, and of
// the management-set data of the storeys.
#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pristup.h"
#include "forest/codelists/tabulka.h"
#include "forest/model/arealcodes.h"
#include "forest/model/categories.h"
#include "forest/model/codes.h"
#include "forest/model/korekce.h"
#include "forest/model/korekcepruchod.h"
#include "forest/model/lookups.h"
#include "forest/model/operations.h"
#include "forest/model/protection.h"
#include "forest/model/settings.h"
#include "forest/model/standrows.h"
#include "platform/db/table.h"

#include <QRegularExpression>

namespace forest {

using namespace korekce;

namespace {

const QString kKU_KOD = QStringLiteral("KU_KOD");
const QString kLES_URAD = QStringLiteral("LES_URAD");

// Whether the stand reaches the table its categories and statuses come
// from; without it a rebuild would only erase them.
bool MaZdroj(TPorost& por, TCis tabulka)
{
    // A missing code list and a missing table count alike as no source.
    tciselnik* ciselnik = CiselnikPrvku(&por);
    return ciselnik && ciselnik->Tabulka(tabulka);
}

// The switch is read again at each call and chooses, for statuses and categories alike, between
// the separate tables and the shared Tb_PorKtg1.
bool ZeSamostatnychTabulek() { return NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek; }

// The special statuses of the stand's source, or nullopt without the source.
std::optional<QString> ZvlStZeZdroje(TPorost& por)
{
    // The two kinds of nothing must stay apart. An empty text from a table that is there is a real
    // answer and lets the callers clear the old statuses; nullopt makes them leave the stand
    // alone.
    if (ZeSamostatnychTabulek())
        return MaZdroj(por, TCis::Tb_PorZvl) ? std::optional(ZvlStZTabulky(por)) : std::nullopt;
    return MaZdroj(por, TCis::Tb_PorKtg1) ? std::optional(Text(por, "ZvlStVcetnePrekryvu_zTabulkyPorostu"))
                                          : std::nullopt;
}

// Works like ZvlStZeZdroje, including the meaning of nullopt, but takes its separate table from
// Tb_PorKtg.
std::optional<QString> KategorieZeZdroje(TPorost& por)
{
    if (ZeSamostatnychTabulek())
        return MaZdroj(por, TCis::Tb_PorKtg) ? std::optional(KategorieZTabulky(por)) : std::nullopt;
    return MaZdroj(por, TCis::Tb_PorKtg1) ? std::optional(Text(por, "KategorieVcetnePrekryvu_zTabulkyPorostu"))
                                          : std::nullopt;
}

// The vegetation zone of a code's first character (0 for a letter).
int ZonaZKodu(const QString& kod) { return dialogs::DigitsToInt(kod.left(1)); }

} // namespace

void DoplnPoznamkyDleKategPor(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd))
        DoplnPoznamkyDleKategPorPorostu(*por);
}

void DoplnKategoriePorostu(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd))
        if (const std::optional<QString> text = KategorieZeZdroje(*por)) {
            TKategorie1MN* kategorie = por->GetKategorie1MN();
            // The source text was fetched before this point. Emptying first would cost a stand
            // without a source its categories.
            kategorie->Vyprazdni();
            kategorie->SetPropertyAsString(QStringLiteral("NovaKategorieVcetnePrekryvu"), *text);
        }
}

// Replaces the whole set, rows marked by Modra included; DoplnZvlStBezModrych is the variant that
// spares those.
void DoplnZvlSt(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd))
        if (const std::optional<QString> text = ZvlStZeZdroje(*por)) {
            TZvlStMN* statuty = por->GetZvlStMN();
            statuty->Vyprazdni();
            statuty->SetPropertyAsString(QStringLiteral("NovaZvlStVcetnePrekryvu"), *text);
        }
}

void DoplnZvlStBezModrych(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd))
        if (const std::optional<QString> text = ZvlStZeZdroje(*por)) {
            TZvlStMN* statuty = por->GetZvlStMN();
            // Only the rows that Modra does not mark are freed. The rest must survive, so the new
            // statuses are then set through the property that does not clear the set first.
            for (TZvlSt* radek : Cleny<TZvlSt>(statuty))
                if (!Modra(*radek, "ZVL_STATUT"))
                    statuty->FreeElement(radek);
            statuty->SetPropertyAsString(QStringLiteral("ZvlStVcetnePrekryvuBezMazani"), *text);
        }
}

// Frees no row at all: the statuses from the source are put in next to those already there.
void PridejZvlSt(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd))
        if (const std::optional<QString> text = ZvlStZeZdroje(*por))
            por->GetZvlStMN()->SetPropertyAsString(QStringLiteral("ZvlStVcetnePrekryvuBezMazani"), *text);
}

void DoplnOchranuPrirody(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd))
        DoplnOchranuPrirodyPorostu(*por, false);
}

void OdstranNuloveKodyOchrany(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd))
        for (TLesniPlosnyPrvek* radek : PlosneRadky(*por))
            ProvedOperaci(*radek, QStringLiteral("OdstranNuloveKody"));
}

// Touches stand groups and TBezlesi rows only; the other areal rows of the stand keep what they
// have.
void DoplnPLTzLT(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd)) {
        for (TPorostniSkupina* psk : Skupiny(*por))
            psk->PLT = PLTzLT(*psk);
        for (TBezlesi* b : Cleny<TBezlesi>(por->GetBezlesiMN()))
            b->PLT = PLTzLT(*b);
    }
}

void DoplnNPAZonyDleZvlSt(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd)) {
        // Zone 0 is a valid result, so "none found" has to be -1.
        int zona = -1;
        // Statuses 1 to 4 give zones 0 to 3. The loop does not stop at the first hit, so the
        // highest status wins: a stand with statuses 2 and 4 gets zone 3.
        for (int statut = 1; statut <= 4; ++statut)
            if (por->GetZvlStMN()->JePrvekPodleHodnotyProperty(QStringLiteral("ZVL_STATUT"), QString::number(statut)))
                zona = statut - 1;
        if (zona < 0)
            continue; // no park status: the rows stay as they are
        for (TLesniPlosnyPrvek* r : SkupinyBezlesiAJine(*por)) {
            r->NP_KOD = 42;
            r->NP_Z_KOD = zona;
        }
    }
}

// A stand gives "N" only when its main category is 10 and its zone is neither A nor B; otherwise
// it gives "A". Category "10" with zone "C" is "N", with zone "A" it is "A". Every group of the
// stand gets the value, whatever it held before.
void DoplnDANDleKategorie(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd)) {
        QString kategorie = Text(*por, "HlavniKATEGORIE");
        kategorie.remove(QLatin1Char(' '));
        const QString pasmo = Text(*por, "PAS_OHR");
        const bool n = kategorie == QLatin1String("10") && pasmo != QLatin1String("A") && pasmo != QLatin1String("B");
        for (TPorostniSkupina* psk : Skupiny(*por))
            psk->SetPropertyAsString(QStringLiteral("DAN"), n ? QStringLiteral("N") : QStringLiteral("A"));
    }
}

// The two mappings are independent and the same number can differ between them: 15 is "L" with
// velbor and "C" without.
QString TerenniSkupinaZTypu(int n, bool velbor, const QString& dosavadni)
{
    auto je = [n](std::initializer_list<int> cisla) { return std::find(cisla.begin(), cisla.end(), n) != cisla.end(); };
    if (velbor) {
        if (je({11, 21}))
            return QStringLiteral("U");
        if (je({12, 22, 32}))
            return QStringLiteral("S");
        if (je({13, 23, 31, 33}))
            return QStringLiteral("F");
        if (je({15, 16, 25, 26, 35, 36, 45, 46}))
            return QStringLiteral("L");
        if (je({29, 39, 49, 59, 69}))
            return QStringLiteral("E");
        if (je({41, 42, 43}))
            return QStringLiteral("K");
        return dosavadni;
    }
    if (n >= 11 && n <= 13)
        return QStringLiteral("A");
    if (n == 14)
        return QStringLiteral("B");
    if (n == 15)
        return QStringLiteral("C");
    if (n >= 21 && n <= 25)
        return QStringLiteral("D");
    if (n >= 31 && n <= 35)
        return QStringLiteral("E");
    // Outside the velbor mapping an unmapped number, such as 26, gives an empty group and so
    // erases the former one.
    return {};
}

void DoplnTerenniSkupiny(TOddeleni& odd, bool velbor)
{
    // Groups without a terrain type are passed over and keep their terrain group.
    for (TPorostniSkupina* psk : Skupiny(odd))
        if (const QString typ = Text(*psk, "TER_TYP"); !typ.isEmpty())
            psk->Terenni_skupina = TerenniSkupinaZTypu(dialogs::DigitsToInt(typ), velbor, psk->Terenni_skupina);
}

void DoplnLVS(TOddeleni& odd, bool iModre)
{
    for (TPorost* por : Porosty(odd))
        for (TLesniPlosnyPrvek* r : SkupinyBezlesiAJine(*por)) {
            if (!iModre && Modra(*r, "LVS"))
                continue;
            // The forest type goes first and SLT is asked only when LT is empty. With both empty,
            // the zone already in the row stands unless it is 0.
            if (!r->LT.isEmpty())
                r->LVS = ZonaZKodu(r->LT);
            else if (const QString slt = Text(*r, "SLT"); !slt.isEmpty())
                r->LVS = ZonaZKodu(slt);
            // 0 means no zone yet, be it from an empty row or from a code that begins with a
            // letter. The stand's prevailing zone is tried first and the compartment's only if
            // that is 0 too. So "3K1" gives 3 at once, while a code beginning with a letter goes
            // on to these steps.
            if (r->LVS == 0)
                r->LVS = PrevazujiciLVS(*por);
            if (r->LVS == 0)
                r->LVS = PrevazujiciLVS(odd);
        }
}

void DoplnSLTBezlesiAJine(TOddeleni& odd, bool iModre)
{
    for (TPorost* por : Porosty(odd))
        for (TLesniPlosnyNeporostniPrvek* r : BezlesiAJine(*por)) {
            if (!iModre && Modra(*r, "SLT"))
                continue;
            // The first two characters of the forest type form the SLT, "3K1" giving "3K", and
            // replace an older value. A shorter LT leaves the stored SLT, and only an empty one is
            // filled from the stand and then from the compartment.
            if (r->LT.size() > 1)
                r->StoredSLT = r->LT.left(2);
            if (r->StoredSLT.isEmpty())
                r->StoredSLT = PrevazujiciSLT(*por);
            if (r->StoredSLT.isEmpty())
                r->StoredSLT = PrevazujiciSLT(odd);
        }
}

void DoplnLTBezlesiAJine(TOddeleni& odd, bool iModre)
{
    for (TPorost* por : Porosty(odd))
        for (TLesniPlosnyNeporostniPrvek* r : BezlesiAJine(*por)) {
            // Unlike in DoplnSLTBezlesiAJine, a value already present is never replaced, so iModre
            // matters only for rows whose LT is empty.
            if ((!iModre && Modra(*r, "LT")) || !r->LT.isEmpty())
                continue;
            r->SetPropertyAsString(QStringLiteral("LT"), PrevazujiciLT(*por));
            if (r->LT.isEmpty())
                r->SetPropertyAsString(QStringLiteral("LT"), PrevazujiciLT(odd));
        }
}

void DoplnORPzKatastru(TOddeleni& odd)
{
    for (TPorost* por : Porosty(odd))
        for (TLesniPlosnyPrvek* r : PlosneRadky(*por)) {
            const std::optional<QString> orp =
                ZCiselniku(*r, TCis::tb_Katastry, "Kod", QString::number(r->GetPropertyAsInteger(kKU_KOD)), "ORP");
            // A marked look-up or a row without digits names no office: the code stays.
            if (!orp || JeOznacenaChyba(*orp) || !orp->contains(QRegularExpression(QStringLiteral("[0-9]"))))
                continue;
            r->SetPropertyAsInteger(kLES_URAD, dialogs::DigitsToInt(*orp));
        }
}

// Unlike DoplnORPzKatastru, this sets the office of every areal row to whatever the look-up
// answers; no result is skipped.
void DoplnORPzKatastru6(TOddeleni& odd, TTabulka& katastry, TTabulka& obce)
{
    for (TPorost* por : Porosty(odd))
        for (TLesniPlosnyPrvek* r : PlosneRadky(*por))
            r->SetPropertyAsInteger(kLES_URAD,
                                    tciselnik::CisloORPzKU6(r->GetPropertyAsInteger(kKU_KOD), &katastry, &obce));
}

namespace {

// The table opened and ordered by the key column.
platform::db::TTable& PodleKlice(TTabulka& tabulka, const QString& sloupec)
{
    platform::db::TTable& t = tabulka.Table();
    if (!t.Active())
        t.Open();
    // FindNearest in the callers relies on this key order. value(0) is an empty string for a table
    // with no index fields, so such a table gets its order here as well. The table stays open and
    // ordered afterwards, which spares the work on the next row.
    if (t.IndexFieldList().value(0).compare(sloupec, Qt::CaseInsensitive) != 0)
        t.SetIndexFieldNames(sloupec);
    return t;
}

} // namespace

qint32 PrevedKatastrDle2001(qint32 cislo, TTabulka& prevod)
{
    platform::db::TTable& t = PodleKlice(prevod, QStringLiteral("N_KATUZ"));
    t.FindNearest({cislo});
    // FindNearest can stop on a neighbouring key or at the end of the table, so the key found must
    // be compared with the one asked for.
    if (t.Eof() || t.FieldByName(QStringLiteral("N_KATUZ")).AsInteger() != cislo)
        return -1;
    return qint32(t.FieldByName(QStringLiteral("KATUZ")).AsInteger());
}

bool NajdiKatastr6(qint32 cislo, TTabulka& prevod, TTabulka* orp, qint32& uradORP, qint32& noveCislo)
{
    platform::db::TTable& t = PodleKlice(prevod, QStringLiteral("KATUZ"));
    t.FindNearest({cislo});
    if (t.Eof() || t.FieldByName(QStringLiteral("KATUZ")).AsInteger() != cislo)
        return false;
    // The outputs are written only from here on; when the number is not found the caller's
    // variables keep their values.
    noveCislo = qint32(t.FieldByName(QStringLiteral("IDENTCIS")).AsInteger());
    // 0 stands for no office. It remains when orp is null, has no CISORP column or is at its end.
    uradORP = 0;
    if (orp) {
        platform::db::TTable& o = orp->Table();
        if (!o.Active())
            o.Open();
        if (o.RecNo() <= 0)
            o.First();
        if (const platform::db::TField* cisorp = o.FindField(QStringLiteral("CISORP")); cisorp && !o.Eof())
            uradORP = qint32(cisorp->AsInteger() + 200000);
    }
    return true;
}

// Rows are converted by number alone, so a second run would take the converted numbers for old
// ones and look them up again.
void PrevedKatastryDle2001(TOddeleni& odd, TTabulka& prevod)
{
    for (TPorost* por : Porosty(odd))
        for (TLesniPlosnyPrvek* r : PlosneRadky(*por)) {
            const qint32 stary = r->GetPropertyAsInteger(kKU_KOD);
            const qint32 novy = PrevedKatastrDle2001(stary, prevod);
            if (novy == -1) // the number stays rather than be lost
                Hlaseni(QStringLiteral("Převodní tabulka neobsahuje katastr ") + QString::number(stary) + QStringLiteral(" (")
                        + CeleOznaceni(*r) + QStringLiteral("), ponechávám ho."));
            else
                r->SetPropertyAsInteger(kKU_KOD, novy);
        }
}

// A number that is not found makes the result false but does not stop the run: the other rows are
// still converted, and false therefore does not mean that nothing changed.
bool PrevedKatastry9Na6(TOddeleni& odd, TTabulka& prevod, TTabulka* orp)
{
    bool vse = true;
    for (TPorost* por : Porosty(odd))
        for (TLesniPlosnyPrvek* r : PlosneRadky(*por)) {
            const qint32 ku = r->GetPropertyAsInteger(kKU_KOD);
            qint32 urad = 0;
            qint32 nove = 0;
            if (!NajdiKatastr6(ku, prevod, orp, urad, nove)) {
                vse = false;
                continue;
            }
            r->SetPropertyAsInteger(kLES_URAD, urad);
            // Only numbers above 1000000 are replaced. A smaller one that the table knows keeps
            // its value, although its office has been set just above.
            if (ku > 1000000)
                r->SetPropertyAsInteger(kKU_KOD, nove);
        }
    return vse;
}

// Besides finding the member, this moves the list's current position, and only when there is a
// match. The first row with the storey's number is taken.
TCisHs* ClenCiselnikuHS(TEtaz& etaz)
{
    auto* c = dynamic_cast<TCiselVardo*>(etaz.GetciselVardo());
    TLesniMnozina* cishs = c ? static_cast<TLesniMnozina*>(c->CisHs()) : nullptr;
    if (!cishs)
        return nullptr;
    const qint32 hs = etaz.GetPropertyAsInteger(QStringLiteral("HS"));
    for (TCisHs* r : Cleny<TCisHs>(cishs))
        if (r->CISLO_HS == hs) {
            cishs->SetAktualniPrvek(r);
            return r;
        }
    return nullptr;
}

// A storey whose management set is not in the list gets zeros in all three fields; the former
// values are not kept.
void DoplnObmytiAObnovuDleHS(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        const TCisHs* clen = ClenCiselnikuHS(*etaz);
        etaz->OBMYTI = clen ? clen->OBMYTI : 0;
        etaz->OBN_DOBA = clen ? clen->OBN_DOBA : 0;
        etaz->POC_OBNOVY = clen ? clen->GetPOC_OBNOVY() : 0;
    }
}

void DoplnHospZpusobDleHS(TOddeleni& odd)
{
    for (TPorostniSkupina* psk : Skupiny(odd)) {
        // The storey with the greatest VEK decides for the whole group. The cast also gives null
        // when the set returns no storey, which is reported below, and the group keeps its
        // HOSP_ZP.
        auto* etaz = dynamic_cast<TEtaz*>(psk->GetEtazMN()->PrvekSNejvetsiHodnotou(QStringLiteral("VEK")));
        if (!etaz) {
            Hlaseni(QStringLiteral("V porostní skupině ") + CeleOznaceni(*psk)
                    + QStringLiteral(" neumím nalézt hosp.způsob, etáž=nil"));
            continue;
        }
        // A failure in one group is reported and the loop goes on with the next; HOSP_ZP then
        // stays as it was. A look-up that merely finds no member sets 0 instead.
        try {
            const TCisHs* clen = ClenCiselnikuHS(*etaz);
            psk->HOSP_ZP = clen ? clen->HOSP_ZP : 0;
        } catch (const std::exception&) {
            Hlaseni(QStringLiteral("V etáži ") + CeleOznaceni(*etaz) + QStringLiteral(" neumím nalézt hosp.způsob"));
        }
    }
}

void UrciHSDlePHS(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        const qint32 novy = etaz->GetPropertyAsInteger(QStringLiteral("HSdleJastrelNas"));
        if (novy == 0)
            continue; // the rules give none (and say so): the old set stays
        // Reported before the assignment because the message needs both the old and the new
        // number; an unchanged set gives no message.
        if (novy != etaz->HS)
            Hlaseni(CeleOznaceni(*etaz) + QLatin1Char(' ') + QString::number(etaz->HS) + QStringLiteral("  ")
                    + QString::number(novy));
        etaz->HS = novy;
    }
}

// Moves a start on a full ten by one, 80 to 81, and leaves 85 or an unset 0 alone. Since 81 is no
// longer a multiple of ten, running it again changes nothing.
void UpravPocatekObnovy(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd))
        if (etaz->POC_OBNOVY != 0 && etaz->POC_OBNOVY % 10 == 0)
            ++etaz->POC_OBNOVY;
}

void OpravDuvodTezby(TOddeleni& odd)
{
    for (TEtaz* etaz : Etaze(odd)) {
        if (etaz->VEK >= 80)
            continue;
        // Either a felling area above 0.001 or a felled volume is enough to count as a felling.
        const bool tezba = Realne(*etaz, "TO_P") > 0.001 || Cislo(*etaz, "Etaz_TO") > 0;
        QString duvod = Text(*etaz, "TO_DUVOD");
        duvod.remove(QLatin1Char(' '));
        // Only a missing reason is filled in, and blanks alone or "0" count as missing. With
        // POC_OBNOVY 71, a storey of VEK 60 gets "4" and one of 75 gets "6"; VEK equal to
        // POC_OBNOVY gives "6" too.
        if (tezba && (duvod.isEmpty() || duvod == QLatin1String("0")))
            etaz->StoredTO_DUVOD = etaz->VEK < etaz->POC_OBNOVY ? QStringLiteral("4") : QStringLiteral("6");
    }
}

} // namespace forest
