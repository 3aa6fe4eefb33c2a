// The special statuses of a stand as flat properties, their export form
// (with the code substitution and duplicates left out) and their order.
#include "forest/base/vlastnosti.h"
#include "forest/model/operations.h"
#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

// Writes the special statuses of one stand through its flat, export and adding properties and
// reads them back as one slash-separated string. All these properties work on the same list of
// status rows, so a value written through one is seen through the others. The sorting, membership
// and deleting operations are called by name on the list or on the stand, and their effect is read
// from the same string.
class StatusesTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc = Unit();
        por = Stand(lhc.get());
    }
    QString Radky() { return Get(por, "ZVL_STATUTLom"); }
    // The list is emptied first because ZVL_ST_Pridej only adds, and it skips a code already
    // there, so a repeated code cannot be set up this way.
    void Radky(const QString& lom)
    {
        por->GetZvlStMN()->Vyprazdni();
        for (const QString& s : lom.split(QLatin1Char('/')))
            Set(por, "ZVL_ST_Pridej", s);
    }

    framework::TOwned<TLHC> lhc;
    TPorost* por = nullptr;
};

TEST_F(StatusesTest, FlatPropertiesFillTheRowsBefore)
{
    Set(por, "ZVL_STATUT3", QStringLiteral("7"));
    // Writing the third status of an empty list creates the two rows before it with code 0.
    EXPECT_EQ(Radky(), QStringLiteral("0/0/7"));
    EXPECT_EQ(Get(por, "ZVL_STATUT2"), QStringLiteral("0"));
    EXPECT_EQ(Get(por, "ZVL_STATUT3"), QStringLiteral("7"));
    EXPECT_TRUE(por->GetZvlStMN()->GetElement(2)->GetName().endsWith(QStringLiteral(" 7")));

    por->GetZvlStMN()->Vyprazdni();
    Set(por, "ZVL_STATUT", QStringLiteral(" "));
    EXPECT_EQ(por->GetZvlStMN()->GetCount(), 0);
    Set(por, "ZVL_STATUT", QStringLiteral("5"));
    // An empty value for a missing row creates none, and reading that row gives an empty string,
    // not the 0 of a filled-in row.
    Set(por, "ZVL_STATUT2", QString());
    EXPECT_EQ(Radky(), QStringLiteral("5"));
    EXPECT_EQ(Get(por, "ZVL_STATUT2"), QString());
    Set(por, "ZVL_STATUT", QStringLiteral("6"));
    EXPECT_EQ(Radky(), QStringLiteral("6"));

    // A code the stand has is not added again.
    Set(por, "ZVL_ST_Pridej", QStringLiteral(" 6"));
    Set(por, "ZVL_ST_Pridej", QStringLiteral("8"));
    EXPECT_EQ(Radky(), QStringLiteral("6/8"));
}

TEST_F(StatusesTest, ExportFormSubstitutesAndLeavesOutRepeats)
{
    Set(por, "ZVL_STATUT_XML", QStringLiteral("2$29"));
    EXPECT_EQ(Radky(), QStringLiteral("2/29"));
    // The substitution of 29 by 53 happens on reading; the row itself keeps 29.
    EXPECT_EQ(Get(por, "ZVL_STATUT_XML"), QStringLiteral("2$53"));
    Set(por, "ZVL_STATUT_XML", QStringLiteral("29$53"));
    // The first row's 29 already goes out as 53, so the second row, a real 53, exports nothing.
    EXPECT_EQ(Get(por->GetZvlStMN()->GetElement(1), "ZVL_STATUT_XML"), QString());
    EXPECT_EQ(Get(por, "ZVL_STATUT_XML"), QStringLiteral("53"));
    lhc->ExportProGMB = true;
    // With ExportProGMB set, 29 is not substituted, so the two codes stay different and both go
    // out.
    EXPECT_EQ(Get(por, "ZVL_STATUT_XML"), QStringLiteral("29$53"));
    Set(por, "ZVL_STATUT_XML", QStringLiteral(" "));
    EXPECT_EQ(por->GetZvlStMN()->GetCount(), 0);
}

TEST_F(StatusesTest, SortAndMembership)
{
    struct Case {
        const char* Pred;
        const char* Po;
    };
    // The order is not plainly numeric: 11 goes ahead of 5, and 6 and 10 ahead of 3, while 30
    // stays behind 6.
    const Case cases[] = {{"5/2/11", "2/11/5"}, {"7", "7"}, {"10/6", "6/10"}, {"6/10/3", "6/10/3"}, {"30/x4/6", "6/x4/30"}};
    for (const Case& c : cases) {
        Radky(QString::fromLatin1(c.Pred));
        ASSERT_TRUE(ProvedOperaci(*por->GetZvlStMN(), QStringLiteral("SetridDleCislaZvlSt")));
        EXPECT_EQ(Radky(), QString::fromLatin1(c.Po)) << c.Pred;
    }
    Radky(QStringLiteral("5/2/11"));
    EXPECT_EQ(Int(por->GetZvlStMN()->GetElement(1), "CisloZvlStInduktDopredu"), -48);
    QString odpoved;
    ProvedOperaci(*por, QStringLiteral("ObsahujeZvlSt"), {QStringLiteral(" 11 ")}, &odpoved);
    EXPECT_EQ(odpoved, QStringLiteral("1"));
    // Whole codes are compared, so 1 is not found inside 11, while the blanks around 11 above do
    // not matter.
    ProvedOperaci(*por, QStringLiteral("ObsahujeZvlSt"), {QStringLiteral("1")}, &odpoved);
    EXPECT_EQ(odpoved, QStringLiteral("0"));

    // Only the rows typed by hand stay.
    auto* druhy = dynamic_cast<TZvlSt*>(por->GetZvlStMN()->GetElement(1));
    druhy->ZajistiVlastnosti();
    // The aqua colour of the ZVL_STATUT property marks the code as typed by hand. The list is
    // still unsorted here, so the coloured row is the one with code 2.
    NastavBarvuVlastnosti(druhy, QStringLiteral("ZVL_STATUT"), clAqua);
    ProvedOperaci(*por->GetZvlStMN(), QStringLiteral("SmazNeZadaneRucne"));
    EXPECT_EQ(Radky(), QStringLiteral("2"));
}

} // namespace
} // namespace forest
