#include "dialogs/species/speciesgroups.h"

#include "platform/ui/scriptedinteraction.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace dialogs;

namespace {

const QStringList kSpecies = QStringLiteral(
    "SM SMP SMC SMS SMO SME SMX JD JDO JDJ JDK JDV JDX DG BO BOC BKS VJ LMB BOP BOX KOS BL MD MDX TS JAL JX DB DBS "
    "DBZ DBC DBP DBB DBX CER BK HB JV KL BB JVJ JVX JS JSA JSU JL JLH JLV AK BR BRP JR BRK MK OR ORC PL TR STR HR "
    "JB LTX LP LPV LPS OL OLS OLZ OS TP TPC TPX TPS JIV VR KS KJ PJ LMX KR SOU SOL SOJ")
                                 .split(' ');

// "code code ..." per value, as the tables list them.
QMap<QString, int> ByValue(const QMap<int, QString>& lists)
{
    QMap<QString, int> map;
    for (auto it = lists.begin(); it != lists.end(); ++it)
        for (const QString& code : it.value().split(' '))
            map.insert(code, it.key());
    return map;
}

} // namespace

TEST(SpeciesGroups, EveryCodeHasItsGroupAndGrowthClass)
{
    const QMap<QString, int> groups = ByValue({
        {0, "SM SMP SMC SMS SMO SME SMX JX SOU SOJ"},
        {1, "BO BOC BKS VJ LMB BOP BOX BL"},
        {2, "MD MDX"},
        {3, "JD JDO JDJ JDK JDV JDX"},
        {4, "DB DBS DBZ DBC DBP DBB DBX CER JL JLH JLV OR ORC PL SOL"},
        {5, "BK JV KL BB JVJ JVX TR STR HR JB LTX LP LPV LPS KS KJ"},
        {6, "JS JSA JSU"},
        {7, "BR BRP JR BRK MK"},
        {8, "OL OLS OLZ"},
        {9, "OS TP TPC TPX TPS JIV VR PJ LMX"},
        {10, "HB"},
        {11, "AK"},
        {12, "DG"},
        {13, "KOS TS JAL KR"},
    });
    const QMap<QString, int> classes = ByValue({
        {0, "SM SMP SMC SMS SMO SME SMX JD JDO JDJ JDK JDV JDX DG JX"},
        {1, "BO BOC BKS VJ LMB BOP BOX BL MD MDX"},
        {2, "BK HB JV KL BB JVJ JVX JS JSA JSU AK BR BRP JR BRK MK TR STR HR JB LTX LP LPV LPS OL OLS OLZ OS TP "
            "TPC TPX TPS JIV VR KS KJ PJ LMX"},
        {3, "DB DBS DBZ DBC DBP DBB DBX CER JL JLH JLV OR ORC PL"},
        {4, "KOS TS JAL KR SOU SOL SOJ"},
    });
    ASSERT_EQ(kSpecies.size(), 84);
    ASSERT_EQ(groups.size(), 84);
    ASSERT_EQ(classes.size(), 84);
    for (const QString& code : kSpecies) {
        EXPECT_EQ(SkupinaRTDreviny(code), groups[code]) << code.toStdString();
        EXPECT_EQ(SkupinaRTDreviny(code.toLower()), groups[code]) << code.toStdString();
        EXPECT_EQ(TridaDrevinyRm(code), classes[code]) << code.toStdString();
    }
    EXPECT_EQ(SkupinaRTDreviny("SM "), 0);
    EXPECT_EQ(SkupinaRTDreviny("S"), 14);
    EXPECT_EQ(SkupinaRTDreviny("SMPX"), 0); // first three characters
    EXPECT_EQ(SkupinaRTDreviny(" SM"), 14);
    EXPECT_EQ(TridaDrevinyRm("XY"), 4);
    EXPECT_EQ(ZkratkaSkupinyRT(SkupinaRTzTridyRm(TridaDrevinyRm("XY"))), "XXX");

    const QStringList names = {"SM ", "BO ", "BK ", "DB ", "XXX"};
    for (int trida = 0; trida <= 4; ++trida)
        EXPECT_EQ(ZkratkaSkupinyRT(SkupinaRTzTridyRm(trida)), names[trida]);
    EXPECT_EQ(ZkratkaSkupinyRT(13), "KR ");
}

TEST(SpeciesGroups, IndexTableAndOldCodes)
{
    platform::ScriptedInteraction ui;
    const QStringList oldCodes = QStringLiteral(
        "1 2 3 4 5 6 9 10 11 12 13 14 16 18 20 21 22 23 24 25 27 28 29 30 31 33 35 39 40 41 42 43 44 45 47 48 50 51 "
        "52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 70 71 72 74 75 76 77 79 80 81 82 83 84 85 86 87 88 89 90 "
        "91 92 93 94 95 97 98 99")
                                     .split(' ');
    ASSERT_EQ(oldCodes.size(), 82);
    for (int i = 1; i <= 82; ++i) {
        const QString code = kSpecies[i - 1];
        const QString padded = code.size() == 2 ? code + ' ' : code;
        const int old = oldCodes[i - 1].toInt();
        EXPECT_EQ(IndexDreviny(code), i) << code.toStdString();
        EXPECT_EQ(CisloStareDreviny(i), old);
        EXPECT_EQ(IndexStareDreviny(old), i);
        EXPECT_EQ(ZkratkaStareDreviny(old), padded);
        const int expectedGroup = (code == "JX" || code == "KJ") ? 13 : SkupinaRTDreviny(code);
        EXPECT_EQ(SkupinaDreviny(code), expectedGroup) << code.toStdString();
    }
    EXPECT_EQ(IndexDreviny("SOL"), 83);
    EXPECT_EQ(SkupinaDreviny("SOJ"), 14);
    EXPECT_EQ(IndexDreviny("s m"), 1);
    EXPECT_EQ(SkupinaRTDreviny("JX"), 0);
    EXPECT_EQ(SkupinaDreviny("JX"), 13);
    EXPECT_EQ(CisloStareDreviny(0), 0);
    EXPECT_EQ(CisloStareDreviny(83), 0);
    EXPECT_EQ(IndexStareDreviny(0), 0);
    EXPECT_EQ(IndexStareDreviny(7), 83);
    EXPECT_EQ(ZkratkaStareDreviny(7), "   ");
    EXPECT_EQ(ZkratkaStareDreviny(0), "   ");
    EXPECT_TRUE(ui.Events().isEmpty());

    QString one = " s";
    NormalizujKodDreviny(one);
    EXPECT_EQ(one, "S");
    EXPECT_EQ(IndexDreviny(""), 83);
    EXPECT_EQ(ui.Texts("warn"), (QStringList{"Chybné zadání dřeviny", "Chybné zadání dřeviny"}));
}
