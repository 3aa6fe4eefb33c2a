// The nature-protection texts of a stand and of its areal rows for the
// printed management book: shared protections at the stand, the others at
// each row, and the lines they take.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/protectiontexts.h"
#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

// Gives two stand groups protection codes and compares the texts printed at the stand with those
// printed at each group. A protection whose codes agree in all areal rows of the stand is printed
// once at the stand and left out at the rows; as soon as one row differs, the stand stays silent
// and the rows that have the code print it. Names come from the sample code lists attached to the
// unit, so SetUp has to attach them before a text is read. The later tests add a non-forest row
// and a stand without areal rows.
class ProtectionTextsTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        lhc = Unit();
        auto* ciselnik = new tciselnik();
        ciselnik->SetAdresarCiselniku(vzorky::Ciselnik());
        lhc->SetNextElement(ciselnik);
        por = Stand(lhc.get());
        a = Group(por, QStringLiteral("1"), 1);
        b = Group(por, QStringLiteral("2"), 1);
    }
    static void Codes(TLesniPlosnyPrvek* r, std::initializer_list<std::pair<const char*, const char*>> kody)
    {
        for (const auto& [jmeno, hodnota] : kody)
            Set(r, jmeno, QString::fromLatin1(hodnota));
    }
    // Joins the three text properties with bars, so "||" means that all three are empty and a
    // text's place between the bars tells which property gave it.
    static QString Texts(framework::TElement* e)
    {
        return Get(e, "TextChkoNp") + QStringLiteral("|") + Get(e, "TextMaloplosna") + QStringLiteral("|") +
               Get(e, "TextNatura");
    }
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    TPorost* por = nullptr;
    TPorostniSkupina* a = nullptr;
    TPorostniSkupina* b = nullptr;
};

// The two blanks at the end belong to the expected text: the zone or the national park follows
// them on the same line.
const QString kChko = QStringLiteral("Chráněná krajinná oblast: CHKO Beskydy  ");

TEST_F(ProtectionTextsTest, SharedProtectionAtTheStandTheOthersAtEachRow)
{
    struct TPripad {
        const char* popis;
        std::initializer_list<std::pair<const char*, const char*>> a, b;
        QString porost, skupinaA, skupinaB;
        int radkuPorostu, radkuA, radkuB;
    };
    // In the second case the CHKO code agrees and only the zone differs, yet the whole text moves
    // down to the groups. In the last case one group has PR_KOD set to 0 and the other has it
    // untouched, which counts as no protection at either.
    const TPripad pripady[] = {
        {"one CHKO zone for both groups",
         {{"CHKO_KOD", "1"}, {"CHKO_Z_KOD", "2"}},
         {{"CHKO_KOD", "1"}, {"CHKO_Z_KOD", "2"}},
         kChko + QStringLiteral("2.zóna @$&||"), QStringLiteral("||"), QStringLiteral("||"), 1, 0, 0},
        {"two CHKO zones",
         {{"CHKO_KOD", "1"}, {"CHKO_Z_KOD", "2"}},
         {{"CHKO_KOD", "1"}, {"CHKO_Z_KOD", "3"}},
         QStringLiteral("||"), kChko + QStringLiteral("2.zóna @$&||"), kChko + QStringLiteral("3.zóna @$&||"), 0, 1, 1},
        {"a CHKO without zone continues with the national park",
         {{"CHKO_KOD", "1"}, {"NP_KOD", "2"}, {"NP_Z_KOD", "1"}},
         {{"CHKO_KOD", "1"}, {"NP_KOD", "2"}, {"NP_Z_KOD", "1"}},
         kChko + QStringLiteral("Národní park: Národní park Podyjí  1.zóna @$&||"), QStringLiteral("||"),
         QStringLiteral("||"), 2, 0, 0},
        {"two EVL codes and an NPR code in one group only",
         {{"EVL_KODLom", "101/102"}, {"NPR_KODLom", "102"}},
         {},
         QStringLiteral("||"),
         QStringLiteral("|Národní přírodní rezervace: Boubínský prales@$&|Evropsky významná lokalita: Žďárské "
                        "vrchy@$&Evropsky významná lokalita: Ransko@$&"),
         QStringLiteral("||"), 0, 2, 0},
        {"a shared nature monument, one group's own small area",
         {{"PP_KOD", "401"}, {"PR_KOD", "0"}, {"NPP_KODLom", ""}},
         {{"PP_KOD", "401"}, {"NPP_KODLom", ""}, {"PO_KOD", "0"}},
         QStringLiteral("|Přírodní památka: Brožova skála@$&|"), QStringLiteral("||"), QStringLiteral("||"), 1, 0, 0},
    };
    for (const TPripad& p : pripady) {
        // Codes set for one case would stay on the groups in the next, so each case gets a new
        // unit. This also points por, a and b into the new tree, and the old pointers must not be
        // used after it.
        SetUp();
        Codes(a, p.a);
        Codes(b, p.b);
        EXPECT_EQ(Texts(por), p.porost) << p.popis;
        EXPECT_EQ(Texts(a), p.skupinaA) << p.popis;
        EXPECT_EQ(Texts(b), p.skupinaB) << p.popis;
        // The line count does not follow the "@$&" marks. The CHKO continued by the national park
        // has one mark but counts 2, and the NPR with two EVL codes has three marks but also
        // counts 2.
        EXPECT_EQ(Int(por, "PocetRadkuOchrPrir"), p.radkuPorostu) << p.popis;
        EXPECT_EQ(Int(a, "PocetRadkuOchrPrir"), p.radkuA) << p.popis;
        EXPECT_EQ(Int(b, "PocetRadkuOchrPrir"), p.radkuB) << p.popis;
    }
}

TEST_F(ProtectionTextsTest, NonForestRowsShareWithTheGroups)
{
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    Codes(a, {{"PO_KOD", "1"}});
    Codes(b, {{"PO_KOD", "1"}});
    // A non-forest row without the bird area: the area differs, each group prints it.
    EXPECT_EQ(Get(por, "TextNatura"), QString());
    EXPECT_EQ(Get(a, "TextNatura"), Get(b, "TextNatura"));
    EXPECT_TRUE(Get(a, "TextNatura").startsWith(QStringLiteral("Ptačí oblast: ")));
    EXPECT_EQ(Get(bzl, "TextNatura"), QString());
    Codes(bzl, {{"PO_KOD", "1"}});
    // The expected text is built from the group's own PO_Nazev, so the test does not depend on the
    // name in the sample list.
    EXPECT_EQ(Get(por, "TextNatura"), Get(a, "PO_Nazev").prepend(QStringLiteral("Ptačí oblast: ")) +
                                          QStringLiteral("@$&"));
    EXPECT_EQ(Get(a, "TextNatura"), QString());
    // The first areal row is a group even though the stand has a non-forest row as well.
    EXPECT_EQ(PrvniPlosnyPrvek(*por), a);
}

TEST_F(ProtectionTextsTest, SharedValueAndAStandWithoutArealRows)
{
    QString hodnota;
    Codes(a, {{"CHKO_KOD", "1"}});
    // Group a has 1 and group b still has 0, so the value is not shared, and the output holds b's
    // 0 rather than a's 1.
    EXPECT_FALSE(JednotnaHodnota(*por, QStringLiteral("CHKO_KOD"), hodnota));
    EXPECT_EQ(hodnota, QStringLiteral("0")); // follows the last change
    EXPECT_TRUE(JednotnaHodnota(*por, QStringLiteral("PO_KOD"), hodnota));
    EXPECT_EQ(hodnota, QStringLiteral("0"));

    auto* prazdny = New<TPorost>(por->OwnerDilec()->GetPorostMN(), QStringLiteral("9"));
    // With no rows nothing can differ, so the answer is true and the output keeps its starting
    // text. A true result alone therefore does not prove that a row holds the value.
    EXPECT_TRUE(JednotnaHodnota(*prazdny, QStringLiteral("CHKO_KOD"), hodnota));
    EXPECT_EQ(hodnota, QStringLiteral("prvni hodnPole"));
    EXPECT_EQ(PrvniPlosnyPrvek(*prazdny), nullptr);
    EXPECT_EQ(Texts(prazdny), QStringLiteral("||"));
    EXPECT_EQ(Int(prazdny, "PocetRadkuOchrPrir"), 0);
}

} // namespace
} // namespace forest
