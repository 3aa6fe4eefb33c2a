// Keyed tables opened on demand: rows read by block through a bounded
// cache give what a whole reading gives, and keep the layer's promises.
#include "platform/db/blockcache.h"
#include "platform/db/store.h"
#include "platform/db/table.h"
#include "fixtures.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace platform::db;
using dbtest::Post;

namespace {

constexpr int kRows = 3000; // about 35 blocks of 4 KB
constexpr qint64 kSmallCache = 4 * 4096;

QString Text(int id)
{
    return QStringLiteral("radek %1").arg(id * 7);
}

// BEZLESI.DB of kRows rows: VAZBA id / 100, ID id, the text of the id.
QString Table(const QTemporaryDir& dir)
{
    dbtest::CreateNumbers(dir.path(), "BEZLESI.DB", true);
    TTable t;
    t.SetTableName(dir.filePath("BEZLESI.DB"));
    t.Open();
    for (int id = 0; id < kRows; ++id)
        Post(t, id / 100, id, Text(id));
    return t.FilePath();
}

// The cache limit and the on-demand opens for one test.
struct TSettings {
    explicit TSettings(qint64 limit, bool onDemand = true)
    {
        detail::SetBlockCacheLimit(limit);
        detail::SetOpenOnDemand(onDemand);
    }
    ~TSettings()
    {
        detail::SetBlockCacheLimit(2 << 20);
        detail::SetOpenOnDemand(true);
    }
};

void Open(TTable& t, const QString& path, bool readOnly = true)
{
    t.SetTableName(path);
    t.SetReadOnly(readOnly);
    t.Open();
}

std::shared_ptr<detail::TTableStore> Store(const TTable& t)
{
    return detail::TTableStore::FindOpen(t.FilePath());
}

// The current row as "VAZBA;ID;TEXT".
QString Row(TTable& t)
{
    return QStringLiteral("%1;%2;%3").arg(t.FieldByName("VAZBA").AsInteger()).arg(t.FieldByName("ID").AsInteger())
        .arg(t.FieldByName("BZL_VYUZ").AsString());
}

// Every row, in the table's order.
QStringList Rows(TTable& t)
{
    QStringList rows;
    for (t.First(); !t.Eof(); t.Next())
        rows << Row(t);
    return rows;
}

QStringList RowsReadWhole(const QString& path)
{
    TSettings whole(2 << 20, false);
    TTable t;
    Open(t, path);
    return Rows(t);
}

bool FindId(TTable& t, int id)
{
    return t.FindKey({id / 100, id});
}

// Another program's post: the first row's text changed by the peer.
void PeerChangesFirstRow(const QString& path, const QString& text)
{
    QProcess peer;
    peer.start(QStringLiteral(VARDO_DB_PEER), {path});
    ASSERT_TRUE(peer.waitForStarted(10000));
    peer.write(QStringLiteral("edit\nset BZL_VYUZ %1\npost\n").arg(text).toUtf8());
    peer.closeWriteChannel();
    ASSERT_TRUE(peer.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(peer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              QStringList({"ok", "ok", "ok"}));
}

// Another program's steps (peer_main.cpp), every one answered "ok".
void PeerSteps(const QString& path, const QStringList& steps)
{
    QProcess peer;
    peer.start(QStringLiteral(VARDO_DB_PEER), {path});
    ASSERT_TRUE(peer.waitForStarted(10000));
    peer.write((steps.join('\n') + '\n').toUtf8());
    peer.closeWriteChannel();
    ASSERT_TRUE(peer.waitForFinished(60000));
    const QStringList answers = QString::fromUtf8(peer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(answers.size(), steps.size());
    EXPECT_EQ(answers.count("ok"), steps.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int U16(const QByteArray& b, int at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// The generated table opened on demand with a cache of a few blocks.
struct TOpened {
    explicit TOpened(bool readOnly)
    {
        path = Table(dir);
        Open(t, path, readOnly);
    }
    QTemporaryDir dir;
    QString path;
    TSettings settings{kSmallCache};
    TTable t;
};

} // namespace

TEST(OnDemand, AWalkGivesWhatAWholeReadingGivesAndTheCacheStaysInItsLimit)
{
    QTemporaryDir dir;
    const QString path = Table(dir);
    const QStringList whole = RowsReadWhole(path);
    ASSERT_EQ(whole.size(), kRows);
    for (qint64 limit : {kSmallCache, qint64(64 * 1024), qint64(2 << 20)}) {
        SCOPED_TRACE(limit);
        TSettings settings(limit);
        TTable t;
        Open(t, path);
        ASSERT_TRUE(Store(t)->OnDemand());
        EXPECT_EQ(t.RecordCount(), kRows);
        EXPECT_EQ(Rows(t), whole);
        QStringList backwards;
        for (t.Last(); !t.Bof(); t.Prior())
            backwards.prepend(Row(t));
        EXPECT_EQ(backwards, whole);
        EXPECT_TRUE(Store(t)->OnDemand()) << "reading never reads the table whole";
        EXPECT_GT(Store(t)->CachePeakBytes(), 0);
        EXPECT_LE(Store(t)->CachePeakBytes(), limit);
    }
}

TEST(OnDemand, RandomKeysRangesAndBookmarksPastTheCache)
{
    TOpened opened(true);
    TTable& t = opened.t;
    std::mt19937 random(45);
    // far apart, so that every look is past what the cache holds
    for (int i = 0; i < 400; ++i) {
        const int id = i % 2 ? static_cast<int>(random() % kRows) : (i % 4 ? 0 : kRows - 1);
        ASSERT_TRUE(FindId(t, id)) << id;
        EXPECT_EQ(t.FieldByName("ID").AsInteger(), id);
        EXPECT_EQ(t.FieldByName("BZL_VYUZ").AsString(), Text(id));
    }
    EXPECT_FALSE(t.FindKey({5, 99999}));
    // a range of one VAZBA in the middle, a bookmark at its end
    t.SetRange({17}, {17});
    QList<int> ids;
    for (t.First(); !t.Eof(); t.Next())
        ids << t.FieldByName("ID").AsInteger();
    ASSERT_EQ(ids.size(), 100);
    EXPECT_EQ(ids.first(), 1700);
    EXPECT_EQ(ids.last(), 1799);
    const TBookmark mark = t.GetBookmark();
    t.CancelRange();
    ASSERT_TRUE(FindId(t, 3));
    t.GotoBookmark(mark);
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 1799);
    EXPECT_LE(Store(t)->CachePeakBytes(), kSmallCache);
    EXPECT_TRUE(Store(t)->OnDemand());
}

TEST(OnDemand, AnotherProgramsChangeBetweenBlocksIsSeenAndKept)
{
    TOpened opened(false);
    TTable& t = opened.t;
    const QString& path = opened.path;
    ASSERT_TRUE(Store(t)->OnDemand());
    ASSERT_TRUE(FindId(t, kRows - 1)); // the last block
    PeerChangesFirstRow(path, "jiny");
    // The first block is read after the change (the cache no longer holds
    // it): what the reading gives is the file as it is now.
    for (int id : {kRows / 2, kRows / 3, 0}) {
        ASSERT_TRUE(FindId(t, id));
        EXPECT_EQ(t.FieldByName("BZL_VYUZ").AsString(), id == 0 ? QStringLiteral("jiny") : Text(id));
    }
    // the next look reads the table again: every row as another reader sees it
    t.Refresh();
    const QStringList now = RowsReadWhole(path);
    EXPECT_EQ(Rows(t), now);
    EXPECT_EQ(now.first(), QStringLiteral("0;0;jiny"));
    // a post of this program keeps the other program's change
    ASSERT_TRUE(FindId(t, 1));
    t.Edit();
    t.FieldByName("BZL_VYUZ").SetAsString("tento");
    t.Post();
    t.Close();
    QStringList expected = now;
    expected[1] = QStringLiteral("0;1;tento");
    EXPECT_EQ(RowsReadWhole(path), expected);
}

// Another program rewrites blocks (rows inserted inside the key order, so
// blocks split; rows deleted, rows appended) while a walk is under way,
// within the walk's interval between looks at the disk. The walk goes on
// from the row it stood on through the table as the file holds it now:
// no row is read under another's number (no blank rows, none missing, the
// appended ones there), as a whole reading of the file gives them.
TEST(OnDemand, AWalkAfterAnotherProgramRewroteBlocksReadsNoPhantomRows)
{
    TOpened opened(true);
    TTable& t = opened.t;
    ASSERT_TRUE(Store(t)->OnDemand());
    QStringList seen;
    t.First();
    for (int i = 0; i < 100; ++i, t.Next())
        seen << Row(t);
    const QString stoodOn = seen.last();
    QStringList steps;
    for (int i = 0; i < 300; ++i)
        steps << "append" << QStringLiteral("set VAZBA %1").arg(15 + i % 3) << QStringLiteral("set ID %1").arg(100000 + i)
              << QStringLiteral("set BZL_VYUZ vlozeny %1").arg(i) << "post";
    for (int id = 2000; id < 2050; ++id)
        steps << QStringLiteral("find %1 %2").arg(id / 100).arg(id) << "delete";
    for (int i = 0; i < 100; ++i)
        steps << "append" << "set VAZBA 40" << QStringLiteral("set ID %1").arg(5000 + i) << "set BZL_VYUZ na konci" << "post";
    PeerSteps(opened.path, steps);
    for (; !t.Eof(); t.Next())
        seen << Row(t);

    const QStringList now = RowsReadWhole(opened.path);
    ASSERT_EQ(now.size(), kRows + 300 - 50 + 100);
    const QStringList rest = seen.mid(100);
    const qsizetype from = now.indexOf(stoodOn);
    ASSERT_GE(from, 0);
    const QStringList expected = now.mid(from + 1);
    qsizetype differs = 0;
    while (differs < rest.size() && differs < expected.size() && rest[differs] == expected[differs])
        ++differs;
    EXPECT_TRUE(rest == expected) << "the walk goes on through the table as it is now; row " << differs << " of "
                                  << rest.size() << ": " << rest.value(differs).toStdString() << " for "
                                  << expected.value(differs).toStdString();
    EXPECT_EQ(seen.filter(QRegularExpression("^\\d+;\\d+;$")).size(), 0) << "no blank rows";
    EXPECT_FALSE(Store(t)->OnDemand()) << "read again whole";
}

TEST(OnDemand, APostReadsOnlyTheBlocksItChangesAndKeepsThePositions)
{
    TOpened opened(false);
    TTable& t = opened.t;
    ASSERT_TRUE(FindId(t, 2500));
    const TBookmark mark = t.GetBookmark();
    Post(t, 0, 50000, QStringLiteral("novy"));
    EXPECT_TRUE(Store(t)->OnDemand()) << "the table is not read whole";
    t.GotoBookmark(mark);
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 2500);
    EXPECT_EQ(t.RecordCount(), kRows + 1);
    ASSERT_TRUE(t.FindKey({0, 50000}));
    EXPECT_EQ(t.FieldByName("BZL_VYUZ").AsString(), QStringLiteral("novy"));
    // a later whole reading of the same file keeps the positions too
    ASSERT_TRUE(FindId(t, 700));
    const TBookmark later = t.GetBookmark();
    EXPECT_TRUE(t.Damage().isEmpty());
    EXPECT_FALSE(Store(t)->OnDemand());
    t.GotoBookmark(later);
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 700);
    t.GotoBookmark(mark);
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 2500);
}

// The same changes, one after another, into two copies of the table: one
// opened on demand, one read whole at its open. The files are the same
// bytes after every change, and the rows are the same.
TEST(OnDemand, ChangesGiveTheBytesOfAWholeReadingsChanges)
{
    QTemporaryDir original;
    const QString source = Table(original);
    struct Step {
        const char* what;
        std::function<void(TTable&)> change;
    };
    const auto edit = [](int id, int vazba, int newId, const char* text) {
        return [=](TTable& t) {
            ASSERT_TRUE(FindId(t, id));
            t.Edit();
            t.FieldByName("VAZBA").SetAsInteger(vazba);
            t.FieldByName("ID").SetAsInteger(newId);
            t.FieldByName("BZL_VYUZ").SetAsString(text);
            t.Post();
        };
    };
    const auto remove = [](int id) {
        return [=](TTable& t) {
            ASSERT_TRUE(FindId(t, id));
            t.Delete();
        };
    };
    const std::vector<Step> steps = {
        {"a row inside a full block (split)", [](TTable& t) { Post(t, 15, 100000, QStringLiteral("uvnitr")); }},
        {"a row before the first", [](TTable& t) { Post(t, -1, -1, QStringLiteral("prvni")); }},
        {"a row after the last", [](TTable& t) { Post(t, 99, 99999, QStringLiteral("posledni")); }},
        {"a text rewritten in place", edit(2222, 22, 2222, "prepsano")},
        {"a key moved far away", edit(400, 28, 100001, "presunuto")},
        {"a row removed", remove(1800)},
        {"every row of a block removed", [&](TTable& t) {
             for (int id = 2000; id < 2200; ++id)
                 remove(id)(t);
         }},
        {"the first rows removed", [&](TTable& t) {
             ASSERT_TRUE(t.FindKey({-1, -1}));
             t.Delete();
             for (int id = 0; id < 120; ++id)
                 if (id != 50)
                     remove(id)(t);
         }},
    };
    QTemporaryDir demandDir, wholeDir;
    for (const QString& name : {QStringLiteral("BEZLESI.DB"), QStringLiteral("BEZLESI.PX")}) {
        ASSERT_TRUE(QFile::copy(original.filePath(name), demandDir.filePath(name)));
        ASSERT_TRUE(QFile::copy(original.filePath(name), wholeDir.filePath(name)));
    }
    TTable whole;
    {
        TSettings settings(2 << 20, false);
        Open(whole, wholeDir.filePath("BEZLESI.DB"), false);
    }
    TSettings settings(kSmallCache);
    TTable demand;
    Open(demand, demandDir.filePath("BEZLESI.DB"), false);
    ASSERT_TRUE(Store(demand)->OnDemand());
    ASSERT_FALSE(Store(whole)->OnDemand());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(demand);
        step.change(whole);
        EXPECT_EQ(ReadFile(demandDir.filePath("BEZLESI.DB")), ReadFile(wholeDir.filePath("BEZLESI.DB")));
        EXPECT_EQ(ReadFile(demandDir.filePath("BEZLESI.PX")), ReadFile(wholeDir.filePath("BEZLESI.PX")));
        EXPECT_EQ(demand.RecordCount(), whole.RecordCount());
    }
    EXPECT_TRUE(Store(demand)->OnDemand()) << "no change read the table whole";
    const QStringList rows = Rows(whole);
    EXPECT_EQ(Rows(demand), rows);
    demand.Close();
    whole.Close();
    EXPECT_EQ(RowsReadWhole(demandDir.filePath("BEZLESI.DB")), rows);
}

TEST(OnDemand, ADamagedBlockMetLateGivesTheMessageOfAWholeReading)
{
    // The size field of a block in the middle made no count of records;
    // the index left as it was, so the open itself finds nothing.
    QTemporaryDir original;
    const QString source = Table(original);
    const QByteArray db = ReadFile(source);
    const int recordSize = U16(db, 0);
    const int headerSize = U16(db, 2);
    const int blockSize = static_cast<unsigned char>(db[5]) * 1024;
    const int blocks = (static_cast<int>(db.size()) - headerSize) / blockSize;
    ASSERT_GT(blocks, 10);
    struct Case {
        const char* what;
        int add;
    };
    for (const Case& c : {Case{"not a count of records", 3 * recordSize + 1}, Case{"more than the block holds", 0x7FFF},
                          Case{"fewer records than indexed", 0}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QByteArray damaged = db;
        const int at = headerSize + (blocks / 2) * blockSize + 4;
        damaged[at] = static_cast<char>(c.add & 0xFF);
        damaged[at + 1] = static_cast<char>(c.add >> 8);
        const QString path = dir.filePath("BEZLESI.DB");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
        f.close();
        QFile::copy(original.filePath("BEZLESI.PX"), dir.filePath("BEZLESI.PX"));
        QString wholeDamage;
        QStringList wholeRows;
        {
            TSettings whole(2 << 20, false);
            TTable w;
            Open(w, path);
            wholeDamage = w.Damage();
            wholeRows = Rows(w);
        }
        ASSERT_FALSE(wholeDamage.isEmpty());
        const auto before = dbtest::FilesOf(dir.path());
        TSettings settings(kSmallCache);
        TTable t;
        Open(t, path, false);
        ASSERT_TRUE(FindId(t, 0));
        ASSERT_TRUE(Store(t)->OnDemand()) << "the first block is as indexed";
        // the damaged block, met by a search
        (void)FindId(t, kRows / 2);
        (void)t.FieldByName("BZL_VYUZ").AsString();
        try {
            Post(t, 99, 1);
            ADD_FAILURE() << "a post into a damaged table";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), wholeDamage);
            t.Cancel();
        }
        EXPECT_EQ(t.Damage(), wholeDamage);
        t.Refresh();
        EXPECT_EQ(Rows(t), wholeRows) << "the rows the chain reaches";
        t.Close();
        EXPECT_EQ(dbtest::FilesOf(dir.path()), before) << "nothing repaired, nothing written";
    }
}

TEST(BlockCache, SpansGrowAlongTheFileAndTheHeldBytesStayInTheLimit)
{
    // 200 blocks of 1 KB after a 512-byte header, each filled with its number
    constexpr int kBlock = 1024;
    constexpr int kBlocks = 200;
    QTemporaryDir dir;
    const QString path = dir.filePath("BLOKY.DB");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(512, 'h'));
        for (int b = 1; b <= kBlocks; ++b)
            f.write(QByteArray(kBlock, static_cast<char>(b)));
    }
    detail::TFile file;
    ASSERT_TRUE(file.Open(path, false));
    struct Case {
        const char* what;
        qint64 limit;
        qint64 mostReads; // a walk of every block reads at most this often
    };
    for (const Case& c : {Case{"the smallest", 4 * kBlock, kBlocks}, Case{"16 blocks", 16 * kBlock, 70},
                          Case{"the whole file", 1 << 20, 9}}) {
        SCOPED_TRACE(c.what);
        detail::TBlockCache cache(file, 512, kBlock, c.limit);
        ASSERT_EQ(cache.BlocksInFile(), kBlocks);
        for (int b = 1; b <= kBlocks; ++b) {
            const char* p = cache.Block(b);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p[0], static_cast<char>(b));
            EXPECT_EQ(p[kBlock - 1], static_cast<char>(b));
        }
        EXPECT_LE(cache.Reads(), c.mostReads) << "blocks along the file are read in spans";
        EXPECT_LE(cache.PeakBytes(), c.limit);
        EXPECT_EQ(cache.Block(0), nullptr);
        EXPECT_EQ(cache.Block(kBlocks + 1), nullptr);
        // blocks asked for out of order are read one by one, each staying
        // valid while three other spans are read
        std::mt19937 random(7);
        for (int i = 0; i < 300; ++i) {
            const int b = 1 + static_cast<int>(random() % kBlocks);
            const char* p = cache.Block(b);
            for (int other : {(b + 50) % kBlocks + 1, (b + 100) % kBlocks + 1, (b + 150) % kBlocks + 1})
                ASSERT_EQ(cache.Block(other)[0], static_cast<char>(other));
            ASSERT_EQ(p[0], static_cast<char>(b)) << "still valid";
            ASSERT_EQ(p[kBlock - 1], static_cast<char>(b));
        }
        EXPECT_LE(cache.PeakBytes(), c.limit);
        EXPECT_LE(cache.HeldBytes(), c.limit);
    }
}
