// The storey's clearing actions give the cells they clear back their
// colour of a computed value, under the names the storey's cell set uses.
#include "forest/base/vlastnosti.h"
#include "forest/model/operations.h"
#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

class EditActionsTest : public ModelTest {};

TEST_F(EditActionsTest, ClearingActionsResetTheStoreysCells)
{
    struct Case {
        const char* Akce;
        std::vector<const char*> Bunky;
    };
    const Case cases[] = {
        {"ZrusTV", {"TV_P_Zevlo", "TV_POC", "TV_NAL"}},
        {"ZrusTO", {"TO_P_Zevlo", "TO_ZPUSOB", "TO_NAL"}},
    };
    for (const Case& c : cases) {
        auto lhc = Unit();
        TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 2), QStringLiteral("1"));
        e->VytvorVlastnosti();
        e->TV_P = e->TO_P = 1.5;
        for (const char* b : c.Bunky) {
            NastavBarvuVlastnosti(e, QLatin1String(b), clAqua);
            ASSERT_EQ(BarvaVlastnosti(e, QLatin1String(b)), clAqua) << b;
        }
        ASSERT_TRUE(ProvedOperaci(*e, QLatin1String(c.Akce)));
        for (const char* b : c.Bunky)
            EXPECT_EQ(BarvaVlastnosti(e, QLatin1String(b)), clInfoBk) << c.Akce << " " << b;
        // The cell set names no cell without the "_Zevlo" suffix.
        EXPECT_EQ(BarvaVlastnosti(e, QStringLiteral("TV_P")), cl3DLight);
    }
}

} // namespace
} // namespace forest
