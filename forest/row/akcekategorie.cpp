// Actions of the presentation row on the classification of the current
// stand and its areal rows: forest-type groups, category and special-status
// rows rebuilt from their source, nature protection and notes from the
// stand-keyed tables of the code lists.
#include "forest/codelists/pristup.h"
#include "forest/codelists/tabulka.h"
#include "forest/model/categories.h"
#include "forest/model/codes.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/protection.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"
#include "platform/db/table.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;

namespace {

void SpoctiPLT(TLesniPlosnyPrvek* prvek)
{
    if (!prvek)
        return;
    const QString plt = PLTzLT(*prvek);
    if (plt != prvek->PLT) {
        prvek->PLT = plt;
        prvek->SetBylEditovan(true);
    }
}

void SpoctiPLT_PSK(TLHCPrezCele& r, TElement&, const TPropValue&) { SpoctiPLT(r.LHC->AktualniPorostniSkupinaKdyzJe()); }
void SpoctiPLT_BZL(TLHCPrezCele& r, TElement&, const TPropValue&) { SpoctiPLT(r.LHC->AktualniBezlesiKdyzJe()); }

// Whether the stand reaches the table its rows come from; without it a
// rebuild would only erase them.
bool MaZdroj(TPorost& por, TCis tabulka)
{
    tciselnik* ciselnik = CiselnikPrvku(&por);
    return ciselnik && ciselnik->Tabulka(tabulka);
}

// Removes every row of the list, from the last: a new row is freed, a
// loaded one moves to the deleted rows for the next save. `ponechat` stays.
void SmazRadky(TLesniMnozina* radky, TLesniMnozina* smazane, TElement* ponechat = nullptr)
{
    for (int i = radky->Count() - 1; i >= 0; --i) {
        auto* radek = dynamic_cast<TObecnyLesniPrvek*>(radky->Element(i));
        if (!radek || radek == ponechat)
            continue;
        if (radek->RId() > 0) {
            smazane->SetNextElement(radek); // held there before it leaves the list
            radky->SetElementToRemove(radek);
        } else {
            radky->FreeElement(radek);
        }
    }
}

// Appends the TEXT of every row of the stand's range of the table that the
// stand's text does not hold yet, each followed by a blank.
void PridejTextyZTabulky(TPorost& por, TCis id)
{
    tciselnik* ciselnik = CiselnikPrvku(&por);
    TTabulka* tabulka = ciselnik ? ciselnik->Tabulka(id) : nullptr;
    if (!tabulka)
        return;
    platform::db::TTable& t = tabulka->Table();
    QString text = TextV(&por, "POR_TEXT_Vse");
    const QString puvodni = text;
    if (NastavRozsahPorostu(por, t) && t.FindField(QStringLiteral("TEXT")))
        for (t.First(); !t.Eof(); t.Next())
            if (const QString radek = t.FieldByName(QStringLiteral("TEXT")).AsString(); !text.contains(radek))
                text += radek + QLatin1Char(' ');
    t.CancelRange();
    if (text != puvodni) {
        NastavVlastnost(por, QStringLiteral("POR_TEXT_Vse"), text);
        por.SetBylEditovan(true);
    }
}

// Merges the ";"-separated notes into the stand's text (not marked edited).
void SlucTexty(TPorost& por, const QString& texty)
{
    QString d = TextV(&por, "POR_TEXT_Vse");
    if (!d.isEmpty() && !d.startsWith(QLatin1Char(';')))
        d.prepend(QLatin1Char(';'));
    for (const QString& x : texty.split(QLatin1Char(';'))) {
        if (d.contains(QLatin1Char(';') + x + QLatin1Char(';')))
            continue;
        if (d.isEmpty())
            d = QStringLiteral(";");
        if (!d.endsWith(QLatin1Char(';')))
            d += QLatin1Char(';');
        d += x + QLatin1Char(';');
    }
    if (d.startsWith(QLatin1Char(';')))
        d.remove(0, 1);
    NastavVlastnost(por, QStringLiteral("POR_TEXT_Vse"), d);
}

void DoplnKategorii(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorost* por = r.LHC->AktualniPorostVzdy();
    TKategorie1MN* kategorie = por->GetKategorie1MN();
    const QString stavajici = TextV(kategorie, "KategorieVcetnePrekryvu");
    const bool texty = NastaveniModelu().DoplnujTextyZKategPor;
    if (NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek) {
        if (!MaZdroj(*por, TCis::Tb_PorKtg))
            return;
        if (KategorieZTabulky(*por) != stavajici)
            SmazRadky(kategorie, por->GetSmazanyKategorie1MN());
        DoplnKategorieZTabulky(*por);
        if (texty)
            PridejTextyZTabulky(*por, TCis::Tb_PorKtg);
        return;
    }
    if (!MaZdroj(*por, TCis::Tb_PorKtg1))
        return;
    const QString zTabulky = TextV(por, "KategorieVcetnePrekryvu_zTabulkyPorostu");
    if (zTabulky != stavajici) {
        SmazRadky(kategorie, por->GetSmazanyKategorie1MN());
        NastavVlastnost(*kategorie, QStringLiteral("NovaKategorieVcetnePrekryvu"), zTabulky);
    }
    if (const QString poznamky = TextV(por, "Texty_Z_KategPor"); texty && !poznamky.isEmpty())
        SlucTexty(*por, poznamky);
}

void DoplnZvlSt(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TPorost* por = r.LHC->AktualniPorostVzdy();
    TZvlStMN* statuty = por->GetZvlStMN();
    if (NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek) {
        if (!MaZdroj(*por, TCis::Tb_PorZvl))
            return;
        if (ZvlStZTabulky(*por) != TextV(statuty, "ZvlStVcetnePrekryvu"))
            SmazRadky(statuty, por->GetSmazanyZvlStMN());
        DoplnZvlStZTabulky(*por);
        if (NastaveniModelu().DoplnujTextyZKategPor)
            PridejTextyZTabulky(*por, TCis::Tb_PorZvl);
        return;
    }
    if (!MaZdroj(*por, TCis::Tb_PorKtg1))
        return;
    const QString zTabulky = TextV(por, "ZvlStVcetnePrekryvu_zTabulkyPorostu");
    auto bezMezer = [](QString t) { return t.remove(QLatin1Char(' ')); };
    if (bezMezer(TextV(statuty, "ZvlStVcetnePrekryvu")) == bezMezer(zTabulky))
        return;
    // A row the user has just added (its status still blank) stays current.
    auto* prazdny = dynamic_cast<TZvlSt*>(statuty->AktualniPrvek());
    if (prazdny && !TextV(prazdny, "ZVL_STATUT").trimmed().isEmpty())
        prazdny = nullptr;
    framework::TOwned<TZvlStMN> drzeny(new TZvlStMN());
    if (prazdny) {
        drzeny->SetNextElement(prazdny);
        statuty->SetElementToRemove(prazdny);
    }
    SmazRadky(statuty, por->GetSmazanyZvlStMN());
    statuty->SetAktualniPrvek(nullptr);
    NastavVlastnost(*statuty, QStringLiteral("NovaZvlStVcetnePrekryvu"), zTabulky);
    if (prazdny) {
        statuty->SetNextElement(prazdny);
        drzeny->SetElementToRemove(prazdny);
        statuty->SetAktualniPrvek(prazdny);
    }
}

// The areal row of the level through the if-any chain; nullptr when missing.
TLesniPlosnyPrvek* PlosnyKdyzJe(TLHCPrezCele& r, TUroven uroven)
{
    switch (uroven) {
    case TUroven::Skupina:
        return r.LHC->AktualniPorostniSkupinaKdyzJe();
    case TUroven::Bezlesi:
        return r.LHC->AktualniBezlesiKdyzJe();
    case TUroven::JinyPozemek:
        return r.LHC->AktualniJinyPozemekKdyzJe();
    case TUroven::Ostatni:
        return r.LHC->AktualniOstatniKdyzJe();
    default:
        return nullptr;
    }
}

template <TUroven U>
void DoplnOchrPrir(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    if (auto* prvek = PlosnyKdyzJe(r, U))
        DoplnOchranuPrirody(*prvek, true);
}

void DoplnOchrPrirDoPorostu(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    if (TPorost* por = r.LHC->AktualniPorostKdyzJe())
        DoplnOchranuPrirodyPorostu(*por, true);
}

template <TUroven U>
void DoplnPoznamku(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    if (auto* prvek = PlosnyKdyzJe(r, U))
        DoplnPoznamkyDleKategPor(*prvek);
}

} // namespace

void SloupceAkciPLT(std::vector<TSloupec>& v)
{
    v.push_back(Akce("SpoctiPLT_PSK", &SpoctiPLT_PSK));
    v.push_back(Akce("SpoctiPLT_BZL", &SpoctiPLT_BZL));
}

void SloupceAkciKategorii(std::vector<TSloupec>& v)
{
    v.push_back(Akce("DoplnKategorii", &DoplnKategorii));
    v.push_back(Akce("DoplnZvlSt", &DoplnZvlSt));
    v.push_back(Akce("DoplnOchrPrirDleKategPor_PSK", &DoplnOchrPrir<TUroven::Skupina>));
    v.push_back(Akce("DoplnOchrPrirDleKategPor_BZL", &DoplnOchrPrir<TUroven::Bezlesi>));
    v.push_back(Akce("DoplnOchrPrirDleKategPor_JP", &DoplnOchrPrir<TUroven::JinyPozemek>));
    v.push_back(Akce("DoplnOchrPrirDleKategPor_OST", &DoplnOchrPrir<TUroven::Ostatni>));
    v.push_back(Akce("DoplnOchrPrirDleKategPor_DoPorostu", &DoplnOchrPrirDoPorostu));
    v.push_back(Akce("DoplnPoznamkuDleKategPor_PSK", &DoplnPoznamku<TUroven::Skupina>));
    v.push_back(Akce("DoplnPoznamkuDleKategPor_BZL", &DoplnPoznamku<TUroven::Bezlesi>));
    v.push_back(Akce("DoplnPoznamkuDleKategPor_JP", &DoplnPoznamku<TUroven::JinyPozemek>));
    v.push_back(Akce("DoplnPoznamkuDleKategPor_OST", &DoplnPoznamku<TUroven::Ostatni>));
}

} // namespace forest
