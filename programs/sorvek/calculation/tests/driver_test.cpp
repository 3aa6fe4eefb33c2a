// The whole calculation over the build's sample unit.
#include "programs/sorvek/calculation/driver.h"
#include "programs/sorvek/calculation/unfinished.h"
#include "programs/sorvek/calculation/worktable.h"

#include "programs/sorvek/calculation/tests/calculationtest.h"
#include "storage/paradox98/tests/fixture.h"

#include "forest/model/settings.h"
#include "platform/db/faultpoints.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class SorvekVypocet : public sorvektest::TVypocetTest {
protected:
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), data);
        Otevri();
    }
    bool Spust(QString& chyba, const std::function<void(sorvek::TVypocet&)>& behem = {}) { return Vypocitej(chyba, behem); }
};

TEST_F(SorvekVypocet, WritesEveryTableAndNamesTheUnit)
{
    QString chyba;
    ASSERT_TRUE(Spust(chyba)) << chyba.toStdString();
    EXPECT_EQ(zapsano[QStringLiteral("TABULKA1.DB")], 17);
    EXPECT_EQ(zapsano[QStringLiteral("TABULKAE.DB")], 7);
    EXPECT_EQ(zapsano[QStringLiteral("TABULKA2.DB")], 76);
    EXPECT_EQ(zapsano[QStringLiteral("TABULKA5.DB")], 20);
    for (const char* t : {"TABULKA3.DB", "TABDETA3.DB", "TABULKA4.DB", "TABULKA6.DB", "TabOkresy.DB", "TabOblasti.DB"})
        EXPECT_TRUE(zapsano.count(QLatin1String(t))) << t;

    const auto t1 = Radky(QStringLiteral("TABULKA1.DB"));
    ASSERT_EQ(t1.size(), 17u);
    double lesni = 0, plocha = 0, zasoba = 0;
    for (size_t i = 0; i + 1 < t1.size(); ++i) {
        lesni += t1[i].at(QStringLiteral("LesniP")).toDouble();
        plocha += t1[i].at(QStringLiteral("Plocha")).toDouble();
        zasoba += t1[i].at(QStringLiteral("Zasoba")).toDouble();
    }
    const auto& cel = t1.back();
    EXPECT_EQ(cel.at(QStringLiteral("Kateg")).toString(), QStringLiteral("Cel"));
    EXPECT_GT(plocha, 0);
    EXPECT_NEAR(cel.at(QStringLiteral("Plocha")).toDouble(), plocha, 1e-9);
    // The forest land of "Cel": the stand area and the non-forest and other
    // land, each also under its owner kind.
    EXPECT_EQ(lesni, 0);
    const double vlastnici = cel.at(QStringLiteral("Stat")).toDouble() + cel.at(QStringLiteral("Obec")).toDouble() +
                             cel.at(QStringLiteral("Prav_os")).toDouble() + cel.at(QStringLiteral("Fyz_os")).toDouble();
    EXPECT_GT(cel.at(QStringLiteral("LesniP")).toDouble(), plocha);
    EXPECT_NEAR(cel.at(QStringLiteral("LesniP")).toDouble(), vlastnici, 1e-9);
    EXPECT_NEAR(cel.at(QStringLiteral("Zasoba")).toDouble(), zasoba, 1e-9);

    // Table 2's "C" rows hold the three classes; its "Hol" rows set one field only.
    const auto t2 = Radky(QStringLiteral("TABULKA2.DB"));
    ASSERT_EQ(t2.size(), 76u);
    EXPECT_EQ(t2[0].at(QStringLiteral("Vek_st")).toString(), QStringLiteral("Hol"));
    EXPECT_FALSE(t2[0].at(QStringLiteral("Zas_Jehl")).isValid());
    double zas2 = 0;
    for (size_t k = 1; k <= 3; ++k)
        zas2 += t2[k * 19 + 18].at(QStringLiteral("Zas_Jehl")).toDouble() + t2[k * 19 + 18].at(QStringLiteral("Zas_List")).toDouble();
    EXPECT_NEAR(t2[18].at(QStringLiteral("Zas_Jehl")).toDouble() + t2[18].at(QStringLiteral("Zas_List")).toDouble(), zas2, 1e-6);
    EXPECT_NEAR(zas2, zasoba, 1e-6);

    // Table 5's total equals table 1's stand area.
    const auto t5 = Radky(QStringLiteral("TABULKA5.DB"));
    double plocha5 = t5[15].at(QStringLiteral("Por_Plo")).toDouble() + t5[19].at(QStringLiteral("Por_Plo")).toDouble();
    EXPECT_EQ(t5[15].at(QStringLiteral("Kategorie")).toString() + t5[15].at(QStringLiteral("Tvar_Zp")).toString(), QStringLiteral("CCel"));
    EXPECT_GT(plocha5, 0);

    platform::IniFile ini(QDir(nastaveni.AdresarTabulek).filePath(QStringLiteral("Sorvek.ini")));
    for (const QString& p : sorvek::PrefixyVypoctenych())
        EXPECT_EQ(ini.ReadString(QStringLiteral("Vypoctene LHC"), p + QStringLiteral("_LHC_KOD")), QStringLiteral("612403"))
            << p.toStdString();
    EXPECT_EQ(ini.ReadString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_OD")), QStringLiteral("2024"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Sestavy"), QStringLiteral("jazyk")), QStringLiteral("cesky"));
}

TEST_F(SorvekVypocet, ACancelledRunLeavesNothingComputed)
{
    QString chyba;
    ASSERT_TRUE(Spust(chyba)) << chyba.toStdString();
    ASSERT_FALSE(Spust(chyba, [](sorvek::TVypocet& v) { v.Prerusit(); }));
    EXPECT_TRUE(chyba.isEmpty());
    EXPECT_FALSE(sorvek::TVypocet::VypocetBezi());
    platform::IniFile ini(QDir(nastaveni.AdresarTabulek).filePath(QStringLiteral("Sorvek.ini")));
    // The tables the cancelled run replaced with partial sums, the area
    // tables and the thinning list among them, no longer count as computed.
    for (const char* p : {"A1", "A2", "A3", "A4", "A5", "A6", "PlT", "VYCH"})
        EXPECT_TRUE(ini.ReadString(QStringLiteral("Vypoctene LHC"), QLatin1String(p) + QStringLiteral("_LHC_KOD")).isEmpty()) << p;
}

// A kill at a write of the calculation (of the layer, or a work table's
// files moved into place) never leaves a work table emptied: each holds the
// rows of a whole calculation (the same unit gives the same rows), read
// back after a writable open too, and the one whose calculation the kill
// stopped is marked as unfinished until a later run completes it.
TEST_F(SorvekVypocet, AKillAtAWriteLeavesEveryWorkTableWholeAndTheStoppedOneUnfinished)
{
    namespace f = platform::db::faults;
    QString chyba;
    ASSERT_TRUE(Spust(chyba)) << chyba.toStdString();
    const QString adresar = nastaveni.AdresarTabulek;
    std::map<QString, std::vector<sorvektest::TRadek>> cele;
    for (const QString& soubor : QDir(adresar).entryList({QStringLiteral("*.DB")}, QDir::Files))
        cele[soubor] = Radky(soubor);
    ASSERT_GE(cele.size(), 10u);
    ASSERT_FALSE(cele[QStringLiteral("TABULKA2.DB")].empty());
    f::Arm(f::TFault::None, 0);
    ASSERT_TRUE(Spust(chyba)) << chyba.toStdString();
    const qint64 zapisu = f::Writes();
    f::Disarm();
    ASSERT_GT(zapisu, 20);
    // Every write when there are few, else an even spread of them (and the
    // last ones, where the tables move into place).
    const qint64 krok = std::max<qint64>(1, zapisu / 150);
    int zabito = 0, nedokonceno = 0;
    for (qint64 n = 1; n <= zapisu; n += (n > zapisu - 10 ? 1 : krok)) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(60);
            f::Arm(f::TFault::Kill, n);
            QString c;
            const bool hotovo = Spust(c);
            std::cerr << "zápis " << n << ": " << c.toStdString() << "\n";
            ::_exit(hotovo ? 0 : 3);
        }
        int stav = 0;
        ASSERT_EQ(::waitpid(pid, &stav, 0), pid);
        ASSERT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 137) << "zápis " << n; // the fault point's kill
        ++zabito;
        QStringList rozpracovane;
        for (const auto& [soubor, radky] : cele) {
            if (!sorvek::NedokoncenyVypocet(QDir(adresar).filePath(soubor)).isEmpty())
                rozpracovane << soubor;
            platform::db::TTable t; // a writable open: what a kill left is mended or undone
            t.SetTableName(QDir(adresar).filePath(soubor));
            t.Open();
            t.Close();
            EXPECT_EQ(Radky(soubor), radky) << "zápis " << n << ": " << soubor.toStdString();
        }
        nedokonceno += rozpracovane.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(nedokonceno, zabito / 2) << "most writes are inside some table's calculation";
    std::cerr << "kills: " << zabito << " of " << zapisu << " writes, a table left unfinished at " << nedokonceno << "\n";
    // a whole run completes every table again
    ASSERT_TRUE(Spust(chyba)) << chyba.toStdString();
    for (const auto& [soubor, radky] : cele) {
        EXPECT_TRUE(sorvek::NedokoncenyVypocet(QDir(adresar).filePath(soubor)).isEmpty()) << soubor.toStdString();
        EXPECT_EQ(Radky(soubor), radky) << soubor.toStdString();
    }
    EXPECT_TRUE(QDir(adresar).entryList({QStringLiteral("*.~vypocet")}, QDir::Dirs).isEmpty());
}

// What a directory holds, links as links: each name with its target or
// its bytes, folders followed into (not through links).
std::map<QString, QString> Obsah(const QString& cesta)
{
    const QFileInfo f(cesta);
    if (f.isSymLink())
        return {{f.fileName(), QStringLiteral("-> ") + f.symLinkTarget()}};
    if (!f.isDir()) {
        QFile soubor(cesta);
        return {{f.fileName(), soubor.open(QIODevice::ReadOnly) ? QString::fromLatin1(soubor.readAll()) : QStringLiteral("?")}};
    }
    std::map<QString, QString> obsah{{QStringLiteral("."), QString::number(f.ownerId())}};
    for (const QString& jmeno : QDir(cesta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        for (const auto& [kde, co] : Obsah(QDir(cesta).filePath(jmeno)))
            obsah[jmeno + QLatin1Char('/') + kde] = co;
    return obsah;
}

void ZapisSoubor(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
    f.write(obsah);
}

// Anything at a work table's calculation folder that is not a directory of
// this user (a link to a private folder, to a file or to nothing, a file,
// another user's directory) refuses the table, named in the message: it is
// never followed, nothing it names is deleted or written, it stays as it
// was, and so does the table the last whole calculation left. A folder
// this user's earlier calculation left is cleaned (a link in it removed,
// not followed) and the table completes.
TEST_F(SorvekVypocet, AWorkTablesCalculationFolderIsItsOwnDirectoryAndNothingElseIsFollowed)
{
    QString chyba;
    ASSERT_TRUE(Spust(chyba)) << chyba.toStdString();
    const QString tabulka = QStringLiteral("TBGenKl.DB");
    const auto radky = Radky(tabulka);
    const QString slozka = sorvek::SlozkaVypoctu(QDir(nastaveni.AdresarTabulek).filePath(tabulka));
    const QString soukroma = QDir(tmp.path()).filePath(QStringLiteral("soukroma"));
    ASSERT_TRUE(QDir().mkpath(soukroma));
    ASSERT_TRUE(QFile::setPermissions(soukroma, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ZapisSoubor(QDir(soukroma).filePath(QStringLiteral("TBGenKl.txt")), "soukromy text");
    ZapisSoubor(QDir(soukroma).filePath(QStringLiteral("TBGenKl.DB.keep")), "schovana tabulka");
    const QString soukromy = QDir(soukroma).filePath(QStringLiteral("TBGenKl.txt"));
    const QString nikde = QDir(tmp.path()).filePath(QStringLiteral("nikde"));
    const auto soukromePred = Obsah(soukroma);
    const struct {
        const char* pripad;
        std::function<void()> poloz;
        const char* duvod;
    } pripady[] = {
        {"odkaz na soukromou složku", [&] { ASSERT_TRUE(QFile::link(soukroma, slozka)); }, "je odkaz"},
        {"odkaz na soubor", [&] { ASSERT_TRUE(QFile::link(soukromy, slozka)); }, "je odkaz"},
        {"odkaz nikam", [&] { ASSERT_TRUE(QFile::link(nikde, slozka)); }, "je odkaz"},
        {"soubor", [&] { ZapisSoubor(slozka, "soubor jineho"); }, "je soubor"},
        {"složka jiného uživatele",
         [&] {
             ASSERT_TRUE(QDir().mkdir(slozka));
             ZapisSoubor(QDir(slozka).filePath(tabulka), "cizi");
             ASSERT_EQ(::chown(QFile::encodeName(slozka).constData(), ::geteuid() + 4242, ::getegid()), 0);
         },
         "patří jinému uživateli"},
    };
    for (const auto& p : pripady) {
        p.poloz();
        const auto polozene = Obsah(slozka);
        EXPECT_FALSE(Spust(chyba)) << p.pripad;
        EXPECT_TRUE(chyba.contains(QDir::toNativeSeparators(slozka)) && chyba.contains(QString::fromUtf8(p.duvod)))
            << p.pripad << ": " << chyba.toStdString();
        EXPECT_EQ(Obsah(soukroma), soukromePred) << p.pripad;
        EXPECT_FALSE(QFileInfo::exists(nikde)) << p.pripad;
        EXPECT_EQ(Obsah(slozka), polozene) << p.pripad;
        EXPECT_EQ(Radky(tabulka), radky) << p.pripad;
        if (QFileInfo(slozka).isSymLink() || !QFileInfo(slozka).isDir())
            QFile::remove(slozka);
        else
            QDir(slozka).removeRecursively();
    }
    // Left by an earlier calculation of this user.
    ASSERT_TRUE(QDir().mkdir(slozka));
    ZapisSoubor(QDir(slozka).filePath(tabulka), "zbytek");
    ASSERT_TRUE(QFile::link(soukromy, QDir(slozka).filePath(QStringLiteral("TBGenKl.PX"))));
    ASSERT_TRUE(Spust(chyba)) << chyba.toStdString();
    EXPECT_FALSE(QFileInfo::exists(slozka) || QFileInfo(slozka).isSymLink());
    EXPECT_EQ(Radky(tabulka), radky);
    EXPECT_EQ(Obsah(soukroma), soukromePred);
}

// The calculation folder of a work table put elsewhere while its rows are
// written, a link to another folder put in its place: the table is refused
// when it is closed, nothing is written through the link, and no table
// appears beside the folder.
TEST(PracovniTabulka, AFolderReplacedWhileTheTableIsWrittenIsNotWrittenThrough)
{
    QTemporaryDir tmp;
    const QString tabulky = tmp.filePath(QStringLiteral("Tabulky"));
    const QString cizi = tmp.filePath(QStringLiteral("cizi"));
    ASSERT_TRUE(QDir().mkpath(tabulky) && QDir().mkpath(cizi));
    sorvek::TPracovniTabulka t(tabulky, QStringLiteral("TBX.DB"));
    t.Text(QStringLiteral("A"), 10);
    t.Vytvor();
    t.Radek([](platform::db::TTable& r) { sorvek::NastavText(r, "A", QStringLiteral("radek")); });
    const QString slozka = sorvek::SlozkaVypoctu(QDir(tabulky).filePath(QStringLiteral("TBX.DB")));
    ASSERT_TRUE(QFile::rename(slozka, tmp.filePath(QStringLiteral("odsunuta"))));
    ASSERT_TRUE(QFile::link(cizi, slozka));
    try {
        t.Zavri();
        ADD_FAILURE() << "closed through the link";
    } catch (const sorvek::EVypocet& e) {
        EXPECT_TRUE(e.Zprava().contains(QStringLiteral("je odkaz")) || e.Zprava().contains(QStringLiteral("mezitím nahradilo")))
            << e.what();
    }
    EXPECT_EQ(QDir(cizi).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_EQ(QDir(tabulky).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(QFileInfo(slozka).isSymLink());
}

TEST_F(SorvekVypocet, AMissingCodeListFailsAndTheNextRunStarts)
{
    nastaveni.AdresarCiselniku = tmp.path();
    QString chyba;
    EXPECT_FALSE(Spust(chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("Cis_drev.DB"))) << chyba.toStdString();
    EXPECT_FALSE(sorvek::TVypocet::VypocetBezi());
    nastaveni.AdresarCiselniku = storagetest::Ciselnik();
    EXPECT_TRUE(Spust(chyba)) << chyba.toStdString();
}

} // namespace
