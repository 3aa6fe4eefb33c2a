// Sklavo's reading of the unit's tables: a storey's fields of every type
// read as the computation wants them, and the detail rows by their link in
// table order whatever order the table holds them in.
#include "programs/sklavo/tests/sada.h"
#include "programs/sklavo/vstup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sklavotest;

namespace {

TEST(SklavoVstup, RadkyPodleVazbyVPoradiTabulky)
{
    // The links are added interleaved and unsorted. The rows of link 5 go in first, third and
    // sixth and must come back together as a, c, f.
    sklavo::TPodleVazby<QString> t;
    const std::vector<std::pair<qint64, const char*>> radky = {{5, "a"}, {3, "b"}, {5, "c"}, {1, "d"}, {3, "e"}, {5, "f"}};
    for (const auto& [vazba, radek] : radky)
        t.Pridej(vazba, QLatin1String(radek));
    // The questions jump back and forth and repeat, so an answer may not depend on the one before.
    // Links without rows, below, between and above the existing ones, give an empty span.
    const struct {
        qint64 Vazba;
        QStringList Radky;
    } pripady[] = {{5, {"a", "c", "f"}}, {3, {"b", "e"}}, {1, {"d"}}, {4, {}}, {0, {}}, {9, {}}, {3, {"b", "e"}},
                   {3, {"b", "e"}}, {5, {"a", "c", "f"}}, {1, {"d"}}, {2, {}}, {6, {}}, {5, {"a", "c", "f"}}};
    for (const auto& p : pripady) {
        const std::span<const QString> nalezene = t.Radky(p.Vazba);
        EXPECT_EQ(QStringList(nalezene.begin(), nalezene.end()), p.Radky) << p.Vazba;
    }
}

// ETAZ_PP and the storey's numbers in the field types a unit may hold.
TEST(SklavoVstup, EtazKazdehoTypuPole)
{
    // TypPlochy and Plocha set ETAZ_PP; TypCisel and Cislo serve both ZAKM and VEK, which is why
    // Cele is checked against both. MaPlochu tells an empty field from a zero: 0.0 and the text
    // "x" count as filled with value 0, an empty text or a null does not.
    const struct {
        const char* Popis;
        TFieldType TypPlochy;
        QVariant Plocha;
        TFieldType TypCisel;
        QVariant Cislo;
        bool MaPlochu;
        double Hodnota;
        int Cele;
    } pripady[] = {
        {"reálná čísla", F, 2.5, F, 95.0, true, 2.5, 95},
        {"reálná nula je vyplněná", F, 0.0, N, 95, true, 0, 95},
        {"prázdné reálné", F, QVariant(), I, 95, false, 0, 95},
        {"text s čárkou", S, QStringLiteral("1,5"), S, QStringLiteral(" 95 "), true, 1.5, 95},
        {"text, který není číslo", S, QStringLiteral("x"), S, QStringLiteral("x"), true, 0, 0},
        {"prázdný text", S, QString(), S, QString(), false, 0, 0},
    };
    for (const auto& p : pripady) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const TSadaSklava sada(dir.path());
        // Storey table of the set written again with a single row, its links now integers instead
        // of floats. Group 40 must then have exactly one storey, so rows left from the first
        // writing would fail the size check.
        Tabulka(sada.Data(), QStringLiteral("ETAZ.DB"),
                {{"ID", I}, {"VAZBA", I}, {"ETAZ", S, 1}, {"ETAZ_PP", p.TypPlochy, 8}, {"ZAKM", p.TypCisel, 8},
                 {"HS", N}, {"OBMYTI", N}, {"OBN_DOBA", N}, {"VEK", p.TypCisel, 8}},
                {{50, 40, QStringLiteral("1"), p.Plocha, p.Cislo, 1, 100, 20, p.Cislo}});
        // Fresh tables for each case, so rows of an earlier case cannot be found under link 40.
        sklavo::TTabulkyCelku t;
        QString chyba;
        ASSERT_TRUE(sklavo::NactiTabulky(sada.Data(), sada.Cesta(QStringLiteral("prog/Ciselnik")), t, chyba))
            << chyba.toStdString();
        const std::span<const sklavo::TRadekEtaze> etaze = t.Etaze.Radky(40);
        ASSERT_EQ(etaze.size(), 1u) << p.Popis;
        EXPECT_EQ(etaze[0].Id, 50) << p.Popis;
        EXPECT_EQ(etaze[0].MaEtazPP, p.MaPlochu) << p.Popis;
        EXPECT_DOUBLE_EQ(etaze[0].EtazPPHodnota, p.Hodnota) << p.Popis;
        EXPECT_EQ(etaze[0].Vek, p.Cele) << p.Popis;
        EXPECT_EQ(etaze[0].Zakm, p.Cele) << p.Popis;
    }
}

} // namespace
