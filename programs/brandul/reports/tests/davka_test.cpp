// The report commands as a user and a batch run reach them: a scripted run
// of the windowed program ("Proveď výpočty" and a preview closed again),
// and the batch runs of the README: previews into the numbered PDF files,
// the question dialog filled and answered, the parcel table found by the
// directory of a path.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "platform/print/tests/pdfcheck.h"
#include "programs/brandul/reports/okno.h"
#include "programs/brandul/reports/prikazy.h"
#include "programs/brandul/shell/batch.h"
#include "platform/ini/inifile.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include <QDirIterator>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using brandul::testing::TSampleUnit;

const QString kBin = QStringLiteral(VARDO_BIN_DIR);

// The program beside the working copy: linked with its report forms and
// templates, its vzv.ini naming the copy's data.
struct TInstalace : TSampleUnit {
    QString exe = bin + QStringLiteral("/brandul");
    TInstalace()
    {
        if (::link(BRANDUL_EXE, exe.toLocal8Bit().constData()) != 0)
            EXPECT_TRUE(QFile::copy(QStringLiteral(BRANDUL_EXE), exe));
        for (const QFileInfo& f : QDir(kBin).entryInfoList({QStringLiteral("*.pts")}, QDir::Files))
            QFile::link(f.absoluteFilePath(), bin + QLatin1Char('/') + f.fileName());
        for (const char* d : {"sablony", "sablonyKnih"})
            QFile::link(kBin + QLatin1Char('/') + QLatin1String(d), bin + QLatin1Char('/') + QLatin1String(d));
        QFile ini(VzvIni());
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[DATABASE]\r\nDATA=" + data + "\r\n").toUtf8());
    }
};

// The entries of a directory, its subdirectories' entries with their path.
QStringList Obsah(const QString& adresar)
{
    QStringList obsah;
    QDirIterator it(adresar, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        obsah << QDir(adresar).relativeFilePath(it.next());
    obsah.sort();
    return obsah;
}

TEST(BrandulReportRuns, ScriptedComputationAndAPreview)
{
    TInstalace inst;
    const QStringList program = Obsah(inst.bin);
    const uiscripttest::TRun run = uiscripttest::RunScript(
        inst.dir.path(), inst.exe, {},
        QStringLiteral("click Provevpoty1\nclick Oddlnporevrech1\nwait 100\nclose ReportPreview\n"));
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    for (const QString& line : run.Log)
        EXPECT_FALSE(line.startsWith(QStringLiteral("ERROR"))) << line.toStdString();
    EXPECT_TRUE(QFileInfo::exists(inst.data + QStringLiteral("/vypocty/OddOrgUr.db")));
    EXPECT_TRUE(QFileInfo::exists(inst.data + QStringLiteral("/vypocty/UkolyTez.db")));
    // The work tables lie with the unit's data, the program's folder keeps
    // what it had (but the settings the program writes).
    QStringList nove = Obsah(inst.bin);
    nove.removeAll(QStringLiteral("vzv.ini"));
    for (const QString& f : program)
        nove.removeAll(f);
    EXPECT_TRUE(nove.isEmpty()) << nove.join(' ').toStdString();
    // The closing message names the folder the tables are in.
    const QString vypocty = QDir::toNativeSeparators(inst.data + QStringLiteral("/vypocty"));
    EXPECT_TRUE(run.Log.join('\n').contains(QStringLiteral("Zapsáno do složky „%1“:").arg(vypocty)))
        << run.Log.join('\n').toStdString();
}

class BrandulReportBatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        brandul::reports::RegisterReportCommands();
        brandul::reports::NastavAdresarInstalace(kBin);
    }
    int Run(QStringList args)
    {
        args = QStringList{QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data} + args;
        return brandul::RunBatch(args, unit_.bin);
    }
    QString Soubor(const char* jmeno) const { return unit_.dir.path() + QLatin1Char('/') + QLatin1String(jmeno); }
    TSampleUnit unit_;
};

TEST_F(BrandulReportBatch, ComputationAndPreviewsIntoNumberedPdfs)
{
    EXPECT_EQ(Run({QStringLiteral("--pdf"), Soubor("r.pdf"), QStringLiteral("FVybHkPt"), QStringLiteral("Provevpoty1"),
                   QStringLiteral("Oddlnporevrech1"), QStringLiteral("VpiskolLHPmtntba1")}),
              0);
    EXPECT_TRUE(platform::print::testing::PdfText(Soubor("r.pdf")).contains(QStringLiteral("Oddělení po revírech")));
    EXPECT_TRUE(
        platform::print::testing::PdfText(Soubor("r-2.pdf")).contains(QStringLiteral("Výpis úkolů LHP - obnovní těžba")));
}

// The closing message of the computation names the folder of the tables.
TEST_F(BrandulReportBatch, TheComputationNamesTheFolderOfItsTables)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({QStringLiteral("FVybHkPt"), QStringLiteral("Provevpoty1")}), 0);
    const QString chyby = QString::fromStdString(::testing::internal::GetCapturedStderr());
    const QString vypocty = QDir::toNativeSeparators(unit_.data + QStringLiteral("/vypocty"));
    EXPECT_TRUE(chyby.contains(QStringLiteral("Zapsáno do složky „%1“:").arg(vypocty))) << chyby.toStdString();
    EXPECT_TRUE(QFileInfo::exists(unit_.data + QStringLiteral("/vypocty/OddOrgUr.db")));
}

TEST_F(BrandulReportBatch, RecognisedStandsWithTheDialogFilledAndAnswered)
{
    EXPECT_EQ(Run({QStringLiteral("--answer"), QStringLiteral("Ano"), QStringLiteral("FVybHkPt"),
                   QStringLiteral("TFdotazComb.ComboBox1=2"), QStringLiteral("TFdotazComb.EdDrev=SM"),
                   QStringLiteral("Provevpoty2")}),
              0);
    EXPECT_TRUE(QFileInfo::exists(unit_.data + QStringLiteral("/vypocty/posudek_lomdar.xlsx")));
    // Without an answer the dialog is left with "Ne": nothing is computed.
    QDir(unit_.data + QStringLiteral("/vypocty")).removeRecursively();
    EXPECT_EQ(Run({QStringLiteral("FVybHkPt"), QStringLiteral("Provevpoty2")}), 3);
    EXPECT_FALSE(QFileInfo::exists(unit_.data + QStringLiteral("/vypocty/posudek.xlsx")));
}

TEST_F(BrandulReportBatch, AFileSearchForADirectoryTakesTheDirectoryOfThePath)
{
    // No such table there: the message, and the job that did nothing fails.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({QStringLiteral("--answer"), Soubor("gis/P0333.DBF"), QStringLiteral("FVybHkPt"),
                   QStringLiteral("Plochtabvetnparcel1")}),
              1);
    const QString chyby = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(chyby.contains(QStringLiteral("neexistuje."))) << chyby.toStdString();
    EXPECT_TRUE(platform::IniFile(unit_.VzvIni())
                    .ReadString(QStringLiteral("DATABASE"), QStringLiteral("PrekryvParcel"))
                    .endsWith(QStringLiteral("/gis/P0333.DBF")));
}

} // namespace
