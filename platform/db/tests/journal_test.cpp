// A file under a table's journal name ("NAME.DB.~davka", "NAME.DBF.~davka")
// is put back into the table only when it proves that the layer wrote it for
// that very table file. Anything else planted there (in a shared folder) is
// left as it is, the table untouched and read-only, the message naming the
// file; the journal a killed batch left is still put back.
#include "platform/db/batchjournal.h"
#include "platform/db/faultpoints.h"
#include "platform/db/fileio.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "fixtures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace platform::db;
using dbtest::Child;
using dbtest::ExitCode;
using dbtest::Post;

namespace {

struct TFormat {
    const char* name;
    const char* table;
    const char* index; // the companion a journal may remove or rewrite, or nullptr
    qint64 headerBytes;
};

const TFormat kFormats[] = {{"Paradox", "PORASTY.DB", "PORASTY.PX", 0x58}, {"dBase", "CHYBY.DBF", nullptr, 32}};

QString TablePath(const QString& dir, const TFormat& f)
{
    return QDir(dir).filePath(f.table);
}

QString JournalPath(const QString& dir, const TFormat& f)
{
    return TablePath(dir, f) + ".~davka";
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void CreateTable(const QString& dir, const TFormat& f)
{
    dbtest::CreateNumbers(dir, f.table, f.index != nullptr);
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(f.table);
    t.Open();
    for (int i = 0; i < 120; ++i)
        Post(t, i % 4, i);
}

// Rows appended, edited and deleted in one batch over the folder.
void WorkInBatch(const QString& dir, const TFormat& f)
{
    TWriteBatch batch(dir);
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(f.table);
    t.Open();
    for (int i = 0; i < 60; ++i)
        Post(t, i % 3, 1000 + i, QString(25, QChar(u'a' + i % 26)));
    dbtest::DeleteAndEditWhileWalking(t, 5, 1, 4, 2, QStringLiteral("změna %1"));
    batch.Commit();
}

// The batch killed at its third write: its journal is on the disk and the
// table half written.
void KillBatchMidway(const QString& dir, const TFormat& f)
{
    const pid_t pid = Child(20, [&] {
        faults::Arm(faults::TFault::Kill, 3);
        WorkInBatch(dir, f);
        return 0;
    });
    ASSERT_EQ(ExitCode(pid), 137);
    ASSERT_TRUE(QFileInfo::exists(JournalPath(dir, f)));
}

// The files of the table (journal and commit marks aside).
QMap<QString, QByteArray> TableFiles(const QString& dir)
{
    QMap<QString, QByteArray> files = dbtest::FilesOf(dir);
    for (auto it = files.begin(); it != files.end();)
        it = it.key().contains(".~davka") ? files.erase(it) : std::next(it);
    return files;
}

QByteArray Header(const QString& dir, const TFormat& f)
{
    return Bytes(TablePath(dir, f)).left(f.headerBytes);
}

// A journal as the layer writes it, for this table file as it stands: the
// identity and sizes then changed by `change`.
void PlantCurrentJournal(const QString& dir, const TFormat& f, const std::function<void(detail::TBatchJournal&)>& change)
{
    detail::TFile file;
    ASSERT_TRUE(file.Open(TablePath(dir, f), false));
    detail::TBatchJournal j;
    detail::RecordTableIdentity(j, file);
    j.oldHeader = j.newHeader = Header(dir, f);
    j.dbSize = file.Size();
    j.pxSize = f.index ? -1 : detail::kJournalWithoutIndex;
    change(j);
    detail::WriteBatchJournal(TablePath(dir, f), j);
}

// What older versions wrote: no checksum, no identity of the table; this
// one names the table's header and cuts it to that header.
void PlantOlderFormat(const QString& dir, const TFormat& f)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const QByteArray header = Header(dir, f);
    out << QByteArray("VARDO-DAVKA-2") << header << header << qint64(header.size()) << quint32(0)
        << qint64(f.index ? -1 : detail::kJournalWithoutIndex) << QByteArray() << QString();
    Write(JournalPath(dir, f), bytes);
}

struct TPlanted {
    const char* what;
    std::function<void(const QString& dir, const QString& elsewhere, const TFormat& f)> plant;
    // The table is the half a killed batch wrote (its journal made useless):
    // it may be damage once the file is gone.
    bool halfWritten = false;
};

const std::vector<TPlanted>& PlantedCases()
{
    static const std::vector<TPlanted> cases = {
        {"random bytes",
         [](const QString& dir, const QString&, const TFormat& f) {
             QRandomGenerator random(229);
             QByteArray bytes(229, '\0');
             for (char& c : bytes)
                 c = char(random.bounded(256));
             Write(JournalPath(dir, f), bytes);
         }},
        {"the older format naming the table's header",
         [](const QString& dir, const QString&, const TFormat& f) { PlantOlderFormat(dir, f); }},
        {"a killed batch's journal of another copy of the table",
         [](const QString& dir, const QString& elsewhere, const TFormat& f) {
             QFile::copy(TablePath(dir, f), TablePath(elsewhere, f));
             if (f.index)
                 QFile::copy(QDir(dir).filePath(f.index), QDir(elsewhere).filePath(f.index));
             KillBatchMidway(elsewhere, f);
             QFile::copy(JournalPath(elsewhere, f), JournalPath(dir, f));
         }},
        {"the table's header and size but another inode",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantCurrentJournal(dir, f, [&](detail::TBatchJournal& j) {
                 ++j.inode;
                 j.dbSize = f.headerBytes; // would cut the table to its header
             });
         }},
        {"old bytes past the size it names",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantCurrentJournal(dir, f, [](detail::TBatchJournal& j) { j.dbBlocks.emplace_back(j.dbSize + 4096, QByteArray(100, 'X')); });
         }},
        {"a size past the table's end",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantCurrentJournal(dir, f, [](detail::TBatchJournal& j) {
                 j.dbSize += 8192;
                 j.dbBlocks.emplace_back(j.dbSize - 100, QByteArray(100, 'X'));
             });
         }},
        {"a killed batch's journal with one byte changed",
         [](const QString& dir, const QString&, const TFormat& f) {
             KillBatchMidway(dir, f);
             QByteArray bytes = Bytes(JournalPath(dir, f));
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
             Write(JournalPath(dir, f), bytes);
         },
         true},
        {"a link to this table's own journal",
         [](const QString& dir, const QString& elsewhere, const TFormat& f) {
             KillBatchMidway(dir, f);
             const QString moved = QDir(elsewhere).filePath("journal");
             QFile::rename(JournalPath(dir, f), moved);
             QFile::link(moved, JournalPath(dir, f));
         },
         true},
    };
    return cases;
}

} // namespace

TEST(PlantedJournal, IsLeftInPlaceTheTableUntouchedAndReadOnlyUntilItIsRemoved)
{
    int cases = 0;
    for (const TFormat& f : kFormats) {
        for (const TPlanted& c : PlantedCases()) {
            SCOPED_TRACE(std::string(f.name) + ": " + c.what);
            QTemporaryDir dir, elsewhere;
            CreateTable(dir.path(), f);
            c.plant(dir.path(), elsewhere.path(), f);
            const auto before = TableFiles(dir.path());
            const QFileInfo journal(JournalPath(dir.path(), f));
            ASSERT_TRUE(journal.exists() || journal.isSymLink());
            const QByteArray planted = journal.isSymLink() ? QByteArray() : Bytes(journal.filePath());
            const int rows = [&] {
                TTable reader; // a read-only open reads the table as it stands
                reader.SetDatabaseName(dir.path());
                reader.SetTableName(f.table);
                reader.SetReadOnly(true);
                reader.Open();
                return reader.RecordCount();
            }();
            EXPECT_GE(rows, c.halfWritten ? 1 : 120);
            QString refused;
            {
                TTable t;
                t.SetDatabaseName(dir.path());
                t.SetTableName(f.table);
                t.Open();
                EXPECT_EQ(t.RecordCount(), rows);
                EXPECT_FALSE(t.CanModify());
                try {
                    Post(t, 7, 7777);
                    ADD_FAILURE() << "a write went through";
                } catch (const EDatabaseError& e) {
                    refused = e.Message();
                    t.Cancel();
                }
            }
            EXPECT_TRUE(refused.contains(journal.filePath())) << refused.toStdString();
            EXPECT_TRUE(refused.contains(QStringLiteral("lze ji jen číst"))) << refused.toStdString();
            EXPECT_EQ(TableFiles(dir.path()), before) << "the table was changed";
            ASSERT_TRUE(journal.exists() || QFileInfo(journal.filePath()).isSymLink()) << "the file was removed";
            if (!planted.isEmpty())
                EXPECT_EQ(Bytes(journal.filePath()), planted);
            // resolved: once the file is gone the table is written again
            ASSERT_TRUE(QFile::remove(journal.filePath()));
            ++cases;
            if (c.halfWritten)
                continue;
            TTable t;
            t.SetDatabaseName(dir.path());
            t.SetTableName(f.table);
            t.Open();
            EXPECT_TRUE(t.CanModify());
            Post(t, 7, 7777);
        }
    }
    EXPECT_EQ(cases, 16);
}

// The journal a kill left mid-batch is the layer's own: the next writable
// open puts the table back as it was before the batch and removes it.
TEST(PlantedJournal, TheJournalOfAKilledBatchIsStillPutBack)
{
    for (const TFormat& f : kFormats) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        CreateTable(dir.path(), f);
        const auto before = TableFiles(dir.path());
        KillBatchMidway(dir.path(), f);
        EXPECT_NE(TableFiles(dir.path()), before) << "the kill came after a write to the table";
        {
            TTable t;
            t.SetDatabaseName(dir.path());
            t.SetTableName(f.table);
            t.Open();
            EXPECT_TRUE(t.CanModify());
            EXPECT_EQ(t.RecordCount(), 120);
        }
        EXPECT_EQ(TableFiles(dir.path()), before);
        EXPECT_FALSE(QFileInfo::exists(JournalPath(dir.path(), f)));
    }
}
