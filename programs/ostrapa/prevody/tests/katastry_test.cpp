// Six-digit cadastre codes in a chosen table: the old codes converted,
// the others kept, katastry.db keeping its index, and a refused run (two
// rows that would get one code, no cadastre column) leaving the table as
// it was.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace ostrapatest;
using platform::db::TFieldType;
using platform::db::TTable;

// The first pairs old code -> new code of the conversion table.
std::vector<std::pair<qint64, qint64>> Prevody(int pocet)
{
    TTable t;
    t.SetTableName(kVzorky + QStringLiteral("/CISELNIK/9_6_WIN.db"));
    t.SetReadOnly(true);
    t.Open();
    std::vector<std::pair<qint64, qint64>> p;
    // Stops after `pocet` rows or at the end of the table, whichever comes first. A short table
    // gives fewer pairs, so the tests assert the size before they index into the result.
    for (t.First(); !t.Eof() && int(p.size()) < pocet; t.Next())
        p.emplace_back(t.FieldByName(QStringLiteral("KATUZ")).AsInteger(), t.FieldByName(QStringLiteral("IDENTCIS")).AsInteger());
    return p;
}

void Vytvor(const QString& soubor, const QString& sloupec, const std::vector<qint64>& kody, bool klic)
{
    TTable t;
    t.SetTableName(soubor);
    t.FieldDefs().Add(sloupec, TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("NAZEV"), TFieldType::ftString, 20);
    // The key has no name and lies on the code column itself, so in a keyed table two rows cannot
    // share a code and rows are read back in code order, not in the order of `kody`.
    if (klic)
        t.IndexDefs().Add(QString(), sloupec, platform::db::ixPrimary);
    t.CreateTable();
    t.Open();
    for (const qint64 k : kody) {
        t.Append();
        t.FieldByName(sloupec).SetAsString(QString::number(k));
        t.FieldByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("k%1").arg(k));
        t.Post();
    }
}

std::vector<qint64> Kody(const QString& soubor, const QString& sloupec)
{
    // The codes come back in the table's own order: the order of insertion without a key,
    // ascending code with one.
    TTable t;
    t.SetTableName(soubor);
    t.SetReadOnly(true);
    t.Open();
    std::vector<qint64> k;
    for (t.First(); !t.Eof(); t.Next())
        k.push_back(t.FieldByName(sloupec).AsInteger());
    return k;
}

QByteArray Otisk(const QString& soubor)
{
    // Hashes the raw bytes of this one file, so a rewrite that keeps the rows but changes a header
    // byte counts as a change too. Files beside it, such as an index, are not covered.
    QFile f(soubor);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class Katastry : public ::testing::Test {
protected:
    int Spust(const QString& prevod, const QString& tabulka, QString& chyby, QString& vystup)
    {
        // Both streams append to the caller's strings, so a string used for two runs holds the
        // text of both.
        QTextStream out(&vystup), err(&chyby);
        const int kod = ostrapa::SpustDavku({QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK"),
                                             QStringLiteral("--batch"), prevod, tabulka},
                                            t_.path(), out, err);
        out.flush();
        err.flush();
        return kod;
    }
    QTemporaryDir t_;
};

TEST_F(Katastry, OldCodesAreConvertedTheOthersKept)
{
    const auto p = Prevody(2);
    ASSERT_EQ(p.size(), 2u);
    const QString tabulka = t_.filePath(QStringLiteral("T.DB"));
    // One code the conversion table knows, then three that must come back unchanged: 10000000, the
    // already six-digit 123456, and 999999999, which also has to be reported.
    Vytvor(tabulka, QStringLiteral("KU_KOD"), {p[0].first, 10000000, 123456, 999999999}, false);
    QString chyby, vystup;
    // A code that cannot be converted is no failure: the run still ends with 0 and names the code
    // on the error stream.
    ASSERT_EQ(Spust(QStringLiteral("katastr6"), tabulka, chyby, vystup), 0) << chyby.toStdString();
    EXPECT_EQ(Kody(tabulka, QStringLiteral("KU_KOD")), (std::vector<qint64>{p[0].second, 10000000, 123456, 999999999}));
    EXPECT_TRUE(chyby.contains(QStringLiteral("Katastr 999999999 nelze převést."))) << chyby.toStdString();
    // Compared whole, so the message about 999999999 must not turn up on the normal output.
    EXPECT_EQ(vystup.trimmed(), QStringLiteral("6-ti místné katastry do  \"%1\" doplněny.").arg(tabulka));

    // katastry.db: converted and keyed again.
    const QString ciselnik = t_.filePath(QStringLiteral("katastry.db"));
    Vytvor(ciselnik, QStringLiteral("KOD"), {p[0].first, p[1].first}, true);
    // The strings still hold the text of the first run, so only the exit code is checked here.
    ASSERT_EQ(Spust(QStringLiteral("katastr6"), ciselnik, chyby, vystup), 0) << chyby.toStdString();
    std::vector<qint64> nove{p[0].second, p[1].second};
    // The keyed table is read by ascending code, and new codes need not rise in the order of the
    // old ones, so the expected list is sorted as well.
    std::sort(nove.begin(), nove.end());
    EXPECT_EQ(Kody(ciselnik, QStringLiteral("KOD")), nove);
    EXPECT_TRUE(dbtest::CheckParadoxFile(ciselnik).isEmpty()) << dbtest::CheckParadoxFile(ciselnik).join('\n').toStdString();
    // A second reader, pxlib, must find both rows too, not just the program's own table class.
    EXPECT_EQ(dbtest::ReadWithPxlib(ciselnik, true).size(), 2u);
    // No file with _k6 or _k9 in its name may stay beside the tables after the two runs.
    EXPECT_TRUE(QDir(t_.path()).entryList({QStringLiteral("*_k6*"), QStringLiteral("*_k9*")}).isEmpty());
}

TEST_F(Katastry, ARefusedRunLeavesTheTableAsItWas)
{
    const auto p = Prevody(1);
    ASSERT_EQ(p.size(), 1u);
    struct Pripad {
        const char* Nazev;
        QString Soubor;
        QString Sloupec;
        std::vector<qint64> Kody;
        bool Klic;
        QString Prevod;
        QString Text;
    };
    // In the first case row 1 holds an old code and row 2 the new code it converts to, so both
    // would end as p[0].second. The third case uses the KOD column that the first one accepts:
    // under katastr6-p0110 the same name must be refused.
    const Pripad pripady[] = {
        {"two rows one code", QStringLiteral("katastry.db"), QStringLiteral("KOD"), {p[0].first, p[0].second}, true,
         QStringLiteral("katastr6"), QStringLiteral("Řádky 1 a 2")},
        {"no cadastre column", QStringLiteral("X.DB"), QStringLiteral("CISLO"), {p[0].first}, false, QStringLiteral("katastr6"),
         QStringLiteral("chybí pole pro katastr")},
        {"KOD is no cadastre in P0110", QStringLiteral("P0110.DB"), QStringLiteral("KOD"), {p[0].first}, false,
         QStringLiteral("katastr6-p0110"), QStringLiteral("chybí pole pro katastr")},
    };
    for (const Pripad& c : pripady) {
        const QString soubor = QDir(t_.path()).filePath(QStringLiteral("r/") + c.Soubor);
        QDir().mkpath(QFileInfo(soubor).path());
        Vytvor(soubor, c.Sloupec, c.Kody, c.Klic);
        const QByteArray pred = Otisk(soubor);
        QString chyby, vystup;
        // EXPECT rather than ASSERT, so a failed case still reaches the removal of its directory
        // and the remaining cases run.
        EXPECT_EQ(Spust(c.Prevod, soubor, chyby, vystup), 1) << c.Nazev;
        EXPECT_TRUE(chyby.contains(c.Text)) << c.Nazev << chyby.toStdString();
        EXPECT_EQ(Otisk(soubor), pred) << c.Nazev;
        // Each case starts with an empty directory r, with nothing left of the previous table.
        QDir(QFileInfo(soubor).path()).removeRecursively();
    }
}

} // namespace
