// The VADUZ export: recognition, the species of its tree table and the
// stand built from trees and heights.
#include "programs/pastov/prumerky/vaduz.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pastov::prumerky;

namespace {

// A line with texts at fixed positions (from 1); the exports leave a blank
// before a value's field, as the keyword's field ends where it begins.
QString Radek(std::initializer_list<std::pair<int, const char*>> pole)
{
    QString r;
    for (const auto& [pozice, text] : pole) {
        if (r.size() < pozice - 1)
            r += QString(pozice - 1 - r.size(), QLatin1Char(' '));
        r = r.left(pozice - 1) + QString::fromUtf8(text);
    }
    return r;
}

QString Soubor(const QTemporaryDir& dir, const QStringList& radky)
{
    const QString cesta = dir.filePath("vaduz.txt");
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write(radky.join("\r\n").toLatin1());
    return cesta;
}

const QString kHlavickaStromu = Radek({{1, "Cis.stromu"}, {13, "Drevina"}, {30, "Kvalita"}, {45, "d1.3"}});
const QString kHlavickaVysek = Radek({{1, "Drevina"}, {30, "Pocetnost"}, {45, "d1.3"}, {53, "pv"}});

QString Strom(const char* cislo, const char* druh, const char* tloustka)
{
    return Radek({{1, cislo}, {16, druh}, {45, tloustka}});
}

QString Vyska(const char* druh, const char* vyska)
{
    return Radek({{1, druh}, {51, vyska}});
}

} // namespace

TEST(VaduzImport, RecognitionNeedsTheTreeTableAndAHeaderLine)
{
    QTemporaryDir dir;
    EXPECT_TRUE(JeVaduz(Soubor(dir, {Radek({{1, "Oddeleni:"}, {16, "412"}}), kHlavickaStromu, Strom("1", "SM", "25")})));
    EXPECT_FALSE(JeVaduz(Soubor(dir, {Radek({{1, "Oddeleni:"}, {16, "412"}}), kHlavickaVysek, Vyska("SM", "24.0")})));
    EXPECT_FALSE(JeVaduz(dir.filePath("chybi.txt")));
}

TEST(VaduzImport, SpeciesTreesAndMeanHeights)
{
    QTemporaryDir dir;
    const QString soubor = Soubor(dir, {Radek({{1, "Oddeleni:"}, {16, "412"}, {44, "A"}}),
                                        Radek({{1, "Porast:"}, {16, "c10"}, {44, "Lhc 7"}}),
                                        Radek({{1, "Datum:"}, {16, "1.5.2026"}}),
                                        kHlavickaStromu,
                                        Strom("1", "SM", "25,0"),
                                        Strom("x", "JD", "30"),
                                        Strom("2", "BK", "7.5"),
                                        Strom("3", "Borovice_dlouha", "30"),
                                        Strom("4", "BK", "12"),
                                        Strom("5", "BK", "7.5"),
                                        "",
                                        kHlavickaVysek,
                                        Vyska("SM", "24.0"),
                                        Vyska("SM", "26,0"),
                                        Vyska("BK", "0")});
    const QStringList jmena = JmenaVaduz(soubor);
    // JD's tree number is no integer; the 7.5 cm beech does not bring BK in, the 12 cm one does
    EXPECT_EQ(jmena, (QStringList{"SM", "Borovice_d", "BK"}));
    const pastov::TManualy225 p = CtiVaduz(soubor, jmena, {"SM", "BO", "BK"}, {4, 8});
    EXPECT_EQ(p.Oznaceni, "412 Ac10");
    EXPECT_EQ(p.NazevLhc, "Lhc 7");
    EXPECT_EQ(p.Datum, "1.5.2026");
    ASSERT_EQ(p.Dreviny.size(), 3u);
    EXPECT_DOUBLE_EQ(p.Dreviny[0].StredniVyska, 25.0);
    EXPECT_EQ(p.Dreviny[0].Stupne[0].Cetnost, 1);
    EXPECT_EQ(p.Dreviny[1].Stupne[0].Cetnost, 1); // found by the name as the grid lists it
    // both 7.5 cm beeches count once BK is listed: they round into the first class of 8
    EXPECT_EQ(p.Dreviny[2].Stupne[0].Cetnost, 3);
    EXPECT_EQ(p.Dreviny[2].StredniVyska, 0);
}
