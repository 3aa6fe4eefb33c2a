// Tables 4 (by rotation), 5 (by management form), 6 (by cadastral area)
// and the lists of forest offices and natural forest areas.
#include "programs/sorvek/calculation/properties.h"
#include "programs/sorvek/calculation/tables.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

#include <algorithm>

namespace sorvek {

using forest::Cislo;
using forest::Cleny;
using forest::Realne;
using forest::Text;

// Gathers stocks and areas by management form and cadastral area, then writes tables 4, 5 and 6
// and the lists of offices and natural areas. The two functions taking a compartment add to the
// shared TStavVypoctu as the stands are walked; the Spocti functions come after the last
// compartment, form the totals there and write the rows. Tables 4 and 5 total in place, so
// repeating SpoctiTabulku5 on the same state would inflate its sums. JeNeu decides which stand
// groups both walks pass over.
bool JeNeu(const QString& psk)
{
    QString bez = psk;
    bez.remove(QLatin1Char(' '));
    return bez.compare(QLatin1String("Neu"), Qt::CaseInsensitive) == 0;
}

namespace {

// The class 1..3 of a stand by the first character of its main category.
int TridaHlavniKategorie(forest::TPorost& porost)
{
    const QString k = Text(porost, "HlavniKATEGORIE");
    // A missing or non-digit first character counts as class 1, and other digits are pulled into
    // range: "0" becomes 1 and "7" becomes 3. The result is used directly as an array index.
    const int c = !k.isEmpty() && k[0].isDigit() ? k[0].digitValue() : 1;
    return std::clamp(c, 1, 3);
}

void PolaZasob(TPracovniTabulka& t)
{
    // These names must match the ones NastavZasoby fills, as tables 4 and 5 share both helpers.
    for (const char* pole : {"Por_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"})
        t.Cislo(QLatin1String(pole));
}

void NastavZasoby(platform::db::TTable& r, const TZaznam4& z)
{
    Nastav(r, "Por_Plo", z.Por_Plo);
    Nastav(r, "Zas_Jehl", z.Zas_Jehl);
    Nastav(r, "Zas_List", z.Zas_List);
    Nastav(r, "Zas_Cel", z.Zas_Cel);
}

// Every stand of the compartment unless the calculation was cancelled.
template <class F>
void ProPorosty(forest::TOddeleni& oddeleni, const bool& preruseno, F f)
{
    for (forest::TDilec* dilec : Cleny<forest::TDilec>(oddeleni.DilecMN()))
        for (forest::TPorost* porost : Cleny<forest::TPorost>(dilec->GetPorostMN()))
            if (!preruseno)
                f(*porost);
}

} // namespace

void SectiTabulku5Oddeleni(TStavVypoctu& s, forest::TOddeleni& oddeleni, const bool& preruseno)
{
    ProPorosty(oddeleni, preruseno, [&s](forest::TPorost& porost) {
        const size_t trida = size_t(TridaHlavniKategorie(porost));
        for (forest::TPorostniSkupina* psk : Cleny<forest::TPorostniSkupina>(porost.GetPorostniSkupinaMN())) {
            if (JeNeu(Text(*psk, "PSK")))
                continue;
            // Such groups are kept by class alone, apart from the forms, and end up in the "Vyb"
            // rows.
            const bool vyberny = Cislo(*psk, "HOSP_ZP") == 4;
            for (forest::TEtaz* etaz : Cleny<forest::TEtaz>(psk->GetEtazMN())) {
                const QString tvar = Text(*etaz, "HOSP_TV").trimmed().left(1).toUpper();
                // The first letter picks the column of table 5: N is "Niz", S is "Str", and
                // anything else, an empty value included, falls to "Vys".
                const size_t forma = tvar == QLatin1String("N") ? 2 : tvar == QLatin1String("S") ? 3 : 1;
                TZaznam4& cil = vyberny ? s.Tabulka5Vyb[trida] : s.Tabulka5[trida][forma];
                cil.Por_Plo += Realne(*etaz, "ETAZ_PP");
                for (forest::TDrevina* dr : Cleny<forest::TDrevina>(etaz->GetDrevinaMN())) {
                    // The stock goes into the total and into exactly one of the two parts, split
                    // at code 40, so Zas_Cel stays the sum of Zas_Jehl and Zas_List.
                    const double z = Cislo(*dr, "DR_ZAS_CEL");
                    cil.Zas_Cel += z;
                    (Cislo(*dr, "DR_KOD") < 40 ? cil.Zas_Jehl : cil.Zas_List) += z;
                }
            }
        }
    });
}

void SectiKatastryOddeleni(TStavVypoctu& s, forest::TOddeleni& oddeleni, const bool& preruseno)
{
    // Finds the record of the element's cadastral code or creates it. The name comes from the
    // first element met with that code, cut to the 20 characters of the Nazev column.
    const auto zaznam = [&s](framework::TElement& prvek) -> TStavVypoctu::TZazKat& {
        const qint32 kod = Cislo(prvek, "KU_KOD");
        auto it = s.SeznamZazKat.find(kod);
        if (it == s.SeznamZazKat.end()) {
            TStavVypoctu::TZazKat z;
            z.Kod = kod;
            z.Nazev = NazevKatastru(prvek).left(20);
            it = s.SeznamZazKat.emplace(kod, z).first;
        }
        return it->second;
    };
    ProPorosty(oddeleni, preruseno, [&](forest::TPorost& porost) {
        for (forest::TPorostniSkupina* psk : Cleny<forest::TPorostniSkupina>(porost.GetPorostniSkupinaMN()))
            if (!JeNeu(Text(*psk, "PSK"))) {
                // Looked up by the group's own code and not the stand's, so a stand reaching into
                // several cadastral areas is divided among them.
                TStavVypoctu::TZazKat& z = zaznam(*psk);
                z.Porostni += Realne(*psk, "Plocha");
                z.Porostni_v += Realne(*psk, "Vymera");
            }
        for (forest::TBezlesi* b : Cleny<forest::TBezlesi>(porost.GetBezlesiMN())) {
            TStavVypoctu::TZazKat& z = zaznam(*b);
            z.Bezlesi += Realne(*b, "Plocha");
            z.Bezlesi_v += Realne(*b, "Vymera");
        }
        for (forest::TJinyPozemek* j : Cleny<forest::TJinyPozemek>(porost.GetJinyPozemekMN())) {
            TStavVypoctu::TZazKat& z = zaznam(*j);
            z.Jine_poz += Realne(*j, "Plocha");
            z.Jine_poz_v += Realne(*j, "Vymera");
        }
    });
}

void SpoctiTabulku4(TStavVypoctu& s)
{
    TZaznam4 celkem;
    for (auto& [klic, z] : s.SeznamObmyti) {
        // Derived before the entry is added to celkem, otherwise the total row would lack this
        // stock.
        z.Zas_Cel = z.Zas_Jehl + z.Zas_List;
        celkem.Pricti(z);
    }
    TPracovniTabulka t(s.Nastaveni.AdresarTabulek, QStringLiteral("TABULKA4.DB"));
    t.Text(QStringLiteral("Kategorie"), 1).Text(QStringLiteral("Obmyti"), 3);
    PolaZasob(t);
    t.Vytvor();
    for (const auto& [klic, z] : s.SeznamObmyti)
        if (z.Por_Plo > 0)
            t.Radek([&](platform::db::TTable& r) {
                // The key starts with the category, followed by three characters of rotation:
                // "1110" splits into "1" and "110".
                NastavText(r, "Kategorie", klic.left(1));
                NastavText(r, "Obmyti", klic.mid(1, 3));
                NastavZasoby(r, z);
            });
    t.Radek([&](platform::db::TTable& r) {
        NastavText(r, "Kategorie", QStringLiteral(" "));
        NastavText(r, "Obmyti", QStringLiteral("Cel"));
        NastavZasoby(r, celkem);
    });
    s.Zapsano(t.Soubor(), t.Zavri());
}

void SpoctiTabulku5(TStavVypoctu& s)
{
    // Index 4 is the total in both directions. Form 4 of a class has to be summed first, because
    // the next loop carries it on into the row for all classes.
    for (size_t k = 1; k <= 3; ++k) {
        for (size_t f = 1; f <= 3; ++f)
            s.Tabulka5[k][4].Pricti(s.Tabulka5[k][f]);
        for (size_t f = 1; f <= 4; ++f)
            s.Tabulka5[4][f].Pricti(s.Tabulka5[k][f]);
        s.Tabulka5Vyb[4].Pricti(s.Tabulka5Vyb[k]);
    }
    TPracovniTabulka t(s.Nastaveni.AdresarTabulek, QStringLiteral("TABULKA5.DB"));
    t.Text(QStringLiteral("Kategorie"), 1).Text(QStringLiteral("Tvar_Zp"), 3);
    PolaZasob(t);
    t.Vytvor();
    const char* kategorie[] = {"", "1", "2", "3", "C"};
    const char* formy[] = {"", "Vys", "Niz", "Str", "Cel"};
    const auto radek = [&t](const char* kat, const char* forma, const TZaznam4& z) {
        t.Radek([&](platform::db::TTable& r) {
            NastavText(r, "Kategorie", QLatin1String(kat));
            NastavText(r, "Tvar_Zp", QLatin1String(forma));
            NastavZasoby(r, z);
        });
    };
    for (size_t k = 1; k <= 4; ++k)
        for (size_t f = 1; f <= 4; ++f)
            radek(kategorie[k], formy[f], s.Tabulka5[k][f]);
    // Rows 17 to 20 of the table. The "Cel" rows above do not contain these figures, so the whole
    // stand area is "C" "Cel" plus "C" "Vyb".
    for (size_t k = 1; k <= 4; ++k)
        radek(kategorie[k], "Vyb", s.Tabulka5Vyb[k]);
    s.Zapsano(t.Soubor(), t.Zavri());
}

void SpoctiTabulku6(TStavVypoctu& s)
{
    TPracovniTabulka t(s.Nastaveni.AdresarTabulek, QStringLiteral("TABULKA6.DB"));
    t.Text(QStringLiteral("Nazev"), 20).Dlouhe(QStringLiteral("Kod"));
    for (const char* pole : {"Porostni", "Bezlesi", "Jine_poz", "Porostni_v", "Bezlesi_v", "Jine_poz_v"})
        t.Cislo(QLatin1String(pole));
    t.Vytvor();
    for (const auto& [kod, z] : s.SeznamZazKat)
        t.Radek([&](platform::db::TTable& r) {
            NastavText(r, "Nazev", z.Nazev);
            NastavCele(r, "Kod", z.Kod);
            Nastav(r, "Porostni", z.Porostni);
            Nastav(r, "Bezlesi", z.Bezlesi);
            Nastav(r, "Jine_poz", z.Jine_poz);
            Nastav(r, "Porostni_v", z.Porostni_v);
            Nastav(r, "Bezlesi_v", z.Bezlesi_v);
            Nastav(r, "Jine_poz_v", z.Jine_poz_v);
        });
    s.Zapsano(t.Soubor(), t.Zavri());
}

namespace {

// The names of the entries od..do (1-based) joined, each but the list's
// last followed by ", ".
QString Nazvy(const std::vector<TSeznPlo::TObPlocha>& polozky, size_t od, size_t po)
{
    QString text;
    // The separator depends on the whole list, not on this slice: with five names, the text for
    // 1..4 ends in ", " and the one for 5..8 holds the fifth alone. A slice starting past the end
    // gives an empty text.
    for (size_t i = od; i <= po && i <= polozky.size(); ++i) {
        text += polozky[i - 1].Nazev.trimmed();
        if (i < polozky.size())
            text += QStringLiteral(", ");
    }
    return text;
}

void ZapisSeznam(TStavVypoctu& s, const QString& soubor, TSeznPlo& seznam)
{
    // Sorts the caller's list itself, so the header texts built afterwards follow the same order
    // as the table.
    seznam.SortPlo();
    TPracovniTabulka t(s.Nastaveni.AdresarTabulek, soubor);
    t.Text(QStringLiteral("Kod"), 10).Text(QStringLiteral("Nazev"), 80);
    t.Vytvor();
    for (const TSeznPlo::TObPlocha& p : seznam.Polozky())
        t.Radek([&](platform::db::TTable& r) {
            NastavText(r, "Kod", p.Kod);
            NastavText(r, "Nazev", p.Nazev.trimmed());
        });
    s.Zapsano(t.Soubor(), t.Zavri());
}

} // namespace

void ZapisUradyAOblasti(TStavVypoctu& s, bool preruseno)
{
    ZapisSeznam(s, QStringLiteral("TabOkresy.DB"), s.SeznamUradu);
    ZapisSeznam(s, QStringLiteral("TabOblasti.DB"), s.SeznamOblasti);
    // Cleared before the cancellation check, so a cancelled run does not keep the names of an
    // earlier one.
    s.VypLES_URAD.clear(), s.VypLES_URAD1.clear(), s.VypLES_URAD2.clear();
    s.VypLES_OBL.clear(), s.VypLES_OBL1.clear();
    if (preruseno)
        return;
    const auto& urady = s.SeznamUradu.Polozky();
    // The header has room for twelve offices and eight areas, four to a text; further ones appear
    // in the tables only.
    s.VypLES_URAD = Nazvy(urady, 1, 4);
    s.VypLES_URAD1 = Nazvy(urady, 5, 8);
    s.VypLES_URAD2 = Nazvy(urady, 9, 12);
    const auto& oblasti = s.SeznamOblasti.Polozky();
    s.VypLES_OBL = Nazvy(oblasti, 1, 4);
    s.VypLES_OBL1 = Nazvy(oblasti, 5, 8);
}

} // namespace sorvek
