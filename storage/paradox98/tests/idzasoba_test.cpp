// A whole save in one scope (TUkladaniCelku: IDs taken in blocks across
// compartments, handlers unbound once): it writes exactly the files a save
// without it writes (the same IDs, links and stored counters), also when a
// compartment fails part-way, and the counters never stand below an ID in
// the tables.
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/fileio.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox98/tests/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

// What happens to the target before the n-th compartment (1 the first) is
// saved; answers a clean-up run after that save.
using TPredUlozenim = std::function<std::function<void()>(int n, storage::TOvr98& cil)>;

// Saves the sample whole into a template copy at `cil`, inside a scope
// with that first block when `blok` is given; a compartment that fails is
// left out and the save goes on. Answers a line per compartment.
QStringList UlozVzorek(const QString& cil, std::optional<qint32> blok, const TPredUlozenim& pred)
{
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = storagetest::Ciselnik();
    forest::TLesniCelek celek(nastaveni);
    QString chyba;
    QStringList vysledky;
    if (!celek.Otevri(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), chyba))
        return {chyba};
    auto ovr = forest::TLesniCelek::OtevriCil(cil, storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), chyba);
    if (!ovr || !celek.UlozHlavickuDo(*ovr, chyba))
        return {chyba};
    const bool udalosti = ovr->UdalostiDrevinPripojeny();
    {
        std::optional<storage::TUkladaniCelku> ukladani;
        if (blok)
            ukladani.emplace(*ovr, *blok);
        QStringList zpravy;
        int n = 0;
        while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy)) {
            const std::function<void()> potom = pred ? pred(++n, *ovr) : std::function<void()>();
            vysledky << (celek.UlozOddeleniDo(*odd, *ovr, chyba) ? QStringLiteral("ok") : chyba);
            if (potom)
                potom();
            EXPECT_EQ(ovr->UdalostiDrevinPripojeny(), udalosti && !blok); // unbound for the whole save
        }
    }
    EXPECT_EQ(ovr->UdalostiDrevinPripojeny(), udalosti); // bound again when it ends
    ovr->Zavri();
    return vysledky;
}

QByteArray Obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The counters of ID.DB as "TABULKA=ID" lines.
QStringList Citace(const QString& adresar)
{
    platform::db::TTable id;
    id.SetDatabaseName(adresar);
    id.SetTableName(QStringLiteral("ID.DB"));
    id.SetReadOnly(true);
    id.Open();
    QStringList radky;
    for (id.First(); !id.Eof(); id.Next())
        radky << id.FieldByName(QStringLiteral("TABULKA")).AsString() + QLatin1Char('=') +
                     id.FieldByName(QStringLiteral("ID")).AsString();
    return radky;
}

// Every file of the two directories is the same, byte for byte, but for
// ID.DB, which was posted fewer times (its header counts the changes):
// its counters are the same.
void StejneSoubory(const QString& a, const QString& b)
{
    const QStringList soubory = QDir(a).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(soubory, QDir(b).entryList(QDir::Files, QDir::Name));
    for (const QString& s : soubory)
        if (!s.startsWith(QLatin1String("ID."), Qt::CaseInsensitive))
            EXPECT_TRUE(Obsah(QDir(a).filePath(s)) == Obsah(QDir(b).filePath(s))) << s.toStdString();
    EXPECT_EQ(Citace(a), Citace(b));
    EXPECT_FALSE(Citace(a).isEmpty());
}

void NastavCitac(storage::TOvr98& ovr, const QString& citac, double hodnota)
{
    platform::db::TTable& id = ovr.Tabulka(QStringLiteral("ID.DB"));
    if (id.FindKey({citac})) {
        id.Edit();
    } else {
        id.Append();
        id.FieldByName(QStringLiteral("TABULKA")).SetAsString(citac);
    }
    id.FieldByName(QStringLiteral("ID")).SetAsFloat(hodnota);
    id.Post();
}

// No table holds an ID above its counter: no ID can be given twice.
void CitaceNadID(const QString& adresar)
{
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(adresar, chyba)) << chyba.toStdString();
    platform::db::TTable& id = ovr.Tabulka(QStringLiteral("ID.DB"));
    for (const storage::TTabulkaSady& decl : storage::TabulkySady()) {
        if (decl.Citac.isEmpty() || decl.Soubor.endsWith(QLatin1String("_POZN.DB")) || decl.Soubor == QLatin1String("ID.DB"))
            continue;
        platform::db::TTable& t = ovr.Tabulka(decl.Soubor);
        qint64 nejvyssi = 0;
        for (t.First(); !t.Eof(); t.Next())
            nejvyssi = qMax<qint64>(nejvyssi, t.FieldByName(QStringLiteral("ID")).AsInteger());
        const qint64 citac = id.FindKey({decl.Citac}) ? qint64(id.FieldByName(QStringLiteral("ID")).AsFloat()) : 0;
        EXPECT_GE(citac, nejvyssi) << decl.Soubor.toStdString();
    }
}

class IdZasoba : public ::testing::Test {
protected:
    void SetUp() override { storagetest::RegistrujTridy(); }
    void TearDown() override { platform::db::detail::SetWriteHookForTests({}); }

    // The sample saved without the scope and inside it; the two sets and
    // the per-compartment results are the same.
    void Porovnej(qint32 blok, const TPredUlozenim& pred, const QStringList& ocekavane = {})
    {
        const QString bez = tmp_.filePath(QStringLiteral("BEZ%1").arg(blok));
        const QString se = tmp_.filePath(QStringLiteral("SE%1").arg(blok));
        QStringList vysledkyBez = UlozVzorek(bez, std::nullopt, pred);
        QStringList vysledkySe = UlozVzorek(se, blok, pred);
        vysledkyBez.replaceInStrings(bez, QStringLiteral("CIL")); // a message names the file
        vysledkySe.replaceInStrings(se, QStringLiteral("CIL"));
        EXPECT_EQ(vysledkyBez, vysledkySe);
        ASSERT_GT(vysledkyBez.size(), 2);
        if (!ocekavane.isEmpty())
            for (qsizetype i = 0; i < ocekavane.size(); ++i)
                EXPECT_TRUE(vysledkySe[i].contains(ocekavane[i])) << i << ": " << vysledkySe[i].toStdString();
        StejneSoubory(bez, se);
        CitaceNadID(se);
    }

    QTemporaryDir tmp_;
};

TEST_F(IdZasoba, WholeSaveWritesTheSameFilesForEveryBlockSize)
{
    // One ID a block refills at every row, three in the middle of a
    // compartment, 256 spans the whole sample.
    for (const qint32 blok : {1, 3, 256}) {
        SCOPED_TRACE(blok);
        Porovnej(blok, {}, {QStringLiteral("ok"), QStringLiteral("ok"), QStringLiteral("ok")});
    }
}

TEST_F(IdZasoba, AFailedCompartmentLeavesTheSameFilesAndCounters)
{
    // The second compartment's third species row cannot be written; the
    // save goes on with the others.
    const TPredUlozenim zapisSelze = [](int n, storage::TOvr98&) -> std::function<void()> {
        if (n != 2)
            return {};
        auto zapisu = std::make_shared<int>(0);
        platform::db::detail::SetWriteHookForTests([zapisu](const QString& cesta, qint64, qint64) {
            return !(cesta.endsWith(QLatin1String("DREVINA.DB")) && ++*zapisu == 5);
        });
        return [] { platform::db::detail::SetWriteHookForTests({}); };
    };
    for (const qint32 blok : {1, 256}) {
        SCOPED_TRACE(blok);
        Porovnej(blok, zapisSelze, {QStringLiteral("ok"), QStringLiteral("Oddělení"), QStringLiteral("ok")});
    }
}

TEST_F(IdZasoba, ACounterAtItsLimitRefusesAsWithoutTheScope)
{
    // Two species IDs are left: every compartment with more species is
    // refused with the counter's message and leaves none of its rows.
    const TPredUlozenim uLimitu = [](int n, storage::TOvr98& cil) -> std::function<void()> {
        if (n == 1)
            NastavCitac(cil, QStringLiteral("DREVINA"), storage::TOvr98::kNejvyssiID - 2);
        return {};
    };
    const QString bez = tmp_.filePath(QStringLiteral("BEZ"));
    const QString se = tmp_.filePath(QStringLiteral("SE"));
    const QStringList vysledkyBez = UlozVzorek(bez, std::nullopt, uLimitu);
    const QStringList vysledkySe = UlozVzorek(se, 256, uLimitu);
    ASSERT_EQ(vysledkyBez.size(), vysledkySe.size());
    for (qsizetype i = 0; i < vysledkySe.size(); ++i) {
        EXPECT_EQ(vysledkyBez[i] == QLatin1String("ok"), vysledkySe[i] == QLatin1String("ok")) << i;
        if (vysledkySe[i] != QLatin1String("ok"))
            EXPECT_TRUE(vysledkySe[i].contains(QStringLiteral("900000"))) << vysledkySe[i].toStdString();
    }
    EXPECT_FALSE(vysledkySe.contains(QStringLiteral("ok"))); // every sample compartment has species
    for (const QString& tabulka : {QStringLiteral("ODDELENI.DB"), QStringLiteral("DREVINA.DB"), QStringLiteral("ETAZ.DB")}) {
        platform::db::TTable t;
        t.SetDatabaseName(se);
        t.SetTableName(tabulka);
        t.Open();
        EXPECT_EQ(t.RecordCount(), 0) << tabulka.toStdString();
    }
    CitaceNadID(se);
}

TEST_F(IdZasoba, CountersStandAheadOnlyWhileTheScopeLives)
{
    const QString cil = tmp_.filePath(QStringLiteral("CIL"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), cil);
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(cil, chyba)) << chyba.toStdString();
    NastavCitac(ovr, QStringLiteral("POROST"), 10);
    auto citac = [&] {
        platform::db::TTable& id = ovr.Tabulka(QStringLiteral("ID.DB"));
        return id.FindKey({QStringLiteral("POROST")}) ? qint64(id.FieldByName(QStringLiteral("ID")).AsFloat()) : -1;
    };
    {
        storage::TZasobaID zasoba(ovr, 4);
        EXPECT_TRUE(ovr.MaZasobuID());
        {
            storage::TZasobaID vnitrni(ovr); // inside another one: changes nothing
            EXPECT_EQ(ovr.NoveID(QStringLiteral("POROST")), 11);
        }
        EXPECT_TRUE(ovr.MaZasobuID());
        EXPECT_EQ(citac(), 14); // the block 11..14
        EXPECT_EQ(zasoba.Dalsi(QStringLiteral("POROST")), 12);
        EXPECT_EQ(ovr.NoveID(QStringLiteral("POROST")), 13);
    }
    EXPECT_FALSE(ovr.MaZasobuID());
    EXPECT_EQ(citac(), 13); // back to the last ID given out
    {
        storage::TZasobaID zasoba(ovr, 4);
        EXPECT_EQ(zasoba.Dalsi(QStringLiteral("POROST")), 14);
        // Another taker moves the counter past the block: the block's rest
        // is not given back.
        EXPECT_EQ(ovr.RezervujID(QStringLiteral("POROST"), 1), 18);
    }
    EXPECT_EQ(citac(), 18);
}

} // namespace
