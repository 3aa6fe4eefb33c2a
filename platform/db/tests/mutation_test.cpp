// Mutated copies of small sample tables (fixed seed), each opened
// read-only and read whole: every outcome is an error or a read, never a
// crash, a hang or a write (run under the sanitizers). A damaged primary
// index (.PX) loses no row: a read-only open reads the block chain, a
// writable open lays the index out again and keeps the damaged one.
#include "platform/db/table.h"
#include "fixtures.h"
#include "pxcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace platform::db;

namespace {

constexpr int kIndexSampleRows = 400;

struct Sample {
    QString table;          // file name of the table
    QStringList files;      // the table's files, the table first
    QMap<QString, QByteArray> bytes;
};

Sample ParadoxSample(const QString& dir)
{
    TTable t;
    t.SetTableName(QDir(dir).filePath("NAVRH.DB"));
    t.FieldDefs().Add("VAZBA", TFieldType::ftFloat);
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    t.FieldDefs().Add("TEXT", TFieldType::ftString, 30);
    t.FieldDefs().Add("DATUM", TFieldType::ftDate);
    t.FieldDefs().Add("POZN", TFieldType::ftMemo, 1);
    t.IndexDefs().Add("", "VAZBA;ID", ixPrimary);
    t.CreateTable();
    t.Open();
    for (int i = 0; i < 150; ++i) {
        t.Append();
        t.FieldByName("VAZBA").SetAsInteger(i % 7);
        t.FieldByName("ID").SetAsInteger(i);
        t.FieldByName("TEXT").SetAsString(QStringLiteral("porost č. %1").arg(i));
        t.FieldByName("DATUM").SetValue(QDate(2000 + i % 20, 1 + i % 12, 1 + i % 28));
        if (i % 10 == 0)
            t.FieldByName("POZN").SetAsString(QString(100 + i * 20, QChar(u'ř')));
        t.Post();
    }
    t.Close();
    return {"NAVRH.DB", {"NAVRH.DB", "NAVRH.PX", "NAVRH.MB"}, dbtest::FilesOf(dir)};
}

// A keyed table whose .PX has two levels of index blocks (long keys, few
// entries a block).
Sample IndexSample(const QString& dir)
{
    TTable t;
    t.SetTableName(QDir(dir).filePath("POROST.DB"));
    t.FieldDefs().Add("KLIC", TFieldType::ftString, 200);
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    t.IndexDefs().Add("", "KLIC", ixPrimary);
    t.CreateTable();
    t.Open();
    for (int i = 0; i < kIndexSampleRows; ++i) {
        t.Append();
        t.FieldByName("KLIC").SetAsString(QStringLiteral("porost %1").arg(i, 5, 10, QChar(u'0')));
        t.FieldByName("ID").SetAsInteger(i);
        t.Post();
    }
    t.Close();
    return {"POROST.DB", {"POROST.PX"}, dbtest::FilesOf(dir)};
}

Sample DBaseSample(const QString& dir)
{
    TTable t;
    t.SetTableName(QDir(dir).filePath("ZMENY.DBF"));
    t.FieldDefs().Add("TEXT", TFieldType::ftString, 20);
    t.FieldDefs().Add("POCET", TFieldType::ftInteger);
    t.FieldDefs().Add("DATUM", TFieldType::ftDate);
    t.FieldDefs().Add("POZN", TFieldType::ftMemo);
    t.CreateTable();
    t.Open();
    for (int i = 0; i < 40; ++i) {
        t.Append();
        t.FieldByName("TEXT").SetAsString(QStringLiteral("změna %1").arg(i));
        t.FieldByName("POCET").SetAsInteger(i * 3);
        t.FieldByName("DATUM").SetValue(QDate(2010, 1 + i % 12, 5));
        if (i % 5 == 0)
            t.FieldByName("POZN").SetAsString(QString(600 + i, QChar(u'ž')));
        t.Post();
    }
    t.Close();
    return {"ZMENY.DBF", {"ZMENY.DBF", "ZMENY.DBT"}, dbtest::FilesOf(dir)};
}

void Mutate(QByteArray& bytes, std::mt19937& random)
{
    if (bytes.isEmpty())
        return;
    const int kind = static_cast<int>(random() % 10);
    if (kind == 0) {
        bytes.truncate(static_cast<qsizetype>(random() % static_cast<quint32>(bytes.size())));
        return;
    }
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < changes; ++i) {
        // most damage in the headers, where the counts and sizes are
        const qsizetype span = kind < 6 ? std::min<qsizetype>(bytes.size(), 0x100) : bytes.size();
        const qsizetype at = static_cast<qsizetype>(random() % static_cast<quint32>(span));
        static const char special[] = {'\x00', '\x01', '\x7F', '\x80', '\xFF'};
        bytes[at] = random() % 2 ? special[random() % sizeof special] : static_cast<char>(random());
    }
}

// Damage in the index blocks of a .PX (past its header): their headers
// (next, previous, the size of their entries) and entries.
void MutateIndexBlocks(QByteArray& bytes, std::mt19937& random)
{
    const int headerSize = static_cast<unsigned char>(bytes[2]) | static_cast<unsigned char>(bytes[3]) << 8;
    const int blockSize = static_cast<unsigned char>(bytes[5]) * 1024;
    const int blocks = (static_cast<int>(bytes.size()) - headerSize) / blockSize;
    ASSERT_GT(blocks, 2) << "the sample's index has several blocks";
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < changes; ++i) {
        const qsizetype block = headerSize + static_cast<qsizetype>(random() % static_cast<quint32>(blocks)) * blockSize;
        const qsizetype at = block + (random() % 3 ? random() % 6 : random() % static_cast<quint32>(blockSize));
        static const char special[] = {'\x00', '\x01', '\x7F', '\x80', '\xFF'};
        bytes[at] = random() % 2 ? special[random() % sizeof special] : static_cast<char>(random());
    }
}

int RowCount(const QString& path, bool readOnly)
{
    TTable t;
    t.SetTableName(path);
    t.SetReadOnly(readOnly);
    t.Open();
    int rows = 0;
    for (t.First(); !t.Eof(); t.Next())
        ++rows;
    return rows;
}

// Reads every value of the table read-only; false when an error other than
// the layer's was thrown.
bool ReadWhole(const QString& path)
{
    try {
        TTable t;
        t.SetTableName(path);
        t.SetReadOnly(true);
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            for (int f = 0; f < t.FieldCount(); ++f)
                (void)t.Fields(f).AsString();
        for (t.Last(); !t.Bof(); t.Prior())
            (void)t.Fields(0).AsString();
    } catch (const EDatabaseError&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << path.toStdString() << ": " << e.what();
        return false;
    }
    return true;
}

} // namespace

TEST(Mutation, DamagedTablesOpenReadOnlyWithAnErrorOrARead)
{
    QTemporaryDir samples;
    QDir(samples.path()).mkdir("px");
    QDir(samples.path()).mkdir("dbf");
    const std::vector<std::pair<Sample, int>> kinds = {
        {ParadoxSample(samples.filePath("px")), 300},
        {DBaseSample(samples.filePath("dbf")), 150},
    };
    std::mt19937 random(20261226);
    for (const auto& [sample, copies] : kinds) {
        for (int copy = 0; copy < copies; ++copy) {
            QTemporaryDir dir;
            // one file of the table damaged, mostly the table file itself
            const int victim = random() % 2 ? 0 : static_cast<int>(random() % sample.files.size());
            for (auto it = sample.bytes.begin(); it != sample.bytes.end(); ++it) {
                QByteArray bytes = it.value();
                if (it.key() == sample.files[victim])
                    Mutate(bytes, random);
                QFile f(dir.filePath(it.key()));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(bytes);
            }
            const auto before = dbtest::FilesOf(dir.path());
            EXPECT_TRUE(ReadWhole(dir.filePath(sample.table))) << sample.table.toStdString() << " copy " << copy;
            EXPECT_EQ(dbtest::FilesOf(dir.path()), before) << sample.table.toStdString() << " copy " << copy;
        }
    }
}

TEST(Mutation, ADamagedIndexLosesNoRowAndIsLaidOutAgainWhenWritable)
{
    QTemporaryDir samples;
    const Sample sample = IndexSample(samples.path());
    std::mt19937 random(20261227);
    for (int copy = 0; copy < 120; ++copy) {
        QTemporaryDir dir;
        QByteArray damaged = sample.bytes["POROST.PX"];
        MutateIndexBlocks(damaged, random);
        for (auto it = sample.bytes.begin(); it != sample.bytes.end(); ++it) {
            QFile f(dir.filePath(it.key()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.key() == "POROST.PX" ? damaged : it.value());
        }
        const QString path = dir.filePath("POROST.DB");
        const auto before = dbtest::FilesOf(dir.path());
        EXPECT_EQ(RowCount(path, true), kIndexSampleRows) << "copy " << copy;
        EXPECT_EQ(dbtest::FilesOf(dir.path()), before) << "a read-only open writes nothing, copy " << copy;
        EXPECT_EQ(RowCount(path, false), kIndexSampleRows) << "copy " << copy;
        EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList()) << "copy " << copy;
        const auto after = dbtest::FilesOf(dir.path());
        if (after["POROST.PX"] != damaged)
            EXPECT_EQ(after["POROST.PX~"], damaged) << "the damaged index is kept beside, copy " << copy;
        // (pxlib's own reading through an index of two levels fails on the
        // undamaged sample too; CheckParadoxFile checks the tree)
        ASSERT_EQ(dbtest::ReadWithPxlib(path).size(), static_cast<size_t>(kIndexSampleRows)) << "copy " << copy;
    }
}
