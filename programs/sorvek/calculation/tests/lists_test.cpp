// The lists of the plan and the area tables over a small unit with one case
// per rule (tests/lists: compartments 7 and 8, two cadastral areas, two
// owners), each table read back and compared with values worked out by hand.
#include "programs/sorvek/calculation/areatables.h"
#include "programs/sorvek/calculation/tests/calculationtest.h"
#include "tools/gensamples/unitgenerator.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using sorvektest::TRadek;

// The unit is computed once; the tests read its tables.
class SorvekSeznamy : public sorvektest::TSpolecnyVypocet<SorvekSeznamy> {
public:
    static QString Zdroje() { return QStringLiteral(SORVEK_LISTS_UNIT); }

protected:
    std::vector<TRadek> Radky(const QString& soubor) { return celek_->Radky(soubor); }

    // The values of the fields named, joined by "|" one text a row ("-"
    // for an empty value, numbers to six decimals).
    std::vector<std::string> Texty(const QString& soubor, std::initializer_list<const char*> pole)
    {
        return Texty(Radky(soubor), pole);
    }
    static std::vector<std::string> Texty(const std::vector<TRadek>& radky, std::initializer_list<const char*> pole)
    {
        std::vector<std::string> v;
        for (const TRadek& r : radky) {
            QStringList casti;
            for (const char* p : pole) {
                const QVariant h = r.at(QLatin1String(p));
                casti << (!h.isValid()                        ? QStringLiteral("-")
                          : h.typeId() == QMetaType::Double ? QString::number(std::round(h.toDouble() * 1e6) / 1e6)
                                                            : h.toString());
            }
            v.push_back(casti.join(QLatin1Char('|')).toStdString());
        }
        return v;
    }
};

using TTexty = std::vector<std::string>;

// Storeys up to 40 years with a qualifying thinning or cleaning: urgency
// "4" and a repeated thinning qualify, 41 years does not; the designations
// go into the first row written within their group only, and a later
// compartment's first row carries its number again.
TEST_F(SorvekSeznamy, ThinningListRowsAndFirstRowDesignations)
{
    EXPECT_EQ(Texty(QStringLiteral("TABVYCHO.DB"),
                    {"LHC", "POddel", "Oddel", "Dilec", "Porost", "PorSk", "Etaz", "PloPor", "Probir", "Prorez", "Naleh", "PocZas", "StareOzn"}),
              (TTexty{"700200|7|7|a|1|7a1| 1 |2|1.5|-|2|2|7a1x", "700200|7|-|-|-|-| 1 |-|-|0.5|4|1|7a1x",
                      "700200|7|-|-|-|-| 2 |-|1|-|1|1|7a1x", "700200|7|-|-|4|7a4| 1 |1|-|0.8|3|2|-",
                      "700200|8|8|b|1|8b1| 2 |3|0.5|-|1|1|-"}));
}

// Below the requirement (10 of 25, 0 of 5) listed; equal to it and without a
// planned share not; the "neu" group (stored lower-cased) never. The note
// runs from "NMD:" to "DTO:", untrimmed.
TEST_F(SorvekSeznamy, MeliorativeSpeciesBelowTheRequirement)
{
    EXPECT_EQ(Texty(QStringLiteral("TBMelDr1.DB"),
                    {"LHC_KOD", "Odd", "Dil", "Por", "Skup", "Etaz", "ETAZ_PS", "HS", "LT", "PrcZkRzh", "MZD", "MZDDleHS",
                     "Proc_HS", "Ploch_HS", "Ploch_Zales", "Poznamka", "PSK_P", "Platnost", "StareOzn"}),
              (TTexty{"700200|7|a|1|7a1| 1 |1.2|53|5K2|25|10|25|10|0|0|chybí sadební materiál |2|2021-2030|7a1x",
                      "700200|8|b|1|8b1| 2 |1|1|5K2|5|0|5|0|0|0|-|3|2021-2030|-"}));
}

// Reason "5" at 50 years with felling: a row per paragraph in both tables;
// felling at 79 years in both, at 80 in neither; 60 years over a rotation of
// 50 without felling (in a "Neu" group, which these lists keep) only with
// the unplaced felling. "§31" rows come first; the "DTO:" note is cut at
// "NMD:", untrimmed. The fellings under bark: spruce 100 -> 91, 50 -> 45.
TEST_F(SorvekSeznamy, FellingDeviationsPlacedAndUnplaced)
{
    const auto pole = {"Paragraf", "Odd", "Dil", "Por", "Skup", "Etaz", "DuvTO", "PlochTO", "VEK", "OBMYTI", "ETAZ_TO", "Poznamka"};
    const std::string r31 = "§31 odstavec 2|7|a|2|7a2| 1 |5|1.2|50|100|91|sucho ";
    const std::string r33 = "§33 odstavec 4|7|a|2|7a2| 1 |5|1.2|50|100|91|sucho ";
    const std::string r79 = "§33 odstavec 4|8|b|1|8b1| 3 |-|0.5|79|100|45|-";
    EXPECT_EQ(Texty(QStringLiteral("TBDuvTO.DB"), pole), (TTexty{r31, r33, r79}));
    EXPECT_EQ(Texty(QStringLiteral("TBDuvTO_N.DB"), pole),
              (TTexty{r31, r33, "§33 odstavec 4|7|a|3|neu| 1 |-|0|60|50|0|-", r79}));
}

// A storey row, then a row a record; kinds 1, 3, 2 ("Neu" kept), 5 and 6;
// by species the kinds split into their columns, kind 6 only into the
// total, each share of its column's total.
TEST_F(SorvekSeznamy, AfforestationByStoreyAndBySpecies)
{
    EXPECT_EQ(Texty(QStringLiteral("TBHolina.DB"), {"Odd", "Por", "Skup", "Zp_zal", "PlochZal", "Drev", "Procento", "PlochDrev"}),
              (TTexty{"7|2|7a2|1|0.7|-|-|-", "-|-|-|1|-|SM|60|0.4", "-|-|-|3|-|BK|40|0.3", "7|3|neu|2|0.2|-|-|-",
                      "-|-|-|2|-|SM|100|0.2", "7|4|7a4|5|0.3|-|-|-", "-|-|-|5|-|JD|50|0.1", "-|-|-|6|-|DB|50|0.2"}));
    const auto druhy = Radky(QStringLiteral("TBZalDre.DB"));
    ASSERT_EQ(druhy.size(), 4u);
    struct TOcekavani {
        const char* drev;
        int kod;
        bool jehl;
        double hol, vyl, tez, cel, procCel;
    };
    const TOcekavani ocekavani[] = {{"BK", 50, false, 0, 0, 0.3, 0.3, 25},
                                    {"DB", 40, false, 0, 0, 0, 0.2, 0.2 / 1.2 * 100},
                                    {"JD", 10, true, 0, 0, 0.1, 0.1, 0.1 / 1.2 * 100},
                                    {"SM", 1, true, 0.4, 0.2, 0, 0.6, 50}};
    for (size_t i = 0; i < 4; ++i) {
        const TRadek& r = druhy[i];
        const TOcekavani& o = ocekavani[i];
        EXPECT_EQ(r.at(QStringLiteral("DREV")).toString(), QLatin1String(o.drev));
        EXPECT_EQ(r.at(QStringLiteral("Kod")).toInt(), o.kod) << o.drev;
        EXPECT_EQ(r.at(QStringLiteral("Jehl")).toBool(), o.jehl) << o.drev;
        EXPECT_NEAR(r.at(QStringLiteral("PlochHol")).toDouble(), o.hol, 1e-9) << o.drev;
        EXPECT_NEAR(r.at(QStringLiteral("PlochVyl")).toDouble(), o.vyl, 1e-9) << o.drev;
        EXPECT_NEAR(r.at(QStringLiteral("PlochTez")).toDouble(), o.tez, 1e-9) << o.drev;
        EXPECT_NEAR(r.at(QStringLiteral("PlochCel")).toDouble(), o.cel, 1e-9) << o.drev;
        EXPECT_NEAR(r.at(QStringLiteral("ProcPloCel")).toDouble(), o.procCel, 1e-9) << o.drev;
    }
    EXPECT_NEAR(druhy[3].at(QStringLiteral("ProcPloHol")).toDouble(), 100, 1e-9);
    EXPECT_NEAR(druhy[0].at(QStringLiteral("ProcPloTez")).toDouble(), 75, 1e-9);
}

// German reports name the afforested species by their German codes; the
// code stays that of the Czech abbreviation.
TEST_F(SorvekSeznamy, GermanAfforestationCodes)
{
    sorvektest::TSpocitanyCelek nemecky;
    QString chyba;
    ASSERT_TRUE(nemecky.Spocitej(QStringLiteral(SORVEK_LISTS_UNIT), chyba, [](sorvek::TNastaveniVypoctu& n) { n.JazykSestav = 1; }))
        << chyba.toStdString();
    EXPECT_EQ(Texty(nemecky.Radky(QStringLiteral("TBZalDre.DB")), {"DREV", "Kod"}), (TTexty{"BU|50", "EI|40", "FI|1", "TA|10"}));
    const TTexty holina = Texty(nemecky.Radky(QStringLiteral("TBHolina.DB")), {"Drev"});
    EXPECT_EQ(holina[1], "FI");
    EXPECT_EQ(holina[2], "BU");
}

// An afforested species missing from the code list keeps its row under its
// own abbreviation, without a code and not a conifer, and is reported once.
TEST_F(SorvekSeznamy, AfforestedSpeciesMissingFromTheCodeList)
{
    QTemporaryDir zdroje;
    for (const QString& f : QDir(QStringLiteral(SORVEK_LISTS_UNIT)).entryList({QStringLiteral("*.csv")}))
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(SORVEK_LISTS_UNIT)).filePath(f), QDir(zdroje.path()).filePath(f)));
    QFile navrh(QDir(zdroje.path()).filePath(QStringLiteral("NAVRH.csv")));
    ASSERT_TRUE(navrh.open(QIODevice::Append));
    navrh.write("8,b,1,8b1,1,4,XY,0.25,0,100,0,,,,1\n8,b,1,8b1,2,1,XY,0.5,0,100,0,,,,1\n");
    navrh.close();
    sorvektest::TSpocitanyCelek c;
    QString chyba;
    ASSERT_TRUE(c.Spocitej(zdroje.path(), chyba)) << chyba.toStdString();
    EXPECT_EQ(Texty(c.Radky(QStringLiteral("TBZalDre.DB")), {"DREV", "Kod", "Jehl", "PlochHol"}).back(), "XY|-|false|0.75");
    EXPECT_EQ(c.zpravy.filter(QStringLiteral("XY")).size(), 1);
}

// Classes "a" (read as "A") and "S" and selected trees "2" and "V" listed,
// class "C" of a young beech alone would not be; two storeys of one group
// and age holding spruce share one key and merge their area, stock and
// felling instead of ending the calculation. Stocks and fellings under
// bark, each species row rounded: beech 40 -> 35, pine 20 -> 18, spruce
// 100 + 60 -> 91 + 55, spruce 300 -> 273 with its felling 100 -> 91.
TEST_F(SorvekSeznamy, PhenotypeClassesMergeStoreysOfOneKey)
{
    EXPECT_EQ(Texty(QStringLiteral("TBGenKl.DB"),
                    {"Majetek", "LesObl", "Drev", "Odd", "Dil", "Por", "Skup", "Vek", "GenKl", "VybStr", "Plocha", "PlDrev",
                     "HospSoub", "ZasobaDrev", "ObnTez", "StareOzn"}),
              (TTexty{"1|16|BK|7|a|1|7a1|30|-|2|2|0.6|53|35|0|7a1x", "1|16|BO|7|a|4|7a4|20|-|V|1|1|1|18|0|-",
                      "1|16|SM|7|a|1|7a1|30|A|-|2|3.4|53|146|0|7a1x", "1|16|SM|7|a|2|7a2|50|S|-|1.5|1.5|53|273|91|-"}));
}

// The worked example of the area table in compartment 7: two category
// columns (the "neu" group's 21a is left out), a stand of non-forest land,
// one of other land only, one without categories in a second cadastral
// area with remaining land; then the sum row, the underline switching there.
TEST_F(SorvekSeznamy, AreaTableRowsAndSumRows)
{
    EXPECT_EQ(Texty(QStringLiteral("TABPLOCH.DB"),
                    {"Podtrz", "TOdd", "Vlastnik", "Katastr", "Dil", "Por", "PorPlo", "PorVymera", "Kat1", "Kat2", "Kat3",
                     "Plo1", "Plo2", "Vymera1", "KodBe", "PloBe", "KodJOP", "PloJOP", "KodOP", "CelPlo", "CelVymera"}),
              (TTexty{"0|7|1|699080|a|1|2|2.1|10|32a|-|2|2|2.1|1|0.3|-|-|-|2.3|2.4",
                      "0|7|1|699080|a|2|1.5|1.5|10|32a|-|1.5|-|1.5|-|-|-|-|-|1.5|1.5",
                      "0|7|2|699080|a|3|-|-|10|32a|-|-|-|-|-|-|1|0.35|-|0|0",
                      "0|7|1|699101|a|4|1|1|10|32a|-|-|-|-|-|-|1|0.07|Ost|1|1",
                      "1|7|oddělení|Součet|-|-|-|-|-|-|-|3.5|2|3.6|-|0.3|-|0.42|-|4.8|4.9",
                      "1|8|1|699080|b|1|3|3|10|-|-|3|-|3|-|-|-|-|-|3|3",
                      "0|8|oddělení|Součet|-|-|-|-|-|-|-|3|-|3|-|0|-|0|-|3|3"}));
}

// Owners of one cadastral area with their total, a second cadastral area of
// one owner without one, the grand total. The entry of stands without
// categories is one row without a category; the owner and grand totals are
// told by each entry's own key.
TEST_F(SorvekSeznamy, AreaSummaryTotals)
{
    EXPECT_EQ(Texty(QStringLiteral("TABPLOSU.DB"),
                    {"Katastr", "Vlastnik", "Kateg", "PorPlo", "Bezlesi", "Jine", "Ostatni", "Celkem", "PorVymera", "CelkemVymera"}),
              (TTexty{"   699080|       1|10|6.5|-|-|-|-|6.6|-", "   699080|       1|32a|2|-|-|-|-|2.1|-",
                      "   699080|       1|Celkem|6.5|0.3|-|-|6.8|6.6|6.9", "   699080|       2|-|-|-|0.35|-|-|-|-",
                      "   699080|Celkem|10|6.5|-|-|-|-|6.6|-", "   699080|Celkem|32a|2|-|-|-|-|2.1|-",
                      "   699080|Celkem|Celkem|6.5|0.3|0.35|-|6.8|6.6|6.9", "   699101|       1|-|1|-|-|0.07|1|1|1",
                      "Celkem|Celkem|10|6.5|-|-|-|-|6.6|-", "Celkem|Celkem|32a|2|-|-|-|-|2.1|-",
                      "Celkem|Celkem|Celkem|7.5|0.3|0.35|0.07|7.8|7.6|7.9"}));
}

// Version A: a category a row, the stand's second category on a filler row,
// the sum row's second category on a row without the sum's labels.
TEST_F(SorvekSeznamy, AreaTableVersionA)
{
    EXPECT_EQ(Texty(QStringLiteral("TABPLOCHA.DB"), {"Podtrz", "TOdd", "Vlastnik", "Katastr", "Por", "Kat", "Plo", "Vymera", "PorPlo", "CelPlo"}),
              (TTexty{"0|7|1|699080|1|10|2|2.1|2|2.3", "0|7|1|699080|1|32a|2|2.1|-|-", "0|7|1|699080|2|10|1.5|1.5|1.5|1.5",
                      "0|7|2|699080|3|-|-|-|-|0", "0|7|1|699101|4|-|-|-|1|1", "1|7|oddělení|Součet|-|10|3.5|3.6|-|4.8",
                      "1|7|-|-|-|32a|2|2.1|-|-", "1|8|1|699080|1|10|3|3|3|3", "0|8|oddělení|Součet|-|10|3|3|-|3"}));
}

// Version A as the calculation writes it, from the rows as they are
// appended, equals version A made from TABPLOCH.DB read back.
TEST_F(SorvekSeznamy, VersionAFromTheAppendedRowsEqualsItFromTheTableReadBack)
{
    QTemporaryDir jinde;
    ASSERT_TRUE(QFile::copy(QDir(celek_->nastaveni.AdresarTabulek).filePath(QStringLiteral("TABPLOCH.DB")),
                            QDir(jinde.path()).filePath(QStringLiteral("TABPLOCH.DB"))));
    const int radku = sorvek::PrevedNaVerziA(jinde.path());
    const std::vector<TRadek> zapsane = Radky(QStringLiteral("TABPLOCHA.DB"));
    EXPECT_EQ(radku, int(zapsane.size()));
    EXPECT_EQ(sorvektest::Radky(jinde.path(), QStringLiteral("TABPLOCHA.DB")), zapsane);
}

} // namespace
