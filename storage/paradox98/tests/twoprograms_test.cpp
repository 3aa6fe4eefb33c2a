// Two programs taking IDs from one counter at the same time, each from its
// own process: every ID is given out once, for both generations' counters.
#include "platform/db/table.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tests/fixture.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::db::TFieldType;
using platform::db::TTable;

// The counter table and a table of rows with IDs, as the first generation has them.
void VytvorTabulky97(const QString& adresar)
{
    TTable id;
    id.SetTableName(QDir(adresar).filePath(QStringLiteral("ID.DB")));
    id.FieldDefs().Add(QStringLiteral("Tabulka"), TFieldType::ftString, 8);
    id.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftFloat);
    id.IndexDefs().Add({}, QStringLiteral("Tabulka"), platform::db::ixPrimary);
    id.CreateTable();
    TTable dilec;
    dilec.SetTableName(QDir(adresar).filePath(QStringLiteral("DILEC.DB")));
    dilec.FieldDefs().Add(QStringLiteral("VAZBA"), TFieldType::ftFloat);
    dilec.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftFloat);
    dilec.IndexDefs().Add({}, QStringLiteral("VAZBA;ID"), platform::db::ixPrimary);
    dilec.CreateTable();
}

// Two peers started together, each taking `pocet` IDs; answers every ID
// they printed.
QList<qint64> DvaNajednou(const QString& druh, const QString& adresar, int pocet)
{
    // Each peer is held through a unique_ptr because a QProcess cannot be copied; the vector owns
    // both until the function returns.
    std::vector<std::unique_ptr<QProcess>> peery;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(VARDO_IDPEER), {druh, adresar, QString::number(pocet)});
        EXPECT_TRUE(p->waitForStarted(10000));
        peery.push_back(std::move(p));
    }
    // Both peers must have said they are ready before either gets its go, so that process start-up
    // time does not keep the two runs from overlapping.
    for (auto& p : peery) {
        // The line may already be buffered, so it is looked for before waiting. A timeout or a
        // peer that has ended makes the wait answer false, and the check below then fails instead
        // of hanging.
        while (!p->canReadLine() && p->waitForReadyRead(10000)) {
        }
        EXPECT_EQ(p->readLine().trimmed(), "ready") << p->readAllStandardError().toStdString();
    }
    for (auto& p : peery)
        p->write("go\n");
    QList<qint64> id;
    for (auto& p : peery) {
        EXPECT_TRUE(p->waitForFinished(15000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        // The ready line was taken off the stream above, so only IDs are left here. The piece
        // after the last newline is empty and is skipped.
        for (const QByteArray& radek : p->readAllStandardOutput().split('\n'))
            if (!radek.trimmed().isEmpty())
                id << radek.trimmed().toLongLong();
    }
    return id;
}

} // namespace

TEST(DvaProgramy, KazdeIDJenJednou)
{
    // Ten rounds of two peers with 60 IDs each give 120 IDs a round and 1200 for each kind of
    // counter.
    constexpr int kKol = 10;
    constexpr int kPocet = 60;
    for (const char* druh : {"ovr98", "citac"}) {
        SCOPED_TRACE(druh);
        QTemporaryDir tmp;
        const QString adresar = tmp.filePath(QStringLiteral("DATA"));
        if (QLatin1String(druh) == QLatin1String("ovr98")) {
            storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), adresar);
            storage::TOvr98 ovr; // creates the tables it misses once, before the peers
            QString chyba;
            ASSERT_TRUE(ovr.Vytvor(adresar, chyba)) << chyba.toStdString();
        } else {
            QDir().mkpath(adresar);
            VytvorTabulky97(adresar);
        }
        // The set and the count run on over the rounds, so an ID repeated in a later round is
        // caught as well as one repeated within a round.
        QSet<qint64> vsechna;
        qsizetype dano = 0;
        for (int kolo = 0; kolo < kKol; ++kolo) {
            const QList<qint64> id = DvaNajednou(QString::fromLatin1(druh), adresar, kPocet);
            ASSERT_EQ(id.size(), 2 * kPocet) << "round " << kolo;
            dano += id.size();
            for (qint64 i : id)
                vsechna.insert(i);
            ASSERT_EQ(vsechna.size(), dano) << "an ID given twice in round " << kolo;
        }
        // The IDs are known to be distinct here, so a span of highest minus lowest plus one equal
        // to their count, 1200, means that none was skipped.
        EXPECT_EQ(*std::max_element(vsechna.begin(), vsechna.end()) - *std::min_element(vsechna.begin(), vsechna.end()) + 1,
                  dano)
            << "no gaps: each ID counted once";
    }
}
