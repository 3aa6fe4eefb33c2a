#include "dialogs/unitlist/seznamcelku.h"

#include "framework/geometry/rectentity.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/stringlist.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using framework::TOwned;

struct TPropCase {
    const char* className;
    const char* writes; // "prop=value;prop=value"
    const char* property;
    const char* expected;
};

// Each case creates the class by name, writes the properties in order and
// reads one back as text.
TEST(UnitList, PropertiesByName)
{
    RegisterUnitListClasses();
    const TPropCase cases[] = {
        {"TpolozkaSeznamuCelku", "ColorStr_SC=zelená", "ColorStr_SC", "zelená"},
        {"TpolozkaSeznamuCelku", "ColorStr_SC=Zelená", "ColorStr_SC", "bílá"},
        {"TpolozkaSeznamuCelku", "ColorStr_SC=šedá", "ColorStr_SC", "šedá"},
        {"TpolozkaSeznamuCelku", "ColorStr_SC=žlutá", "ColorStr_SC", "žlutá"},
        {"TpolozkaSeznamuCelku", "", "ColorStr_SC", "neznam"},
        {"TpolozkaSeznamuCelku", "VychDo40Str_SC=NETISKNOUT", "VychDo40_SC", "Ne"},
        {"TpolozkaSeznamuCelku", "RamcSmerStr_SC=tisknout", "RamcSmerStr_SC", "tisknout"},
        {"TpolozkaSeznamuCelku", "AdresaNeniSoucastiJmenaStr_SC=cokoli", "AdresaNeniSoucastiJmenaStr_SC", "podle dat"},
        {"TpolozkaSeznamuCelku", "LHC_KOD_Sc=412", "LHC_KOD_nebo_P0110_KOD_SC", "412"},
        {"TpolozkaSeznamuCelku", "LHC_KOD_Sc=412;LHC_KOD_P0110_SC=7", "LHC_KOD_nebo_P0110_KOD_SC", "7"},
        {"TpolozkaSeznamuCelku", "Viditelny=True", "Viditelny", "True"},
        {"TAdresarRastru", "BarvaRastru=FF00", "BarvaRastru", "$FF00"},
        {"TAdresarRastru", "BarvaRastru=$12", "BarvaRastru", "$12"},
        {"TAdresarRastru", "", "BarvaRastru", ""},
        {"TAdresarRastru", "VrstvaRastru=L1", "VrstvaRastru", "L1"},
        {"TObdelniky", "AdresarMapy1=C:\\MAPY", "AdresarMapy1", "C:\\MAPY"},
    };
    for (const TPropCase& c : cases) {
        TOwned<framework::TElement> e(framework::CreateElementByName(QString::fromUtf8(c.className)));
        ASSERT_TRUE(e) << c.className;
        const QString writes = QString::fromUtf8(c.writes);
        for (const QString& w : writes.split(u';', Qt::SkipEmptyParts)) {
            const qsizetype eq = w.indexOf(u'=');
            e->SetPropertyAsString(w.left(eq), w.mid(eq + 1));
        }
        EXPECT_EQ(e->GetPropertyAsString(QString::fromUtf8(c.property)).toStdString(), c.expected)
            << c.className << " " << c.writes;
    }
}

TEST(UnitList, ColourValues)
{
    TOwned<TpolozkaSeznamuCelku> item(new TpolozkaSeznamuCelku);
    item->Barva = 255;
    EXPECT_EQ(item->GetColorStr(), QStringLiteral("neznam"));
    item->SetColorStr(QStringLiteral("žlutá"));
    EXPECT_EQ(item->Barva, 65535);
    item->SetColorStr(QStringLiteral("modrá"));
    EXPECT_EQ(item->Barva, 16777215);
}

TEST(UnitList, SetsNameTheirMembers)
{
    RegisterUnitListClasses();
    TOwned<TpolozkaSeznamuCelkuMN> units(new TpolozkaSeznamuCelkuMN);
    units->SetNovyPrvek(QStringLiteral("412"));
    ASSERT_EQ(units->GetCount(), 1);
    EXPECT_EQ(units->GetElement(0)->GetName(), QStringLiteral("POL_LHC 412"));
    EXPECT_TRUE(units->GetElement(0)->Is<TpolozkaSeznamuCelku>());
    TOwned<TAdresarRastruMN> rasters(new TAdresarRastruMN);
    EXPECT_EQ(rasters->PredponaName(), QStringLiteral("AdrRastr"));
    TOwned<TObdelnikyMN> rects(new TObdelnikyMN);
    EXPECT_EQ(rects->PredponaName(), QStringLiteral("OBDEL"));
}

TEST(UnitList, RectangleIsFoundOrMadeOnce)
{
    RegisterUnitListClasses();
    TOwned<TObdelniky> holder(new TObdelniky);
    framework::TRectEntity* first = holder->GetRecEnti();
    ASSERT_TRUE(first);
    EXPECT_EQ(holder->GetRecEnti(), first);
    EXPECT_EQ(holder->GetCount(), 1);
    TOwned<TObdelniky> loaded(new TObdelniky);
    auto* own = new framework::TRectEntity;
    loaded->SetNextElement(own);
    EXPECT_EQ(loaded->GetRecEnti(), own);
}

TEST(UnitList, MissingIniSectionIsReportedOnceAndLeavesTheListEmpty)
{
    platform::ScriptedInteraction ui;
    TOwned<TpolozkaSeznamuCelkuMN> units(new TpolozkaSeznamuCelkuMN);
    framework::TStringListElement* disks = units->GetProhledavaneDisky();
    ASSERT_TRUE(disks);
    EXPECT_EQ(disks->GetCount(), 0);
    EXPECT_EQ(units->GetProhledavaneDisky(), disks);
    ASSERT_EQ(ui.Texts(QStringLiteral("warn")).size(), 1);
    EXPECT_TRUE(ui.Texts(QStringLiteral("warn"))[0].contains(QStringLiteral("sekce \"ProhledavaneDisky\"")));
}

} // namespace
} // namespace dialogs
