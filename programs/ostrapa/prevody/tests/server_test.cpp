// The server transfers on a throw-away server: the sample saved into the
// LHP database by lhcinfo and read back by its pair into a new set, and a
// first-generation set into a fresh database and back, its pair refused
// the second time.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "storage/paradox97/tests/vazby97.h"
#include "forest/model/unittree.h"
#include "platform/db/testing/pgcluster.h"
#include "tools/lhcinfo/lhcinfo.h"
#include "unit/core/lesnicelek.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrapatest;

class Server : public ::testing::Test, protected TStrom {
protected:
    void SetUp() override
    {
        QString chyba;
        platform::db::pgtest::TPgCluster* server = platform::db::pgtest::SharedCluster(chyba);
        ASSERT_NE(server, nullptr) << chyba.toStdString();
        static int pocet = 0;
        const QString databaze = QStringLiteral("ostrapa_%1").arg(++pocet);
        ASSERT_TRUE(server->CreateDatabase(databaze, chyba)) << chyba.toStdString();
        server->WriteAlias(Program(QStringLiteral("aliases.ini")), QStringLiteral("LHP"), databaze);
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), Cesta(QStringLiteral("data/ZDROJ97")));
        ASSERT_EQ(Lhcinfo({QStringLiteral("--zaloz-schema"), QStringLiteral("LHP")}), 0);
    }
    int Lhcinfo(const QStringList& a) const
    {
        QString o, e;
        QTextStream out(&o), err(&e);
        return lhcinfo::Spust(QStringList{QStringLiteral("--nastaveni"), Program({}), QStringLiteral("--ciselnik"),
                                          kVzorky + QStringLiteral("/CISELNIK")} +
                                  a,
                              out, err);
    }
    // The pair KOD, ID of the unit of a set.
    QStringList Par(const QString& sada) const
    {
        forest::TNastaveniCelku n;
        n.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
        forest::TLesniCelek celek(n);
        QString chyba;
        if (!celek.Otevri(sada, chyba))
            return {};
        return {QString::number(celek.LHC()->LHC_KOD), QString::number(celek.LHC()->LHC_KOD_ID)};
    }
};

TEST_F(Server, TheUnitOfTheLhpDatabaseIntoANewSet)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    ASSERT_EQ(Lhcinfo({QStringLiteral("--uloz-lhp"), QStringLiteral("LHP"), zdroj}), 0);
    const QStringList par = Par(zdroj);
    ASSERT_EQ(par.size(), 2);
    const QString cil = Cesta(QStringLiteral("data/CIL"));
    const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("rzm-98"), par[0], par[1], cil});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(b.Posledni(), QStringLiteral("Operace provedena"));
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(zdroj));

    // A pair the database does not hold: no unit, the target not made.
    const QString nic = Cesta(QStringLiteral("data/NIC"));
    EXPECT_EQ(Spust({QStringLiteral("--batch"), QStringLiteral("rzm-98"), QStringLiteral("1"), QStringLiteral("1"), nic}).Kod, 3);
    EXPECT_FALSE(QFileInfo::exists(nic));
}

TEST_F(Server, AFirstGenerationSetIntoTheLhpDatabaseAndBack)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ97"));
    const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("97-rzm"), zdroj});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(Spust({QStringLiteral("--batch"), QStringLiteral("97-rzm"), zdroj}).Kod, 1); // the pair is there already
    const QStringList par = Par(zdroj);
    ASSERT_EQ(par.size(), 2);
    const QString zpet = Cesta(QStringLiteral("data/ZPET"));
    const TBeh z = Spust({QStringLiteral("--batch"), QStringLiteral("rzm-98"), par[0], par[1], zpet});
    ASSERT_EQ(z.Kod, 0) << z.Chyby.toStdString();
    EXPECT_EQ(forest::CislaOddeleniParadox(zpet), forest::CislaOddeleniParadox(zdroj));
}

// A first-generation unit that did not load whole goes into the database
// neither by Ostrapa nor by lhcinfo: each names the row and ends with 1,
// and nothing of the unit is there (the whole unit goes in afterwards,
// which a unit already there would refuse).
TEST_F(Server, AUnitThatDidNotLoadWholeLeavesTheDatabaseAsItWas)
{
    const std::vector<storagetest97::TPripadVazby> bezRodice = storagetest97::VazbyBezRodice();
    const std::vector<storagetest97::TPripadVazby> jine = storagetest97::PrazdneAPresunuteVazby();
    for (const storagetest97::TPripadVazby& p : {bezRodice[15], jine[0], jine[6]}) {
        SCOPED_TRACE(p.Popis().toStdString());
        const QString zdroj = Cesta(QStringLiteral("vazby/ZDROJ97_%1").arg(p.Tabulka));
        QDir(zdroj).removeRecursively();
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), zdroj);
        storagetest97::NastavVazbu(zdroj, p);
        const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("97-rzm"), zdroj});
        EXPECT_EQ(b.Kod, 1) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(p.Zprava)) << b.Chyby.toStdString();
        EXPECT_EQ(b.Posledni(), QStringLiteral("Převod nebyl proveden."));
        EXPECT_EQ(Lhcinfo({QStringLiteral("--uloz-lhp"), QStringLiteral("LHP"), zdroj}), 1);
    }
    const TBeh cely = Spust({QStringLiteral("--batch"), QStringLiteral("97-rzm"), Cesta(QStringLiteral("data/ZDROJ97"))});
    EXPECT_EQ(cely.Kod, 0) << cely.Chyby.toStdString();
}

// A unit already in the database is refused with advice that works: the
// batch has no overwrite option, and the command the message names clears
// the way for the same transfer.
TEST_F(Server, TheRefusalOfAStoredUnitAdvisesWhatWorks)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ97"));
    const QStringList prevod{QStringLiteral("--batch"), QStringLiteral("97-rzm"), zdroj};
    ASSERT_EQ(Spust(prevod).Kod, 0);
    const QStringList par = Par(zdroj);
    ASSERT_EQ(par.size(), 2);
    const TBeh znovu = Spust(prevod);
    EXPECT_EQ(znovu.Kod, 1) << znovu.Chyby.toStdString();
    EXPECT_FALSE(znovu.Chyby.contains(QLatin1String("--prepis"))) << znovu.Chyby.toStdString();
    EXPECT_EQ(Spust(prevod + QStringList{QStringLiteral("--prepis")}).Kod, 2); // the option the old advice named
    const QString prikaz = QStringLiteral("lhcinfo --lhp LHP smaz %1/%2").arg(par[0], par[1]);
    ASSERT_TRUE(znovu.Chyby.contains(prikaz)) << znovu.Chyby.toStdString();
    // The advice followed: the transfer goes through again.
    ASSERT_EQ(Lhcinfo(prikaz.split(QLatin1Char(' ')).mid(1)), 0);
    const TBeh potom = Spust(prevod);
    EXPECT_EQ(potom.Kod, 0) << potom.Chyby.toStdString();
}

// The key check of PLAVA against the database: the export of the unit
// saved there leaves no row of the source missing in the database; a unit
// the database lacks is named.
TEST_F(Server, KeyCheckOfPlavaAgainstTheLhpDatabase)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    for (const char* ini : {"zevlo.ini", "UnivExp.ini"})
        QFile::copy(kVzorky + QLatin1Char('/') + QLatin1String(ini), Program(QLatin1String(ini)));
    ASSERT_EQ(Spust({QStringLiteral("--batch"), QStringLiteral("export98"), zdroj}).Kod, 0);
    const QString plava = zdroj + QStringLiteral("/PLAVA");
    const TBeh pred = Spust({QStringLiteral("--batch"), QStringLiteral("kontrola-plava"), plava});
    EXPECT_EQ(pred.Kod, 1) << pred.Chyby.toStdString();
    EXPECT_TRUE(pred.Chyby.contains(QStringLiteral("ZPRAVA hledam lhc :"))) << pred.Chyby.toStdString();

    ASSERT_EQ(Lhcinfo({QStringLiteral("--uloz-lhp"), QStringLiteral("LHP"), zdroj}), 0);
    const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("kontrola-plava"), plava});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(b.Posledni(), QStringLiteral("Operace provedena"));
    const QStringList radky = b.Vystup.trimmed().split(QLatin1Char('\n'));
    const qsizetype druhe = radky.indexOf(QStringLiteral("Zobrazené řádky jsou v RZM, ale nejsou v PLAVA"));
    ASSERT_EQ(radky.value(0), QStringLiteral("Zobrazené řádky jsou v PLAVA, ale nejsou v RZM"));
    ASSERT_GT(druhe, 0);
    EXPECT_EQ(druhe, 1) << "every species row of PLAVA is in the database\n" << b.Vystup.toStdString();
    for (const char* t : {"TBKonPLAVA.DB", "TBKoRZM1.DB", "NeniVRzm.DB", "NeniVPlava.DB"})
        EXPECT_TRUE(QFileInfo::exists(Program(QLatin1String(t)))) << t;
}

} // namespace
