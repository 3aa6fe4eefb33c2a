// Species texts of a storey, line counts for printing and the descriptive
// texts of the old data sets added to stands.
#include "forest/model/printtexts.h"
#include "forest/model/tests/modeltree.h"
#include "framework/kernel/stringlist.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

// The first test reads texts and line counts by property name from a group whose storeys, species
// and damage rows it builds step by step. The second passes old description records to a
// compartment and checks the lines each stand receives. Both start from the unit, stand and group
// made in SetUp, where lhc owns the tree and por and skup merely point into it.
class PrintTextsTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc = Unit();
        por = Stand(lhc.get());
        skup = Group(por, QStringLiteral("1"), 1);
    }
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    TPorost* por = nullptr;
    TPorostniSkupina* skup = nullptr;
};

TEST_F(PrintTextsTest, SpeciesTextsAndLineCounts)
{
    auto* prvni = Storey(skup, QStringLiteral("1"));
    auto* druha = Storey(skup, QStringLiteral("2"));
    EXPECT_EQ(Get(prvni, "PopisZast"), QString());
    // A storey without species gives the placeholder "xxx" here, while the share text above is
    // simply empty.
    EXPECT_EQ(Get(prvni, "DrevinaSMaxZast"), QStringLiteral("xxx"));
    auto* sm = Species(prvni, QStringLiteral("SM"), 70);
    sm->BON_A = 28;
    Species(prvni, QStringLiteral("BK"), 30);
    // A share of 0 does not hide the species: it appears as "JD 0" and counts as a line.
    auto* jd = Species(prvni, QStringLiteral("JD"), 0);
    prvni->VEK = 45;
    prvni->ZAKM = 9;
    EXPECT_EQ(Get(prvni, "PopisZast"), QStringLiteral("SM 70, BK 30, JD 0"));
    // The current species row (the last one made) gives the site class.
    jd->BON_A = 20;
    EXPECT_EQ(Get(prvni, "PopisBonVekZakmZast"), QStringLiteral("20 45 9 SM 70, BK 30, JD 0"));
    // Without species the site class and share text are empty but their separating blanks remain.
    EXPECT_EQ(Get(druha, "PopisBonVekZakmZast"), QStringLiteral(" 0 0 "));
    EXPECT_EQ(Int(skup, "PocetRadkuProPlanPece"), 4 + 2);
    EXPECT_EQ(Int(druha, "IEtaze"), 1);
    // A storey outside any group has no position and gives -1, whereas positions in a group count
    // from 0.
    framework::TOwned<TEtaz> sama(new TEtaz());
    EXPECT_EQ(Int(sama.get(), "IEtaze"), -1);

    New<TPoskozeni>(sm->PoskozeniMN(), QStringLiteral("1"));
    New<TPoskozeni>(sm->PoskozeniMN(), QStringLiteral("2"));
    New<TPoskozeni>(sm->PoskozeniMN(), QStringLiteral("3"));
    New<TPoskozeni>(jd->PoskozeniMN(), QStringLiteral("1"));
    // A species takes one line, or one per damage row if it has more: 3 for SM, 1 for BK and 1 for
    // JD.
    EXPECT_EQ(Int(prvni, "PocetRadkuDrevVcetnePoskozeni"), 3 + 2);
    EXPECT_EQ(Int(prvni, "PocetPoskozeniVEtazi"), 4);

    // Czech uses one plural for 2 to 4 and another from 5 up. Counts of 0 and 1 give no text.
    const std::pair<int, const char*> casti[] = {{0, ""}, {1, ""}, {2, "2 části."}, {4, "4 části."}, {5, "5 částí."}};
    for (const auto& [pocet, text] : casti) {
        skup->PocetCasti = pocet;
        EXPECT_EQ(Get(skup, "PocetCastiSlovne"), QString::fromUtf8(text)) << pocet;
    }
    // Writing the text has no effect: the count stays at 5 from the loop's last case.
    Set(skup, "PocetCastiSlovne", QStringLiteral("9 částí."));
    EXPECT_EQ(skup->PocetCasti, 5);
}

TEST_F(PrintTextsTest, OldDescriptionsGoToEveryStandOfTheSubcompartment)
{
    // Builds a nine-row record: the key, the description in row 2, the health text in row 5 and
    // empty rows elsewhere.
    auto zaznam = [](const QString& klic, const QString& text) {
        auto* t = new TOwPopisText();
        t->Radky << klic;
        for (int i = 2; i <= 9; ++i)
            t->Radky << (i == 2 ? text : i == 5 ? QStringLiteral("zdrav") : QString());
        return framework::TOwned<TOwPopisText>(t);
    };
    auto prvni = zaznam(QStringLiteral("xxxxxxxx 12a"), QStringLiteral("smrkový"));
    auto druhy = zaznam(QStringLiteral("xxxxxxxx 12a"), QStringLiteral("jiný"));
    auto cizi = zaznam(QStringLiteral("xxxxxxxx 13a"), QStringLiteral("cizí"));
    EXPECT_EQ(Get(prvni.get(), "ODD"), QStringLiteral("12"));
    EXPECT_EQ(Get(prvni.get(), "PORDIL"), QStringLiteral("a"));

    auto* dil = por->OwnerDilec();
    auto* dalsi = New<TPorost>(dil->GetPorostMN(), QStringLiteral("2"));
    Set(dalsi, "POR", QStringLiteral("2"));
    // The foreign record comes first and must be skipped. Of the two matching ones the first
    // supplies the text, so their order matters.
    PridejPopisyPorostu(*por->OwnerOddeleni(), {cizi.get(), prvni.get(), druhy.get()});
    for (TPorost* p : {por, dalsi}) {
        const QStringList& radky = p->PorText()->Lines;
        ASSERT_EQ(radky.size(), 8);
        EXPECT_EQ(radky[0], QStringLiteral("Popis porostu: smrkový"));
        // Row 3 of the record is empty, leaving only the indent of a continuation line.
        EXPECT_EQ(radky[1], QString(22, QLatin1Char(' ')));
        EXPECT_EQ(radky[3], QStringLiteral("Zdravotní stav: zdrav"));
        // Headings are written even when their row is empty.
        EXPECT_EQ(radky[4], QStringLiteral("Plán hosp.opatření: "));
        EXPECT_EQ(radky[6], QStringLiteral("Perspektivní záměr: "));
    }
    // One message per stand for the second record.
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")).size(), 2);
    EXPECT_TRUE(ui.Texts(QStringLiteral("inform")).first().endsWith(QStringLiteral(" se vyskytuje více textů.")));
}

} // namespace
} // namespace forest
