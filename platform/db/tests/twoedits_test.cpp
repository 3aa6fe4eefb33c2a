// Two programs editing one row, each in its own process: a post writes the
// fields its program changed over the row as the file holds it, so the
// other program's confirmed change to other fields stays; a change of the
// same field since the edit began fails the post and writes nothing.
#include "platform/db/table.h"
#include "pxcheck.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// A program editing the row, step by step.
class TPeer {
public:
    explicit TPeer(const QString& table)
    {
        process_.start(QStringLiteral(VARDO_DB_PEER), {table});
        EXPECT_TRUE(process_.waitForStarted(10000));
    }
    ~TPeer()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(10000);
    }
    // The step's answer ("ok", "error CODE").
    QString Do(const QString& step)
    {
        process_.write(step.toUtf8() + '\n');
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000))
                return QStringLiteral("no answer");
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

private:
    QProcess process_;
};

QString CreateRow(const QString& dir)
{
    const QString path = QDir(dir).filePath(QStringLiteral("POROST.DB"));
    TTable t;
    t.SetTableName(path);
    t.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("TEXT"), TFieldType::ftString, 30);
    t.FieldDefs().Add(QStringLiteral("PLOCHA"), TFieldType::ftFloat);
    t.IndexDefs().Add({}, QStringLiteral("ID"), ixPrimary);
    t.CreateTable();
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
    t.FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("začátek"));
    t.FieldByName(QStringLiteral("PLOCHA")).SetAsFloat(1);
    t.Post();
    return path;
}

const QString kChanged = QStringLiteral("error %1").arg(static_cast<int>(TDbErrorCode::ChangedByOther));

// One round of two programs on the row, their roles changing every round:
// the first begins its edit, the second edits, sets its values and posts,
// then the first sets its values and posts. Answers the first's post.
QString Round(TPeer& a, TPeer& b, int round, const QStringList& secondSets, const QStringList& firstSets)
{
    TPeer& first = round % 2 ? b : a;
    TPeer& second = round % 2 ? a : b;
    EXPECT_EQ(first.Do("edit"), "ok");
    EXPECT_EQ(second.Do("edit"), "ok");
    for (const QString& set : secondSets)
        EXPECT_EQ(second.Do("set " + set), "ok");
    EXPECT_EQ(second.Do("post"), "ok");
    for (const QString& set : firstSets)
        EXPECT_EQ(first.Do("set " + set), "ok");
    return first.Do("post");
}

} // namespace

TEST(TwoEdits, OtherFieldsOfAnotherProgramsPostStay)
{
    QTemporaryDir dir;
    const QString path = CreateRow(dir.path());
    TPeer a(path), b(path);
    for (int round = 0; round < 10; ++round) {
        const QString text = QStringLiteral("text %1").arg(round);
        ASSERT_EQ(Round(a, b, round, {"PLOCHA " + QString::number(round + 2)}, {"TEXT " + text}), "ok") << round;
        const auto rows = dbtest::ReadWithPxlib(path);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][1].toString(), text) << round;
        EXPECT_EQ(rows[0][2].toDouble(), round + 2) << "the other program's area is kept, round " << round;
    }
}

TEST(TwoEdits, TheSameFieldChangedMeanwhileFailsThePost)
{
    QTemporaryDir dir;
    const QString path = CreateRow(dir.path());
    TPeer a(path), b(path);
    for (int round = 0; round < 10; ++round) {
        const QString theirs = QStringLiteral("druhý %1").arg(round);
        EXPECT_EQ(Round(a, b, round, {"TEXT " + theirs}, {"TEXT první", "PLOCHA 99"}), kChanged) << round;
        const auto rows = dbtest::ReadWithPxlib(path);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][1].toString(), theirs) << "nothing of the failed post is written, round " << round;
        EXPECT_EQ(rows[0][2].toDouble(), 1.0);
    }
}

TEST(TwoEdits, TheFailureSaysWhatHappened)
{
    QTemporaryDir dir;
    const QString path = CreateRow(dir.path());
    TPeer other(path);
    TTable t;
    t.SetTableName(path);
    t.Open();
    t.Edit();
    ASSERT_EQ(other.Do("edit"), "ok");
    ASSERT_EQ(other.Do("set TEXT jinde"), "ok");
    ASSERT_EQ(other.Do("post"), "ok");
    t.FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("tady"));
    try {
        t.Post();
        FAIL() << "the post went through";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), TDbErrorCode::ChangedByOther);
        EXPECT_EQ(e.Message(), QStringLiteral("Záznam mezitím změnil jiný program."));
    }
    EXPECT_EQ(t.State(), TDataSetState::dsEdit) << "the edit stays for the program to cancel";
    t.Cancel();
    t.Refresh();
    EXPECT_EQ(t.FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("jinde"));
}

// A program that keeps a row's values in its own objects writes all of
// them back, its own change among stale ones: with the values it knew as
// the edit's base, only its change is written.
TEST(TwoEdits, EditFromTheKnownRowWritesOnlyThisProgramsChange)
{
    struct TCase {
        const char* name;
        const char* ownText; // written here with the known area, or the area changed
        double ownArea;
        bool conflict;
    };
    const TCase cases[] = {
        {"another field: both stay", "začátek", 5, false},
        {"the same field: refused", "tady", 1, true},
        {"nothing changed here: the other's change stays", "začátek", 1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = CreateRow(dir.path());
        TTable t;
        t.SetTableName(path);
        t.Open();
        std::vector<QVariant> known;
        for (int i = 0; i < t.FieldCount(); ++i)
            known.push_back(t.Fields(i).Value());
        TPeer other(path);
        ASSERT_EQ(other.Do("edit"), "ok");
        ASSERT_EQ(other.Do("set TEXT jinde"), "ok");
        ASSERT_EQ(other.Do("post"), "ok");

        t.EditFrom(known);
        t.FieldByName(QStringLiteral("TEXT")).SetAsString(QString::fromUtf8(c.ownText));
        t.FieldByName(QStringLiteral("PLOCHA")).SetAsFloat(c.ownArea);
        if (c.conflict) {
            try {
                t.Post();
                ADD_FAILURE() << "the post went through";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Code(), TDbErrorCode::ChangedByOther);
            }
            t.Cancel();
        } else {
            t.Post();
        }
        const auto rows = dbtest::ReadWithPxlib(path);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][1].toString(), QStringLiteral("jinde"));
        EXPECT_EQ(rows[0][2].toDouble(), c.conflict ? 1.0 : c.ownArea);
    }
}
