#include "programs/melvoj/dialogs/managementsets.h"

#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/registrace.h"
#include "forest/ui/stringgridmuj.h"
#include "platform/ui/scriptedinteraction.h"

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
        sets.CisHs()->NulujBylEditovanRekurz();
    }

    void Rule(std::initializer_list<const char*> columns)
    {
        sets.HospSoubPhs()->SetNovyPrvekVzdy(QString::number(sets.HospSoubPhs()->GetCount()));
        auto* row = sets.HospSoubPhs()->Aktualni<forest::THospSoubPhs>();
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
        for (int r = 1; r <= d.StGrmHSZasahPhs->rowCount(); ++r)
            if (auto* hs = dynamic_cast<forest::TCisHs*>(d.StGrmHSZasahPhs->PrvekRadku(r)); hs && hs->CISLO_HS == cislo)
                d.StGrmHSZasahPhs->SetLRow(r);
    }

    forest::TCiselVardo sets;
    platform::ScriptedInteraction ui;
    int saved = 0;
    std::function<bool(QString&)> save = [this](QString&) {
        ++saved;
        return true;
    };
};

TEST_F(ManagementSetsTest, RemovingASetClearsItsReferencesAndReportsARuleLeftWithout)
{
    TFSPCisHS d(sets, save);
    ASSERT_EQ(d.StGrmHSZasahPhs->rowCount(), 3);
    Select(d, 21);
    d.UberRadek();
    EXPECT_EQ(sets.CisHs()->PocetPrvku(), 2);
    EXPECT_EQ(Columns(0), "41|||||");
    EXPECT_EQ(Columns(1), "|||||");
    EXPECT_EQ(Columns(2), "13|||||");
    EXPECT_EQ(ui.Texts("warn"), QStringList{"V tabulce HS na řádku 2 není  vyplněn žádný HS."});

    // A removal asks on closing; "Ne" asks the opener to read the sets again.
    ui.QueueAnswer(platform::Answer::No);
    d.done(QDialog::Accepted);
    EXPECT_EQ(ui.Texts("ask"),
              QStringList{"V číselníku hospodářských zásahů byly provedeny změny.\nMají se změny uložit ?"});
    EXPECT_TRUE(d.NacistZnovu());
    EXPECT_EQ(saved, 0);
}

TEST_F(ManagementSetsTest, ClosingWithoutAChangeAsksNothing)
{
    TFSPCisHS d(sets, save);
    d.done(QDialog::Accepted);
    EXPECT_TRUE(ui.Events().isEmpty());
    EXPECT_FALSE(d.NacistZnovu());
    EXPECT_EQ(sets.CisHs()->PocetPrvku(), 3);
}

TEST_F(ManagementSetsTest, AddedAndCopiedRowsAreSavedOnAno)
{
    TFSPCisHS d(sets, save);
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
}

TEST_F(ManagementSetsTest, AFailedSaveKeepsTheDialogOpen)
{
    TFSPCisHS d(sets, [](QString& error) {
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
    TFSPCisHS d(sets, save);
    d.NastavZamceno(true);
    EXPECT_TRUE(d.StGrmHSZasahPhs->PouzeCteni());
    d.PridejRadek();
    Select(d, 21);
    d.UberRadek();
    EXPECT_EQ(sets.CisHs()->PocetPrvku(), 3);
    EXPECT_EQ(Columns(0), "21|||21||41");
    d.done(QDialog::Accepted);
    EXPECT_TRUE(ui.Events().isEmpty());
}

} // namespace
