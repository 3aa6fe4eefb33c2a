// Scripted runs of the built programs, which start them without code of
// their own. The editor on a working copy of the sample unit: a stand field
// and a species cell edited, the compartment saved, the window closed; the
// log says what was shown and asked, and the tables, read apart from the
// editor, hold the new values with their marks of a typed value. The
// information panel: the version data it shows of the editor's file.
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "tools/lhcinfo/tests/damagedsets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QString kSamples = QStringLiteral(VARDO_SAMPLES_DIR);

void CopyDir(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(f.filePath(), QDir(to).filePath(f.fileName()))) << f.filePath().toStdString();
}

using uiscripttest::TRun;

// Runs the program with the steps in `dir` and reads its log.
TRun RunScript(const QTemporaryDir& dir, const QString& exe, const QStringList& arguments, const QString& steps)
{
    return uiscripttest::RunScript(dir.path(), exe, arguments, steps);
}

// A program directory with the editor (a hard link, so that it finds its
// settings there), the code lists, the template set and the cursor rules,
// and a working copy of the sample unit.
struct TWorkingCopy {
    QTemporaryDir tmp;
    QString program, data, exe;

    TWorkingCopy()
    {
        program = tmp.filePath(QStringLiteral("program"));
        data = tmp.filePath(QStringLiteral("LHC/ZDROJ"));
        CopyDir(kSamples + QStringLiteral("/ZDROJ"), data);
        CopyDir(kSamples + QStringLiteral("/PHS"), tmp.filePath(QStringLiteral("LHC/PHS")));
        QDir().mkpath(program);
        exe = program + QStringLiteral("/melvoj");
        if (::link(MELVOJ_EXE, exe.toLocal8Bit().constData()) != 0)
            EXPECT_TRUE(QFile::copy(QStringLiteral(MELVOJ_EXE), exe));
        QFile::link(kSamples + QStringLiteral("/CISELNIK"), program + QStringLiteral("/ciselnik"));
        QFile::link(kSamples + QStringLiteral("/PRAZDDATA"), program + QStringLiteral("/PRAZDDATA"));
        QFile::copy(kSamples + QStringLiteral("/PohKurz.kem"), program + QStringLiteral("/PohKurz.kem"));
        QFile ini(program + QStringLiteral("/vzv.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[DATABASE]\r\nDATA=" + data + "\r\n").toUtf8());
    }

    TRun Run(const QString& steps) const { return RunScript(tmp, exe, {}, steps); }

    // The rows of a table whose columns hold the texts, read by an own reader.
    int Rows(const char* table, const std::vector<std::pair<const char*, const char*>>& values) const
    {
        platform::db::TTable t;
        t.SetDatabaseName(data);
        t.SetTableName(QString::fromLatin1(table));
        t.Open();
        int rows = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            bool all = true;
            for (const auto& [column, text] : values)
                all = all && t.FieldByName(QString::fromLatin1(column)).AsString().trimmed() == QString::fromUtf8(text);
            rows += all;
        }
        return rows;
    }
};

TEST(ScriptedRun, EditorEditsSavesAndClosesAsTheStepsSay)
{
    TWorkingCopy copy;
    const int standsBefore = copy.Rows("POROST.DB", {{"ORG_UROVEN3", "42"}});
    const int speciesBefore = copy.Rows("DREVINA.DB", {{"TLOUSTKA", "23"}, {"TLOUSTKA_br", "5"}});
    const auto run = copy.Run(QStringLiteral("show StGrm1ODD\n"
                                             "set StGrm1ORG_UROVEN3 42\n"
                                             "show StGrm1ORG_UROVEN3\n"
                                             "set stGrmDrevina#TLOUSTKA 1 23\n"
                                             "show stGrmDrevina#TLOUSTKA 1\n"
                                             "click ButUlOdd\n"
                                             "close MainForm\n"));
    EXPECT_EQ(run.Code, 0);
    EXPECT_EQ(run.Log, (QStringList{QStringLiteral("StGrm1ODD=1"), QStringLiteral("StGrm1ORG_UROVEN3=42"),
                                    QStringLiteral("stGrmDrevina#TLOUSTKA 1=23"),
                                    QStringLiteral("DIALOG Melvoj | Oddělení uloženo. | OK")}));
    EXPECT_EQ(copy.Rows("POROST.DB", {{"ORG_UROVEN3", "42"}, {"ORG_UROVEN3_br", "5"}}), standsBefore + 1);
    EXPECT_EQ(copy.Rows("DREVINA.DB", {{"TLOUSTKA", "23"}, {"TLOUSTKA_br", "5"}}), speciesBefore + 1);
}

// Leaving an edited compartment asks; the queued answers decide what is saved.
TEST(ScriptedRun, MovesBetweenCompartmentsAskAndTheAnswersDecide)
{
    TWorkingCopy copy;
    const auto run = copy.Run(QStringLiteral("set StGrm1ORG_UROVEN3 43\n"
                                             "answer Ano\n"
                                             "key Alt+PgDown\n"
                                             "show StGrm1ODD\n"
                                             "key Alt+PgUp\n"
                                             "show StGrm1ORG_UROVEN3\n"
                                             "set StGrm1ORG_UROVEN3 44\n"
                                             "answer Ne\n"
                                             "close MainForm\n"));
    EXPECT_EQ(run.Code, 0);
    EXPECT_EQ(run.Log,
              (QStringList{QStringLiteral("DIALOG Dotaz na uložení. | V oddělení 1 byly provedeny změny . | Mají se změny uložit ? | Ano"),
                           QStringLiteral("StGrm1ODD=2"), QStringLiteral("StGrm1ORG_UROVEN3=43"),
                           QStringLiteral("DIALOG Dotaz na uložení. | V oddělení 1 byly provedeny změny. | Mají se změny uložit ? | Ne")}));
    EXPECT_EQ(copy.Rows("POROST.DB", {{"ORG_UROVEN3", "43"}}), 1);
    EXPECT_EQ(copy.Rows("POROST.DB", {{"ORG_UROVEN3", "44"}}), 0);
}

// A question without a queued answer is refused and ends the run.
TEST(ScriptedRun, AnUnansweredQuestionEndsTheRunWithAnError)
{
    TWorkingCopy copy;
    const auto run = copy.Run(QStringLiteral("set StGrm1ORG_UROVEN3 43\nkey Alt+PgDown\nshow StGrm1ODD\n"));
    EXPECT_NE(run.Code, 0);
    ASSERT_EQ(run.Log.size(), 2);
    EXPECT_TRUE(run.Log[0].endsWith(QStringLiteral("| Ne"))) << run.Log[0].toStdString();
    EXPECT_EQ(run.Log[1], QStringLiteral("ERROR dotaz „Dotaz na uložení.“ nemá odpověď"));
    EXPECT_EQ(copy.Rows("POROST.DB", {{"ORG_UROVEN3", "43"}}), 0);
}

TEST(ScriptedRun, AMissingWidgetEndsTheRunWithAnError)
{
    TWorkingCopy copy;
    const auto run = copy.Run(QStringLiteral("click ButNeni\nclick ButUlOdd\n"));
    EXPECT_NE(run.Code, 0);
    EXPECT_EQ(run.Log, QStringList{QStringLiteral("ERROR řádek 1: není ovladač ButNeni")});
}

// A damaged set: the editor shows what it cannot load instead of dying
// before or after its window shows, and the window stays usable.
TEST(ScriptedRun, TheEditorShowsWhatItCannotLoadAndStaysUsable)
{
    struct TCase {
        const char* Table;
        const char* Message;
    };
    const TCase cases[] = {
        {"DILEC.DB", "Oddělení 1 nelze načíst: Tabulka DILEC nemá pole VAZBA."}, // the unit reports
        {"ODDELENI.DB", "Tabulka ODDELENI nemá pole VAZBA."},                   // the window's own reading
    };
    for (const TCase& c : cases) {
        TWorkingCopy copy;
        lhcinfo::testy::Poskod(copy.data, QLatin1String(c.Table), {.Prejmenuj = "VAZBA", .Na = "VAZBA_X"});
        const auto run = copy.Run(QStringLiteral("show ButUlOdd\nclose MainForm\n"));
        EXPECT_EQ(run.Code, 0) << c.Table << "\n" << run.Log.join(QLatin1Char('\n')).toStdString();
        const QString message = QString::fromUtf8(c.Message);
        EXPECT_TRUE(std::any_of(run.Log.begin(), run.Log.end(),
                                [&](const QString& line) { return line.startsWith(QLatin1String("DIALOG")) && line.contains(message); }))
            << c.Table << "\n" << run.Log.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(run.Log.contains(QStringLiteral("ButUlOdd=Ulož oddělení"))) << c.Table << "\n"
                                                                       << run.Log.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(ScriptedRun, TheInformationPanelShowsTheVersionDataOfAProgram)
{
    QTemporaryDir dir;
    const auto run = RunScript(dir, QStringLiteral(ZITMAR_EXE), {QStringLiteral(MELVOJ_EXE)},
                               QStringLiteral("show FileName\nshow FileDescription\nclose Form1\n"));
    EXPECT_EQ(run.Code, 0);
    EXPECT_EQ(run.Log, (QStringList{QStringLiteral("FileName=Melvoj"),
                                    QStringLiteral("FileDescription=Editor inventarizačních dat")}));
}

} // namespace
