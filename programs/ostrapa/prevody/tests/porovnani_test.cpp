// The comparison of two sets by the headless command: the table files
// only one set has, a compartment only one set has, Rozdily.DB holding the
// rows of the last run only, and one directory twice refused.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "programs/ostrapa/prevody/porovnani.h"
#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ostrapatest;

// Removes the row of compartment `odd` from the set's compartment table.
void OdeberOddeleni(const QString& sada, int odd)
{
    platform::db::TTable t;
    t.SetTableName(QDir(sada).filePath(QStringLiteral("ODDELENI.DB")));
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("ODD")).AsInteger() == odd) {
            t.Delete();
            break;
        }
    t.Close();
}

// Two copies A and B of the sample set beside its PHS, and the program's
// directory that receives Rozdily.DB.
struct TDveSady {
    TDveSady()
    {
        QDir().mkpath(program);
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), a);
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), b);
        Kopiruj(kVzorky + QStringLiteral("/PHS"), t.filePath(QStringLiteral("PHS")));
    }
    // `ostrapa --batch porovnej` with these arguments.
    int Porovnej(const QStringList& argumenty, QString& vystup, QString& chyby) const
    {
        QTextStream out(&vystup), err(&chyby);
        const int kod = ostrapa::SpustDavku(QStringList{QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK"),
                                                        QStringLiteral("--batch"), QStringLiteral("porovnej")} +
                                                argumenty,
                                            program, out, err);
        out.flush();
        err.flush();
        return kod;
    }
    QTemporaryDir t;
    const QString program = t.filePath(QStringLiteral("program"));
    const QString a = t.filePath(QStringLiteral("A"));
    const QString b = t.filePath(QStringLiteral("B"));
};

TEST(Porovnani, RowsOfTablesAndCompartmentsOnlyOneSetHasInTheTableAndOnTheOutput)
{
    const TDveSady sady;
    const QString &program = sady.program, &a = sady.a, &b = sady.b;
    QFile::copy(QDir(a).filePath(QStringLiteral("ID.DB")), QDir(b).filePath(QStringLiteral("NAVIC.DB")));
    OdeberOddeleni(a, 2);
    // Only the compartment rows: every property switched off.
    {
        QFile ini(QDir(program).filePath(QStringLiteral("Porovnavat.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ostrapa::TNastaveniPorovnani n;
        for (int s = 0; s < ostrapa::kSkupin; ++s) {
            ini.write("[" + QByteArray(ostrapa::PopisySkupin()[size_t(s)].Sekce) + "]\n");
            for (const auto& v : n.Seznamy[size_t(s)])
                ini.write(v.Jmeno.toUtf8() + (s == ostrapa::kSkOddeleni ? "=ano\n" : "=A\n"));
        }
    }
    for (int beh = 0; beh < 2; ++beh) { // the second run replaces the rows of the first
        QString vystup, chyby;
        ASSERT_EQ(sady.Porovnej({a, b}, vystup, chyby), 0) << chyby.toStdString();
        QStringList radky = vystup.trimmed().split(QLatin1Char('\n'));
        EXPECT_EQ(radky.takeLast(), QStringLiteral("Kontrola rozdílů provedena"));
        for (const QString& r : radky)
            EXPECT_EQ(r.count(QLatin1Char('\t')), 16) << r.toStdString();
        const QStringList ocekavane{
            QStringLiteral("Tabulka \"NAVIC.DB\" chybí v adresáři ") + a,
            QStringLiteral("Oddělení 2 ve zdroji ") + a + QStringLiteral(" zcela chybí.\t2"),
        };
        for (const QString& o : ocekavane)
            EXPECT_EQ(radky.filter(o).size(), 1) << o.toStdString() << "\n" << vystup.toStdString();
        EXPECT_EQ(radky.size(), 2) << vystup.toStdString();
        EXPECT_EQ(dbtest::ReadWithPxlib(QDir(program).filePath(QStringLiteral("Rozdily.DB"))).size(), size_t(radky.size()));
    }
    QString vystup, chyby;
    EXPECT_EQ(sady.Porovnej({a, sady.t.filePath(QStringLiteral("program/../A"))}, vystup, chyby), 1);
    EXPECT_TRUE(chyby.contains(ostrapa::kStejnyAdresarPorovnani)) << chyby.toStdString();
}

// A set compared with its byte copy, every property compared: no row (the
// sample holds a storey with a species and its dead-standing part under one
// code).
TEST(Porovnani, ASetComparedWithItsCopyGivesNoRow)
{
    const TDveSady sady;
    QString vystup, chyby;
    EXPECT_EQ(sady.Porovnej({sady.a, sady.b}, vystup, chyby), 0) << chyby.toStdString();
    EXPECT_EQ(vystup.trimmed().toStdString(), "Kontrola rozdílů provedena");
}

// The rows appended reach the file together when they are written, every
// field in its place; rows never written leave the table empty.
TEST(Porovnani, DifferenceRowsReachTheFileWhenWritten)
{
    QTemporaryDir t;
    const QString soubor = t.filePath(QStringLiteral("Rozdily.DB"));
    ostrapa::TRadekRozdilu r;
    r[ostrapa::kPoznamka] = QStringLiteral("Poznámka");
    r[ostrapa::kOdd] = QStringLiteral("12");
    r[ostrapa::kDrev] = QStringLiteral("SM");
    r[ostrapa::kHodnota2] = QStringLiteral("3,5");
    {
        ostrapa::TTabulkaRozdilu rozdily;
        QString chyba;
        ASSERT_TRUE(rozdily.Vytvor(t.path(), chyba)) << chyba.toStdString();
        rozdily.Pridej(r);
    }
    EXPECT_TRUE(dbtest::ReadWithPxlib(soubor).empty());
    ostrapa::TTabulkaRozdilu rozdily;
    QString chyba;
    ASSERT_TRUE(rozdily.Vytvor(t.path(), chyba)) << chyba.toStdString();
    rozdily.Pridej(r);
    rozdily.Pridej(r);
    ASSERT_TRUE(rozdily.Zapis(chyba)) << chyba.toStdString();
    const std::vector<std::vector<QVariant>> radky = dbtest::ReadWithPxlib(soubor);
    ASSERT_EQ(radky.size(), 2u);
    for (const auto& radek : radky) {
        ASSERT_EQ(radek.size(), 17u);
        for (int i = 0; i < 17; ++i)
            EXPECT_EQ(radek[size_t(i)].toString(), r[size_t(i)]) << i;
    }
}

} // namespace
