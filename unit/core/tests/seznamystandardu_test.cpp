// The standard column lists of the exchange files: the sample INI files list
// each file's columns in the order its records carry them, and the unit
// makes each list once, from the INI file the rules name.
#include "unit/core/fstexport.h"
#include "unit/core/seznamystandardu.h"
#include "unit/core/unittools.h"

#include "forest/model/tests/modeltree.h"
#include "framework/kernel/stringlist.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace forest {
namespace {

// Checks the column lists that TSeznamyStandarduFST makes from INI sections against the Sloupce
// functions compiled into the program. VytvorSeznamZIni is tried directly on the sample files
// first, then the lists are asked for through a unit, with the set's kind and the INI and
// directory paths given to the constructor. Messages are caught by the fixture's ui_, so a test
// can demand silence or exact warnings. The last test needs no unit and compares path strings
// alone.
const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

// A null list gives no names, so a list that was not made shows up as a failed comparison and not
// as a crash.
QStringList Polozky(TLesniStringListElement* seznam)
{
    QStringList jmena;
    framework::TStringListElement* s = seznam ? seznam->StringListElement() : nullptr;
    for (int i = 0; s && i < s->GetCount(); ++i)
        jmena << s->GetItemName(i);
    return jmena;
}

QStringList ZIni(const QString& soubor, const QString& sekce)
{
    // Owns the new list until its names have been copied out; the returned QStringList does not
    // depend on it.
    framework::TOwned<TLesniStringListElement> seznam(VytvorSeznamZIni(soubor, sekce));
    return Polozky(seznam.get());
}

// Pairs an INI section with the function that gives the same columns in record order.
struct TSekce {
    const char* Sekce;
    QStringList (*Sloupce)();
};

const TSekce kSekce[] = {
    {"PolozkyStandarduLHC_FST", SloupceLHC_FST}, {"PolozkyStandarduPP_FST", SloupcePP_FST},
    {"PolozkyStandarduBZL_FST", SloupceBZL_FST}, {"PolozkyStandarduJP_FST", SloupceJP_FST},
    {"PolozkyStandarduOST_FST", SloupceOST_FST}, {"PolozkyStandarduCPP_FST", SloupceCPP_FST},
    {"PolozkyStandarduCPB_FST", SloupceCPB_FST}, {"PolozkyStandarduCPJ_FST", SloupceCPJ_FST},
};

class SeznamyStandardu : public ModelTest {
protected:
    // The framework builds a new fixture for each test, so messages of one test never reach
    // another.
    platform::ScriptedInteraction ui_;
};

TEST_F(SeznamyStandardu, SampleIniFilesListEveryFileInRecordOrder)
{
    QStringList vsechny;
    for (const TSekce& s : kSekce) {
        const QStringList sloupce = s.Sloupce();
        // Without this an empty column function would match a missing section, since both give an
        // empty list.
        ASSERT_FALSE(sloupce.isEmpty()) << s.Sekce;
        for (const char* ini : {"zevlo.ini", "GMB.INI"})
            EXPECT_EQ(ZIni(QDir(kVzorky).filePath(QLatin1String(ini)), QLatin1String(s.Sekce)), sloupce) << ini << " " << s.Sekce;
        vsechny << sloupce;
    }
    // The export list names every column of every file.
    for (const char* ini : {"UnivExp.ini", "GMB.INI"}) {
        // Membership alone is checked here; the export list may have its own order and further
        // columns.
        const QStringList exportovane = ZIni(QDir(kVzorky).filePath(QLatin1String(ini)),
                                             QStringLiteral("PolozkyStandardu_ExportDoStandardu"));
        for (const QString& sloupec : vsechny)
            EXPECT_TRUE(exportovane.contains(sloupec)) << ini << " " << sloupec.toStdString();
    }
    // A section that is missing causes a warning, so no events means that all of them were found.
    EXPECT_TRUE(ui_.Events().isEmpty());
}

TEST_F(SeznamyStandardu, ListsAreMadeOnceAsNamedChildrenOfTheUnit)
{
    // Declared before seznamy, which is built on *lhc, so it is also destroyed after it.
    framework::TOwned<TLHC> lhc(new TLHCMoje());
    TSeznamyStandarduFST seznamy(*lhc, {QStringLiteral("Zevlo98-Paradox"), QDir(kVzorky).filePath(QStringLiteral("zevlo.ini")),
                                        kVzorky, QString()});
    TLesniStringListElement* pp = seznamy.SeznamStandardPP_FST();
    ASSERT_NE(pp, nullptr);
    EXPECT_EQ(pp->Name(), QStringLiteral("SeznamStandardPP_FST"));
    EXPECT_EQ(Polozky(pp), SloupcePP_FST());
    // The same pointer, not merely equal content: the second call must hand back the list already
    // made.
    EXPECT_EQ(seznamy.SeznamStandardPP_FST(), pp);
    EXPECT_EQ(lhc->FindElementByName(QStringLiteral("SeznamStandardPP_FST")), pp);
    // The export list from UnivExp.ini beside the program, reached by
    // every element through its owners.
    TLesniStringListElement* exportni = seznamy.SeznamExportStandard();
    ASSERT_NE(exportni, nullptr);
    EXPECT_EQ(lhc->GetSeznamExportStandard(), exportni);
    EXPECT_TRUE(Polozky(exportni).contains(QStringLiteral("MVYCH_DO40")));
    EXPECT_TRUE(ui_.Events().isEmpty());
}

TEST_F(SeznamyStandardu, TheExportListComesFromTheFileTheRulesName)
{
    // UnivExp.ini beside the program wins; else GMB.INI when it is the
    // standard file; else PHS.INI of the management set.
    QTemporaryDir program, phs;
    // Writes an export section with a single column, whose name then tells which file was read.
    auto zapis = [](const QString& soubor, const char* sloupec) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[PolozkyStandardu_ExportDoStandardu]\r\n") + sloupec + "=ANO\r\n");
    };
    // Both files exist from the first case on, so ZPHS there shows that gmb.ini is not taken
    // merely for lying beside the program.
    zapis(phs.filePath(QStringLiteral("PHS.INI")), "ZPHS");
    zapis(program.filePath(QStringLiteral("gmb.ini")), "ZGMB");
    struct TPripad {
        bool UnivExp;
        const char* Standard;
        const char* Sloupec;
    };
    // UnivExp.ini stays once written and would win in every later case, so its case must come
    // last.
    for (const TPripad& p : {TPripad{false, "zevlo.ini", "ZPHS"}, TPripad{false, "gmb.ini", "ZGMB"},
                             TPripad{true, "gmb.ini", "ZUNIV"}}) {
        if (p.UnivExp)
            zapis(program.filePath(QStringLiteral("UnivExp.ini")), "ZUNIV");
        // A new unit for each case, because a list once made is kept and would hide the next file.
        framework::TOwned<TLHC> lhc(new TLHCMoje());
        // GMB.INI is recognised in any letter case.
        TSeznamyStandarduFST seznamy(*lhc, {QStringLiteral("Zevlo97-Paradox"), program.filePath(QLatin1String(p.Standard)),
                                            program.path(), phs.path()});
        EXPECT_EQ(Polozky(seznamy.SeznamExportStandard()), QStringList{QLatin1String(p.Sloupec)}) << p.Sloupec;
    }
}

TEST_F(SeznamyStandardu, AUnitNotFromAParadoxSetHasNoLists)
{
    framework::TOwned<TLHC> lhc(new TLHCMoje());
    // The INI file is the one that gives lists for Zevlo98-Paradox above; the kind of the set
    // alone makes the difference.
    TSeznamyStandarduFST seznamy(*lhc, {QStringLiteral("Zevlo-FST"), QDir(kVzorky).filePath(QStringLiteral("zevlo.ini")),
                                        kVzorky, QString()});
    // The stand, other-land, other-area and unit lists say so; the others
    // give nothing silently.
    EXPECT_EQ(seznamy.SeznamStandardBZL_FST(), nullptr);
    EXPECT_EQ(seznamy.SeznamStandardCPP_FST(), nullptr);
    // Checked halfway, so that the two warnings below can come only from the two calls that
    // follow.
    EXPECT_TRUE(ui_.Events().isEmpty());
    EXPECT_EQ(seznamy.SeznamStandardPP_FST(), nullptr);
    EXPECT_EQ(seznamy.SeznamExportStandard(), nullptr);
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")),
              QStringList({"Nevím jak byl načten lesní celek.", "Nevím jak byl načten lesní celek."}));
}

TEST_F(SeznamyStandardu, AMissingSectionGivesAnEmptyListAndAMessage)
{
    framework::TOwned<TLHC> lhc(new TLHCMoje());
    QTemporaryDir program;
    // The file is never written, so this covers the missing file as well as the missing section.
    const QString ini = program.filePath(QStringLiteral("zevlo.ini"));
    TSeznamyStandarduFST seznamy(*lhc, {QStringLiteral("Zevlo98-Paradox"), ini, program.path(), QString()});
    TLesniStringListElement* ost = seznamy.SeznamStandardOST_FST();
    // Unlike a unit not from a Paradox set, which gets null, this one gets a list with nothing in
    // it.
    ASSERT_NE(ost, nullptr);
    EXPECT_TRUE(Polozky(ost).isEmpty());
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")),
              QStringList{QStringLiteral("Chybí soubor \"%1\" nebo v něm sekce \"PolozkyStandarduOST_FST\".").arg(ini)});
}

TEST(AdresarPlavau, GmbIniGoesToItsOwnDirectory)
{
    // Letter case counts here, unlike in the choice of the export list: "gmb.ini" gives PLAVA.
    struct TPripad {
        const char* Ini;
        const char* Adresar;
    };
    // "\GMB.INI" in the letters as written, "/" counting as "\"; the
    // directory joined in its own form.
    const TPripad pripady[] = {
        {"/prog/zevlo.ini", "/data/PLAVA"}, {"/prog/GMB.INI", "/data/PLAVAGMB"}, {"C:\\prog\\GMB.INI", "/data/PLAVAGMB"},
        {"C:\\prog\\gmb.ini", "/data/PLAVA"}, {"/prog/XGMB.INI", "/data/PLAVA"}, {"C:\\GMB.INIX", "/data/PLAVAGMB"},
        {"GMB.INI", "/data/PLAVA"}, {"", "/data/PLAVA"},
    };
    // The name needs a separator before it but no end after it: "GMB.INI" alone and
    // "/prog/XGMB.INI" give PLAVA, "C:\GMB.INIX" gives PLAVAGMB.
    for (const TPripad& p : pripady) {
        EXPECT_EQ(AdresarPlavau(QStringLiteral("/data"), QLatin1String(p.Ini)), QLatin1String(p.Adresar)) << p.Ini;
        // The expected answer is read from the directory's ending, which holds both functions to
        // the same rule.
        EXPECT_EQ(JeStandardGMB(QLatin1String(p.Ini)), QByteArray(p.Adresar).endsWith("GMB")) << p.Ini;
    }
    // A slash already at the end is not doubled, and an empty INI path counts as not GMB.
    EXPECT_EQ(AdresarPlavau(QStringLiteral("/data/"), QString()), QStringLiteral("/data/PLAVA"));
    // A data directory written with backslashes is joined with a backslash: "D:\LHC" becomes
    // "D:\LHC\PLAVAGMB".
    EXPECT_EQ(AdresarPlavau(QStringLiteral("D:\\LHC"), QStringLiteral("D:\\P\\GMB.INI")), QStringLiteral("D:\\LHC\\PLAVAGMB"));
}

} // namespace
} // namespace forest
