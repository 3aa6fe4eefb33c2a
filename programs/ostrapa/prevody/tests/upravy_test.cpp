// The corrections run of the headless command: the memo line of every
// compartment, the run into its own source with the backup question
// (S(1) there or not × the three answers), a failed run and an unanswered
// question leaving every directory as it was.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "programs/ostrapa/prevody/upravy.h"
#include "programs/ostrapa/prevody/zaloha.h"
#include "platform/ini/inifile.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ostrapatest;

void Znacka(const QString& adresar, const QString& jmeno)
{
    QFile f(QDir(adresar).filePath(jmeno));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class Upravy : public ::testing::Test, protected TStrom {
protected:
    // A fresh source S holding the sample and the mark of its former data.
    QString NovyZdroj(const QString& jmeno) const
    {
        const QString s = Cesta(QStringLiteral("data/") + jmeno);
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), s);
        Znacka(s, QStringLiteral("puvodni"));
        return s;
    }
    int Spust(const QStringList& argumenty, QString* vystup = nullptr, QString* chyby = nullptr) const
    {
        const TBeh b = TStrom::Spust(QStringList{QStringLiteral("--batch"), QStringLiteral("upravy")} + argumenty);
        if (vystup)
            *vystup = b.Vystup;
        if (chyby)
            *chyby = b.Chyby;
        return b.Kod;
    }
    QString Vzv() const
    {
        QFile f(Cesta(QStringLiteral("program/vzv.ini")));
        f.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(f.readAll());
    }
};

TEST_F(Upravy, IntoAnotherSetEveryCompartmentWithItsMemoLine)
{
    const QString s = NovyZdroj(QStringLiteral("S"));
    const QString cil = Cesta(QStringLiteral("data/CIL"));
    QString vystup, chyby;
    ASSERT_EQ(Spust({s, cil, QStringLiteral("--upravy"), QStringLiteral("Ch_SrDrDleZast,Ch_KubikyDoTV,Ch_UlOdkor")}, &vystup, &chyby), 0)
        << chyby.toStdString();
    const QStringList radky = vystup.trimmed().split(QLatin1Char('\n'));
    const QStringList oddeleni = forest::CislaOddeleniParadox(s);
    ASSERT_EQ(radky.size(), oddeleni.size() + 1);
    EXPECT_EQ(radky.last(), QStringLiteral("Z zevlu 2000 do zevlu 2000 ukončeno."));
    EXPECT_TRUE(radky.first().startsWith(oddeleni.first().trimmed() + QStringLiteral("  nahoHa="))) << radky.first().toStdString();
    EXPECT_TRUE(radky.first().contains(QStringLiteral("  sprCEL="))) << radky.first().toStdString();
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), oddeleni);
    EXPECT_TRUE(QFileInfo::exists(QDir(s).filePath(QStringLiteral("puvodni")))); // the source as it was
    EXPECT_FALSE(chyby.contains(ostrapa::kDotazZaloha));

    EXPECT_EQ(Spust({s, cil, QStringLiteral("--upravy"), QStringLiteral("Ch_Neni")}, nullptr, &chyby), 1);
    EXPECT_TRUE(chyby.contains(QStringLiteral("Neznámé úpravy: Ch_Neni"))) << chyby.toStdString();
}

// The converted data end under S; the former ones deleted, in S(1) or in S(n).
TEST_F(Upravy, IntoItsOwnSourceTheBackupAnswerDecidesWhereTheFormerDataGo)
{
    struct Pripad {
        const char* Nazev;
        bool S1Predem;      // S(1) held older data before the run
        QString Odpoved;
        const char* PuvodniV; // where the former data of S end ("" deleted)
        bool StaraS1;         // the older S(1) still there
    };
    const Pripad pripady[] = {
        {"S(1) free, BEZZAL", false, ostrapa::kBezZalohy, "", false},
        {"S(1) free, ZAL1", false, ostrapa::kZaloha1, "(1)", false},
        {"S(1) free, ZALX", false, ostrapa::kZalohaX, "(1)", false},
        {"S(1) taken, BEZZAL", true, ostrapa::kBezZalohy, "", true},
        {"S(1) taken, ZAL1", true, ostrapa::kZaloha1, "(1)", false},
        {"S(1) taken, ZALX", true, ostrapa::kZalohaX, "(2)", true},
    };
    int n = 0;
    for (const Pripad& p : pripady) {
        const QString s = NovyZdroj(QStringLiteral("S%1").arg(++n));
        if (p.S1Predem) {
            QDir().mkpath(s + QStringLiteral("(1)"));
            Znacka(s + QStringLiteral("(1)"), QStringLiteral("stara"));
        }
        QDir().mkpath(s + QStringLiteral("/PLAVA")); // a subdirectory of S moves with it
        QString chyby;
        ASSERT_EQ(Spust({s, s, QStringLiteral("--odpoved"), ostrapa::kDotazZaloha + QLatin1Char('=') + p.Odpoved}, nullptr, &chyby), 0)
            << p.Nazev << chyby.toStdString();
        EXPECT_TRUE(chyby.contains(QStringLiteral("DOTAZ ") + ostrapa::kDotazZaloha)) << p.Nazev;
        EXPECT_FALSE(QFileInfo::exists(QDir(s).filePath(QStringLiteral("puvodni")))) << p.Nazev;
        EXPECT_EQ(forest::CislaOddeleniParadox(s).size(), forest::CislaOddeleniParadox(kVzorky + QStringLiteral("/ZDROJ")).size()) << p.Nazev;
        const QString puvodni = s + QLatin1String(p.PuvodniV);
        if (*p.PuvodniV) {
            EXPECT_TRUE(QFileInfo::exists(QDir(puvodni).filePath(QStringLiteral("puvodni")))) << p.Nazev;
            EXPECT_TRUE(QFileInfo(QDir(puvodni).filePath(QStringLiteral("PLAVA"))).isDir()) << p.Nazev;
        }
        EXPECT_EQ(QFileInfo::exists(s + QStringLiteral("(1)/stara")), p.StaraS1) << p.Nazev;
        EXPECT_FALSE(QFileInfo::exists(s + QStringLiteral("FF"))) << p.Nazev;
        EXPECT_FALSE(QFileInfo::exists(s + QStringLiteral(".~smazat"))) << p.Nazev;
        EXPECT_EQ(platform::IniFile(Cesta(QStringLiteral("program/vzv.ini"))).ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA")),
                  QStringLiteral("PATH=") + s)
            << p.Nazev;
    }
}

TEST_F(Upravy, AFailedOrUnansweredRunIntoItsOwnSourceChangesNothing)
{
    const QString s = NovyZdroj(QStringLiteral("S"));
    const QString pred = Vzv();
    struct Pripad {
        const char* Nazev;
        QStringList Argumenty;
        int Kod;
    };
    const Pripad pripady[] = {
        {"unanswered", {s, s}, 4},
        {"not a button", {s, s, QStringLiteral("--odpoved"), ostrapa::kDotazZaloha + QStringLiteral("=NIC")}, 4},
        {"store fails", {s, s, QStringLiteral("--odpoved"), ostrapa::kDotazZaloha + QStringLiteral("=BEZZAL"), QStringLiteral("--selhat-po"), QStringLiteral("1")}, 1},
    };
    for (const Pripad& p : pripady) {
        QString chyby;
        EXPECT_EQ(Spust(p.Argumenty, nullptr, &chyby), p.Kod) << p.Nazev << chyby.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QDir(s).filePath(QStringLiteral("puvodni")))) << p.Nazev;
        EXPECT_FALSE(QFileInfo::exists(s + QStringLiteral("(1)"))) << p.Nazev;
        EXPECT_EQ(Vzv(), pred) << p.Nazev;
    }
}

// A run stopped (here: the seam throws, leaving the disk as a kill would)
// before any change of the moves: each record written, each rename, the
// deletion. The next run puts S back first: S holds the former data (the
// moves undone, the converted ones in T) or, stopped during the deletion,
// the converted ones; never a mixture, nothing left beside.
struct TZastaveno {};

TEST_F(Upravy, ARunStoppedBetweenItsMovesIsPutBackByTheNextRun)
{
    struct Pripad {
        const char* Nazev;
        QString Odpoved;
        bool S1Predem; // S(1) holds older data, T is S(2)
    };
    const Pripad pripady[] = {
        {"BEZZAL", ostrapa::kBezZalohy, false},
        {"ZAL1 over an older S(1)", ostrapa::kZaloha1, true},
        {"ZALX (the exchange, also of ZAL1 into a free S(1))", ostrapa::kZalohaX, true},
    };
    int n = 0;
    for (const Pripad& p : pripady)
        for (int na = 1;; ++na) {
            const QString nazev = QStringLiteral("%1, stopped at change %2").arg(QLatin1String(p.Nazev)).arg(na);
            // The moves look at directories only: marks stand for the sets.
            const QString s = Cesta(QStringLiteral("data/S%1").arg(++n));
            const QString t = s + (p.S1Predem ? QStringLiteral("(2)") : QStringLiteral("(1)"));
            for (const auto& [adresar, znacka] : {std::pair{s, "puvodni"}, std::pair{t, "prevedena"}}) {
                QDir().mkpath(adresar);
                Znacka(adresar, QLatin1String(znacka));
            }
            if (p.S1Predem) {
                QDir().mkpath(s + QStringLiteral("(1)"));
                Znacka(s + QStringLiteral("(1)"), QStringLiteral("stara"));
            }
            int zmen = 0;
            ostrapa::NastavPredZmenouPresunu([&] {
                if (++zmen == na)
                    throw TZastaveno{};
            });
            bool zastaveno = false;
            QString chyba, zprava;
            try {
                EXPECT_TRUE(ostrapa::PresunZalohy(s, t, p.Odpoved, chyba, zprava)) << chyba.toStdString();
            } catch (const TZastaveno&) {
                zastaveno = true;
            }
            ostrapa::NastavPredZmenouPresunu({});
            if (!zastaveno)
                break; // every change point was tried
            // The next run: put back first, then the question it leaves unanswered.
            const bool zaznam = QFileInfo::exists(s + QStringLiteral(".~presun"));
            QString chyby;
            EXPECT_EQ(Spust({s, s}, nullptr, &chyby), 4) << nazev.toStdString() << chyby.toStdString();
            EXPECT_EQ(chyby.contains(QStringLiteral("ZPRAVA Přesun adresářů přerušený při minulém běhu")), zaznam) << nazev.toStdString();
            const bool puvodni = QFileInfo::exists(QDir(s).filePath(QStringLiteral("puvodni")));
            const bool prevedena = QFileInfo::exists(QDir(s).filePath(QStringLiteral("prevedena")));
            EXPECT_NE(puvodni, prevedena) << nazev.toStdString();
            if (puvodni) {
                EXPECT_TRUE(QFileInfo::exists(QDir(t).filePath(QStringLiteral("prevedena")))) << nazev.toStdString();
                EXPECT_EQ(QFileInfo::exists(s + QStringLiteral("(1)/stara")), p.S1Predem) << nazev.toStdString();
            }
            for (const char* zbytek : {"FF", ".~smazat", ".~presun"})
                EXPECT_FALSE(QFileInfo::exists(s + QLatin1String(zbytek))) << nazev.toStdString() << zbytek;
        }
}

// The whole command stopped between S → S(1) and S(1) → S: S is missing
// until the next run puts it back; that run then completes.
TEST_F(Upravy, TheSourceMissingAfterAStoppedRunIsBackForTheNextRun)
{
    const QString s = NovyZdroj(QStringLiteral("S"));
    const QString zal1 = ostrapa::kDotazZaloha + QStringLiteral("=ZAL1");
    int zmen = 0;
    ostrapa::NastavPredZmenouPresunu([&] {
        if (++zmen == 4) // the record, S → SFF, the record, then S(1) → S
            throw TZastaveno{};
    });
    EXPECT_THROW(Spust({s, s, QStringLiteral("--odpoved"), zal1}), TZastaveno);
    ostrapa::NastavPredZmenouPresunu({});
    EXPECT_FALSE(QFileInfo::exists(s));
    QString vystup, chyby;
    ASSERT_EQ(Spust({s, s, QStringLiteral("--odpoved"), zal1}, &vystup, &chyby), 0) << chyby.toStdString();
    EXPECT_TRUE(chyby.contains(QStringLiteral("převedená data zůstala v adresáři ") + s + QStringLiteral("(1)"))) << chyby.toStdString();
    EXPECT_EQ(forest::CislaOddeleniParadox(s).size(), forest::CislaOddeleniParadox(kVzorky + QStringLiteral("/ZDROJ")).size());
    EXPECT_FALSE(QFileInfo::exists(QDir(s).filePath(QStringLiteral("puvodni")))); // the converted set
    EXPECT_TRUE(QFileInfo::exists(s + QStringLiteral("(1)/puvodni")));          // the former one kept in S(1)
    EXPECT_FALSE(QFileInfo::exists(s + QStringLiteral(".~presun")));
}

// The moves check every name first and undo what they did when one fails.
TEST(Zaloha, AMoveThatCannotBeDoneLeavesTheDirectoriesAsTheyWere)
{
    QTemporaryDir t;
    const QString s = t.filePath(QStringLiteral("S"));
    const QString t1 = t.filePath(QStringLiteral("S(1)"));
    QDir().mkpath(s);
    QDir().mkpath(t1);
    QDir().mkpath(s + QStringLiteral("FF")); // the name the exchange needs is taken
    QString chyba, zprava;
    EXPECT_FALSE(ostrapa::PresunZalohy(s, t1, ostrapa::kZaloha1, chyba, zprava));
    EXPECT_TRUE(chyba.contains(QStringLiteral("již existuje"))) << chyba.toStdString();
    EXPECT_TRUE(QFileInfo(s).isDir());
    EXPECT_TRUE(QFileInfo(t1).isDir());
    EXPECT_FALSE(ostrapa::PresunZalohy(s, t.filePath(QStringLiteral("neni")), ostrapa::kBezZalohy, chyba, zprava));
    EXPECT_TRUE(QFileInfo(s).isDir());
}

} // namespace
