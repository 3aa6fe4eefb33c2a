/*
 * Reads, writes and walks a unit through the presentation row. Columns are addressed by name, and
 * the row looks for the element behind a column among the current elements of the unit, so the
 * tests steer it by building stands, groups, storeys and species and by choosing the current one.
 * They pin down which accesses create missing levels, which neutral values stand in for missing
 * rows, and how the walk over positions runs a callback or sets a property under a condition. The
 * row has to be bound through LHC before it can reach a unit.
 */
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"

#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

class RowTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc_ = Unit();
        row_.LHC = lhc_.get();
        por_ = Stand(lhc_.get());
    }
    QString Row(const char* name) { return row_.GetPropertyAsString(QString::fromLatin1(name)); }
    void SetRow(const char* name, const QString& value) { row_.SetPropertyAsString(QString::fromLatin1(name), value); }
    static int Members(TLesniMnozina* set) { return set->Count(); }
    static QString CurrentName(TLesniMnozina* set)
    {
        return set->AktualniPrvek() ? set->AktualniPrvek()->GetName() : QStringLiteral("-");
    }

    framework::TOwned<TLHC> lhc_;
    TLHCPrezCele row_;
    TPorost* por_ = nullptr;
};

// What a read creates: levels above the species in mode always, species,
// damage and afforestation rows nothing (their neutral values instead).
TEST_F(RowTest, ReadsCreateLevelsAboveTheSpeciesOnly)
{
    struct Case {
        const char* column;
        const char* value;       // read on a stand without stand groups
        bool createsGroup;       // the read made a stand group "Vzdy"
    };
    const Case cases[] = {
        {"DR_ZKR", "   ", false}, {"ZAST", "0", false},      {"POSKOZ_D", "0", false}, {"ZAL_P", "0", false},
        {"ZAL_DR", "", false},     {"POSKOZ_R26ZaEtaz", "0", false}, {"PSK", "Vzdy", true}, {"ETAZ", "", true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh unit, since a group made by one read would spoil the count of the
        // next. The row must be bound again, and por_ from SetUp does not belong to the new unit,
        // hence the local por.
        lhc_ = Unit();
        row_.LHC = lhc_.get();
        TPorost* por = Stand(lhc_.get());
        SCOPED_TRACE(c.column);
        const QString value = Row(c.column);
        // For PSK only the making of the group is checked, not the text.
        if (QByteArray(c.column) != "PSK")
            EXPECT_EQ(value, QString::fromLatin1(c.value));
        EXPECT_EQ(Members(por->GetPorostniSkupinaMN()) == 1, c.createsGroup);
    }
}

TEST_F(RowTest, ReadOnAMissingSubcompartmentCreatesVzdy)
{
    TOddeleni* odd = lhc_->AktualniOddeleniKdyzJe();
    // This leaves the compartment without a subcompartment, so the read has to make one.
    odd->DilecMN()->Vyprazdni();
    Row("DIL");
    ASSERT_EQ(Members(odd->DilecMN()), 1);
    EXPECT_TRUE(CurrentName(odd->DilecMN()).endsWith(QStringLiteral("Vzdy")));
}

TEST_F(RowTest, SpeciesWriteCreatesVzdyAndReadTakesTheLastRow)
{
    TEtaz* etaz = Storey(Group(por_, QStringLiteral(" 1a"), 2.0), QStringLiteral(" 1 "));
    // Reading an empty species set gives three blanks and leaves it empty; the write of ZAST below
    // is what makes the row.
    EXPECT_EQ(Row("DR_ZKR"), QStringLiteral("   "));
    EXPECT_EQ(Members(etaz->GetDrevinaMN()), 0);
    SetRow("ZAST", QStringLiteral("40"));
    ASSERT_EQ(Members(etaz->GetDrevinaMN()), 1);
    EXPECT_TRUE(CurrentName(etaz->GetDrevinaMN()).endsWith(QStringLiteral("Vzdy")));
    EXPECT_EQ(Row("ZAST"), QStringLiteral("40"));

    Species(etaz, QStringLiteral("SM"), 60);
    // With no current species the read falls back on the last row, here SM with 60, not on the
    // first with 40.
    etaz->GetDrevinaMN()->SetAktualniPrvek(nullptr);
    EXPECT_EQ(Row("ZAST"), QStringLiteral("60")); // the last species row became current
}

TEST_F(RowTest, UnboundRowAnswersNeutralValuesAndWritesNothing)
{
    // LHC is left unset. The two write calls below have no check of their own: they only have to
    // return without a unit to work on.
    TLHCPrezCele row;
    EXPECT_EQ(row.GetPropertyAsString(QStringLiteral("DR_ZKR")), QStringLiteral("   "));
    EXPECT_EQ(row.GetPropertyAsString(QStringLiteral("ODD")), QStringLiteral("0"));
    row.SetPropertyAsString(QStringLiteral("ZAST"), QStringLiteral("5"));
    row.NastavVlastnostDlePodminky(QStringLiteral("ZAST = 0"), QStringLiteral("ZAST"), QStringLiteral("5"));
    EXPECT_EQ(row.GetPropertyAsString(QStringLiteral("ZkrUznDr")), QStringLiteral("nil"));
}

TEST_F(RowTest, StandColumnsOwnRules)
{
    // A blank label reads back as 1, a plain one as it was written.
    SetRow("POR", QStringLiteral("  "));
    EXPECT_EQ(Row("POR"), QStringLiteral("1"));
    SetRow("POR", QStringLiteral("2"));
    EXPECT_EQ(Row("POR"), QStringLiteral("2"));

    EXPECT_EQ(Row("MAJ_NAZ2"), QString());
    EXPECT_EQ(Row("ExistujeZVL_ST_1"), QStringLiteral("False"));
    EXPECT_EQ(Row("ExistujeZVL_ST_62"), QStringLiteral("False"));
    EXPECT_EQ(Row("ICO_C"), QString()); // no owner record matches
    EXPECT_EQ(Row("PSC_C"), QStringLiteral("0"));
}

TEST_F(RowTest, SpecialStatusFlags)
{
    // The second status keeps its leading blank in the value and only the key is trimmed, so the
    // flag has to match 14 in spite of the blank. The digit 1 in 14 must not raise flag 1.
    for (const char* status : {"2", " 14"}) {
        auto* z = New<TZvlSt>(por_->GetZvlStMN(), QString::fromLatin1(status).trimmed());
        z->ZVL_STATUT = QString::fromLatin1(status);
    }
    EXPECT_EQ(Row("ExistujeZVL_ST_2"), QStringLiteral("True"));
    EXPECT_EQ(Row("ExistujeZVL_ST_14"), QStringLiteral("True"));
    EXPECT_EQ(Row("ExistujeZVL_ST_1"), QStringLiteral("False"));
}

// Columns that read or write another property of their level element.
TEST_F(RowTest, ColumnsOfAnotherName)
{
    TPorostniSkupina* psk = Group(por_, QStringLiteral(" 1a"), 2.0);
    // OP and OST both read this one row, hence the 5 for each of them in the table.
    auto* ost = New<TOstatni>(por_->GetOstatniMN(), QStringLiteral("5"));
    Set(ost, "OST", QStringLiteral("5"));
    struct Case {
        const char* column;
        const char* written; // nullptr: read only
        const char* read;
    };
    // Fractions are written and read with a decimal comma.
    const Case cases[] = {
        {"ODD_ID", "77", "77"},   {"PSK_P0", "1,25", "1,25"}, {"PSK_V", "3", "3"},
        {"OP", nullptr, "5"},     {"OST", nullptr, "5"},      {"ProcentoTODleObmObn", nullptr, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        if (c.written)
            SetRow(c.column, QString::fromLatin1(c.written));
        EXPECT_EQ(Row(c.column), QString::fromLatin1(c.read));
    }
    // The written values must have landed in members of another name: ODD_ID in RId(), PSK_P0 in
    // Plocha0.
    EXPECT_EQ(lhc_->AktualniOddeleniKdyzJe()->RId(), 77);
    EXPECT_DOUBLE_EQ(psk->Plocha0, 1.25);
    // read-only columns refuse a write
    EXPECT_FALSE(TLHCPrezCele::StaticClass().FindPropInfo(QStringLiteral("OP"))->CanWrite());
    EXPECT_FALSE(TLHCPrezCele::StaticClass().FindPropInfo(QStringLiteral("LHC_NAZ"))->CanWrite());
    // This column gives no value back, which is what makes it an action in the column list.
    EXPECT_FALSE(TLHCPrezCele::StaticClass().FindPropInfo(QStringLiteral("OzviSeNaLT"))->CanRead());
}

TEST_F(RowTest, NoSpecialStatusGivesFalseForAll)
{
    for (int n = 1; n <= 62; ++n)
        EXPECT_EQ(row_.GetPropertyAsString(QStringLiteral("ExistujeZVL_ST_%1").arg(n)), QStringLiteral("False"));
}

TEST_F(RowTest, DesignationKeyAndUnitAliases)
{
    TPorostniSkupina* psk = Group(por_, QStringLiteral(" 1a"), 2.0);
    Storey(psk, QStringLiteral(" 1 "));
    lhc_->LHP_Zevlo = QStringLiteral("2020");
    // Two minus signs, then compartment 12, subcompartment a, stand 1, group " 1a" and storey " 1
    // ", joined with their blanks kept.
    EXPECT_EQ(Row("OddDilPorPskEtMinus"), QStringLiteral("--12a1 1a 1 "));
    EXPECT_EQ(Row("LHO_Zevlo"), Row("LHP_Zevlo"));
    EXPECT_EQ(Row("LHO_Zevlo"), QStringLiteral("2020"));
}

TEST_F(RowTest, DamageSummaries)
{
    TEtaz* etaz = Storey(Group(por_, QStringLiteral(" 1a"), 2.0), QStringLiteral(" 1 "));
    // The key is the count before adding plus one, so the damage rows of a species get the
    // distinct keys 1, 2, 3.
    auto damage = [&](TDrevina* d, int kind, int degree) {
        auto* p = New<TPoskozeni>(d->PoskozeniMN(), QString::number(d->PoskozeniMN()->Count() + 1));
        Set(p, "POSKOZ_D", QString::number(kind));
        Set(p, "POSKOZ_R", QString::number(degree));
    };
    TDrevina* sm = Species(etaz, QStringLiteral("SM"), 60);
    damage(sm, 26, 50);
    TDrevina* bk = Species(etaz, QStringLiteral("BK"), 40);
    damage(bk, 26, 50);
    etaz->GetDrevinaMN()->SetAktualniPrvek(sm);
    EXPECT_EQ(Row("POSKOZ_R26ZaEtaz"), QStringLiteral("50"));
    EXPECT_EQ(Row("POSKOZ_RZaEtaz"), QStringLiteral("50"));
    // Both species have the same damage, yet this summary depends on which is current: 50 on SM, 0
    // on BK. The current species must therefore be set before the column is read.
    etaz->GetDrevinaMN()->SetAktualniPrvek(bk);
    EXPECT_EQ(Row("POSKOZ_RZaEtaz"), QStringLiteral("0"));

    damage(bk, 26, 20);
    damage(bk, 26, 30);
    // BK now has the degrees 50, 20 and 30 of kind 26. The column gives that of the row added
    // last, neither the largest nor the sum of 100.
    EXPECT_EQ(Row("POSKOZ_R26"), QStringLiteral("30"));
}

// The walk: each visit records the position it was given.
TEST_F(RowTest, WalkVisitsEveryPositionOnce)
{
    std::vector<QString> visits;
    auto walk = [&] {
        visits.clear();
        // The callback gets no arguments: the walk makes a position current in the unit and the
        // callback reads it from there. A damage row is named first, then a non-forest row; a dash
        // means neither is current.
        row_.ProjdiPozice([&] {
            TPoskozeni* p = lhc_->AktualniPoskozeniKdyzJe();
            TBezlesi* b = por_->GetBezlesiMN()->Aktualni<TBezlesi>();
            visits.push_back(p ? p->GetName() : b ? b->GetName() : QStringLiteral("-"));
        });
    };
    // A stand without stand groups: once for the stand, once for each land row.
    New<TBezlesi>(por_->GetBezlesiMN(), QStringLiteral("1"));
    New<TJinyPozemek>(por_->GetJinyPozemekMN(), QStringLiteral("1"));
    // The walk starts with no current non-forest row, so the dash expected of the first visit
    // stands for the stand itself.
    por_->GetBezlesiMN()->SetAktualniPrvek(nullptr);
    walk();
    // One stand, one non-forest row and one row of other land make three visits; the walk itself
    // must not create a group.
    EXPECT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[0], QStringLiteral("-"));
    EXPECT_EQ(Members(por_->GetPorostniSkupinaMN()), 0);

    // A species row with three damage rows: three visits, each on a damage row.
    por_->GetBezlesiMN()->Vyprazdni();
    // Land rows left from the first part would add visits to the three expected now.
    por_->GetJinyPozemekMN()->Vyprazdni();
    TDrevina* sm = Species(Storey(Group(por_, QStringLiteral(" 1a"), 1.0), QStringLiteral(" 1 ")), QStringLiteral("SM"));
    for (const char* key : {"1", "2", "3"})
        New<TPoskozeni>(sm->PoskozeniMN(), QString::fromLatin1(key));
    walk();
    // Three visits, not four: a species with damage rows has no visit of its own.
    ASSERT_EQ(visits.size(), 3u);
    for (const QString& v : visits)
        EXPECT_NE(v, QStringLiteral("-"));
}

TEST_F(RowTest, WalkSetsThePropertyWhereTheConditionHolds)
{
    TPorostniSkupina* psk = Group(por_, QStringLiteral(" 1a"), 1.0);
    TEtaz* e1 = Storey(psk, QStringLiteral(" 1 "));
    TEtaz* e2 = Storey(psk, QStringLiteral(" 2 "));
    Set(e1, "VEK", QStringLiteral("40"));
    Set(e2, "VEK", QStringLiteral("90"));
    // Only the storey aged 90 meets the condition; the one aged 40 keeps its HS of 0.
    row_.NastavVlastnostDlePodminky(QStringLiteral("VEK > 50"), QStringLiteral("HS"), QStringLiteral("45"));
    EXPECT_EQ(Get(e1, "HS"), QStringLiteral("0"));
    EXPECT_EQ(Get(e2, "HS"), QStringLiteral("45"));
    // The condition holds for both storeys, so it does not keep the unknown property name from
    // being reached; the call just has to return.
    row_.NastavVlastnostDlePodminky(QStringLiteral("VEK > 0"), QStringLiteral("NeniTakovy"), QStringLiteral("1"));
}

} // namespace
} // namespace forest
