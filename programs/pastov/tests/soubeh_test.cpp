// A new stand's key between two programs and through a stopped store: the
// key is taken and the stand stored in one batch, so that a second program
// claiming at the same moment gets another key, and a store stopped at any
// write (killed, or a full disk) leaves no stand and no key taken. The
// tables are read back by pxlib.
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/tests/porosty.h"

#include "platform/db/tests/peerrun.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using pastov::ETabulkaDb;
using pastov::TDatabaze;

using dbtest::TObsah;

TObsah Obsah(const QString& adresar)
{
    QStringList tabulky;
    for (const ETabulkaDb t : pastov::kTabulkyDb)
        tabulky << pastov::SouborTabulky(t);
    return dbtest::ObsahTabulek(adresar, tabulky);
}

// Stands 1 to 3 stored, stand 2 released: a new stand takes key 2 again.
void PripravData(const QString& adresar)
{
    QDir().mkpath(adresar);
    TDatabaze db;
    ASSERT_EQ(db.PrevezmiSlozku(adresar), TDatabaze::EPrevzeti::Prevzata);
    for (int odd = 1; odd <= 3; ++odd)
        ASSERT_EQ(odd, db.UlozNovyPorost(pastovtest::Porost(odd, "a", {pastovtest::Drevina("SM", 2)})));
    db.UvolniPorost(2);
}

dbtest::TBehPomocnika Spust(const QStringList& argumenty)
{
    return dbtest::SpustPomocnika(QStringLiteral(PASTOV_NOVYPOROST), argumenty);
}

// The directory opened as Pastov opens it (a stopped batch is put back then).
void OtevriJakoPastov(const QString& adresar)
{
    TDatabaze db;
    ASSERT_EQ(db.PrevezmiSlozku(adresar), TDatabaze::EPrevzeti::Prevzata);
    for (const ETabulkaDb t : pastov::kTabulkyDb)
        db.Tabulka(t);
}

TEST(NovyPorost, DvaProgramyNedostanouStejnyKlic)
{
    // Where the second program stands when the first one stores its stand.
    for (const char* kde : {"pohyb", "zapis"}) {
        SCOPED_TRACE(kde);
        QTemporaryDir tmp;
        const QString data = tmp.filePath(QStringLiteral("data"));
        const QString signal = tmp.filePath(QStringLiteral("signal"));
        QDir().mkpath(signal);
        PripravData(data);
        QProcess druhy;
        druhy.start(QStringLiteral(PASTOV_NOVYPOROST), {data, QStringLiteral("20"), QStringLiteral("--cekej"), QLatin1String(kde), signal});
        ASSERT_TRUE(dbtest::PockejNaZastaveni(signal)) << druhy.readAllStandardError().toStdString();
        {
            TDatabaze prvni;
            ASSERT_EQ(prvni.PrevezmiSlozku(data), TDatabaze::EPrevzeti::Prevzata);
            EXPECT_EQ(2, prvni.UlozNovyPorost(pastovtest::Porost(10, "a", {pastovtest::Drevina("JD", 2)})));
        }
        dbtest::PustZastaveneho(signal);
        ASSERT_TRUE(druhy.waitForFinished(60000));
        EXPECT_EQ(druhy.exitCode(), 0) << druhy.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(druhy.readAllStandardOutput()).trimmed(), QStringLiteral("KLIC\t4"));

        // Each stand whole under its own key.
        const auto por = dbtest::ReadWithPxlib(QDir(data).filePath(pastov::SouborTabulky(ETabulkaDb::Por)));
        const platform::db::TFieldDefs sloupce = pastov::SloupceTabulky(ETabulkaDb::Por);
        const size_t klic = size_t(sloupce.IndexOf(QStringLiteral("KLIC")));
        const size_t odd = size_t(sloupce.IndexOf(QStringLiteral("ODD")));
        std::map<int, int> oddeleni;
        for (const auto& r : por)
            oddeleni[r[klic].toInt()] = r[odd].toInt();
        EXPECT_EQ(oddeleni, (std::map<int, int>{{1, 1}, {2, 10}, {3, 3}, {4, 20}}));
        std::map<int, QStringList> druhyPorostu;
        for (const auto& r : dbtest::ReadWithPxlib(QDir(data).filePath(pastov::SouborTabulky(ETabulkaDb::Dre))))
            druhyPorostu[r[0].toInt()] << r[1].toString();
        EXPECT_EQ(druhyPorostu[2], QStringList{QStringLiteral("JD")});
        EXPECT_EQ(druhyPorostu[4], (QStringList{QStringLiteral("BK"), QStringLiteral("SM")}));
    }
}

TEST(NovyPorost, ZastavenyZapisNechaDataJakBylaNeboCela)
{
    QTemporaryDir tmp;
    const QString pred = tmp.filePath(QStringLiteral("pred"));
    PripravData(pred);
    const TObsah obsahPred = Obsah(pred);
    const QString cely = tmp.filePath(QStringLiteral("cely"));
    dbtest::KopirujAdresar(pred, cely);
    const dbtest::TBehPomocnika uplny = Spust({cely, QStringLiteral("20")});
    ASSERT_EQ(uplny.Kod, 0) << uplny.Chyby.toStdString();
    EXPECT_EQ(uplny.Vystup.trimmed(), QStringLiteral("KLIC\t2"));
    const TObsah obsahPo = Obsah(cely);
    const qint64 zapisu = dbtest::PocetZapisu(uplny);
    ASSERT_GT(zapisu, 5);
    for (const char* porucha : {"--zabij", "--selz"})
        for (qint64 n = 1; n <= zapisu; ++n) {
            SCOPED_TRACE(std::string(porucha) + " " + std::to_string(n));
            const QString kopie = tmp.filePath(QStringLiteral("%1%2").arg(QLatin1String(porucha + 2)).arg(n));
            dbtest::KopirujAdresar(pred, kopie);
            const dbtest::TBehPomocnika b = Spust({kopie, QStringLiteral("20"), QLatin1String(porucha), QString::number(n)});
            // A write refused after the batch's commit point leaves the batch
            // done: the run succeeds with the new data.
            const bool poZapisu = QLatin1String(porucha) == QLatin1String("--selz") && b.Kod == 0;
            if (!poZapisu)
                EXPECT_EQ(b.Kod, QLatin1String(porucha) == QLatin1String("--zabij") ? 137 : 1) << b.Chyby.toStdString();
            OtevriJakoPastov(kopie);
            const TObsah obsah = Obsah(kopie);
            EXPECT_TRUE(obsah == obsahPred || obsah == obsahPo) << b.Chyby.toStdString();
            if (poZapisu)
                EXPECT_TRUE(obsah == obsahPo) << b.Chyby.toStdString();
        }
}

} // namespace
