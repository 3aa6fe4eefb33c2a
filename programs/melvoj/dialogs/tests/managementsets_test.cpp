/*
 * Drives the management-set dialog without a user, on a small in-memory codelist and a temporary
 * folder. Rows are added, copied and removed by calling the dialog's methods, and done() closes
 * it; the answer to its question must be queued before that call. A row change marks the container
 * as edited, and this state makes the closing ask about saving. On Yes the report is written to
 * the folder before the save callback runs; on No the opener is told to read the sets again.
 */
#include "programs/melvoj/dialogs/managementsets.h"

#include "dialogs/phspom/phspom.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/registrace.h"
#include "forest/ui/stringgridmuj.h"
#include "platform/fs/atomicfile.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace melvoj;

namespace {

// A container with three management sets and rule rows that name them.
class ManagementSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forest::RegisterForestCodelistClasses();
        for (int cislo : {13, 21, 41}) {
            sets.CisHs()->SetNovyPrvekVzdy(QString::number(cislo));
            auto* hs = sets.CisHs()->Aktualni<forest::TCisHs>();
            hs->CISLO_HS = cislo;
            hs->NAZEV_HS = QStringLiteral("soubor %1").arg(cislo);
        }
        Rule({"21", "", "", "21", "", "41"}); // 21 first: 41 takes its place
        Rule({"21"});                         // 21 alone: left with none
        Rule({"13", "21"});                   // 21 later: cleared
        // The fixture's own rows must not count as changes, or closing would ask about saving even
        // in a test that changes nothing.
        sets.CisHs()->NulujBylEditovanRekurz();
    }

    void Rule(std::initializer_list<const char*> columns)
    {
        sets.HospSoubPhs()->SetNovyPrvekVzdy(QString::number(sets.HospSoubPhs()->GetCount()));
        auto* row = sets.HospSoubPhs()->Aktualni<forest::THospSoubPhs>();
        // The key above is the count before the append, this number the count after it: the first
        // rule has key 0 and number 1.
        row->CisRad1 = sets.HospSoubPhs()->GetCount();
        int i = 0;
        for (const char* c : columns)
            row->SlHospSoub[i++] = QString::fromLatin1(c);
    }

    QString Columns(int row) const
    {
        auto* r = dynamic_cast<forest::THospSoubPhs*>(sets.HospSoubPhs()->GetElement(row));
        QStringList out;
        for (int i = 0; i < 6; ++i)
            out << r->SlHospSoub[i];
        return out.join('|');
    }

    // Selects the grid row of the management set.
    void Select(TFSPCisHS& d, int cislo)
    {
        // Grid rows count from 1 here. The loop does not stop at a match: of two rows with the
        // same number the last is selected, and with no match the selection stays.
        for (int r = 1; r <= d.StGrmHSZasahPhs->rowCount(); ++r)
            if (auto* hs = dynamic_cast<forest::TCisHs*>(d.StGrmHSZasahPhs->PrvekRadku(r)); hs && hs->CISLO_HS == cislo)
                d.StGrmHSZasahPhs->SetLRow(r);
    }

    QString PhsFile(const char* name) const { return QDir(phs.path()).filePath(QLatin1String(name)); }

    QTemporaryDir phs;
    forest::TCiselVardo sets;
    platform::ScriptedInteraction ui;
    int saved = 0;
    bool reportBeforeTable = false; // PHS.POM was there when TAB_HS was rewritten
    // Returning true reports a successful save. The file is looked for during the call, because a
    // check after closing could not tell which was written first.
    std::function<bool(QString&)> save = [this](QString&) {
        ++saved;
        reportBeforeTable = QFile::exists(PhsFile("PHS.POM"));
        return true;
    };
};

TEST_F(ManagementSetsTest, RemovingASetClearsItsReferencesAndReportsARuleLeftWithout)
{
    TFSPCisHS d(sets, phs.path(), save);
    ASSERT_EQ(d.StGrmHSZasahPhs->rowCount(), 3);
    Select(d, 21);
    d.UberRadek();
    EXPECT_EQ(sets.CisHs()->PocetPrvku(), 2);
    // Both 21s go and 41 moves from the sixth column to the first: 21|||21||41 becomes 41|||||.
    EXPECT_EQ(Columns(0), "41|||||");
    EXPECT_EQ(Columns(1), "|||||");
    EXPECT_EQ(Columns(2), "13|||||");
    // Element 1 is the second rule, hence row 2 in the text; the other rules still name a set.
    EXPECT_EQ(ui.Texts("warn"), QStringList{"V tabulce HS na řádku 2 není  vyplněn žádný HS."});

    // A removal asks on closing; "Ne" asks the opener to read the sets again.
    ui.QueueAnswer(platform::Answer::No);
    d.done(QDialog::Accepted);
    EXPECT_EQ(ui.Texts("ask"),
              QStringList{"V číselníku hospodářských zásahů byly provedeny změny.\nMají se změny uložit ?"});
    // The set has already left the container, so refusing the save does not bring it back; the
    // opener has to read again.
    EXPECT_TRUE(d.NacistZnovu());
    EXPECT_EQ(saved, 0);
}

TEST_F(ManagementSetsTest, ClosingWithoutAChangeAsksNothing)
{
    TFSPCisHS d(sets, phs.path(), save);
    d.done(QDialog::Accepted);
    EXPECT_TRUE(ui.Events().isEmpty());
    EXPECT_FALSE(d.NacistZnovu());
    EXPECT_EQ(sets.CisHs()->PocetPrvku(), 3);
}

TEST_F(ManagementSetsTest, AddedAndCopiedRowsAreSavedOnAno)
{
    TFSPCisHS d(sets, phs.path(), save);
    d.PridejRadek();
    EXPECT_EQ(sets.CisHs()->PocetPrvku(), 4);
    EXPECT_TRUE(sets.CisHs()->BylEditovanNeboNoveVytvorenRekurz()) << "an added row alone asks on closing";
    Select(d, 13);
    d.ZkopirujRadek();
    EXPECT_EQ(sets.CisHs()->PocetPrvku(), 5);
    ui.QueueAnswer(platform::Answer::Yes);
    d.done(QDialog::Accepted);
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(d.NacistZnovu());

    // The container's files, then PHS.POM with the five sets, then TAB_HS.
    EXPECT_TRUE(QFile::exists(PhsFile("CisHsPhs.Vrd")));
    EXPECT_TRUE(reportBeforeTable);
    dialogs::TPhsPom report;
    dialogs::NactiPHSPom(phs.path(), report);
    // The list is read from index 1: five sets, then the end mark at index 6. The added row has
    // number 0 and the copy keeps 13.
    QList<int> numbers(report.SeznamHS.Cislo.begin() + 1, report.SeznamHS.Cislo.begin() + 7);
    EXPECT_EQ(numbers, (QList<int>{13, 21, 41, 0, 13, dialogs::kPhsKonecSeznamu}));
}

TEST_F(ManagementSetsTest, AnoRewritesTheOldReport)
{
    QFile old(PhsFile("PHS.POM"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stary\r\n");
    old.close();
    TFSPCisHS d(sets, phs.path(), save);
    Select(d, 21);
    d.UberRadek();
    ui.QueueAnswer(platform::Answer::Yes);
    d.done(QDialog::Accepted);
    EXPECT_EQ(saved, 1);
    dialogs::TPhsPom report;
    dialogs::NactiPHSPom(phs.path(), report);
    EXPECT_EQ(report.SeznamHS.Cislo[2], 41) << "the removed set is gone from the report";
    EXPECT_EQ(report.SeznamHS.Cislo[3], dialogs::kPhsKonecSeznamu);
}

TEST_F(ManagementSetsTest, AReportThatCannotBeWrittenIsReportedAndTheSaveGoesOn)
{
    // The report's temporary file cannot be created beside it.
    const QString report = PhsFile("PHS.POM");
    // Refuses this one target, so other files can still be written. The hook holds a reference to
    // the local path and must be reset before the test ends.
    platform::SetCreateTemporaryHookForTests([&](const QString& target) { return target != report; });
    TFSPCisHS d(sets, phs.path(), save);
    // Shown first, so that the hidden state checked at the end results from the closing.
    d.show();
    d.PridejRadek();
    ui.QueueAnswer(platform::Answer::Yes);
    d.done(QDialog::Accepted);
    platform::SetCreateTemporaryHookForTests({});
    EXPECT_EQ(ui.Texts("warn"), QStringList{" PHS.POM ponechán původní."});
    EXPECT_EQ(saved, 1) << "TAB_HS is rewritten all the same";
    EXPECT_FALSE(QFile::exists(PhsFile("PHS.POM")));
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ManagementSetsTest, AFailedSaveKeepsTheDialogOpen)
{
    TFSPCisHS d(sets, phs.path(), [](QString& error) {
        error = "TAB_HS je jen pro čtení";
        return false;
    });
    d.show();
    d.PridejRadek();
    ASSERT_EQ(sets.CisHs()->PocetPrvku(), 4);
    ui.QueueAnswer(platform::Answer::Yes);
    d.done(QDialog::Accepted);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(ui.Texts("error").size(), 1);
    EXPECT_TRUE(ui.Texts("error").at(0).endsWith("TAB_HS je jen pro čtení"));
    d.hide();
}

TEST_F(ManagementSetsTest, TheLockMakesTheGridReadOnlyAndTheButtonsDoNothing)
{
    TFSPCisHS d(sets, phs.path(), save);
    d.NastavZamceno(true);
    EXPECT_TRUE(d.StGrmHSZasahPhs->PouzeCteni());
    // The methods are called directly, so the lock has to hold inside them and not just through
    // disabled buttons.
    d.PridejRadek();
    Select(d, 21);
    d.UberRadek();
    EXPECT_EQ(sets.CisHs()->PocetPrvku(), 3);
    EXPECT_EQ(Columns(0), "21|||21||41");
    d.done(QDialog::Accepted);
    EXPECT_TRUE(ui.Events().isEmpty());
}

} // namespace
