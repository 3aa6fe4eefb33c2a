// Office codes under the unit's numbering, site types with their fall-backs
// and prevailing values, the nature-protection texts and owners of areal
// rows, and the identity setters of land rows.
#include "forest/model/arealcodes.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

// Gives each test its own unit with one stand. The numbering lives in the shared settings and not
// in the unit, so it is cleared after every test; otherwise the office codes of a later test would
// follow it.
class ArealCodesTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc = Unit();
        por = Stand(lhc.get());
        // The unknown numbering is reported once only, so a report remembered from an earlier test
        // would upset the count of messages.
        ZapomenHlaseniCislovaniKU();
    }
    void TearDown() override { NastaveniModelu().CislovaniKU.clear(); }

    // Declared before the unit, so it is destroyed after it and still records anything the unit's
    // teardown may show.
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    // Points into the tree of the unit and is valid only while lhc lives.
    TPorost* por = nullptr;
};

// By data, the stored code decides the form: with 201000 stored, a written 1234 becomes 201234,
// while with 5 or 0 stored it stays 1234. The six-digit numbering gives 201234 even over a stored
// 0, and the nine-digit one keeps what is written. Under an unknown numbering the write changes
// nothing. Upper or lower case and the space in the name make no difference.
TEST_F(ArealCodesTest, OfficeCodeFollowsTheNumbering)
{
    struct Case {
        const char* Cislovani;
        qint32 Ulozeny;
        qint32 Zapsany;
        qint32 Vysledek;
    };
    // An empty numbering behaves as "by data": office codes read from
    // first-generation sets, FST or XML files are kept.
    const Case cases[] = {
        {"dle Dat", 201000, 1234, 201234}, {"DLEDAT", 5, 1234, 1234}, {"", 201000, 1234, 201234},
        {"", 0, 1234, 1234},               {"KU6mist", 0, 1234, 201234}, {"ku9MIST", 201000, 1234, 1234},
        {"KU9mist", 0, 250000, 250000},    {"jinak", 7, 1234, 7},
    };
    for (const Case& c : cases) {
        auto* s = Group(por, QStringLiteral("1"), 1);
        NastaveniModelu().CislovaniKU = QString::fromLatin1(c.Cislovani);
        // The stored code has to be in place before the write, since the setter reads it to choose
        // the form.
        s->LLES_URAD = c.Ulozeny;
        s->SetPropertyAsInteger(QStringLiteral("LES_URAD"), c.Zapsany);
        EXPECT_EQ(s->LLES_URAD, c.Vysledek) << c.Cislovani << " " << c.Ulozeny;
        // Each case works on a new group, so no code is carried from one case to the next.
        delete s;
    }
    // The unknown numbering was reported once, and kept normalised.
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")).size(), 1);
    EXPECT_EQ(NastaveniModelu().CislovaniKU, QStringLiteral("JINAK"));

    // The numbering is still the unknown one, under which LES_URAD refused a write. ORP stores the
    // long form regardless, and both names read back the short one.
    auto* s = Group(por, QStringLiteral("2"), 1);
    Set(s, "ORP", QStringLiteral("1234"));
    EXPECT_EQ(s->LLES_URAD, 201234);
    EXPECT_EQ(Get(s, "LES_URAD"), QStringLiteral("1234"));
    EXPECT_EQ(Get(s, "ORP"), QStringLiteral("1234"));
}

// A site type comes from the row itself, then from its forest type, then from the prevailing value
// of the stand's groups.
TEST_F(ArealCodesTest, SiteTypeFallsBackToForestTypeAndPrevailingValues)
{
    auto* a = Group(por, QStringLiteral("1"), 2);
    // The first two characters in upper case make the site type, and the letter alone makes
    // STAN_RADA. A forest type of one digit therefore leaves STAN_RADA empty.
    Set(a, "LT", QStringLiteral("3k1"));
    EXPECT_EQ(Get(a, "SLT"), QStringLiteral("3K"));
    EXPECT_EQ(Get(a, "STAN_RADA"), QStringLiteral("K"));
    Set(a, "LT", QStringLiteral("3"));
    EXPECT_EQ(Get(a, "SLT"), QStringLiteral("3"));
    EXPECT_EQ(Get(a, "STAN_RADA"), QString());
    Set(a, "SLT", QStringLiteral("3K"));
    auto* b = Group(por, QStringLiteral("2"), 3);
    Set(b, "SLT", QStringLiteral("4B"));
    // A group without a site type takes no part, whatever its area.
    auto* c = Group(por, QStringLiteral("3"), 10);
    (void)c;
    // The row has no site type of its own. Group b with area 3 outweighs a with 2, so it reads 4B;
    // c has area 10 but no type.
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    EXPECT_EQ(Get(bzl, "SLT_XML"), QStringLiteral("4B"));
    EXPECT_EQ(Get(bzl, "SLT_BZL"), QStringLiteral("4B"));
    EXPECT_EQ(Get(bzl, "LVS_XML"), QStringLiteral("4"));
    // Equal sums: the value met first.
    a->StoredPlocha = 2.5;
    b->StoredPlocha = 2.5;
    EXPECT_EQ(Get(bzl, "SLT_XML"), QStringLiteral("3K"));
    // The row's own values win.
    Set(bzl, "SLT_XML", QStringLiteral("5A"));
    EXPECT_EQ(Get(bzl, "SLT_BZL"), QStringLiteral("5A"));
    // The row's own zone 6 wins over the 5 that its site type 5A begins with.
    bzl->LVS = 6;
    EXPECT_EQ(Get(bzl, "LVS_XML"), QStringLiteral("6"));
}

// The stand's only group has no site type, so the search goes on to another stand under the same
// TDilec, where 7A supplies both the type and the zone 7.
TEST_F(ArealCodesTest, VegetationZoneFallsBackToTheCompartment)
{
    auto* prazdna = Group(por, QStringLiteral("1"), 2);
    (void)prazdna;
    auto* dil = lhc->AktualniPorostKdyzJe()->OwnerDilec();
    auto* jiny = New<TPorost>(dil->GetPorostMN(), QStringLiteral("2"));
    Set(jiny, "POR", QStringLiteral("2"));
    Set(Group(jiny, QStringLiteral("1"), 1), "SLT", QStringLiteral("7A"));
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    EXPECT_EQ(Get(bzl, "LVS_XML"), QStringLiteral("7"));
    EXPECT_EQ(Get(bzl, "SLT_XML"), QStringLiteral("7A"));
}

TEST_F(ArealCodesTest, ProtectionTexts)
{
    auto* s = Group(por, QStringLiteral("1"), 1);
    // The blanks around the separator are dropped on the way in; the two readers differ only in
    // the separator they put back.
    Set(s, "EVL_KOD", QStringLiteral("1 $ 2"));
    EXPECT_EQ(Get(s, "EVL_KODLom"), QStringLiteral("1/2"));
    EXPECT_EQ(Get(s, "EVL_KOD_XML"), QStringLiteral("1$2"));
    s->CHKO_KOD = 5;
    s->CHKO_Z_KOD = 2;
    // Kinds without a code are left out, and each entry, the last one too, ends with a semicolon
    // and a space.
    EXPECT_EQ(Get(s, "OCHR_PRIR"), QStringLiteral("EVL:1/2; CHKO:5; CHKO-Z:2; "));
    // Only some kinds appear in this text: the CHKO code set above is missing from it.
    EXPECT_EQ(Get(s, "OCHR_PRIR_dorlany"), QStringLiteral("EVL "));
    EXPECT_EQ(Int(s, "OCHR_PRIR_pocet_RadkuProTisk"), 4);

    // Codes are compared whole, so 12 matches neither 1 nor 2 of the list. The star stands for any
    // code but needs at least one, hence no match for PO. The kind is matched without regard to
    // case or outer blanks, and an unknown kind never matches.
    struct Case {
        const char* Druh;
        const char* Vzor;
        bool Odpovida;
    };
    const Case cases[] = {
        {"EVL", "2", true}, {"evl ", "1", true}, {"EVL", "12", false}, {"PO", "*", false},
        {"CHKO", "5", true}, {"CHKO", "*", true}, {"XYZ", "*", false},
    };
    for (const Case& c : cases) {
        QString odpoved;
        // The operation hands its answer back as text; the return value only tells that the
        // operation was carried out.
        ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("OdpovidaOchranaPrirody"),
                                  {QString::fromLatin1(c.Druh), QString::fromLatin1(c.Vzor)}, &odpoved));
        EXPECT_EQ(odpoved, c.Odpovida ? QStringLiteral("1") : QStringLiteral("0")) << c.Druh << " " << c.Vzor;
    }
    QString zona;
    ProvedOperaci(*s, QStringLiteral("OdpovidaZona"), {QStringLiteral("CHKO"), QStringLiteral("2")}, &zona);
    EXPECT_EQ(zona, QStringLiteral("1"));
    // The variable still holds 1 from the call before, so reading 0 shows that a refusal is
    // written too, not just left out.
    ProvedOperaci(*s, QStringLiteral("OdpovidaZona"), {QStringLiteral("NP"), QStringLiteral("2")}, &zona);
    EXPECT_EQ(zona, QStringLiteral("0"));

    // Writing replaces every code; "NPR:7" is no PR code.
    Set(s, "OCHR_PRIR", QStringLiteral("NP:3; NP-Z:1; NPR:7"));
    EXPECT_EQ(s->NP_KOD, 3);
    EXPECT_EQ(s->NP_Z_KOD, 1);
    EXPECT_EQ(s->CHKO_KOD, 0);
    EXPECT_EQ(s->PR_KOD, 0);
    // An emptied list reads 0 in the exchange format, while the plain property reads as empty
    // text.
    EXPECT_EQ(Get(s, "EVL_KOD_XML"), QStringLiteral("0"));
    EXPECT_EQ(Get(s, "NPR_KOD"), QStringLiteral("7"));
    EXPECT_EQ(Get(s, "OCHR_PRIR_dorlany"), QStringLiteral("NPR "));

    // "0" of the exchange format empties the list; adding a code twice adds it once.
    Set(s, "NPR_KOD_XML", QStringLiteral("0"));
    EXPECT_EQ(Get(s, "NPR_KOD"), QString());
    ProvedOperaci(*s, QStringLiteral("NPP_PridejCislo"), {QStringLiteral("12")});
    ProvedOperaci(*s, QStringLiteral("NPP_PridejCislo"), {QStringLiteral("12")});
    EXPECT_EQ(Get(s, "NPP_KOD"), QStringLiteral("12"));
    // This word in place of a number empties the whole list.
    ProvedOperaci(*s, QStringLiteral("NPP_PridejCislo"), {QStringLiteral("VymazVse")});
    EXPECT_EQ(Get(s, "NPP_KOD"), QString());
    // Characters that are not digits are dropped from a written code.
    Set(s, "SCHU_KOD_XML", QStringLiteral("x4"));
    EXPECT_EQ(Get(s, "SCHU_KOD_XML"), QStringLiteral("4"));
    // Clears the kinds shown in the joined text and also SCHU, which is checked on its own.
    ProvedOperaci(*s, QStringLiteral("SmazOchrPrir"));
    EXPECT_EQ(Get(s, "OCHR_PRIR"), QString());
    EXPECT_EQ(Get(s, "SCHU_KOD_XML"), QStringLiteral("0"));
}

// The names ending in JP are further names for the same values: what is written under one is read
// under the other.
TEST_F(ArealCodesTest, ProtectionOfLandRowsUnderTheirOwnNames)
{
    auto* jp = New<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"));
    Set(jp, "OCHR_PRIR_JP", QStringLiteral("PO:4; "));
    EXPECT_EQ(jp->PO_KOD, 4);
    EXPECT_EQ(Get(jp, "OCHR_PRIR"), QStringLiteral("PO:4; "));
    Set(jp, "CISLO_TEL_JP", QStringLiteral("3/5"));
    EXPECT_EQ(Get(jp, "CISLO_TEL_XML"), QStringLiteral("3$5"));
}

// An owner is one text of six digits, the first for the kind and five for the code: kind 1 and
// code 234 read 100234, and 300017 splits into 3 and 17.
TEST_F(ArealCodesTest, Owners)
{
    por->MAJ_DRUH = 1;
    por->MAJ_KOD = 234;
    EXPECT_EQ(Get(por, "VLASTNIK"), QStringLiteral("100234"));
    Set(por, "VLASTNIK", QStringLiteral("300017"));
    EXPECT_EQ(por->MAJ_DRUH, 3);
    EXPECT_EQ(por->MAJ_KOD, 17);
    // Five digits are refused with one message, and the code stays at 17.
    Set(por, "VLASTNIK", QStringLiteral("30001"));
    EXPECT_EQ(por->MAJ_KOD, 17);
    // Stops the test when there is no message, because first() needs a list that is not empty.
    ASSERT_EQ(ui.Texts(QStringLiteral("inform")).size(), 1);
    EXPECT_TRUE(ui.Texts(QStringLiteral("inform")).first().contains(QStringLiteral("není vlastník \"30001\" šestimístný.")));

    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    EXPECT_EQ(Get(bzl, "VLASTNIK"), QStringLiteral("300017"));
    // A write on the row goes to its own pair of PUV fields, while reading still gives the owner
    // of the stand.
    Set(bzl, "VLASTNIK", QStringLiteral("412345"));
    EXPECT_EQ(bzl->MAJ_DRUH_PUV, 4);
    EXPECT_EQ(bzl->MAJ_KOD_PUV, 12345);
    EXPECT_EQ(Get(bzl, "VLASTNIK"), QStringLiteral("300017"));
    EXPECT_EQ(Get(bzl, "MAJ_KOD_BZL"), QStringLiteral("17"));

    // Owner entries: "0" when none, rebuilt on every write.
    EXPECT_EQ(Get(bzl, "CISLO_TEL_XML"), QStringLiteral("0"));
    Set(bzl, "CISLO_TEL_XML", QStringLiteral("0"));
    // Writing 0 makes a real entry, although an empty list reads 0 as well; only the count tells
    // them apart.
    EXPECT_EQ(bzl->GetCISLO_TELmn()->Count(), 1);
    EXPECT_EQ(Get(bzl, "CISLO_TEL_Lom"), QStringLiteral("0"));
    Set(bzl, "CISLO_TEL_Lom", QString());
    // A repeated number and a blank one add nothing, so a single 5 remains.
    Set(bzl, "PridejCislo_TEL", QStringLiteral("5"));
    Set(bzl, "PridejCislo_TEL", QStringLiteral("5"));
    Set(bzl, "PridejCislo_TEL", QStringLiteral(" "));
    EXPECT_EQ(Get(bzl, "CISLO_TEL_BZL"), QStringLiteral("5"));
    EXPECT_EQ(bzl->GetCISLO_TELmn()->Element(0)->GetName(), QStringLiteral("NasVlast 5"));
    Set(bzl, "PridejCislo_TEL", QStringLiteral("VymazVse"));
    EXPECT_EQ(bzl->GetCISLO_TELmn()->Count(), 0);
}

// Writing the identifying number also renames the row, so the name ends with the new number.
TEST_F(ArealCodesTest, IdentitySettersNameTheRow)
{
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    Set(bzl, "BZL", QStringLiteral("7"));
    EXPECT_EQ(bzl->BZL, 7);
    EXPECT_TRUE(bzl->GetName().endsWith(QStringLiteral(" 7"))) << bzl->GetName().toStdString();
    Set(bzl, "BZL_VYUZ1", QStringLiteral("L"));
    EXPECT_EQ(bzl->BZL_VYUZ, QStringLiteral("L"));
    auto* ost = New<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"));
    // OP is written, but the number lands in the field OST.
    Set(ost, "OP", QStringLiteral("4"));
    EXPECT_EQ(ost->OST, 4);
    EXPECT_TRUE(ost->GetName().endsWith(QStringLiteral(" 4")));
    auto* s = Group(por, QStringLiteral("1"), 1);
    Set(s, "EVL_KOD", QStringLiteral("9"));
    EXPECT_EQ(s->GetEVL_KODmn()->Element(0)->GetName(), QStringLiteral("NasLongInt 9"));
}

TEST_F(ArealCodesTest, FellingTransportInsideProtectedAreas)
{
    struct Case {
        const char* Npr;
        qint32 Pr;
        qint32 ChkoZona;
        const char* Vysledek;
    };
    // Any reserve code other than 0 means "I": 125 and 10 alike.
    const Case cases[] = {
        {"", 0, 0, "D"},  {"125", 0, 0, "I"}, {"10", 0, 0, "I"}, {"0", 0, 0, "D"},
        {"3$4", 0, 0, "I"}, {"", 2, 0, "I"},  {"", 0, 1, "I"},   {"", 0, 2, "D"},
    };
    auto* s = Group(por, QStringLiteral("1"), 1);
    auto* e = Storey(s, QStringLiteral("1"));
    for (const Case& c : cases) {
        // All three values are written for each case because the group is shared, and a value left
        // from the previous case could decide the result.
        Set(s, "NPR_KOD", QString::fromLatin1(c.Npr));
        s->PR_KOD = c.Pr;
        s->CHKO_Z_KOD = c.ChkoZona;
        EXPECT_EQ(Get(e, "ODVOZ_TEZ"), QString::fromLatin1(c.Vysledek)) << c.Npr << " " << c.Pr << " " << c.ChkoZona;
    }
    // With the three values cleared, only the rows added below can change the result.
    Set(s, "NPR_KOD", QString());
    s->PR_KOD = 0;
    s->CHKO_Z_KOD = 0;
    // Written texts are kept but not consulted.
    Set(e, "ODVOZ_TEZ", QStringLiteral("I"));
    EXPECT_EQ(Get(e, "ODVOZ_TEZ"), QStringLiteral("D"));
    auto* z = New<TZvlSt>(por->GetZvlStMN(), QStringLiteral("10"));
    Set(z, "ZVL_STATUT", QStringLiteral("10"));
    EXPECT_EQ(Get(e, "ODVOZ_TEZ"), QStringLiteral("I"));
    Set(z, "ZVL_STATUT", QStringLiteral("2"));
    EXPECT_EQ(Get(e, "ODVOZ_TEZ"), QStringLiteral("I"));
    // With this switch on, the ZvlSt row no longer counts and the result falls back to D until a
    // Kategorie1 row is added. Its category is recognised despite the leading blank.
    lhc->VerzeProKravnik1 = true;
    EXPECT_EQ(Get(e, "ODVOZ_TEZ"), QStringLiteral("D"));
    auto* k = New<TKategorie1>(por->GetKategorie1MN(), QStringLiteral("21a"));
    k->KATEGORIE = QStringLiteral(" 21a");
    EXPECT_EQ(Get(e, "ODVOZ_TEZ"), QStringLiteral("I"));
}

} // namespace
} // namespace forest
