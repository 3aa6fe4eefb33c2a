// The first-generation data module: opening with the upgrades, rows
// appended with new IDs, cascade deletion and the editing rules.
#include "dialogs/phspom/phspom.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox97/tableset97.h"
#include "storage/paradox97/tests/fixture97.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using platform::db::TTable;
using storagetest97::Radek;

// Counts the whole table and not just the range the module last set on it. The range stays
// cancelled afterwards, so code that relies on it has to set it again.
int Radku(storage::TOvr& ovr, const QString& tabulka)
{
    TTable& t = ovr.Tabulka(tabulka);
    t.CancelRange();
    return t.RecordCount();
}

TEST(Ovr97, OpensTheSampleAndTheManagementSetTablesBesideIt)
{
    // Declared before the module so that it is destroyed after it; the directory is then removed
    // only once the module has gone.
    QTemporaryDir tmp;
    auto ovr = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97")));
    ASSERT_TRUE(ovr->Otevreny());
    EXPECT_EQ(Radku(*ovr, QStringLiteral("ODDELENI.DB")), 4);
    EXPECT_NE(ovr->NajdiTabulku(QStringLiteral("TAB_HS.DB")), nullptr);
    EXPECT_EQ(QDir(ovr->AdresarPHS()).dirName(), QStringLiteral("PHS"));
}

// The management-set list is read at creation; when it cannot be, that is
// said once and the module is usable with an empty list.
TEST(Ovr97, AnUnreadableManagementSetListIsReportedAndLeftEmpty)
{
    struct TPripad {
        const char* Obsah; // nullptr: no PHS.POM
        const char* Konec; // the end of the reader's message
    };
    // The first case leaves PHS.POM deleted, the second replaces it with a line that holds no
    // section. Each case gets its own directory and its own message record, so the warning count
    // covers one opening only.
    for (const TPripad p : {TPripad{nullptr, "nelze otevřít."}, TPripad{"nic\r\n", "neobsahuje oddíl"}}) {
        QTemporaryDir tmp;
        const QString data = storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97"));
        const QString pom = tmp.filePath(QStringLiteral("PHS/PHS.POM"));
        QFile::remove(pom);
        if (p.Obsah) {
            // The inner scope closes the file, and so flushes it, before the module reads it.
            QFile f(pom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.Obsah);
        }
        // Has to exist before the module is opened, because the warning is issued during opening
        // and would otherwise not be recorded here.
        platform::ScriptedInteraction ui;
        auto ovr = storagetest97::Otevri(data);
        ASSERT_TRUE(ovr->Otevreny());
        const QStringList varovani = ui.Texts(QStringLiteral("warn"));
        // ASSERT, since the checks below index the first element and must not run on an empty
        // list.
        ASSERT_EQ(varovani.size(), 1) << p.Konec;
        EXPECT_TRUE(varovani[0].startsWith(QStringLiteral("Seznam hospodářských souborů nelze načíst: "))) << p.Konec;
        EXPECT_TRUE(varovani[0].contains(QString::fromUtf8(p.Konec))) << varovani[0].toStdString();
        // A zero in Cislo[1] stands for the empty list; the row count after it shows that the
        // tables are readable all the same.
        EXPECT_EQ(ovr->SeznamPHS().SeznamHS.Cislo[1], 0);
        EXPECT_GT(Radku(*ovr, QStringLiteral("ODDELENI.DB")), 0);
    }
}

// Calls Vytvor directly because Otevri would itself record a test failure when opening fails, and
// failure is the expected result here. The directory "nic" is never created.
TEST(Ovr97, AMissingDirectoryFailsAndLeavesTheModuleClosed)
{
    QTemporaryDir tmp;
    storage::TOvr ovr;
    storage::TNastaveniOvr n;
    n.Adresar = tmp.filePath(QStringLiteral("nic"));
    n.AdresarNastaveni = tmp.path();
    QString chyba;
    EXPECT_FALSE(ovr.Vytvor(n, chyba));
    EXPECT_FALSE(ovr.Otevreny());
    EXPECT_FALSE(chyba.isEmpty());
}

// Adresar stays unset, so the data path has to come from vzv.ini in the settings directory. The
// comparison with NE is case-sensitive: "ne" still asks, as does "ANO", while "NE" opens the DATA
// path without a question.
TEST(Ovr97, TheDirectoryQuestionIsAskedUnlessManagerIsNE)
{
    struct TPripad {
        const char* Manager;
        // True when exactly one directory question is expected; as the answer is a cancel, opening
        // then has to fail too.
        bool Pta;
    };
    for (const TPripad p : {TPripad{"ne", true}, TPripad{"NE", false}, TPripad{"ANO", true}}) {
        QTemporaryDir tmp;
        const QString data = storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97"));
        QFile ini(tmp.filePath(QStringLiteral("vzv.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Both placeholders are filled by one arg call, so a percent sign in the temporary path is
        // not taken for a placeholder.
        ini.write(QStringLiteral("[DATABASE]\r\nDATA=PATH=%1\r\nMANAGER=%2\r\n").arg(data, QLatin1String(p.Manager)).toUtf8());
        // The file object lives on to the end of the loop body, so it has to be closed by hand for
        // Vytvor to find the text on disk.
        ini.close();
        platform::ScriptedInteraction ui;
        ui.QueuePath(QString()); // cancelled
        storage::TOvr ovr;
        storage::TNastaveniOvr n;
        n.AdresarNastaveni = tmp.path();
        QString chyba;
        EXPECT_EQ(ovr.Vytvor(n, chyba), !p.Pta) << p.Manager;
        EXPECT_EQ(ui.Texts(QStringLiteral("dir")).size(), p.Pta ? 1 : 0) << p.Manager;
        if (p.Pta)
            EXPECT_EQ(chyba, QStringLiteral("Neuspěšné otevření souboru s údaji."));
    }
}

// Rebuilds two tables in an older shape and expects opening to add the missing columns and to ask
// the user to fill them in.
TEST(Ovr97, OlderLandTablesGetTheirLaterColumnsWithTheRequests)
{
    QTemporaryDir tmp;
    const QString data = storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97"));
    // BEZLESI without Vyuziti, JINE_POZ without Vyuziti and Kategorie.
    for (const char* jmeno : {"BEZLESI.DB", "JINE_POZ.DB"}) {
        // A copy of the declaration, so removing columns here leaves the one the module uses
        // untouched.
        storage::TTabulkaSady decl = *storage::TabulkaSady97(QLatin1String(jmeno));
        std::erase_if(decl.Sloupce, [](const storage::TSloupecSady& s) {
            return s.Jmeno == QLatin1String("Vyuziti") || s.Jmeno == QLatin1String("Kategorie");
        });
        QFile::remove(QDir(data).filePath(QLatin1String(jmeno)));
        // The primary index sits beside the table under the same base name, BEZLESI.PX for
        // BEZLESI.DB. It goes too, so that no index of the old table is left next to the new one.
        QFile::remove(QDir(data).filePath(QString::fromLatin1(jmeno).replace(QLatin1String(".DB"), QLatin1String(".PX"))));
        storage::VytvorTabulku(data, decl);
    }
    platform::ScriptedInteraction ui;
    auto ovr = storagetest97::Otevri(data);
    ASSERT_TRUE(ovr->Otevreny());
    EXPECT_NE(ovr->Tabulka(QStringLiteral("BEZLESI.DB")).FindField(QStringLiteral("Vyuziti")), nullptr);
    EXPECT_NE(ovr->Tabulka(QStringLiteral("JINE_POZ.DB")).FindField(QStringLiteral("Kategorie")), nullptr);
    // The whole list is compared, so the order, spacing and spelling of the three messages all
    // count.
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")),
              (QStringList{QStringLiteral("V tabulce bezlesí vyplňte kolonku Vyuziti. Použijte program Opravy."),
                           QStringLiteral("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."),
                           QStringLiteral("V tabulce jiné vyplňte kolonku Katgorie. Použijte program Opravy.")}));
}

// In an empty set the first two compartments get IDs 1 and 2, and the child row carries its
// parent's ID in VAZBA.
TEST(Ovr97, RowsGetNewIdsFromTheCounterAndTheParentsId)
{
    QTemporaryDir tmp;
    auto ovr = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97")));
    const qint64 a = Radek(*ovr, QStringLiteral("ODDELENI.DB"), 1, {QStringLiteral("ODD=7")});
    const qint64 b = Radek(*ovr, QStringLiteral("ODDELENI.DB"), 1, {QStringLiteral("ODD=8")});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    const qint64 d = Radek(*ovr, QStringLiteral("DILEC.DB"), b, {QStringLiteral("DIL=a")});
    TTable& dilec = ovr->Tabulka(QStringLiteral("DILEC.DB"));
    ASSERT_TRUE(dilec.Locate(QStringLiteral("ID"), {double(d)}));
    EXPECT_EQ(dilec.FieldByName(QStringLiteral("VAZBA")).AsInteger(), b);
    TTable& id = ovr->Tabulka(QStringLiteral("ID.DB"));
    id.CancelRange(); // the counter leaves its own range
    ASSERT_TRUE(id.Locate(QStringLiteral("Tabulka"), {QStringLiteral("ODDELENI")}));
    // The counter row is keyed by the table name without ".DB" and holds the last ID given out,
    // not the next: 2 after two rows.
    EXPECT_EQ(id.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
}

// Each ID returned by Radek is the VAZBA of the next level down, which builds one chain from
// compartment to damage row. Deleting the stand must clear everything below it except PREKRYV and
// leave the levels above alone.
TEST(Ovr97, DeletingAStandDeletesItsTreeAndLeavesItsOverlaps)
{
    QTemporaryDir tmp;
    auto ovr = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97")));
    const qint64 odd = Radek(*ovr, QStringLiteral("ODDELENI.DB"), 1, {QStringLiteral("ODD=1")});
    const qint64 dil = Radek(*ovr, QStringLiteral("DILEC.DB"), odd, {QStringLiteral("DIL=a")});
    const qint64 por = Radek(*ovr, QStringLiteral("POROST.DB"), dil, {QStringLiteral("POR=1")});
    Radek(*ovr, QStringLiteral("PREKRYV.DB"), por, {QStringLiteral("Ktg_str=10")});
    Radek(*ovr, QStringLiteral("POR_POZN.DB"), por, {QStringLiteral("POZNAMKA=x")});
    Radek(*ovr, QStringLiteral("BEZLESI.DB"), por, {QStringLiteral("BZL=1")});
    const qint64 ps = Radek(*ovr, QStringLiteral("PS.DB"), por, {QStringLiteral("PSK=1a1")});
    const qint64 etaz = Radek(*ovr, QStringLiteral("ETAZ.DB"), ps, {QStringLiteral("ETAZ=1")});
    const qint64 dr = Radek(*ovr, QStringLiteral("DREVINA.DB"), etaz, {QStringLiteral("DR_ZKR=SM")});
    Radek(*ovr, QStringLiteral("POSKOZ.DB"), dr, {QStringLiteral("Druh_poskozeni=1")});
    Radek(*ovr, QStringLiteral("NAVRH.DB"), etaz, {QStringLiteral("N_Druh_vykonu=11")});
    // Linked to the compartment and not to the stand, so this row goes only with the deletion of
    // all compartments.
    Radek(*ovr, QStringLiteral("JINE_POZ.DB"), odd, {QStringLiteral("JP=1")});
    ovr->SmazRadek(QStringLiteral("POROST.DB"), por);
    for (const char* t : {"POROST.DB", "POR_POZN.DB", "BEZLESI.DB", "PS.DB", "ETAZ.DB", "DREVINA.DB", "POSKOZ.DB", "NAVRH.DB"})
        EXPECT_EQ(Radku(*ovr, QLatin1String(t)), 0) << t;
    // The overlap row stays although the stand it refers to is gone.
    EXPECT_EQ(Radku(*ovr, QStringLiteral("PREKRYV.DB")), 1);
    EXPECT_EQ(Radku(*ovr, QStringLiteral("DILEC.DB")), 1);
    ovr->SmazVsechnaOddeleni();
    for (const char* t : {"ODDELENI.DB", "DILEC.DB", "JINE_POZ.DB"})
        EXPECT_EQ(Radku(*ovr, QLatin1String(t)), 0) << t;
}

// The editing rules: each case a storey with two species.
TEST(Ovr97, EditingRulesOfStoreysAndProposals)
{
    QTemporaryDir tmp;
    auto ovr = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97")));
    // Created after the module was opened, so the messages checked below come from the editing
    // calls alone.
    platform::ScriptedInteraction ui;
    const qint64 etaz = Radek(*ovr, QStringLiteral("ETAZ.DB"), 1, {QStringLiteral("ETAZ=1"), QStringLiteral("VEK=40")});
    Radek(*ovr, QStringLiteral("DREVINA.DB"), etaz, {QStringLiteral("DR_ZKR=SM")});
    Radek(*ovr, QStringLiteral("DREVINA.DB"), etaz, {QStringLiteral("DR_ZKR=BK")});

    // Regeneration felling: one row per species, a third is refused.
    EXPECT_TRUE(ovr->PridejTezbu(etaz, 10));
    // Two species allow two rows; the third call finds no species left, adds nothing and warns.
    EXPECT_TRUE(ovr->PridejTezbu(etaz, 10));
    EXPECT_FALSE(ovr->PridejTezbu(etaz, 10));
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")), QStringList{QStringLiteral("Nelze přidávat, chybí další dřevina.")});

    // A new species gets its felling row where the storey has felling rows
    // (the species table's post does it).
    const qint64 bez = Radek(*ovr, QStringLiteral("ETAZ.DB"), 3, {QStringLiteral("ETAZ=9")});
    Radek(*ovr, QStringLiteral("DREVINA.DB"), bez, {QStringLiteral("DR_ZKR=SM")});
    Radek(*ovr, QStringLiteral("DREVINA.DB"), bez, {QStringLiteral("DR_ZKR=BK")});
    Radek(*ovr, QStringLiteral("DREVINA.DB"), etaz, {QStringLiteral("DR_ZKR=JD")});
    TTable& vsechny = ovr->Tabulka(QStringLiteral("NAVRH.DB"));
    int uStoreye = 0, bezTezby = 0;
    QStringList dreviny;
    for (vsechny.First(); !vsechny.Eof(); vsechny.Next()) {
        const qint64 v = qint64(vsechny.FieldByName(QStringLiteral("Vazba")).AsFloat());
        // The comparison adds 0 or 1. The first storey reaches 3, two rows from PridejTezbu and
        // one from posting JD.
        uStoreye += v == etaz;
        bezTezby += v == bez;
        if (v == etaz)
            dreviny << vsechny.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString();
    }
    EXPECT_EQ(uStoreye, 3); // the third species' regeneration felling; no tending felling was there
    EXPECT_EQ(bezTezby, 0);
    EXPECT_EQ(dreviny, QStringList({"SM", "BK", "JD"}));
    // The species row posted stays current.
    EXPECT_EQ(ovr->Tabulka(QStringLiteral("DREVINA.DB")).FieldByName(QStringLiteral("DR_ZKR")).AsString(), QStringLiteral("JD"));

    // Tending felling: urgency 1 below age 41, else 2.
    struct TNalehavost {
        int Vek;
        int Nalehavost;
    };
    TTable& navrh = ovr->TB_NAVRH();
    // The two ages lie on either side of the limit. Every pass makes a new storey with a single
    // species, so the row added can only take SM.
    for (const TNalehavost p : {TNalehavost{40, 1}, TNalehavost{41, 2}}) {
        const qint64 e = Radek(*ovr, QStringLiteral("ETAZ.DB"), 2, {QStringLiteral("VEK=%1").arg(p.Vek)});
        Radek(*ovr, QStringLiteral("DREVINA.DB"), e, {QStringLiteral("DR_ZKR=SM")});
        ASSERT_TRUE(ovr->PridejTezbu(e, 11));
        // Read without a search, which relies on PridejTezbu leaving the table on the row it
        // added.
        EXPECT_EQ(navrh.FieldByName(QStringLiteral("N_Nalehavost")).AsInteger(), p.Nalehavost) << p.Vek;
        EXPECT_EQ(navrh.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString(), QStringLiteral("SM"));
        EXPECT_EQ(qint64(navrh.FieldByName(QStringLiteral("Vazba")).AsFloat()), e);
    }

    // Afforestation kinds: 1 to 5 stored with a known or no species, others never.
    struct TZalesneni {
        int Druh;
        const char* Drevina;
        bool Povoleno;
    };
    // Kinds 0 and 6 lie just outside the permitted range, and kind 2 is refused only because XYZ
    // is not a known species.
    for (const TZalesneni z : {TZalesneni{3, "", true}, TZalesneni{3, "SM", true}, TZalesneni{6, "SM", false},
                               TZalesneni{0, "", false}, TZalesneni{2, "XYZ", false}})
        EXPECT_EQ(storage::TOvr::ZalesneniPovoleno(z.Druh, QLatin1String(z.Drevina), QStringLiteral("1a1 1")), z.Povoleno)
            << z.Druh << z.Drevina;

    // A management set copies its values from TAB_HS.
    TTable& etaze = ovr->Tabulka(QStringLiteral("ETAZ.DB"));
    TTable& tabHs = ovr->Tabulka(QStringLiteral("TAB_HS.DB"));
    // Whichever set comes first will do, as the results are compared with this same row. TAB_HS
    // therefore has to stand on it still when the checks run.
    tabHs.First();
    const int hs = int(tabHs.FieldByName(QStringLiteral("CISLO_HS")).AsInteger());
    ASSERT_TRUE(etaze.Locate(QStringLiteral("ID"), {double(etaz)}));
    // ZmenaHS fills in the storey row being edited, so it has to run between Edit and Post; Post
    // then stores the number and the copied values together.
    etaze.Edit();
    etaze.FieldByName(QStringLiteral("HS")).SetAsInteger(hs);
    ovr->ZmenaHS(hs);
    etaze.Post();
    EXPECT_EQ(etaze.FieldByName(QStringLiteral("OBMYTI")).AsInteger(), tabHs.FieldByName(QStringLiteral("OBMYTI")).AsInteger());
    // The column names differ between the tables, MZD taking its value from POD_MEL_DR, which is
    // read as a float and cut to a whole number for the comparison.
    EXPECT_EQ(etaze.FieldByName(QStringLiteral("MZD")).AsInteger(),
              qint64(tabHs.FieldByName(QStringLiteral("POD_MEL_DR")).AsFloat()));

    // One damage kind once per species.
    ui.Clear();
    EXPECT_TRUE(ovr->PridejPoskozeni(5, 1, 2));
    // Only the third argument differs from the call before, which shows that it does not make the
    // damage a new one.
    EXPECT_FALSE(ovr->PridejPoskozeni(5, 1, 3));
    EXPECT_EQ(Radku(*ovr, QStringLiteral("POSKOZ.DB")), 1);
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")).size(), 1);
}

TEST(Ovr97, AStandGroupWithoutDesignationBecomesVvAndAreasAreRounded)
{
    QTemporaryDir tmp;
    auto ovr = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97")));
    // PSK is left out on purpose: posting the row fills in "vv" and rounds the area.
    Radek(*ovr, QStringLiteral("PS.DB"), 1, {QStringLiteral("PSK_P=1.23456")});
    TTable& ps = ovr->Tabulka(QStringLiteral("PS.DB"));
    EXPECT_EQ(ps.FieldByName(QStringLiteral("PSK")).AsString(), QStringLiteral("vv"));
    // The comparison allows only a few units in the last place, so the stored value itself must be
    // rounded to two decimals, 1.23456 to 1.23.
    EXPECT_DOUBLE_EQ(ps.FieldByName(QStringLiteral("PSK_P")).AsFloat(), 1.23);
}

} // namespace
