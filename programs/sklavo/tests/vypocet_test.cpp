// Sklavo's computation on units built in memory: storeys into entries,
// the sums, the summary entries and the etat, the list's columns.
#include "programs/sklavo/seznam.h"
#include "programs/sklavo/tests/stavba.h"
#include "programs/sklavo/vypocet.h"

#include <gtest/gtest.h>

using namespace sklavo;
using sklavotest::TStavba;

namespace {

// What one run of the computation gives: the entries, and the messages it reported on the way.
struct TVysledek {
    TSeznamHS Seznam;
    QStringList Zpravy;

    // Returns the first entry of the category, or of the category and management set when hs is
    // given; the set is compared in its stored form, padded to four places. The pointer leads into
    // Seznam, so it holds while this result lives and its list is unchanged. Null when nothing
    // matches.
    const TZaznamHS* Zaznam(const QString& kategorie, int hs = -1) const
    {
        for (const TPolozka& p : Seznam)
            if (p.Zaznam.Kategorie == kategorie && (hs < 0 || p.Zaznam.Hs == QString::asprintf("%4d", hs)))
                return &p.Zaznam;
        return nullptr;
    }
    // A key joins category, set, rotation and period: "10a   1 10020" is category 10a, set 1,
    // rotation 100, period 20. Trimming spares the tests the padding at its ends.
    QStringList Klice() const
    {
        QStringList k;
        for (const TPolozka& p : Seznam)
            k << p.Klic.trimmed();
        return k;
    }
};

// Runs the two steps in their order: SectiEtaze turns storeys into entries, then SectiSoubory adds
// the summary entries and the etat to that list. The validity 2020 to 2029 counts as 10 years,
// which the expected normal felling areas below rely on. The empty braces mean no progress and no
// cancelling.
TVysledek Spocti(const TStavba& s, bool induktivni = true, bool kravnik = false)
{
    TVolbyVypoctu v;
    v.Lhc = sklavotest::kLhc;
    v.Induktivni = induktivni;
    v.VerzeProKravnik = kravnik;
    TVysledek r;
    r.Seznam = SectiEtaze(s.T, v, {}, r.Zpravy);
    SectiSoubory(r.Seznam, QStringLiteral("2020"), QStringLiteral("2029"));
    return r;
}

} // namespace

TEST(SklavoPomucky, PocatekObnovySkupinyATitulky)
{
    // The start falls on the first year of a decade. Rotation 100 with period 20 gives 81; the
    // shorter period 15 moves it a decade later, to 91.
    EXPECT_EQ(PocatekObnovy(100, 20), 81);
    EXPECT_EQ(PocatekObnovy(100, 15), 91);
    EXPECT_EQ(PocatekObnovy(0, 0), 1);
    // Groups do not follow the order of the codes: 97 is in group 10, but 98 and 150 are in group
    // 6. Codes without a group, such as 0, 19 and a negative one, give 0.
    const std::pair<int, int> skupiny[] = {{0, 0}, {19, 0}, {5, 1}, {99, 1}, {25, 2}, {31, 3}, {12, 4}, {41, 5},
                                           {71, 5}, {50, 6}, {98, 6}, {58, 7}, {65, 8}, {84, 9}, {90, 10}, {97, 10},
                                           {51, 11}, {63, 12}, {18, 13}, {150, 6}, {-3, 0}};
    for (const auto& [kod, skupina] : skupiny)
        EXPECT_EQ(SkupinaDreviny(kod), skupina) << kod;
    // The argument is a species group, not a code: beech has code 41 and group 5, and 5 is not
    // coniferous here.
    EXPECT_TRUE(JeJehlicnata(13));
    EXPECT_TRUE(JeJehlicnata(14));
    EXPECT_FALSE(JeJehlicnata(15));
    EXPECT_FALSE(JeJehlicnata(5));
    // Group 1 at site index 27 thins as group 2.
    EXPECT_DOUBLE_EQ(ProcentoProbirkySkupiny(1, 45, 10, 24), 11.5);
    EXPECT_NE(ProcentoProbirkySkupiny(1, 45, 10, 27), 11.5);
    EXPECT_DOUBLE_EQ(ProcentoProbirkySkupiny(14, 45, 10, 24), 0);

    // The fields stay filled while the category changes below, so the later titles show that Cel
    // and the summary category 1 leave out set, rotation and period. An empty category gives an
    // empty title.
    TZaznamHS z;
    z.Kategorie = QStringLiteral("10a");
    z.Hs = QStringLiteral("   1");
    z.Obmyti = 100;
    z.ObnDoba = 20;
    z.PocatekObn = 81;
    EXPECT_EQ(TitulekSouboru(z, false), QStringLiteral("Kategorie 10a  Hosp. soubor   1  Obmýtí 100  Obn. doba 20  Poč. obn.  81"));
    EXPECT_EQ(TitulekSouboru(z, true), QStringLiteral("Kategorie 10a  WK    1  Umtrieb  100  Umtr.zeit 20  Umtr.zeitanfang  81"));
    z.Kategorie = QStringLiteral("Cel");
    EXPECT_EQ(TitulekSouboru(z, false), QStringLiteral("      Celkem"));
    EXPECT_EQ(TitulekSouboru(z, true), QStringLiteral("      Gesamt"));
    z.Kategorie = QStringLiteral("1");
    EXPECT_EQ(TitulekSouboru(z, false), QStringLiteral("Kategorie1"));
    z.Kategorie.clear();
    EXPECT_EQ(TitulekSouboru(z, false), QString());
}

TEST(SklavoPomucky, Odchylky)
{
    // The deviation is the difference in percent of the second value: 150 against 100 is 50, 50
    // against 100 is -50. Results are capped at 999.99, as with 100000 against 1. Against zero the
    // cap stands in for the quotient, but zero against zero is 0 in the list and 999.99 in the
    // workbook.
    struct {
        double umistena, zProcent, seznamu, sesitu;
    } const pripady[] = {
        {0, 0, 0, 999.99}, {120, 0, 999.99, 999.99}, {150, 100, 50, 50}, {50, 100, -50, -50}, {100000, 1, 999.99, 999.99},
    };
    for (const auto& p : pripady) {
        EXPECT_DOUBLE_EQ(Odchylka(p.umistena, p.zProcent), p.seznamu) << p.umistena << " " << p.zProcent;
        EXPECT_DOUBLE_EQ(OdchylkaSesitu(p.umistena, p.zProcent), p.sesitu) << p.umistena << " " << p.zProcent;
    }
}

// One mature storey followed by hand: 2 ha of spruce, age 95 (decade 10),
// rotation 100 and period 20 give 67 % regeneration felling and a start of
// regeneration at 81; the plan's 10 years give a normal felling area of
// 2 / 100 × 10 ha at 100 m3/ha.
TEST(SklavoVypocet, ZraleEtazRucne)
{
    TStavba s;
    // The fraction in 200.4 matters: the stock is summed rounded, as 200, while the percentage is
    // taken from the unrounded value, 67 % of 200.4 = 134.268.
    const qint64 et = s.Jednoducha(QStringLiteral("10a"), 1, 95, 200.4);
    s.Navrh(et, 10, QStringLiteral("SM"), 50.5);
    // 100 × 0.86956 = 86.956, which is summed as 87. Kind 11 goes to the placed thinning, while
    // kind 10 above goes to the placed regeneration felling.
    s.Navrh(et, 11, QStringLiteral("BK"), 100, true, 1); // broadleaf under bark: × 0.86956
    s.Navrh(et, 12, QStringLiteral("SM"), 999);           // another kind: ignored
    const TVysledek r = Spocti(s);
    const TZaznamHS* z = r.Zaznam(QStringLiteral("10a"), 1);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->PocatekObn, 81);
    // Age 95 belongs to decade 10, the years 91 to 100. Slot 1 is the group of spruce; beech, with
    // code 41, lands in slot 5.
    EXPECT_DOUBLE_EQ(z->Hodnota(10, kPlocha, 1), 2);
    EXPECT_DOUBLE_EQ(z->Hodnota(10, kZasoba, 1), 200);
    EXPECT_DOUBLE_EQ(z->Hodnota(10, kToZProcent, 1), 67 * 200.4 / 100);
    EXPECT_DOUBLE_EQ(z->Hodnota(10, kTvZProcent, 1), 0); // regeneration felling there: no thinning
    // Row 0 holds the total over the decades, and without a slot the value covers all species.
    EXPECT_DOUBLE_EQ(z->Hodnota(0, kToUmistena), 50);    // 50.5 to even
    EXPECT_DOUBLE_EQ(z->Hodnota(0, kTvUmistena, 5), 87);
    EXPECT_DOUBLE_EQ(z->Hodnota(0, kTvUmistena, kListnate), 87);
    EXPECT_DOUBLE_EQ(z->Hodnota(0, kZasoba, kJehlicnate), 200);
    EXPECT_DOUBLE_EQ(z->Hodnota(0, kZasoba, kListnate), 0);
    EXPECT_DOUBLE_EQ(z->ZasobaMytni, 200);
    EXPECT_DOUBLE_EQ(z->PlochaMytni, 2);
    // 2 ha / 100 years × 10 years = 0.2 ha, times 200 m3 / 2 ha = 100 m3/ha, gives 20 m3.
    EXPECT_DOUBLE_EQ(z->NormalniPaseka, 0.2 * 100);
    // Category 10a feeds the summary entry 1 as well as Cel, so one storey yields three entries.
    EXPECT_EQ(r.Klice(), (QStringList{QStringLiteral("10a   1 10020"), QStringLiteral("1"), QStringLiteral("Cel")}));
    EXPECT_TRUE(r.Zpravy.isEmpty()) << r.Zpravy.join('\n').toStdString();
}

TEST(SklavoVypocet, MladaEtazProbirkaAEtatZeSouhrnu)
{
    TStavba s;
    s.Jednoducha(QStringLiteral("1a"), 1, 95, 200);
    s.Jednoducha(QStringLiteral("1b"), 2, 45, 100); // no mature stand: the summary's 100 m3/ha
    const TVysledek r = Spocti(s);
    const TZaznamHS* mlada = r.Zaznam(QStringLiteral("1b"));
    ASSERT_TRUE(mlada);
    // Age 45 is decade 5, and 11.5 % of a stock of 100 is 11.5. Regeneration felling is 0 because
    // the storey is far below its start at 81.
    EXPECT_DOUBLE_EQ(mlada->Hodnota(5, kTvZProcent), 11.5);
    EXPECT_DOUBLE_EQ(mlada->Hodnota(5, kToZProcent), 0);
    EXPECT_DOUBLE_EQ(mlada->PlochaMytni, 0);
    // The entry has no mature area to divide by, so the stock per hectare comes from summary 1:
    // 200 m3 on the 2 ha of 1a.
    EXPECT_DOUBLE_EQ(mlada->NormalniPaseka, 0.2 * 100);
    const TZaznamHS* jedna = r.Zaznam(QStringLiteral("1"));
    ASSERT_TRUE(jedna);
    EXPECT_DOUBLE_EQ(jedna->Plocha(), 4);
    // The summary works with its own area: 4 / 100 × 10 = 0.4 ha at 100 m3/ha.
    EXPECT_DOUBLE_EQ(jedna->NormalniPaseka, 0.4 * 100);
}

// The edge list: each case a unit and what its entries show.
TEST(SklavoVypocet, OkrajovePripady)
{
    // A case builds its unit in stavba, is computed with or without the inductive etat, and checks
    // the result in over.
    struct TPripad {
        const char* nazev;
        std::function<void(TStavba&)> stavba;
        bool induktivni;
        std::function<void(const TVysledek&)> over;
    };
    const TPripad pripady[] = {
        {"21a bez induktivního etátu vynechán",
         [](TStavba& s) { s.Jednoducha(QStringLiteral("21a"), 1, 95, 100); }, false,
         [](const TVysledek& r) { EXPECT_TRUE(r.Seznam.empty()); }},
        {"21a s induktivním etátem započten",
         [](TStavba& s) { s.Jednoducha(QStringLiteral("21a"), 1, 95, 100); }, true,
         [](const TVysledek& r) { EXPECT_TRUE(r.Zaznam(QStringLiteral("21a"))); }},
        {"zvláštní status vynechán bez induktivního etátu",
         [](TStavba& s) {
             // The stand's own status is 0 and its category is 10a, so what leaves it out are the
             // status rows linked to it.
             const qint64 por = s.Porost(QStringLiteral("10a"), 0, {}, {QStringLiteral("x"), QStringLiteral("6")});
             s.Drevina(s.Skupina(por, 1, {TStavba::Etaz(1, 95)}).front(), QStringLiteral("SM"), 10);
         },
         false, [](const TVysledek& r) { EXPECT_TRUE(r.Seznam.empty()); }},
        {"překryv 10 a 21 dává 21",
         [](TStavba& s) {
             // Overlap 21 wins over the stand's own category 10, and the blank after it must not
             // end up in the category.
             const qint64 por = s.Porost(QStringLiteral("10"), 0, {QStringLiteral("10"), QStringLiteral("21 ")});
             s.Drevina(s.Skupina(por, 1, {TStavba::Etaz(1, 95)}).front(), QStringLiteral("SM"), 10);
         },
         true, [](const TVysledek& r) { EXPECT_TRUE(r.Zaznam(QStringLiteral("21"))); }},
        {"31a s překryvem 31c",
         [](TStavba& s) {
             // Upper-case categories are found in lower case: 31A with an overlap 31C is entered
             // as 31c.
             const qint64 por = s.Porost(QStringLiteral("31A"), 0, {QStringLiteral("31a"), QStringLiteral("31C")});
             s.Drevina(s.Skupina(por, 1, {TStavba::Etaz(1, 95)}).front(), QStringLiteral("SM"), 10);
         },
         true, [](const TVysledek& r) { EXPECT_TRUE(r.Zaznam(QStringLiteral("31c"))); }},
        {"věk 0 jen plocha nulového věku",
         [](TStavba& s) { s.Jednoducha(QStringLiteral("10a"), 1, 0, 100); }, true,
         [](const TVysledek& r) {
             // An area of age 0 is kept apart: it is missing from row 0 and its stock of 100 is
             // not summed, yet Plocha() and the area column of the list still include the 2 ha.
             const TZaznamHS* z = r.Zaznam(QStringLiteral("10a"));
             ASSERT_TRUE(z);
             EXPECT_DOUBLE_EQ(z->PlochaVeku0, 2);
             EXPECT_DOUBLE_EQ(z->Hodnota(0, kPlocha), 0);
             EXPECT_DOUBLE_EQ(z->Hodnota(0, kZasoba), 0);
             EXPECT_DOUBLE_EQ(z->Plocha(), 2);
             EXPECT_EQ(RadekSeznamu(r.Seznam, 0)[2].trimmed(), QStringLiteral("2.00"));
         }},
        {"věk 305 v decenniu 30 a řádku 31",
         [](TStavba& s) { s.Jednoducha(QStringLiteral("10a"), 1, 305, 100); }, true,
         [](const TVysledek& r) {
             // By tens, age 305 would be decade 31, but it is held in 30. The row of old stands
             // sums it too, while decade 16, the last one printed separately, stays empty.
             const TZaznamHS* z = r.Zaznam(QStringLiteral("10a"));
             ASSERT_TRUE(z);
             EXPECT_DOUBLE_EQ(z->Hodnota(30, kZasoba), 100);
             EXPECT_DOUBLE_EQ(z->Hodnota(kRadekStarych, kZasoba), 100);
             EXPECT_DOUBLE_EQ(z->Hodnota(16, kZasoba), 0);
         }},
        {"jediná etáž bere PSK_P, dvě ETAZ_PP",
         [](TStavba& s) {
             // Set 1 is the only storey of its group, so its ETAZ_PP of 0.5 is passed over for the
             // group's 3 ha.
             TRadekEtaze e = TStavba::Etaz(1, 95);
             e.MaEtazPP = true;
             e.EtazPPHodnota = 0.5;
             s.Drevina(s.Skupina(s.Porost(QStringLiteral("10a")), 3, {e}).front(), QStringLiteral("SM"), 10);
             // The copy keeps ETAZ_PP 0.5, but now has a second storey beside it, so 0.5 counts.
             // Separate sets 2 and 3 put the two storeys into separate entries, where their areas
             // can be told apart.
             TRadekEtaze f = e;
             f.Hs = 2;
             const std::vector<qint64> dve = s.Skupina(s.Porost(QStringLiteral("10a")), 3, {f, TStavba::Etaz(3, 95)});
             s.Drevina(dve[0], QStringLiteral("SM"), 10);
             s.Drevina(dve[1], QStringLiteral("SM"), 10); // ETAZ_PP empty: PSK_P
         },
         true,
         [](const TVysledek& r) {
             EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("10a"), 1)->Plocha(), 3);
             EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("10a"), 2)->Plocha(), 0.5);
             EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("10a"), 3)->Plocha(), 3);
         }},
        {"podíl dřeviny",
         [](TStavba& s) {
             // Spruce at 100 % takes the full 2 ha and beech at 30 % another 0.6 ha, so an entry's
             // area can exceed that of its storey.
             const qint64 et = s.Jednoducha(QStringLiteral("10a"), 1, 95, 0);
             s.Drevina(et, QStringLiteral("BK"), 0, 30);
         },
         true, [](const TVysledek& r) { EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("10a"))->Plocha(), 2 + 0.6); }},
        {"souhrny 1, 3 a Cel za seřazenými soubory",
         [](TStavba& s) {
             // Added out of order on purpose of the check on sorting: entries must come by
             // category and then by set, with the summaries after them.
             s.Jednoducha(QStringLiteral("3a"), 5, 95, 10);
             s.Jednoducha(QStringLiteral("1a"), 7, 95, 10);
             s.Jednoducha(QStringLiteral("1a"), 2, 95, 10);
         },
         true,
         [](const TVysledek& r) {
             EXPECT_EQ(r.Klice(), (QStringList{QStringLiteral("1a   2 10020"), QStringLiteral("1a   7 10020"),
                                               QStringLiteral("3a   5 10020"), QStringLiteral("1"), QStringLiteral("3"),
                                               QStringLiteral("Cel")}));
             EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("Cel"))->Plocha(), 6);
             EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("1"))->Plocha(), 4);
             // The column is the entry's share of the total area: 2 of 6 ha is 33.33 %.
             EXPECT_EQ(RadekSeznamu(r.Seznam, 0)[3].trimmed(), QStringLiteral("33.33"));
         }},
        {"neznámé zkratky hlášeny jednou, bez součtů",
         [](TStavba& s) {
             const qint64 et = s.Jednoducha(QStringLiteral("10a"), 1, 95, 100, QStringLiteral("XY"));
             s.Drevina(et, QStringLiteral("XY"), 50);
             s.Drevina(et, QStringLiteral("???"), 50);
             s.Navrh(et, 10, QStringLiteral("QQ"), 10);
         },
         true,
         [](const TVysledek& r) {
             EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("10a"))->Hodnota(0, kZasoba), 0);
             EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("10a"))->Hodnota(0, kToUmistena), 0);
             EXPECT_DOUBLE_EQ(r.Zaznam(QStringLiteral("10a"))->Hodnota(0, kZasoba, 0), 150);
             ASSERT_EQ(r.Zpravy.size(), 1);
             EXPECT_TRUE(r.Zpravy[0].endsWith(QStringLiteral(": XY, QQ"))) << r.Zpravy[0].toStdString();
         }},
        {"chybějící kód dřeviny",
         [](TStavba& s) { s.Jednoducha(QStringLiteral("10a"), 1, 95, 100, QString()); }, true,
         [](const TVysledek& r) {
             // The name of the storey is put together from its parents: compartment 101, the first
             // ID that TStavba deals out, part a, then stand, group and storey, each 1.
             ASSERT_EQ(r.Zpravy.size(), 1);
             EXPECT_EQ(r.Zpravy[0], QStringLiteral("V etáži 101a111    Chybí kód dřeviny !!!  Dřevina se nenačte."));
         }},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TStavba s;
        p.stavba(s);
        // The result is a temporary that lives until over returns, so the pointers that over takes
        // from it stay valid throughout the checks.
        p.over(Spocti(s, p.induktivni));
    }
}

TEST(SklavoVypocet, ZruseniKonciCteni)
{
    TStavba s;
    // Jednoducha creates a compartment of its own at each call, which is why the progress reports
    // a total of 2.
    s.Jednoducha(QStringLiteral("1a"), 1, 95, 10);
    s.Jednoducha(QStringLiteral("1b"), 1, 95, 10);
    TVolbyVypoctu v;
    v.Lhc = sklavotest::kLhc;
    int oddeleni = 0;
    TPrubehVypoctu prubeh;
    prubeh.PriOddeleni = [&](int hotovo, int celkem) {
        oddeleni = hotovo;
        EXPECT_EQ(celkem, 2);
    };
    // Cancelling is asked for as soon as one compartment has been reported, so the second must not
    // be read.
    prubeh.Zruseno = [&] { return oddeleni >= 1; };
    QStringList zpravy;
    const TSeznamHS seznam = SectiEtaze(s.T, v, prubeh, zpravy);
    // The entries read so far are returned, not thrown away. There are no summaries among them,
    // because SectiSoubory is not called here.
    ASSERT_EQ(seznam.size(), 1u);
    EXPECT_EQ(seznam[0].Zaznam.Kategorie, QStringLiteral("1a"));
}
