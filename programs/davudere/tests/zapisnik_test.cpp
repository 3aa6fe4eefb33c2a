// The relascope notebook: its computation and storing over the edge cases,
// the grid operations and loading a stored notebook.
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/davka.h"
#include "programs/davudere/tests/pracoviste.h"
#include "programs/tabzasoba/tabzasoba.h"

#include "platform/db/table.h"
#include "platform/text/numbers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace davudere {
namespace {

// Gives each test a new stand with its notebook open and the header filled in: area 2.5 ha and age
// 80, the values the expected results are worked out from. The tests load rows through Nacti and
// read stored results back through Sest and Radku.
class Zapisnik : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetDecimalSeparator(QLatin1Char('.'));
        program = std::make_unique<TDavudere>(p.Program);
        QString chyba;
        ASSERT_TRUE(program->Spust(nullptr, {}, chyba));
        klic = NovyPorost(program->Tabulky, program->Spojeni.Vychozi);
        program->Zapisnik.Otevri(klic);
        NastavHlavicku(program->Zapisnik, {"1", "2", "a", "1", "", "1", "2.5", "80", "Les"});
    }
    void TearDown() override { platform::SetDecimalSeparator(QLatin1Char(',')); }

    TZapisnik& Z() { return program->Zapisnik; }

    // Loads the notebook from a text file, as the batch run does. Fields are separated by tabs: a
    // "stanovisko" line has the point, the slope and a count for each species in the order of
    // "dreviny"; a "vyska" line has the point, species, diameter and height. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void Nacti(const QStringList& radky)
    {
        const QString soubor = p.Soubor("zapisnik.txt", radky);
        QString chyba;
        ASSERT_TRUE(NactiSouborZapisniku(soubor, Z(), chyba)) << chyba.toStdString();
    }

    // A value of the stored RelSest row of a species; "-" when there is none.
    QString Sest(const QString& kod, const char* pole)
    {
        // The range limits the reading to the stand in klic and must be cancelled afterwards, as
        // the table object is shared with the program. "-" for a missing row stays distinct from
        // the empty text of an empty field.
        platform::db::TTable& t = program->Tabulky.RelSest();
        t.SetRange({klic}, {klic});
        QString v = QStringLiteral("-");
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("DR_ZKR").AsString() == kod)
                v = t.FieldByName(QLatin1String(pole)).AsString();
        t.CancelRange();
        return v;
    }
    int Radku(platform::db::TTable& t)
    {
        // RecordCount is taken while the range is set, so it counts the rows of this stand and not
        // of the whole table.
        t.SetRange({klic}, {klic});
        const int n = t.RecordCount();
        t.CancelRange();
        return n;
    }
    // Row 0 of the totals holds G/ha. Columns 0 and 1 are taken by the label and the slope, so
    // species 1 stands in column 2.
    double G(int j) { return CtiCislo(Z().ZaujKmCel.Bunka(j + 1, 0)); }

    test::TPracoviste p;
    std::unique_ptr<TDavudere> program;
    int klic = 0;
};

TEST_F(Zapisnik, VypocetPodlePripadu)
{
    struct TPripad {
        const char* Popis;
        QStringList Radky;
        QString Plocha;
        std::vector<std::pair<int, double>> OcekavaneG;  // species position, G/ha
    };
    const double w30 = 1 / std::cos(30 * M_PI / 180);
    // G/ha is the sum of the weighted counts divided by the number of points, times the factor. A
    // blank count still leaves its point in the divisor: BK gives (4 + 0) / 2 = 2. "1,5" counts as
    // 0, so (0 + 3) / 2 = 1.5. A slope of 30° weighs 1.1547; 90°, where the cosine is zero, weighs
    // 1.
    const TPripad pripady[] = {
        {"jedno stanovisko", {"dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t4"}, "2.5", {{1, 12}, {2, 4}}},
        {"dvě stanoviska, BK jen na jednom", {"dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t4", "stanovisko\t2\t0\t8\t"}, "2.5",
         {{1, 10}, {2, 2}}},
        {"svah 30°", {"dreviny\tSM", "stanovisko\t1\t30\t10"}, "2.5", {{1, 10 * w30}}},
        {"svah 90° váží 1", {"dreviny\tSM", "stanovisko\t1\t90\t10"}, "2.5", {{1, 10}}},
        {"koeficient 2", {"koef\t2", "dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t4"}, "2.5", {{1, 24}, {2, 8}}},
        {"koeficient abc je 1", {"koef\tabc", "dreviny\tSM", "stanovisko\t1\t0\t12"}, "2.5", {{1, 12}}},
        {"počet s čárkou není číslo", {"dreviny\tSM", "stanovisko\t1\t0\t1,5", "stanovisko\t2\t0\t3"}, "2.5", {{1, 1.5}}},
    };
    for (const TPripad& pr : pripady) {
        // Nothing is stored in this loop, so opening the stand again brings back an empty notebook
        // and no case sees the rows of the one before.
        Z().Otevri(klic);
        Nacti(pr.Radky);
        for (const auto& [j, g] : pr.OcekavaneG)
            EXPECT_NEAR(G(j), g, 1e-9) << pr.Popis << " species " << j;
    }
    // The correction factor edit shows what was read.
    Z().Otevri(klic);
    Nacti({"koef\tabc", "dreviny\tSM", "stanovisko\t1\t0\t12"});
    Z().VypocitejAUloz();
    EXPECT_EQ(Z().OprKoef, "1");
}

TEST_F(Zapisnik, PrumernaVyskaJenKladnych)
{
    Nacti({"dreviny\tSM", "stanovisko\t1\t0\t4", "stanovisko\t2\t0\t4", "stanovisko\t3\t0\t4", "vyska\t1\tSM\t30\t20",
           "vyska\t3\tSM\t34\t24"});
    // Point 2 has a count but no height, and it is left out of the mean: (20 + 24) / 2 = 22, not
    // 44 / 3. The diameters in the next column to the left give (30 + 34) / 2 = 32.
    EXPECT_EQ(Z().VysTlCel.Bunka(2, 0), "22");
    EXPECT_EQ(Z().VysTlCel.Bunka(1, 0), "32");
}

TEST_F(Zapisnik, UlozeniAVysledkyRelSest)
{
    Nacti({"dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t4", "vyska\t1\tSM\t30\t24", "vyska\t1\tBK\t28\t26"});
    Z().VypocitejAUloz();
    EXPECT_FALSE(Z().Zmeneno());
    // One RelZap row for each count, one point times two species, and one RelVys row for each
    // measured height.
    EXPECT_EQ(Radku(program->Tabulky.RelZap()), 2);
    EXPECT_EQ(Radku(program->Tabulky.RelVys()), 2);

    const double fSm = program->Koeficienty.FormHeight("SM", 80, 30, 24);
    const double fBk = program->Koeficienty.FormHeight("BK", 80, 28, 26);
    // Guards the comparisons below: with a zero form height the expected stocks would be zero too,
    // and a result that was never computed would pass.
    ASSERT_GT(fSm, 0);
    const double ztSm = tabzasoba::TabulkovaZasoba("sm", 30, 24).ZT;
    const double ztBk = tabzasoba::TabulkovaZasoba("bk", 28, 26).ZT;
    // Stock per hectare (form height times G/ha, 12 and 4 here) divided by the table stock for the
    // same diameter and height: the share of a hectare that the species fully stocks.
    const double rhaSm = fSm * 12 / ztSm, rhaBk = fBk * 4 / ztBk;
    const double zakm = 10 * (rhaSm + rhaBk);
    // A missing row or an empty field becomes 0 here, so where emptiness itself matters the text
    // from Sest is compared instead.
    auto cislo = [&](const char* kod, const char* pole) { return Sest(kod, pole).toDouble(); };
    EXPECT_NEAR(cislo("SM", "JVT"), fSm, 1e-9);
    EXPECT_NEAR(cislo("SM", "ZHA"), fSm * 12, 1e-9);
    EXPECT_NEAR(cislo("SM", "ZHA_JEHL"), fSm * 12, 1e-9);
    // The split columns are filled on one side only: a conifer leaves the broadleaved column
    // empty, it does not store 0.
    EXPECT_EQ(Sest("SM", "ZHA_LIST"), "");
    EXPECT_NEAR(cislo("BK", "ZHA_LIST"), fBk * 4, 1e-9);
    EXPECT_NEAR(cislo("SM", "ZT"), ztSm, 1e-9);
    EXPECT_NEAR(cislo("SM", "ZTJ"), ztSm, 1e-9);
    EXPECT_NEAR(cislo("BK", "ZTL"), ztBk, 1e-9);
    EXPECT_NEAR(cislo("SM", "DR_PLO_RHA"), rhaSm, 1e-9);
    EXPECT_NEAR(cislo("SM", "DR_ZAKM"), rhaSm * 10, 1e-9);
    EXPECT_NEAR(cislo("SM", "DR_PLO_RED"), rhaSm * 2.5, 1e-9);
    EXPECT_NEAR(cislo("SM", "DR_ZAS_CEL"), fSm * 12 * 2.5, 1e-9);
    EXPECT_NEAR(cislo("SM", "DR_ZAS_J"), fSm * 12 * 2.5, 1e-9);
    EXPECT_NEAR(cislo("BK", "DR_ZAS_L"), fBk * 4 * 2.5, 1e-9);
    // The stocking of the whole stand, ten times the sum of both shares, is repeated in the row of
    // each species.
    EXPECT_NEAR(cislo("SM", "ZAKM"), zakm, 1e-9);
    EXPECT_NEAR(cislo("BK", "ZAKM"), zakm, 1e-9);
    // The species' part of the stand's stocking in percent. The next line applies it to the 2.5
    // ha, so the DR_PLO of both species add up to the stand area, unlike DR_PLO_RED, which shrinks
    // with low stocking.
    EXPECT_NEAR(cislo("SM", "DR_ZAST"), rhaSm * 10 / zakm * 100, 1e-9);
    EXPECT_NEAR(cislo("SM", "DR_PLO"), rhaSm * 10 / zakm * 100 * 2.5 / 100, 1e-9);
    EXPECT_EQ(Sest("SM", "JEHL"), Sest("JD", "JEHL") == "-" ? Sest("SM", "JEHL") : QString());
    EXPECT_NE(Sest("SM", "JEHL"), Sest("BK", "JEHL"));
    EXPECT_EQ(Sest("SM", "DR_KOD"), "1");
    EXPECT_EQ(Sest("BK", "DR_KOD"), "50");
    EXPECT_EQ(Sest("SM", "POR_V_ZAP"), "1");
    EXPECT_EQ(Sest("BK", "POR_V_ZAP"), "2");
    EXPECT_EQ(Sest("SM", "PLOCHA"), "2.5");
    // The header was posted with its stand code.
    platform::db::TTable& por = program->Tabulky.RelPor();
    ASSERT_TRUE(por.FindKey({klic}));
    // The first six header values set in SetUp joined together: 1, 2, a, 1, an empty one and 1.
    EXPECT_EQ(por.FieldByName("KODPOROSTU").AsString(), "12a11");
}

TEST_F(Zapisnik, OkrajeVysledku)
{
    struct TPripad {
        const char* Popis;
        QString Plocha;
        QStringList Radky;
        const char* Kod;
        std::vector<std::pair<const char*, const char*>> Pole;  // field, value ("*" any but empty)
    };
    // An area of zero or less is stored as 1. A height of 6.4 gives no table stock, so what is
    // divided by it becomes 0 instead of failing, while the stock from form height and G/ha stays.
    // A missing row is expected as "-" in KLIC.
    const TPripad pripady[] = {
        {"plocha 0 je 1 ha", "0", {"dreviny\tSM", "stanovisko\t1\t0\t12", "vyska\t1\tSM\t30\t24"}, "SM",
         {{"PLOCHA", "1"}}},
        {"záporná plocha je 1 ha", "-3", {"dreviny\tSM", "stanovisko\t1\t0\t12", "vyska\t1\tSM\t30\t24"}, "SM",
         {{"PLOCHA", "1"}}},
        {"kód mimo Rel_drev je jehličnan s číslem 0", "1", {"dreviny\tXY", "stanovisko\t1\t0\t12"}, "XY",
         {{"DR_KOD", "0"}, {"JEHL", "*"}, {"ZTJ", "0"}}},
        {"h pod 7: ZT 0, zásoba zůstává", "1", {"dreviny\tSM", "stanovisko\t1\t0\t12", "vyska\t1\tSM\t30\t6.4"}, "SM",
         {{"ZT", "0"}, {"DR_PLO_RHA", "0"}, {"DR_ZAKM", "0"}, {"DR_PLO_RED", "0"}, {"ZHA", "*"}, {"DR_ZAS_CEL", "*"},
          {"DR_ZAST", "0"}, {"DR_PLO", "0"}}},
        {"keře nemají tabulkovou zásobu", "1", {"dreviny\tKOS", "stanovisko\t1\t0\t12", "vyska\t1\tKOS\t30\t24"}, "KOS",
         {{"ZT", "0"}, {"DR_ZAKM", "0"}, {"JVT", "0"}}},
        {"druh s G 0 nemá řádek", "1", {"dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t"}, "BK", {{"KLIC", "-"}}},
    };
    for (const TPripad& pr : pripady) {
        Z().Otevri(klic);
        // The area has to be in the header before the store, which takes it into the results.
        Z().NastavPoleHlavicky("PLOCHA", pr.Plocha);
        Nacti(pr.Radky);
        Z().VypocitejAUloz();
        for (const auto& [pole, hodnota] : pr.Pole) {
            const QString v = Sest(QLatin1String(pr.Kod), pole);
            if (QLatin1String(hodnota) == QLatin1String("*"))
                EXPECT_FALSE(v.isEmpty() || v == "0" || v == "-") << pr.Popis << " " << pole;
            else
                EXPECT_EQ(v, QLatin1String(hodnota)) << pr.Popis << " " << pole;
        }
    }
}

TEST_F(Zapisnik, BezPoctuJenMaze)
{
    Nacti({"dreviny\tSM", "stanovisko\t1\t0\t12"});
    Z().VypocitejAUloz();
    // Makes sure there is a stored row to delete; otherwise the zeros below would prove nothing.
    ASSERT_EQ(Radku(program->Tabulky.RelSest()), 1);
    Z().Otevri(klic);
    Nacti({"dreviny\tSM", "stanovisko\t1\t0\t"});
    // Storing a notebook without a single count is not an error: it removes the stand's earlier
    // rows and results and writes no new ones.
    Z().VypocitejAUloz();
    EXPECT_EQ(Radku(program->Tabulky.RelSest()), 0);
    EXPECT_EQ(Radku(program->Tabulky.RelZap()), 0);
}

// Answers the notebook's questions from queues filled by the test, in the order they are asked.
// With nothing queued, a confirmation is answered Yes and a choice is cancelled.
class TOdpovedi : public TDotazyZapisniku {
public:
    std::deque<bool> Ano;
    // An entry may be an empty text, which is not the same as a cancelled dialog: the first is a
    // confirmed empty choice, the second is nullopt.
    std::deque<std::optional<QString>> Druhy, Cisla;
    QStringList Otazky;
    bool Potvrd(const QString& otazka) override
    {
        Otazky << otazka;
        // The answer is copied before the queue drops it.
        const bool a = Ano.empty() || Ano.front();
        if (!Ano.empty())
            Ano.pop_front();
        return a;
    }
    std::optional<QString> VyberDrevinu(const QString&) override { return Vezmi(Druhy); }
    std::optional<QString> CisloStanoviska(const QString&) override { return Vezmi(Cisla); }
    static std::optional<QString> Vezmi(std::deque<std::optional<QString>>& z)
    {
        if (z.empty())
            return std::nullopt;
        auto v = z.front();
        z.pop_front();
        return v;
    }
};

TEST_F(Zapisnik, StanoviskaPrecislovanaPrezijiUlozeni)
{
    Nacti({"dreviny\tSM", "stanovisko\t1\t0\t1", "stanovisko\t2\t0\t2", "stanovisko\t3\t0\t3"});
    TOdpovedi o;
    // The spaces around the number are trimmed before it becomes the label.
    o.Cisla = {QStringLiteral(" 7 ")};
    // Row 2 becomes 7, then row 3 is labelled 3 already: labels 1, 7, 3.
    Z().ZmenCisloStanoviska(2, o);
    EXPECT_EQ(Z().ZaujKm.Bunka(0, 2), "7");
    EXPECT_EQ(Z().VysTlou.Bunka(0, 2), "7");
    Z().VypocitejAUloz();
    Z().Otevri(klic);
    // The rows are looked up by label, not by position, since loading need not return them in the
    // order 1, 7, 3. The count 2 must have moved with its point to label 7.
    for (const auto& [popisek, pocet] : {std::pair{"1", "1"}, {"3", "3"}, {"7", "2"}}) {
        int radek = 0;
        for (int r = 1; r < Z().ZaujKm.Radku(); ++r)
            if (Z().ZaujKm.Bunka(0, r) == QLatin1String(popisek))
                radek = r;
        ASSERT_GT(radek, 0) << popisek;
        EXPECT_EQ(Z().ZaujKm.Bunka(2, radek), QLatin1String(pocet)) << popisek;
    }
}

TEST_F(Zapisnik, DalsiVolneCisloOdPoctuRadku)
{
    struct TPripad {
        QStringList Popisky;
        const char* Volne;
    };
    // Gaps are not filled: 1, 2, 4 gives 5 although 3 is free, and 4, 5, 6 gives 7, not 1.
    const TPripad pripady[] = {{{"1", "2", "3"}, "4"}, {{"1", "2", "4"}, "5"}, {{"4", "5", "6"}, "7"}, {{"1"}, "2"}};
    for (const TPripad& pr : pripady) {
        // One row more than there are labels, as row 0 is the header.
        Z().ZaujKm.NastavRadku(int(pr.Popisky.size()) + 1);
        for (int r = 0; r < pr.Popisky.size(); ++r)
            Z().ZaujKm.NastavBunku(0, r + 1, pr.Popisky[r]);
        EXPECT_EQ(Z().DalsiVolneCislo(), QLatin1String(pr.Volne)) << pr.Popisky.join(',').toStdString();
    }
}

TEST_F(Zapisnik, OperaceMrizek)
{
    Nacti({"dreviny\tSM\tBK\tJD", "stanovisko\t1\t5\t1\t2\t3", "stanovisko\t2\t5\t4\t5\t6", "vyska\t2\tBK\t30\t25"});
    TOdpovedi o;
    // Deleting BK moves JD into its columns, heights with it.
    Z().ZrusDrevinu(3);
    EXPECT_EQ(Z().PocetDrevin(), 2);
    EXPECT_EQ(Z().ZaujKm.Bunka(3, 0), "JD");
    EXPECT_EQ(Z().ZaujKm.Bunka(3, 2), "6");
    EXPECT_EQ(Z().ZaujKm.Bunka(4, 2), "");
    EXPECT_EQ(Z().VysTlou.Bunka(3, 0), "JD (d)");
    EXPECT_EQ(Z().VysTlou.Bunka(4, 0), "JD (h)");
    // BK had the diameter 30 in this cell. JD has no heights, so the cell must be empty and not
    // keep the value of the deleted species.
    EXPECT_EQ(Z().VysTlou.Bunka(3, 2), "");
    // A new species takes the next column.
    o.Druhy = {QStringLiteral("DB")};
    Z().NovaDrevina(o);
    EXPECT_EQ(Z().ZaujKm.Bunka(4, 0), "DB");
    EXPECT_EQ(Z().VysTlou.Bunka(5, 0), "DB (d)");
    EXPECT_EQ(Z().VysTlou.Bunka(6, 0), "DB (h)");
    // The count grid has two leading columns and one for each species, the height grid one leading
    // column and two for each species. With n species that is 1 + 2n = 2 * (n + 2) - 3, and both
    // grids have to be resized together.
    EXPECT_EQ(Z().VysTlou.Sloupcu(), 2 * Z().ZaujKm.Sloupcu() - 3);
    // The species dialog confirming nothing (an empty code) adds nothing.
    o.Druhy = {QString()};
    Z().NovaDrevina(o);
    EXPECT_EQ(Z().PocetDrevin(), 3);
    // Changing a species renames its three headers.
    o.Druhy = {QStringLiteral("MD")};
    Z().ZmenDrevinu(2, o);
    EXPECT_EQ(Z().ZaujKm.Bunka(2, 0), "MD");
    EXPECT_EQ(Z().VysTlou.Bunka(1, 0), "MD (d)");
    EXPECT_EQ(Z().VysTlou.Bunka(2, 0), "MD (h)");
    // A new sample point copies the slope above it.
    Z().NoveStanovisko();
    EXPECT_EQ(Z().ZaujKm.Radku(), 4);
    EXPECT_EQ(Z().ZaujKm.Bunka(0, 3), "3");
    EXPECT_EQ(Z().ZaujKm.Bunka(1, 3), "5");
    EXPECT_EQ(Z().VysTlou.Bunka(0, 3), "3");
    // Deleting point 1 after Yes moves the rows up; No keeps them.
    o.Ano = {false};
    Z().ZrusStanovisko(1, o);
    EXPECT_EQ(Z().ZaujKm.Radku(), 4);
    // The question names the label of the point, and it is asked before anything is removed.
    EXPECT_EQ(o.Otazky.back(), "Zrušit stanovisko 1?");
    o.Ano = {true};
    Z().ZrusStanovisko(1, o);
    EXPECT_EQ(Z().ZaujKm.Radku(), 3);
    EXPECT_EQ(Z().ZaujKm.Bunka(0, 1), "2");
    // The count of the former point 2 is now in row 1, and the height grid below has lost its row
    // as well.
    EXPECT_EQ(Z().ZaujKm.Bunka(2, 1), "4");
    EXPECT_EQ(Z().VysTlou.Radku(), 3);
}

TEST_F(Zapisnik, ZruseniJedinehoStanoviskaNechaPopisek)
{
    Nacti({"dreviny\tSM", "stanovisko\t1\t10\t12", "vyska\t1\tSM\t30\t24"});
    TOdpovedi o;
    // The queue is empty, so the question is answered Yes. The grids keep their one data row: the
    // slope, count and diameter are cleared, but the label stays, so the notebook is never without
    // a point.
    Z().ZrusStanovisko(1, o);
    EXPECT_EQ(Z().ZaujKm.Radku(), 2);
    EXPECT_EQ(Z().ZaujKm.Bunka(0, 1), "1");
    EXPECT_EQ(Z().ZaujKm.Bunka(1, 1), "");
    EXPECT_EQ(Z().ZaujKm.Bunka(2, 1), "");
    EXPECT_EQ(Z().VysTlou.Bunka(1, 1), "");
}

TEST_F(Zapisnik, CisloStanoviskaOverene)
{
    Nacti({"dreviny\tSM", "stanovisko\t1\t0\t1", "stanovisko\t7\t0\t1"});
    struct TPripad {
        const char* Text;
        TCisloStanoviska Vysledek;
    };
    // The text is trimmed before both checks: " 8 " is accepted and " 1" is found to exist. Only
    // whole numbers above zero are valid, and the labels compared are those in column 0 of the
    // grid.
    for (const TPripad& pr : {TPripad{" 8 ", TCisloStanoviska::Ok}, {"0", TCisloStanoviska::Chybne},
                              {"-3", TCisloStanoviska::Chybne}, {"x", TCisloStanoviska::Chybne},
                              {"7", TCisloStanoviska::Existuje}, {" 1", TCisloStanoviska::Existuje}})
        EXPECT_EQ(OverCisloStanoviska(QLatin1String(pr.Text), Z().ZaujKm), pr.Vysledek) << pr.Text;
}

TEST_F(Zapisnik, DruhBezPoctuNeskryjeDalsiPoNacteni)
{
    // BK has a header but no count: its position 2 is not stored, JD's 3 is.
    Nacti({"dreviny\tSM\tBK\tJD", "stanovisko\t1\t0\t12\t\t5", "vyska\t1\tJD\t40\t30"});
    Z().VypocitejAUloz();
    Z().Otevri(klic);
    // The stored positions 1 and 3 are packed into neighbouring columns on loading. Taking the
    // position as the column would leave an empty one where BK was, and JD's heights must follow
    // to columns 3 and 4.
    EXPECT_EQ(Z().PocetDrevin(), 2);
    EXPECT_EQ(Z().ZaujKm.Bunka(3, 0), "JD");
    EXPECT_EQ(Z().ZaujKm.Bunka(3, 1), "5");
    EXPECT_EQ(Z().VysTlou.Bunka(3, 1), "40");
    EXPECT_EQ(Z().VysTlou.Bunka(4, 1), "30");
}

TEST_F(Zapisnik, ZmenenyZapisnikNelzeZavrit)
{
    Nacti({"dreviny\tSM", "stanovisko\t1\t0\t12"});
    EXPECT_TRUE(Z().Zmeneno());
    // Closing is refused, not forced, so the notebook stays open with its changes until they are
    // stored.
    EXPECT_FALSE(Z().Zavri());
    EXPECT_THROW(OverUlozeno(Z()), std::runtime_error);
    Z().VypocitejAUloz();
    EXPECT_NO_THROW(OverUlozeno(Z()));
    EXPECT_TRUE(Z().Zavri());
    EXPECT_FALSE(Z().Otevreny());
}

TEST_F(Zapisnik, ZmenaVekuUlozeHlavickuAPrepocteJvt)
{
    Nacti({"dreviny\tSM", "stanovisko\t1\t0\t12", "vyska\t1\tSM\t30\t24"});
    const QString jvt = Z().VysTlCel.Bunka(2, 1);
    EXPECT_FALSE(jvt.isEmpty());
    // The coefficient rows cover ages below 1000 only.
    Z().NastavPoleHlavicky("VEK", "1200");
    EXPECT_EQ(Z().VysTlCel.Bunka(2, 1), "");
    EXPECT_EQ(Z().ZaujKmCel.Bunka(2, 1), "");
    // A separate table object on the same data sees only what was really posted, not an edit still
    // held by the program's own table.
    platform::db::TTable por;
    por.SetDatabaseName(p.Data);
    por.SetTableName("RelPor");
    por.Open();
    ASSERT_TRUE(por.FindKey({klic}));
    EXPECT_EQ(por.FieldByName("VEK").AsInteger(), 1200);
}

} // namespace
} // namespace davudere

namespace davudere {
namespace {

TEST_F(Zapisnik, UlozeniPrepiseJenRadkyPorostu)
{
    // A second stand stored beside the first.
    int druhy = NovyPorost(program->Tabulky, {});
    Z().Otevri(druhy);
    Nacti({"dreviny\tBK", "stanovisko\t1\t0\t7", "vyska\t1\tBK\t30\t25"});
    Z().VypocitejAUloz();
    Z().Otevri(klic);
    Nacti({"dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t4", "stanovisko\t2\t0\t8\t3", "vyska\t1\tSM\t30\t24",
           "vyska\t2\tSM\t32\t26"});
    Z().VypocitejAUloz();
    platform::db::TTable& sest = program->Tabulky.RelSest();
    // Marks the stored rows with a page number that the notebook does not compute, so a value left
    // behind in a reused row would show.
    sest.SetRange({klic}, {klic});
    for (sest.First(); !sest.Eof(); sest.Next()) {
        sest.Edit();
        sest.FieldByName("STRANKA").SetAsInteger(9);
        sest.Post();
    }
    sest.CancelRange();
    // Stored again with fewer rows: the surplus goes, nothing old stays in the rows kept.
    Z().Otevri(klic);
    Nacti({"dreviny\tJD", "stanovisko\t1\t0\t5"});
    Z().VypocitejAUloz();
    // Four counts, two heights and two results were stored before; now there is one count, no
    // height and one result.
    EXPECT_EQ(Radku(program->Tabulky.RelZap()), 1);
    EXPECT_EQ(Radku(program->Tabulky.RelVys()), 0);
    EXPECT_EQ(Radku(program->Tabulky.RelSest()), 1);
    EXPECT_EQ(Sest("JD", "STRANKA"), "");
    EXPECT_EQ(Sest("JD", "DR_KOD"), "10");
    EXPECT_EQ(Sest("SM", "KLIC"), "-");
    // The other stand's rows are untouched.
    std::swap(klic, druhy);
    EXPECT_EQ(Radku(program->Tabulky.RelZap()), 1);
    EXPECT_EQ(Radku(program->Tabulky.RelVys()), 1);
    EXPECT_EQ(Sest("BK", "GHA"), "7");
}

} // namespace
} // namespace davudere
