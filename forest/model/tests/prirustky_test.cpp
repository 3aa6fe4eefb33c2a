// Increments of a species row from the sample growth table.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

// Builds one spruce row on a single storey and reads its increments by property name, first
// without a code list and then with the sample one attached. The per hectare figures come from the
// table, and the figures for the row itself are those multiplied by its reduced area. The tests
// change the storey, the stock or the entered increment between two readings, so a value has to
// follow the current state of the tree. The raw pointer to the species row points into the unit's
// tree and is set again by each SetUp.
class PrirustkyTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        lhc = Unit();
        TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 1.0), QStringLiteral("1"));
        e->VEK = 45;
        e->OBMYTI = 100;
        e->ZAKM = 10;
        e->ETAZ_PP = 0.75;
        sm = Species(e, QStringLiteral("SM"), 100);
        sm->BON_A = 28;
        sm->StoredDR_ZAS_CEL = 100;
    }
    void PripojCiselnik()
    {
        auto* ciselnik = new tciselnik();
        ciselnik->SetAdresarCiselniku(vzorky::Ciselnik());
        lhc->SetNextElement(ciselnik);
    }
    // The order of the names fixes the order of the expected vectors: three table values per
    // hectare, the same three for the actual area, then the row's own PMP, CPP and CBP.
    std::vector<qint64> Hodnoty()
    {
        std::vector<qint64> v;
        for (const char* p : {"BeznyPrirTab", "PMPTab", "CPPTab", "BeznyPrirSkut", "PMPSkut", "CPPSkut", "DR_PMP", "DR_CPP",
                              "DR_CBP"})
            v.push_back(Int(sm, p));
        return v;
    }
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    TDrevina* sm = nullptr;
};

TEST_F(PrirustkyTest, ReducedArea)
{
    TEtaz* e = sm->OwnerEtaz();
    e->ZAKM = 8;
    e->ETAZ_PP = 2.5;
    sm->ZAST = 40;
    // 2.5 ha times stocking 8/10 times a species share of 40/100 gives 0.8.
    EXPECT_DOUBLE_EQ(Real(sm, "RedukovanaPlocha"), 0.8);
}

TEST_F(PrirustkyTest, IncrementsScaledToTheReducedArea)
{
    EXPECT_EQ(Hodnoty(), (std::vector<qint64>(9, 0))); // no code list
    PripojCiselnik();
    // 14, 6 and 9 per hectare on 0.75 ha: 10.5 and 4.5 halve to even.
    EXPECT_EQ(Hodnoty(), (std::vector<qint64>{14, 6, 9, 10, 4, 7, 4, 7, 10}));
    // Without stock there is no current increment, the mean ones stay.
    sm->StoredDR_ZAS_CEL = 0;
    // Only the fourth and the ninth value, the actual current increment and DR_CBP, fall to 0.
    EXPECT_EQ(Hodnoty(), (std::vector<qint64>{14, 6, 9, 0, 4, 7, 4, 7, 0}));
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST_F(PrirustkyTest, EnteredCurrentIncrementAtMost999)
{
    PripojCiselnik();
    struct Case {
        qint32 Zadany;
        qint64 Cte;
        bool Zprava;
    };
    // An entered 0 means nothing entered, so the computed 10 is read back. The 1200 case has to
    // stay last, because each pass clears the events and the check after the loop reads its
    // message.
    for (const Case& c : {Case{0, 10, false}, Case{1, 1, false}, Case{999, 999, false}, Case{1200, 999, true}}) {
        ui.Clear();
        Set(sm, "DR_CBP", QString::number(c.Zadany));
        EXPECT_EQ(Int(sm, "DR_CBP"), c.Cte) << c.Zadany;
        EXPECT_EQ(ui.Texts(QStringLiteral("inform")).size(), c.Zprava ? 1 : 0) << c.Zadany;
    }
    EXPECT_TRUE(ui.Texts(QStringLiteral("inform")).front().endsWith(QStringLiteral(" příliš velký CBP.")));
}

} // namespace
} // namespace forest
