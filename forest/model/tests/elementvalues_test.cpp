// Fixed-width area texts, counts, square metres of parcel parts, the
// first free stand letter, "také::" lists and level containment.
#include "forest/base/vlastnosti.h"
#include "forest/model/elementvalues.h"
#include "forest/model/lookups.h"
#include "forest/model/operations.h"
#include "forest/model/tests/modeltree.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"

#include <cstring>
#include <limits>

namespace forest {
namespace {

// Checks conversions and lookups on a unit with one stand that is built anew for each test. Values
// go in through text properties or straight into fields and are read back the other way, which
// shows the rounding, padding and parsing between them. Other tests cover lists written in group
// texts, deep copies, cell lists and level rules. The last two compare the helpers that read by
// name with the element's own answers, down to the bits of a number.
class ElementValuesTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc = Unit();
        por = Stand(lhc.get());
    }
    // Declared before the unit, so it is destroyed after it and is still there while the tree is
    // taken down.
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    // Points into the tree that lhc owns and is valid only as long as that unit lives.
    TPorost* por = nullptr;
};

TEST_F(ElementValuesTest, AreaTextsOfLandRows)
{
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    bzl->StoredPlocha = 2.5;
    // The separator is a global setting. It goes back to a point below, and the later expectation
    // "  0.13" depends on that.
    platform::SetDecimalSeparator(QLatin1Char(','));
    // The text is six characters wide with two decimals, filled with blanks on the left.
    EXPECT_EQ(Get(bzl, "BZL_P_st"), QStringLiteral("  2,50"));
    platform::SetDecimalSeparator(QLatin1Char('.'));
    struct Case {
        const char* Text;
        double Plocha;
    };
    // Both separators are accepted whichever one is set. Blanks are dropped even inside the
    // number, so "1 2.25" reads as 12.25, and a text that is no number writes 0 over the earlier
    // value.
    const Case cases[] = {{" 2,5 ", 2.5}, {"2.5", 2.5}, {"x", 0}, {"1 2.25", 12.25}};
    for (const Case& c : cases) {
        Set(bzl, "BZL_P_st", QString::fromLatin1(c.Text));
        EXPECT_DOUBLE_EQ(bzl->StoredPlocha, c.Plocha) << c.Text;
        Set(bzl, "BZL_V_st", QString::fromLatin1(c.Text));
        EXPECT_DOUBLE_EQ(bzl->Vymera, c.Plocha) << c.Text;
    }
    auto* ost = New<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"));
    Set(ost, "OST_V_st", QStringLiteral("0,126"));
    EXPECT_EQ(Get(ost, "OST_V_st"), QStringLiteral("  0.13"));
    EXPECT_EQ(Int(por, "PocetSkupinBezlaJPaOst"), 2);
    New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("2"));
    Group(por, QStringLiteral("1"), 1);
    // Two non-forest rows, one other row and one group make 4.
    EXPECT_EQ(Int(por, "PocetSkupinBezlaJPaOst"), 4);
    // This is the largest count of a single kind, here the two non-forest rows, not a sum.
    EXPECT_EQ(Int(por, "NejvyssiPocetzBzlJPOst"), 2);
}

TEST_F(ElementValuesTest, UnitOfACompartmentAndOfficeFromCadastre)
{
    lhc->LHC_NAZ = QStringLiteral("Vzor");
    auto* odd = dynamic_cast<TOddeleni*>(lhc->GetOddeleniMN()->GetElement(0));
    EXPECT_EQ(Get(odd, "OwnerLHC_KOD"), QStringLiteral("601"));
    EXPECT_EQ(Get(odd, "OwnerLHC_NAZ"), QStringLiteral("Vzor"));
    // A compartment with no unit above it answers 0 as the unit code.
    framework::TOwned<TOddeleni> sam(new TOddeleni());
    EXPECT_EQ(Get(sam.get(), "OwnerLHC_KOD"), QStringLiteral("0"));

    auto* s = Group(por, QStringLiteral("1"), 1);
    Set(s, "LES_URAD_Z_KU_KOD", QStringLiteral("123456789"));
    // Only the first four digits of the nine are used.
    EXPECT_EQ(s->LLES_URAD, 1234);
    // Without a code list the office code is 0, through the setter.
    s->LLES_URAD = 201000;
    // The field was set to 201000 just before, so the change to 200000 shows that the write took
    // place: the setter turns the missing code 0 into 200000.
    Set(s, "NactiORPzKU", QStringLiteral("600001"));
    EXPECT_EQ(s->LLES_URAD, 200000);
    Set(s, "NactiORPzKU6", QStringLiteral("600001"));
    EXPECT_EQ(s->LLES_URAD, 200000);
}

TEST_F(ElementValuesTest, ParcelPartsInSquareMetres)
{
    auto* s = Group(por, QStringLiteral("1"), 1);
    auto* cp = New<TCastParcely>(s->GetCastParcelyMN(), QStringLiteral("1"));
    cp->Plocha0 = 0.1234;
    cp->Vymera = 1.23456;
    cp->CP_P0r = 0.00005;
    EXPECT_EQ(Int(cp, "PAR_P0"), 1234);
    // Areas are multiplied by 10000 and rounded: 1.23456 gives 12345.6 and so 12346.
    EXPECT_EQ(Int(cp, "PAR_V"), 12346);
    // 0.00005 gives one half of a square metre, which ends as 0 and not 1.
    EXPECT_EQ(Int(cp, "CP_P0"), 0);
}

TEST_F(ElementValuesTest, FreeStandLetterAndPositions)
{
    auto* dil = por->OwnerDilec();
    Set(por, "POR", QStringLiteral("a"));
    auto* b = New<TPorost>(dil->GetPorostMN(), QStringLiteral("b"));
    Set(b, "POR", QStringLiteral("b"));
    // Keys of the set ignore case: the third stand is made under another key.
    auto* c = New<TPorost>(dil->GetPorostMN(), QStringLiteral("x"));
    // The field is set directly because the key "A" would clash with the stand keyed "a" in a set
    // that ignores case.
    c->POR = QStringLiteral("A");
    // The letters a, b and A are taken. The capital counts as a, so c is the first free one.
    EXPECT_EQ(DalsiVolnePismenoPorostu(dil->GetPorostMN()), QStringLiteral("c"));
    EXPECT_EQ(DalsiVolnePismenoPorostu(nullptr), QStringLiteral("a"));
    QString jmeno;
    // Positions count from 0, so 1 means the second stand.
    ASSERT_TRUE(ProvedOperaci(*dil, QStringLiteral("PorostPodlePoradi"), {QStringLiteral("1")}, &jmeno));
    EXPECT_EQ(jmeno, b->GetName());
    // Three stands have the positions 0 to 2. The variable still holds the name found before, so
    // an empty text proves that the operation overwrote it.
    ProvedOperaci(*dil, QStringLiteral("PorostPodlePoradi"), {QStringLiteral("3")}, &jmeno);
    EXPECT_EQ(jmeno, QString());
}

TEST_F(ElementValuesTest, AlsoKnownAsLists)
{
    auto* s = Group(por, QStringLiteral("1"), 1);
    struct Case {
        const char* Text;
        const char* Oznaceni;
        bool Ano;
        bool Chyba;
        int Hlaseni;
    };
    // The mark is found without regard to case or accents, and blanks in entries are ignored. An
    // entry must match whole: 12 is not found in a list with 12a. A list without the closing
    // semicolon is an error and finds nothing, while a blank inside the mark is reported but the
    // list is still searched. A text with no mark is no error.
    const Case cases[] = {
        {"Také:: 12a , 12 b;", "12A", true, false, 0},
        {"Také:: 12a , 12 b;", "12b", true, false, 0},
        {"Také:: 12a , 12 b;", "12", false, false, 0},
        {"take::7c;", "7c", true, false, 0},
        {"Také:: 12a, 12b", "12a", false, true, 1},
        {"Ta ké:: 12a;", "12a", true, true, 1},
        {"bez seznamu", "12a", false, false, 0},
    };
    for (const Case& c : cases) {
        // Events pile up over the cases, so they are cleared before each count.
        ui.Clear();
        s->PSK_TEXT = QString::fromUtf8(c.Text);
        bool chyba = false;
        EXPECT_EQ(JeVSeznamuTake(s, QString::fromLatin1(c.Oznaceni), chyba), c.Ano) << c.Text << " " << c.Oznaceni;
        EXPECT_EQ(chyba, c.Chyba) << c.Text;
        EXPECT_EQ(ui.Events().size(), c.Hlaseni) << c.Text;
    }
    ui.Clear();
    s->PSK_TEXT = QStringLiteral("Také:: 12a, 12b");
    bool chyba = false;
    JeVSeznamuTake(s, QStringLiteral("12a"), chyba);
    EXPECT_TRUE(ui.Events().first().text.startsWith(QStringLiteral("Chyba u ")));

    s->PSK_TEXT = QStringLiteral("také::9a;");
    auto* t = Group(por, QStringLiteral("2"), 1);
    t->PSK_TEXT = QStringLiteral("také::9a;");
    bool jedinecna = true;
    // Both groups list 9a. The later one is returned and the flag says that the match is not
    // unique.
    EXPECT_EQ(NajdiSkupinuDleTake(por->OwnerDilec()->GetPorostMN(), QStringLiteral("9 a"), jedinecna, chyba), t);
    EXPECT_FALSE(jedinecna);
    EXPECT_EQ(NajdiSkupinuDleTake(por->OwnerDilec()->GetPorostMN(), QStringLiteral("9b"), jedinecna, chyba), nullptr);
    // The flag was false from the search before; a search that finds nothing sets it to true
    // again.
    EXPECT_TRUE(jedinecna);
}

TEST_F(ElementValuesTest, DeepCopiesKeepValuesAndColours)
{
    auto* s = Group(por, QStringLiteral("1"), 1.5);
    auto* e = Storey(s, QStringLiteral("1"));
    e->VEK = 40;
    auto* d = Species(e, QStringLiteral("SM"), 60);
    // The cells must exist before one of them can be given a colour.
    d->ZajistiVlastnosti();
    NastavBarvuVlastnosti(d, QStringLiteral("ZAST"), clAqua);
    New<TPoskozeni>(d->PoskozeniMN(), QStringLiteral("1"))->POSKOZ_R = 30;
    Species(e, QStringLiteral("BK"), 40);
    Planting(e, QStringLiteral("DB"), 100, 0.2);
    // Writing this property on the stand makes a row in its set of statutes, which the copy is
    // expected to hold.
    Set(por, "ZVL_STATUT", QStringLiteral("5"));
    New<TKategorie1>(por->GetKategorie1MN(), QStringLiteral("10a"))->KATEGORIE = QStringLiteral("10a");
    New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"))->StoredPlocha = 0.3;

    framework::TOwned<TPorost> kopie(KopieVcetnePodrizenych(*por));
    ASSERT_TRUE(kopie);
    EXPECT_EQ(kopie->GetZvlStMN()->GetCount(), 1);
    EXPECT_EQ(kopie->GetKategorie1MN()->GetCount(), 1);
    EXPECT_EQ(kopie->GetBezlesiMN()->GetCount(), 1);
    auto* ks = dynamic_cast<TPorostniSkupina*>(kopie->GetPorostniSkupinaMN()->GetElement(0));
    ASSERT_TRUE(ks);
    // The group in the copy must be a new object, not a shared pointer to the original's.
    EXPECT_NE(ks, s);
    EXPECT_DOUBLE_EQ(ks->StoredPlocha, 1.5);
    auto* ke = dynamic_cast<TEtaz*>(ks->GetEtazMN()->GetElement(0));
    ASSERT_TRUE(ke);
    EXPECT_EQ(ke->VEK, 40);
    EXPECT_EQ(ke->GetDrevinaMN()->GetCount(), 2);
    EXPECT_EQ(ke->GetZalesneniMN()->GetCount(), 1);
    auto* kd = dynamic_cast<TDrevina*>(ke->GetDrevinaMN()->GetElement(0));
    EXPECT_EQ(kd->ZAST, 60);
    EXPECT_EQ(BarvaVlastnosti(kd, QStringLiteral("ZAST")), clAqua);
    ASSERT_EQ(kd->PoskozeniMN()->GetCount(), 1);
    EXPECT_EQ(dynamic_cast<TPoskozeni*>(kd->PoskozeniMN()->GetElement(0))->POSKOZ_R, 30);
    // The original keeps its own rows.
    EXPECT_EQ(d->PoskozeniMN()->GetCount(), 1);
    EXPECT_EQ(e->GetDrevinaMN()->GetCount(), 2);

    framework::TOwned<TPorost> jenStatusy(KopieVcetneZvlStAKategorii(*por));
    // This second kind of copy takes the statutes but leaves the groups out.
    EXPECT_EQ(jenStatusy->GetPorostniSkupinaMN()->GetCount(), 0);
    EXPECT_EQ(jenStatusy->GetZvlStMN()->GetCount(), 1);
}

TEST_F(ElementValuesTest, FixedCellLists)
{
    auto* s = Group(por, QStringLiteral("1"), 1);
    auto* e = Storey(s, QStringLiteral("1"));
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    struct Case {
        TObecnyLesniPrvek* Prvek;
        int Pocet;
        const char* Prvni;
        const char* Posledni;
    };
    // The groups and the non-forest rows end in the same block of 12 cells, hence the same last
    // name; the sums are 38 and 29.
    const Case cases[] = {
        {s, 26 + 12, "VLAS PSK", "VLAS MNG_REZIM"},
        {e, 34, "VLAS ETAZ", "VLAS MZDs"},
        {bzl, 17 + 12, "VLAS BZL", "VLAS MNG_REZIM"},
        {por, 19, "VLAS POR", "VLAS POR_TEXT_Vse"},
    };
    for (const Case& c : cases) {
        c.Prvek->ZajistiVlastnosti();
        TVlastnostiMN* v = c.Prvek->VlastnostiMN();
        // Fatal, because the last cell is then fetched at index count - 1.
        ASSERT_EQ(v->GetCount(), c.Pocet) << c.Prvni;
        EXPECT_EQ(v->GetElement(0)->GetName(), QString::fromLatin1(c.Prvni));
        EXPECT_EQ(v->GetElement(c.Pocet - 1)->GetName(), QString::fromLatin1(c.Posledni));
    }
    // A class without a list keeps one cell per property.
    lhc->ZajistiVlastnosti();
    EXPECT_GT(lhc->VlastnostiMN()->GetCount(), 0);
}

TEST_F(ElementValuesTest, LevelContainmentAndPrintModes)
{
    // Containment does not follow from the order of the numbers: 3 contains 9 but not 10, and 4
    // does not contain 5. A level contains itself.
    const std::tuple<int, int, bool> cases[] = {
        {3, 3, true},  {0, 12, true}, {3, 9, true},  {3, 10, false}, {6, 7, false}, {12, 11, false},
        {0, 0, true},  {1, 1, true},  {1, 10, true}, {4, 5, false},  {5, 6, true},  {6, 8, true}, {7, 9, false},
    };
    for (const auto& [a, b, ano] : cases)
        EXPECT_EQ(UrovenObsahuje(a, b), ano) << a << " " << b;
    EXPECT_EQ(TextNaTypTisku(QStringLiteral("TISKNOUT")), 0);
    EXPECT_EQ(TextNaTypTisku(QStringLiteral("netisknout")), 1);
    // A text that is neither of the two known ones falls to mode 2.
    EXPECT_EQ(TextNaTypTisku(QStringLiteral("jinak")), 2);
    EXPECT_EQ(TypTiskuNaText(2), QStringLiteral("podle dat"));
    EXPECT_EQ(TypTiskuNaText(3), QString());
}

TEST_F(ElementValuesTest, PropertiesByNameReadAsTheElementGivesThem)
{
    TEtaz* e = Storey(Group(por, QStringLiteral("1a"), 2), QStringLiteral("01 "));
    e->VEK = 45;
    // Stored, computed, unknown and empty names, each read twice.
    for (const char* nazev : {"VEK", "ETAZ", "CeleOznaceni", "NENI_TAKOVA", ""})
        for (int i = 0; i < 2; ++i) {
            // The second read must give the same as the first, also for names the element does not
            // know.
            EXPECT_EQ(Text(*e, nazev), Get(e, nazev)) << nazev;
            EXPECT_EQ(Cislo(*e, nazev), e->GetPropertyAsInteger(QString::fromLatin1(nazev))) << nazev;
        }
    // A fixed value, so that the comparisons above cannot pass merely because both sides are 0.
    EXPECT_EQ(Cislo(*e, "VEK"), 45);
    // Other names built in the same place, one after another.
    char nazev[16];
    for (const char* n : {"VEK", "ETAZ", "VEK"}) {
        std::strcpy(nazev, n);
        // The buffer keeps its address while its content changes, so a lookup remembered by
        // pointer alone would answer ETAZ with the value of VEK.
        EXPECT_EQ(Text(*e, nazev), Get(e, n)) << n;
    }
    // An element outside the forest classes answers by name as it does.
    framework::TElement& sada = *por->GetPorostniSkupinaMN();
    EXPECT_EQ(Text(sada, "Count"), Get(&sada, "Count"));
}

TEST_F(ElementValuesTest, NumbersByNameReadAsTheirTextsReadBack)
{
    auto* s = Group(por, QStringLiteral("1"), 1.25);
    // The values include a negative zero, sums and thirds with no short decimal form, the smallest
    // denormal, infinity and NaN, where a shortcut past the text could differ.
    const double pripady[] = {0.0,      -0.0,    1.25, 0.1 + 0.2, 1.0 / 3, -2.675, 123456789.0123456789,
                              1e20,     1.5e-7,  4.9e-324, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (const double x : pripady) {
        s->Vymera = x;
        bool ok = false;
        const double zTextu = platform::ParseNumber(Text(*s, "Vymera"), &ok);
        // The expected number is the text parsed back, or 0 when the text does not parse.
        const double cekane = ok ? zTextu : 0.0;
        const double y = Realne(*s, "Vymera");
        // Comparing with == would accept -0.0 for 0.0 and reject a NaN that equals itself bit for
        // bit.
        EXPECT_EQ(std::memcmp(&y, &cekane, sizeof y), 0) << x << " " << y; // the same bits
    }
    // Computed, whole-number and unknown names as their texts read.
    for (const char* nazev : {"Plocha", "KVAL_P", "CeleOznaceni", "NENI_TAKOVA"}) {
        bool ok = false;
        const double zTextu = platform::ParseNumber(Text(*s, nazev), &ok);
        EXPECT_EQ(Realne(*s, nazev), ok ? zTextu : 0.0) << nazev;
    }
}

} // namespace
} // namespace forest
