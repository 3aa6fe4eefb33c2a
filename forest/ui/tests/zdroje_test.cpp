// The list of data sources, new data directories and the table helpers.
#include "forest/ui/zdroje.h"

#include "dialogs/questions/questions.h"
#include "forest/base/registrace.h"
#include "forest/base/souboryvrd.h"
#include "framework/kernel/kernel.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forest;
using namespace forest::ui;

namespace {

const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

class Zdroje : public ::testing::Test {
protected:
    void SetUp() override
    {
        framework::RegisterKernelClasses();
        RegisterForestBaseClasses();
        // The TS_VyhlSoub1 constructor makes this call itself, but no form is built in these
        // tests, so the fixture has to do it before a list is saved and read back.
        RegisterDataSourceClasses();
    }
    // A directory with the sample's unit header.
    QString Zdroj(const QString& jmeno)
    {
        const QString adr = tmp.filePath(jmeno);
        QDir().mkpath(adr);
        QFile::copy(kVzorky + "/ZDROJ/LHC.DB", adr + "/LHC.DB");
        QFile::copy(kVzorky + "/ZDROJ/LHC.PX", adr + "/LHC.PX");
        return adr;
    }
    QString Obsah(const QString& soubor)
    {
        // Latin-1 turns each byte into exactly one character, so binary tables can be compared as
        // strings without loss.
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("<chybí>");
    }
    void Zapis(const QString& soubor, const QByteArray& text)
    {
        QFile f(soubor);
        // ASSERT_TRUE needs a function that returns void. A failure here ends this helper and not
        // the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
};

} // namespace

TEST_F(Zdroje, TheListKeepsNineAndReusesTheOldest)
{
    framework::TOwned<TZdrojeMN> zdroje(new TZdrojeMN);
    const QDateTime zacatek(QDate(2026, 1, 1), QTime(8, 0));
    QString chyba;
    // Sources z0 to z8 are stored one day apart, so the order in the list is also the order of age
    // and z0 is the oldest.
    for (int i = 0; i < kNejviceZdroju; ++i)
        ASSERT_TRUE(ZapamatujZdroj(*zdroje, Zdroj(QString("z%1").arg(i)), zacatek.addDays(i), chyba)) << chyba.toStdString();
    ASSERT_EQ(zdroje->Count(), 9);
    // This pointer is kept for the whole test. The checks further down rely on the oldest entry
    // being rewritten in place, not deleted and added anew.
    auto* prvni = dynamic_cast<TZdroje*>(zdroje->Element(0));
    // The test sets neither the code nor the name, so ZapamatujZdroj must have filled them in.
    EXPECT_GT(prvni->LHC_KOD, 0);
    EXPECT_FALSE(prvni->LHC_NAZ.isEmpty());
    // a listed directory in another letter case updates its entry only
    ASSERT_TRUE(ZapamatujZdroj(*zdroje, tmp.filePath("Z3").toUpper().replace(tmp.path().toUpper(), tmp.path()),
                               zacatek.addDays(20), chyba));
    EXPECT_EQ(zdroje->Count(), 9);
    // z3 moves from day 3 to day 20 in its old place, and z0 with day 0 remains the one used
    // longest ago.
    EXPECT_EQ(DnyNaCas(dynamic_cast<TZdroje*>(zdroje->Element(3))->MDateTime), zacatek.addDays(20));
    // a tenth replaces the one used longest ago (z0)
    const QString desaty = Zdroj("z9");
    ASSERT_TRUE(ZapamatujZdroj(*zdroje, desaty, zacatek.addDays(30), chyba));
    EXPECT_EQ(zdroje->Count(), 9);
    // The object that described z0 now describes z9, and the count stays at 9.
    EXPECT_EQ(prvni->ZDROJ_ADR, desaty);
    // a directory without LHC.DB changes nothing
    QDir().mkpath(tmp.filePath("prazdny"));
    EXPECT_FALSE(ZapamatujZdroj(*zdroje, tmp.filePath("prazdny"), zacatek.addDays(40), chyba));
    EXPECT_EQ(prvni->ZDROJ_ADR, desaty);
    EXPECT_TRUE(chyba.contains("LHC.DB"));
    // saved and read back
    const QString soubor = SouborZdroju(tmp.path());
    ASSERT_TRUE(UlozSouborVrd(zdroje.get(), soubor, 0));
    // The owner holds the loaded object under its base type. `nactene` below only borrows it, so
    // `znovu` must outlive it.
    framework::TOwned<framework::TElement> znovu(NactiSouborVrd(soubor, true));
    auto* nactene = dynamic_cast<TZdrojeMN*>(znovu.get());
    ASSERT_TRUE(nactene);
    ASSERT_EQ(nactene->Count(), 9);
    // The rewritten entry keeps position 0 in the file too; the list is not reordered by date.
    EXPECT_EQ(dynamic_cast<TZdroje*>(nactene->Element(0))->ZDROJ_ADR, desaty);
    // MDateTime has to be converted by DnyNaCas before comparing, so this also demands that the
    // stored form gives back exactly the same time.
    EXPECT_EQ(DnyNaCas(dynamic_cast<TZdroje*>(nactene->Element(0))->MDateTime), zacatek.addDays(30));
}

TEST_F(Zdroje, ATableGoesToAGivenDirectoryAndBack)
{
    const QString data = Zdroj("data");
    const QString exe = tmp.filePath("exe");
    QDir().mkpath(exe);
    const QString kopie = KopirujTabulkuDoAdresareExe(data + "/LHC.DB", exe);
    // The copy gets its extension in lower case, whatever the case of the original: LHC.DB becomes
    // LHC.db and LHC.PX becomes LHC.px.
    ASSERT_EQ(kopie, exe + "/LHC.db");
    EXPECT_EQ(Obsah(kopie), Obsah(data + "/LHC.DB"));
    EXPECT_EQ(Obsah(exe + "/LHC.px"), Obsah(data + "/LHC.PX"));
    // The table and the index get different texts, so a mix-up of the two on the way back would
    // show.
    Zapis(kopie, "nova tabulka");
    Zapis(exe + "/LHC.px", "novy index");
    QString chyba;
    // The first argument names the original table, which is the target of the move; the copy is
    // looked up by its name in `exe`.
    ASSERT_TRUE(PresunTabulkuZAdresareExe(data + "/LHC.DB", chyba, exe)) << chyba.toStdString();
    EXPECT_EQ(Obsah(data + "/LHC.DB"), "nova tabulka");
    EXPECT_EQ(Obsah(data + "/LHC.PX"), "novy index");
    // It is a move: both the table and its index leave the directory, and the originals keep their
    // upper-case names.
    EXPECT_FALSE(QFile::exists(kopie));
    EXPECT_FALSE(QFile::exists(exe + "/LHC.px"));
    // without a copy nothing is moved and the table stays
    EXPECT_FALSE(PresunTabulkuZAdresareExe(data + "/LHC.DB", chyba, exe));
    EXPECT_EQ(Obsah(data + "/LHC.DB"), "nova tabulka");
    EXPECT_TRUE(KopirujTabulkuDoAdresareExe(data + "/NENI.DB", exe).isEmpty());
    // Two calls have failed by now, the move and the copy of a missing table, but just one error
    // was shown to the user.
    EXPECT_EQ(ui.Texts("error").size(), 1);
}

TEST_F(Zdroje, AWorkingCopyByDefaultGoesBesideTheTableWithItsBlobFile)
{
    const QString data = Zdroj("data");
    Zapis(data + "/LHC.MB", "bloby");
    const QString kopie = KopirujTabulkuDoAdresareExe(data + "/LHC.DB");
    ASSERT_FALSE(kopie.isEmpty());
    // The name of the working directory is not known beforehand, so it is taken from the returned
    // path.
    const QString pracovni = QFileInfo(kopie).path();
    // The parent of the working directory is the table's own directory, so the copy lies one level
    // below the table.
    EXPECT_EQ(QFileInfo(pracovni).path(), QFileInfo(data + "/LHC.DB").path());
    EXPECT_NE(pracovni, platform::ProgramDir());
    EXPECT_EQ(Obsah(pracovni + "/LHC.mb"), "bloby");
    Zapis(kopie, "nova tabulka");
    Zapis(pracovni + "/LHC.mb", "nove bloby");
    QString chyba;
    // With no directory given, the move has to find the same working directory again from the
    // table's path alone.
    ASSERT_TRUE(PresunTabulkuZAdresareExe(data + "/LHC.DB", chyba)) << chyba.toStdString();
    EXPECT_EQ(Obsah(data + "/LHC.DB"), "nova tabulka");
    EXPECT_EQ(Obsah(data + "/LHC.MB"), "nove bloby");
    EXPECT_FALSE(QFileInfo::exists(pracovni)) << "the private directory is removed";
}

TEST_F(Zdroje, ATableThatCannotBeReplacedKeepsItsOldIndexAndBlobs)
{
    const QString data = Zdroj("data");
    Zapis(data + "/LHC.MB", "stare bloby");
    // Both originals are read before anything is changed, as the values to compare with after the
    // failed move.
    const QString staraTabulka = Obsah(data + "/LHC.DB"), staryIndex = Obsah(data + "/LHC.PX");
    const QString kopie = KopirujTabulkuDoAdresareExe(data + "/LHC.DB");
    ASSERT_FALSE(kopie.isEmpty());
    const QString pracovni = QFileInfo(kopie).path();
    Zapis(kopie, "nova tabulka");
    // The index and the blobs are changed as well, so a move that replaced just some of the files
    // would be noticed.
    Zapis(pracovni + "/LHC.px", "novy index");
    Zapis(pracovni + "/LHC.mb", "nove bloby");
    // The hook returns false for the table alone. Renames onto LHC.PX and LHC.MB are let through,
    // so the old index and blobs must survive for another reason than a refused rename.
    platform::SetBeforeRenameHookForTests([](const QString& cil) { return !cil.endsWith("LHC.DB"); });
    QString chyba;
    EXPECT_FALSE(PresunTabulkuZAdresareExe(data + "/LHC.DB", chyba));
    // The hook is not tied to the fixture, so it is cleared at once; otherwise it would also
    // refuse later renames onto a file named LHC.DB.
    platform::SetBeforeRenameHookForTests({});
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_EQ(Obsah(data + "/LHC.DB"), staraTabulka);
    EXPECT_EQ(Obsah(data + "/LHC.PX"), staryIndex);
    EXPECT_EQ(Obsah(data + "/LHC.MB"), "stare bloby");
    EXPECT_EQ(Obsah(kopie), "nova tabulka") << "the working copy stays for another try";
}

TEST_F(Zdroje, EmptyingADirectoryAndFreeNames)
{
    QString chyba;
    // An empty or blank path and the root of a drive are refused, so a path that was never filled
    // in cannot clear a whole drive.
    for (const QString& zakazany : {QString(), QString("  "), QString("/"), QString("C:\\")})
        EXPECT_FALSE(SmazSouboryAdresare(zakazany, chyba)) << zakazany.toStdString();
    const QString adr = Zdroj("mazat");
    QDir().mkpath(adr + "/pod");
    EXPECT_TRUE(SmazSouboryAdresare(adr, chyba));
    EXPECT_TRUE(QDir(adr).entryList(QDir::Files).isEmpty());
    // Just the files go; a subdirectory is left standing.
    EXPECT_TRUE(QFileInfo(adr + "/pod").isDir());
    QDir().mkpath(tmp.filePath("novy(1)"));
    // Plain "novy" does not exist here, yet the answer is numbered: "novy(1)" is taken, so the
    // next one is "novy(2)".
    EXPECT_EQ(VolnyNazevAdresare(tmp.filePath("novy")), tmp.filePath("novy(2)"));
}

TEST_F(Zdroje, ANewSourceFromTheTemplates)
{
    // the program directory with its templates
    const QString program = tmp.filePath("program");
    QStringList chyby;
    ASSERT_TRUE(KopirujVsechnySoubory(kVzorky + "/PRAZDDATA/ZDROJ", program + "/PRAZDDATA/ZDROJ", chyby));
    ASSERT_TRUE(KopirujVsechnySoubory(kVzorky + "/PRAZDDATA/PHS", program + "/PRAZDDATA/PHS", chyby));
    QString start;
    // Replaces the chooser of the PHS templates by one that accepts the offered directory and
    // notes it. The lambda holds a reference to the local `start`, so it must not stay installed
    // after the test.
    VyberSablonyPHS() = [&](const QString& s, const QString&) {
        start = s;
        return s;
    };
    const QString novy = tmp.filePath("data/NOVY");
    QDir().mkpath(novy);
    ASSERT_TRUE(ZalozNovyZdroj(novy, program));
    EXPECT_EQ(start, program + "/PRAZDDATA/PHS");
    // The PHS tables go beside the new source, into data/PHS, and not into data/NOVY.
    EXPECT_TRUE(QFile::exists(tmp.filePath("data/PHS/PorKtg.DB")));
    EXPECT_TRUE(QFile::exists(novy + "/ODDELENI.DB"));
    // "Ne" keeps what the directory holds, "Ano" overwrites it
    Zapis(novy + "/ODDELENI.DB", "vlastni data");
    ui.QueueAnswer(platform::Answer::No);
    EXPECT_FALSE(ZalozNovyZdroj(novy, program));
    EXPECT_EQ(Obsah(novy + "/ODDELENI.DB"), "vlastni data");
    ui.QueueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(ZalozNovyZdroj(novy, program));
    EXPECT_EQ(Obsah(novy + "/ODDELENI.DB"), Obsah(kVzorky + "/PRAZDDATA/ZDROJ/ODDELENI.DB"));
    // Three calls gave two questions: the first one filled an empty directory and had nothing to
    // ask about.
    EXPECT_EQ(ui.Texts("ask").size(), 2);
    // missing templates are reported
    ui.Clear();
    EXPECT_FALSE(ZalozNovyZdroj(tmp.filePath("data/JINY"), tmp.filePath("nikde")));
    ASSERT_EQ(ui.Texts("error").size(), 1);
    EXPECT_TRUE(ui.Texts("error")[0].contains("PRAZDDATA/ZDROJ")) << ui.Texts("error")[0].toStdString();
    // Puts in a chooser that captures nothing and reports that nothing was chosen, before `start`
    // goes out of scope.
    VyberSablonyPHS() = [](const QString&, const QString&) { return kNicSeNavybralo; };
}
