// The imports of exchange sets: each export read back into a new set, the
// 2000 set's volumes under bark made over bark again, a kept target given
// no compartment twice, a failing store leaving the target as it was.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "programs/ostrapa/prevody/ramec.h"
#include "forest/model/settings.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <QSet>
#include "platform/ini/inifile.h"
#include "platform/db/tests/pxcheck.h"

namespace {

using namespace ostrapatest;

// One column of a table, row by row as pxlib reads it.
QVariantList Sloupec(const QString& cesta, const QString& jmeno)
{
    const qsizetype c = JmenaSloupcu(cesta).indexOf(jmeno);
    QVariantList hodnoty;
    for (const auto& radek : dbtest::ReadWithPxlib(cesta))
        hodnoty << radek.at(size_t(c));
    return hodnoty;
}

class Importy : public ::testing::Test, protected TStrom {
protected:
    void SetUp() override
    {
        for (const char* ini : {"zevlo.ini", "UnivExp.ini"})
            QFile::copy(kVzorky + QLatin1Char('/') + QLatin1String(ini), Program(QLatin1String(ini)));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), Cesta(QStringLiteral("data/ZDROJ97")));
    }
    int Spust(const QStringList& argumenty, QString* chyby = nullptr, QString* posledni = nullptr) const
    {
        const TBeh b = TStrom::Spust(QStringList{QStringLiteral("--batch")} + argumenty);
        if (chyby)
            *chyby = b.Chyby;
        if (posledni)
            *posledni = b.Posledni();
        return b.Kod;
    }
    // The exchange set the export writes, moved to `kam`.
    void Exportuj(const QString& prevod, const QString& zdroj, const QString& kam) const
    {
        QString chyby;
        ASSERT_EQ(Spust({prevod, Cesta(zdroj)}, &chyby), 0) << chyby.toStdString();
        ASSERT_TRUE(QDir().rename(Cesta(zdroj + QStringLiteral("/PLAVA")), Cesta(kam)));
    }
};

TEST_F(Importy, EachExportReadsBackIntoANewSet)
{
    Exportuj(QStringLiteral("export98"), QStringLiteral("data/ZDROJ"), QStringLiteral("P98"));
    Exportuj(QStringLiteral("export2000"), QStringLiteral("data/ZDROJ"), QStringLiteral("P2000"));
    Exportuj(QStringLiteral("export97"), QStringLiteral("data/ZDROJ97"), QStringLiteral("P97"));
    struct Pripad {
        QString Prevod, Plava, Vzor;
        int Generace;
        QString Konec;
    };
    const Pripad pripady[] = {
        {QStringLiteral("plava98"), QStringLiteral("P98"), QStringLiteral("data/ZDROJ"), 2, QStringLiteral("Operace provedena")},
        {QStringLiteral("plava2000"), QStringLiteral("P2000"), QStringLiteral("data/ZDROJ"), 2,
         QStringLiteral("Import ze standardu 2000 proveden.")},
        {QStringLiteral("plava97"), QStringLiteral("P97"), QStringLiteral("data/ZDROJ97"), 1, QStringLiteral("Operace provedena")},
    };
    for (const Pripad& p : pripady) {
        const QString cil = Cesta(QStringLiteral("data/N") + p.Plava);
        QString chyby, konec;
        ASSERT_EQ(Spust({p.Prevod, Cesta(p.Plava), cil}, &chyby, &konec), 0) << p.Prevod.toStdString() << chyby.toStdString();
        EXPECT_EQ(konec, p.Konec);
        EXPECT_EQ(forest::RozpoznejZdroj(cil), p.Generace);
        EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(Cesta(p.Vzor))) << p.Prevod.toStdString();
        EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury) << p.Prevod.toStdString();
    }
    // The 2000 set holds volumes under bark: read back over bark, each
    // species within the rounding of two conversions.
    const double puvodni = Zasoba(Cesta(QStringLiteral("data/ZDROJ")));
    ASSERT_GT(puvodni, 0);
    EXPECT_NEAR(Zasoba(Cesta(QStringLiteral("data/NP2000"))), puvodni, puvodni * 0.005);
    EXPECT_NEAR(Zasoba(Cesta(QStringLiteral("data/NP98"))), puvodni, puvodni * 0.005);
}

// Every run below is refused or fails: the target stays as it was.
TEST_F(Importy, ARefusedOrFailedImportLeavesTheTargetAsItWas)
{
    Exportuj(QStringLiteral("export98"), QStringLiteral("data/ZDROJ"), QStringLiteral("P98"));
    Exportuj(QStringLiteral("export2000"), QStringLiteral("data/ZDROJ"), QStringLiteral("P2000"));
    const QString plny = Cesta(QStringLiteral("data/CIL"));
    Kopiruj(Cesta(QStringLiteral("data/ZDROJ")), plny);
    const QString ano = ostrapa::kDotazVymazani + QStringLiteral("=Ano");
    struct Pripad {
        const char* Nazev;
        QStringList Argumenty;
        int Kod;
        QString Text;
    };
    const Pripad pripady[] = {
        {"the 2000 set adds compartments the target holds", {QStringLiteral("plava2000"), Cesta(QStringLiteral("P2000")), plny}, 1,
         QStringLiteral("již obsahuje oddělení 1, 2")},
        {"plava98 asks first", {QStringLiteral("plava98"), Cesta(QStringLiteral("P98")), plny}, 4, QStringLiteral("DOTAZ ") + ostrapa::kDotazVymazani},
        {"plava98 fails after 1", {QStringLiteral("plava98"), Cesta(QStringLiteral("P98")), plny, QStringLiteral("--odpoved"), ano, QStringLiteral("--selhat-po"), QStringLiteral("1")}, 1,
         QStringLiteral("na disku není místo")},
        {"a 98 set is no 2000 set", {QStringLiteral("plava2000"), Cesta(QStringLiteral("P98")), plny}, 1, QStringLiteral("neobsahuje data PLAVA 2000")},
        {"no directory", {QStringLiteral("plava98"), Cesta(QStringLiteral("neni")), plny}, 1, QStringLiteral("Adresář PLAVA \"")},
    };
    const auto pred = Otisk(plny);
    for (const Pripad& p : pripady) {
        QString chyby;
        EXPECT_EQ(Spust(p.Argumenty, &chyby), p.Kod) << p.Nazev << "\n" << chyby.toStdString();
        EXPECT_TRUE(chyby.contains(p.Text)) << p.Nazev << "\n" << chyby.toStdString();
        EXPECT_EQ(Otisk(plny), pred) << p.Nazev;
        EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury) << p.Nazev;
    }
}

// export2000 then plava2000, table by table and row by row read with pxlib:
// every column of the standard's lists (zevlo.ini) comes back, numbers
// within 1 (stocks and volumes through two bark conversions, shares made
// whole), an empty value equal to 0; not what the table below names.
TEST_F(Importy, RoundTripThroughThe2000SetComparedTableByTable)
{
    Exportuj(QStringLiteral("export2000"), QStringLiteral("data/ZDROJ"), QStringLiteral("P2000"));
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    const QString zpet = Cesta(QStringLiteral("data/ZPET"));
    QString chyby;
    ASSERT_EQ(Spust({QStringLiteral("plava2000"), Cesta(QStringLiteral("P2000")), zpet}, &chyby), 0) << chyby.toStdString();
    // What does not come back: table → columns ("*": the table's rows).
    const std::map<QString, QStringList> kNecestuje{
        {QStringLiteral("ID.DB"), {QStringLiteral("*")}},    // IDs are given anew
        {QStringLiteral("OST_POZ.DB"), {QStringLiteral("*")}}, // the import reads PP, BZL and JP only
        // Derived by the loader where the source left them empty.
        {QStringLiteral("DREVINA.DB"), {QStringLiteral("BON_R"), QStringLiteral("GEN_KLAS")}},
        {QStringLiteral("ETAZ.DB"), {QStringLiteral("PROC_HS")}},
        // The set has one OLH, on the stand line: the stand's forest manager
        // as the owner lists give it. A stand group's OLH has no column; the
        // stand's comes back from the set's value.
        {QStringLiteral("PS.DB"), {QStringLiteral("OLH")}},
        {QStringLiteral("POROST.DB"), {QStringLiteral("OLH")}},
        // The stand line has one ZVL_STATUT, a single value: a stand's
        // first special status travels (checked below), those after it
        // have no place.
        {QStringLiteral("ZvlSt.DB"), {QStringLiteral("*")}},
        // A solitary species row (PROC_SOUS 100) is written as the class
        // "SOL" or "SOJ", its DR_KOD that of the class: the species itself
        // has no place in the set (allowed in the comparison below).
    };
    // The columns of the standard's lists (zevlo.ini beside the program).
    QSet<QString> seznamy;
    {
        const platform::IniFile ini(Program(QStringLiteral("zevlo.ini")));
        for (const QString& sekce : ini.ReadSections())
            for (const QString& k : ini.ReadSection(sekce))
                if (ini.ReadString(sekce, k).toUpper() == QLatin1String("ANO"))
                    seznamy.insert(k.toUpper());
    }
    const auto prazdne = [](const QVariant& v) { return v.isNull() || v.toString().isEmpty() || v.toString() == QLatin1String("0"); };
    int porovnano = 0;
    for (const QFileInfo& t : QDir(zdroj).entryInfoList({QStringLiteral("*.DB")}, QDir::Files)) {
        const QStringList necestuje = kNecestuje.count(t.fileName()) ? kNecestuje.at(t.fileName()) : QStringList();
        if (necestuje.contains(QStringLiteral("*")))
            continue;
        const QStringList sloupce = JmenaSloupcu(t.filePath());
        const auto a = dbtest::ReadWithPxlib(t.filePath());
        const auto b = dbtest::ReadWithPxlib(QDir(zpet).filePath(t.fileName()));
        ASSERT_EQ(a.size(), b.size()) << t.fileName().toStdString();
        const qsizetype procSous = sloupce.indexOf(QStringLiteral("PROC_SOUS"));
        for (int c = 0; c < sloupce.size(); ++c) {
            if (!seznamy.contains(sloupce[c].toUpper()) || necestuje.contains(sloupce[c]))
                continue;
            for (size_t r = 0; r < a.size(); ++r) {
                const QVariant& x = a[r].at(c);
                const QVariant& y = b[r].at(c);
                bool cx = false, cy = false;
                const double dx = x.toDouble(&cx), dy = y.toDouble(&cy);
                const bool solitera = sloupce[c] == QLatin1String("DR_ZKR") && a[r].at(size_t(procSous)).toInt() == 100 &&
                                      (y.toString() == QLatin1String("SOL") || y.toString() == QLatin1String("SOJ"));
                EXPECT_TRUE(x == y || (cx && cy && std::abs(dx - dy) <= 1.0) || (prazdne(x) && prazdne(y)) || solitera)
                    << t.fileName().toStdString() << "." << sloupce[c].toStdString() << " row " << r << ": "
                    << x.toString().toStdString() << " | " << y.toString().toStdString();
                ++porovnano;
            }
        }
    }
    EXPECT_GT(porovnano, 1000);

    // The stand notes come back line by line (the set joins a stand's lines
    // with two blanks); "–", which the set cannot carry, as "-".
    const auto poznamky = [](const QString& adresar) {
        QStringList texty;
        for (const QVariant& v : Sloupec(QDir(adresar).filePath(QStringLiteral("POR_POZN.DB")), QStringLiteral("POZNAMKA")))
            texty << v.toString().trimmed().replace(QChar(0x2013), QLatin1Char('-'));
        return texty;
    };
    EXPECT_GT(poznamky(zdroj).size(), 1);
    EXPECT_EQ(poznamky(zpet), poznamky(zdroj));

    // Each stand's first special status comes back (stands in the same order).
    const auto prvniStatuty = [](const QString& adresar) {
        const QDir d(adresar);
        const QVariantList vazby = Sloupec(d.filePath(QStringLiteral("ZvlSt.DB")), QStringLiteral("VAZBA"));
        const QVariantList statuty = Sloupec(d.filePath(QStringLiteral("ZvlSt.DB")), QStringLiteral("ZVL_STATUT"));
        QStringList prvni;
        for (const QVariant& id : Sloupec(d.filePath(QStringLiteral("POROST.DB")), QStringLiteral("ID"))) {
            const qsizetype i = vazby.indexOf(id);
            prvni << (i < 0 ? QString() : statuty[i].toString());
        }
        return prvni;
    };
    EXPECT_GT(prvniStatuty(zdroj).size() - prvniStatuty(zdroj).count(QString()), 0);
    EXPECT_EQ(prvniStatuty(zpet), prvniStatuty(zdroj));

}

} // namespace

// The compartments a refused transfer names: a short list whole, a long one
// as its beginning, its last number and its count, so that the message
// stays a few lines long.
TEST(SeznamOddeleni, LongListIsShortened)
{
    QList<int> mnoho;
    for (int i = 1600; i >= 1; --i)
        mnoho << i;
    const struct {
        QList<int> Cisla;
        QString Text;
    } pripady[] = {
        {{2, 1}, QStringLiteral("1, 2")},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10")},
        {mnoho, QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, … 1600 (1600 oddělení)")},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ostrapa::SeznamOddeleni(p.Cisla), p.Text);
}
