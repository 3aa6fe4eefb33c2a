// The unit of the LHP database into a Paradox set: the sample saved into a
// throw-away server by lhcinfo, read back by its pair into a new set.
#include "programs/ostrapa/prevody/davka.h"
#include "platform/db/testing/pgcluster.h"
#include "tools/lhcinfo/lhcinfo.h"
#include "unit/core/lesnicelek.h"
#include "forest/model/unittree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

TEST(Server, TheUnitOfTheLhpDatabaseIntoANewSet)
{
    QString chyba;
    platform::db::pgtest::TPgCluster* server = platform::db::pgtest::SharedCluster(chyba);
    ASSERT_NE(server, nullptr) << chyba.toStdString();
    QTemporaryDir t;
    const QString program = t.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    QFile::link(kVzorky + QStringLiteral("/PRAZDDATA"), QDir(program).filePath(QStringLiteral("PRAZDDATA")));
    const QString zdroj = t.filePath(QStringLiteral("data/ZDROJ"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
    Kopiruj(kVzorky + QStringLiteral("/PHS"), t.filePath(QStringLiteral("data/PHS")));
    ASSERT_TRUE(server->CreateDatabase(QStringLiteral("ostrapa_rzm"), chyba)) << chyba.toStdString();
    server->WriteAlias(QDir(program).filePath(QStringLiteral("aliases.ini")), QStringLiteral("LHP"), QStringLiteral("ostrapa_rzm"));
    const QString ciselnik = kVzorky + QStringLiteral("/CISELNIK");
    const auto lhcinfo = [&](const QStringList& a) {
        QString o, e;
        QTextStream out(&o), err(&e);
        const int kod = lhcinfo::Spust(QStringList{QStringLiteral("--nastaveni"), program, QStringLiteral("--ciselnik"), ciselnik} + a, out, err);
        err.flush();
        return std::make_pair(kod, e);
    };
    auto [kod, e] = lhcinfo({QStringLiteral("--zaloz-schema"), QStringLiteral("LHP")});
    ASSERT_EQ(kod, 0) << e.toStdString();
    std::tie(kod, e) = lhcinfo({QStringLiteral("--uloz-lhp"), QStringLiteral("LHP"), zdroj});
    ASSERT_EQ(kod, 0) << e.toStdString();
    QString kodLhc, idLhc;
    {
        forest::TNastaveniCelku n;
        n.AdresarCiselniku = ciselnik;
        forest::TLesniCelek celek(n);
        ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
        kodLhc = QString::number(celek.LHC()->LHC_KOD);
        idLhc = QString::number(celek.LHC()->LHC_KOD_ID);
    }
    const QString cil = t.filePath(QStringLiteral("data/CIL"));
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    ASSERT_EQ(ostrapa::SpustDavku({QStringLiteral("--ciselnik"), ciselnik, QStringLiteral("--batch"), QStringLiteral("rzm-98"), kodLhc,
                                   idLhc, cil},
                                  program, out, err),
              0)
        << chyby.toStdString();
    out.flush();
    EXPECT_EQ(vystup.trimmed(), QStringLiteral("Operace provedena"));
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(zdroj));

    // A pair the database does not hold: no unit, the target not made.
    const QString nic = t.filePath(QStringLiteral("data/NIC"));
    EXPECT_EQ(ostrapa::SpustDavku({QStringLiteral("--ciselnik"), ciselnik, QStringLiteral("--batch"), QStringLiteral("rzm-98"),
                                   QStringLiteral("1"), QStringLiteral("1"), nic},
                                  program, out, err),
              3);
    EXPECT_FALSE(QFileInfo::exists(nic));
}

// A first-generation set into a fresh LHP database and back; the same pair
// a second time is refused and the database keeps the first save.
TEST(Server, AFirstGenerationSetIntoTheLhpDatabaseAndBack)
{
    QString chyba;
    platform::db::pgtest::TPgCluster* server = platform::db::pgtest::SharedCluster(chyba);
    ASSERT_NE(server, nullptr) << chyba.toStdString();
    QTemporaryDir t;
    const QString program = t.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    QFile::link(kVzorky + QStringLiteral("/PRAZDDATA"), QDir(program).filePath(QStringLiteral("PRAZDDATA")));
    const QString zdroj = t.filePath(QStringLiteral("data/ZDROJ97"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), zdroj);
    Kopiruj(kVzorky + QStringLiteral("/PHS"), t.filePath(QStringLiteral("data/PHS")));
    ASSERT_TRUE(server->CreateDatabase(QStringLiteral("ostrapa_97rzm"), chyba)) << chyba.toStdString();
    server->WriteAlias(QDir(program).filePath(QStringLiteral("aliases.ini")), QStringLiteral("LHP"), QStringLiteral("ostrapa_97rzm"));
    const QString ciselnik = kVzorky + QStringLiteral("/CISELNIK");
    {
        QString o, e;
        QTextStream out(&o), err(&e);
        ASSERT_EQ(lhcinfo::Spust({QStringLiteral("--nastaveni"), program, QStringLiteral("--zaloz-schema"), QStringLiteral("LHP")}, out, err), 0);
    }
    const auto spust = [&](const QStringList& a, QString& chyby) {
        QString vystup;
        QTextStream out(&vystup), err(&chyby);
        const int kod = ostrapa::SpustDavku(QStringList{QStringLiteral("--ciselnik"), ciselnik, QStringLiteral("--batch")} + a, program, out, err);
        err.flush();
        return kod;
    };
    QString chyby;
    ASSERT_EQ(spust({QStringLiteral("97-rzm"), zdroj}, chyby), 0) << chyby.toStdString();
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = ciselnik;
    forest::TLesniCelek celek(n);
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    const QString kod = QString::number(celek.LHC()->LHC_KOD);
    const QString id = QString::number(celek.LHC()->LHC_KOD_ID);
    EXPECT_EQ(spust({QStringLiteral("97-rzm"), zdroj}, chyby), 1); // the pair is there already
    const QString zpet = t.filePath(QStringLiteral("data/ZPET"));
    ASSERT_EQ(spust({QStringLiteral("rzm-98"), kod, id, zpet}, chyby), 0) << chyby.toStdString();
    EXPECT_EQ(forest::CislaOddeleniParadox(zpet), forest::CislaOddeleniParadox(zdroj));
}

} // namespace
