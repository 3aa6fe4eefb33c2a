// Rows appended to a dBase table and read back without the table in memory.
#include "platform/db/dbasestream.h"
#include "platform/db/table.h"
#include "platform/db/tests/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using platform::db::TDBaseAppender;
using platform::db::TTable;

// The rows probe the edges: a text longer than its column, an empty first value, a leading blank,
// a tab inside a text, and a row shorter than the table, whose other columns must read back empty.
const std::vector<std::vector<QString>> kRadky = {
    {QStringLiteral("12"), QStringLiteral("a"), QStringLiteral("ž"), QStringLiteral("Šíleně dlouhý text")},
    {QString(), QStringLiteral("b"), QStringLiteral(" 1"), QStringLiteral("x\ty")},
    {QStringLiteral("9")},
};

// A table of three texts (4, 1, 3) and one of 12: the widths cut.
void Vytvor(TTable& t, const QString& dir, const QString& jmeno)
{
    t.SetDatabaseName(dir);
    t.SetTableName(jmeno);
    t.SetTableType(platform::db::TTableType::ttDBase);
    t.FieldDefs().Clear();
    const std::pair<const char*, int> pole[] = {{"Odd", 4}, {"Dil", 1}, {"Etaz", 3}, {"Poznamka", 12}};
    // The order of the columns matters: kRadky holds its values by position, not by name.
    for (const auto& [n, s] : pole)
        t.FieldDefs().Add(QLatin1String(n), platform::db::TFieldType::ftString, s);
    t.CreateTable();
}

QByteArray Bajty(const QString& path)
{
    QFile f(path);
    // A file that does not open gives the same empty bytes as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<std::vector<QString>> Precti(const QString& path)
{
    std::vector<std::vector<QString>> radky;
    platform::db::ReadDBaseTexts(path, [&](const std::vector<QString>& r) { radky.push_back(r); });
    return radky;
}

} // namespace

TEST(DBaseStream, AppendedRowsAreTheBytesOfPostedOnesAndReadBackInOrder)
{
    QTemporaryDir tmp;
    TTable posted, appended;
    Vytvor(posted, tmp.path(), QStringLiteral("POSTED.DBF"));
    Vytvor(appended, tmp.path(), QStringLiteral("APPENDED.DBF"));
    posted.Open();
    const char* const jmena[] = {"Odd", "Dil", "Etaz", "Poznamka"};
    for (const auto& r : kRadky) {
        posted.Append();
        // The table gets each text already cut to its field: 12 characters of "Šíleně dlouhý text"
        // leave "Šíleně dlouh". The appender gets the whole text and has to make the same cut
        // itself. Empty values and missing columns stay unset here.
        for (size_t i = 0; i < r.size(); ++i)
            if (!r[i].isEmpty())
                posted.FieldByName(QLatin1String(jmena[i])).SetAsString(r[i].left(posted.FieldByName(QLatin1String(jmena[i])).Size()));
        posted.Post();
    }
    posted.Close();
    {
        TDBaseAppender a(appended.FilePath());
        a.Append(kRadky[0]);
        // A flush between rows must leave no trace in the file; the byte comparison below would
        // show one.
        a.Flush();
        a.Append(kRadky[1]);
        a.Append(kRadky[2]);
        a.Close();
    }
    EXPECT_EQ(Bajty(appended.FilePath()), Bajty(posted.FilePath()));
    const auto zpet = Precti(appended.FilePath());
    ASSERT_EQ(zpet.size(), 3u);
    EXPECT_EQ(zpet[0], (std::vector<QString>{"12", "a", "ž", "Šíleně dlouh"}));
    EXPECT_EQ(zpet[1], (std::vector<QString>{"", "b", " 1", "x\ty"}));
    EXPECT_EQ(zpet[2], (std::vector<QString>{"9", "", "", ""}));
    // As lines: the same texts joined by the separator.
    QStringList radky;
    platform::db::ReadDBaseLines(appended.FilePath(), '|', [&](const QString& r) { radky << r; });
    // Separators stand for empty columns too: the row of one value comes out as "9|||", so every
    // line has four parts.
    EXPECT_EQ(radky, (QStringList{"12|a|ž|Šíleně dlouh", "|b| 1|x\ty", "9|||"}));
    // The table layer reads the same rows.
    appended.Open();
    EXPECT_EQ(appended.RecordCount(), 3);
}

// A program killed after a flush leaves the flushed rows, and a table the
// layer opens and extends.
TEST(DBaseStream, AKilledWriterLeavesTheRowsOfItsLastFlush)
{
    QTemporaryDir tmp;
    TTable t;
    Vytvor(t, tmp.path(), QStringLiteral("CHYBY.DBF"));
    const QString path = t.FilePath();
    // A child that hangs is ended by its alarm after 20 seconds, and its exit code then differs
    // from the one expected below.
    const pid_t pid = dbtest::Child(20, [&] {
        TDBaseAppender a(path);
        a.Append(kRadky[0]);
        a.Append(kRadky[1]);
        a.Flush();
        // This row is still unflushed when the kill comes, so two rows are expected, not three.
        a.Append(kRadky[2]);
        ::raise(SIGKILL);
        return 0;
    });
    // SIGKILL is signal 9, so this is 109. A child that threw would answer 90, one that returned
    // 0.
    ASSERT_EQ(dbtest::ExitCode(pid), 100 + SIGKILL);
    EXPECT_EQ(Precti(path).size(), 2u);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 2);
    // A post through the table layer has to land behind the flushed rows as the third record.
    t.Append();
    t.FieldByName(QStringLiteral("Odd")).SetAsString(QStringLiteral("7"));
    t.Post();
    t.Close();
    const auto zpet = Precti(path);
    ASSERT_EQ(zpet.size(), 3u);
    EXPECT_EQ(zpet[2][0], QStringLiteral("7"));
}
