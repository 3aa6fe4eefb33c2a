// The cadastral-area table of a stand, the values without code lists, the
// Oracle branches of the container, the manager of a stand outside a
// compartment, and values that survive a model file.
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/registrace.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

using framework::TOwned;

// The tests write inputs by property name onto a small forest tree and read back the names, codes
// and totals the tree computes from them. One group fills the cadastral table from stand groups.
// Another asks for code-list values first with no lists, then through an enterprise link, then
// from the container's own sets. The container takes part once SetNextElement has linked it behind
// the unit or the stand. The last test sends the stored forms of such values through a save and a
// load.
class CodesTest : public ModelTest {
protected:
    // This hides the base class's static function of the same name, so the base version is called
    // by hand; otherwise its suite-wide setup would be skipped. It runs once before the first
    // test, not before each one.
    static void SetUpTestSuite()
    {
        ModelTest::SetUpTestSuite();
        RegisterForestCodelistClasses();
    }
    // The framework builds a new fixture for each test, so messages caught in one test do not show
    // up in the next.
    platform::ScriptedInteraction ui_;
};

TEST_F(CodesTest, StandCollectsGroupAreasPerCadastralArea)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    // The code 600001 comes twice with 600002 between, so the sum 1.5 + 2.25 = 3.75 must land in
    // one row even though its groups are not neighbours.
    const std::pair<const char*, double> skupiny[] = {{"600001", 1.5}, {"600002", 3.0}, {"600001", 2.25}};
    int i = 0;
    for (const auto& [ku, plocha] : skupiny) {
        // The pre-increment gives the groups the distinct keys 1, 2 and 3, so two groups with the
        // same cadastral code remain separate members.
        TPorostniSkupina* s = Group(por, QString::number(++i), plocha);
        Set(s, "KU_KOD", QString::fromLatin1(ku));
    }
    // A non-forest row is not counted.
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    Set(bzl, "KU_KOD", QStringLiteral("600009"));

    // Counting also fills the table, so it has to come before the row checks. The three groups
    // carry two distinct codes; counting the non-forest row with 600009 would give 3.
    EXPECT_EQ(Int(por, "PocetKatastruZeSkupin"), 2);
    TFPole* pole = por->GetPole();
    // The table has its fixed number of rows although only two are used. A fatal check, because
    // the rows are read right after it.
    ASSERT_EQ(pole->Count(), TFPole::kPocetRadku);
    EXPECT_EQ(Get(pole->Radek(1), "Klasifikator"), QStringLiteral("600001"));
    EXPECT_DOUBLE_EQ(pole->Radek(1)->ProPlocha, 3.75);
    EXPECT_EQ(Get(pole->Radek(2), "Klasifikator"), QStringLiteral("600002"));
    EXPECT_DOUBLE_EQ(pole->Radek(2)->ProPlocha, 3.0);
    // Row 3 has no code to hold, so its area stays at zero.
    EXPECT_EQ(pole->Radek(3)->ProPlocha, 0.0);
}

TEST_F(CodesTest, FortyFirstCadastralAreaGetsARowOfItsOwn)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    // The codes run from 700001 to 700041, all different, so each group needs its own row and no
    // area can hide in another row's sum.
    for (int i = 1; i <= 41; ++i)
        Set(Group(por, QString::number(i), 0.5), "KU_KOD", QString::number(700000 + i));
    EXPECT_EQ(Int(por, "PocetKatastruZeSkupin"), 41);
    TFPole* pole = por->GetPole();
    EXPECT_EQ(pole->Count(), 41);
    // Rows are numbered from 1, so row 41 holds the code 700000 + 41 with the single area 0.5.
    EXPECT_EQ(Get(pole->Radek(41), "Klasifikator"), QStringLiteral("700041"));
    EXPECT_DOUBLE_EQ(pole->Radek(41)->ProPlocha, 0.5);
    // Counting again reuses the rows.
    EXPECT_EQ(Int(por, "PocetKatastruZeSkupin"), 41);
    EXPECT_EQ(pole->Count(), 41);
}

TEST_F(CodesTest, LongClassifierIsCutWithAMessage)
{
    TOwned<TFPole> pole(new TFPole());
    TRadekPole* radek = pole->Radek(1);
    // Exactly 30 characters is still within the limit and raises no message.
    Set(radek, "Klasifikator", QString(30, QLatin1Char('k')));
    EXPECT_TRUE(ui_.Events().isEmpty());
    // This text has 32 characters: the setter keeps the first 30 and drops the last k and the X,
    // with one message for the whole cut.
    Set(radek, "Klasifikator", QString(31, QLatin1Char('k')) + QLatin1Char('X'));
    EXPECT_EQ(Get(radek, "Klasifikator"), QString(30, QLatin1Char('k')));
    // Fatal, because first() must not be called on an empty list.
    ASSERT_EQ(ui_.Events().size(), 1);
    EXPECT_EQ(ui_.Events().first().text, QStringLiteral("Pozor uřezávám Klasifikátor"));
}

TEST_F(CodesTest, WithoutCodeListsNamesAreEmptyAndChecksPass)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    TEtaz* e = Storey(s, QStringLiteral("1"));
    TDrevina* d = Species(e, QStringLiteral("SM"), 100);
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    Set(bzl, "BZL_DRUH", QStringLiteral("XX"));
    Set(s, "SCHU_KOD", QStringLiteral("1"));
    Set(s, "LLES_URAD", QStringLiteral("206108"));
    // Each row names an element, a property and the text expected with no lists. The fallbacks
    // differ: a species name falls back to its shortcut SM, the numeric code to -1, other names to
    // empty or to marks such as "*" and "xx". The order checks answer True even for the kind XX,
    // as there is no list to refute it.
    const std::tuple<framework::TElement*, const char*, const char*> pripady[] = {
        {d, "DR_NAZ", "SM"},            {d, "DR_KOD", "-1"},           {d, "DR_ZKRvPoradku", "True"},
        {d, "Nazev_nemecky", ""},       {d, "DR_PUVOD_nazev", ""},     {e, "TV_NAL_nazev", ""},
        {bzl, "BZL_DRUH_nazev", ""},    {bzl, "BZL_DRUHVPoradku", "True"}, {s, "SCHU_Nazev", "*"},
        {s, "LES_URAD_Nazev", ""},      {s, "KRAJ", "*++"},            {s, "NazevKatastru", "xx"},
        {s, "KVAL_P_nazev", ""},        {por, "MAJ_DR_NAZ", ""},       {por, "ORG_UROVEN1_nazev", ""},
        {e, "HS_nazev", ""},            {e, "HS_JdeDoSestavDTO", "True"},
    };
    // The property name is added to the message because all rows share this one check.
    for (const auto& [prvek, vlastnost, ocekavany] : pripady)
        EXPECT_EQ(Get(prvek, vlastnost), QString::fromUtf8(ocekavany)) << vlastnost;
    QString orp;
    // The operation is chosen by name and gives its answer as text through the last argument,
    // while the return value tells whether it was carried out.
    ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("ORPzKatastru"), {}, &orp));
    EXPECT_EQ(orp, QStringLiteral("0"));
    QString plt;
    ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("PLTzLT"), {}, &plt));
    EXPECT_EQ(plt, QStringLiteral("není čísel"));
}

// An enterprise link that names what it is asked for.
class TOracleNaZkousku final : public TOracleCiselniky {
public:
    QString NazevKatastru(const QString& kod) override { return QStringLiteral("KU ") + kod; }
    // Both arguments appear in the answer, so a caller passing them in the wrong order would give
    // 2/7 instead of 7/2. The two-argument arg() fills both places at once, so a percent sign
    // inside a code is not taken for a place mark.
    QString NazevMajitele(const QString& kod, const QString& druh) override
    {
        return QStringLiteral("majitel %1/%2").arg(kod, druh);
    }
    QString JmenoOLH(const QString& kod) override { return QStringLiteral("OLH ") + kod; }
    // The second argument is the position of the level, counted from 1: for "3$14$2" the second
    // level arrives as code 14 and position 2.
    QString NazevOrgUrovne(const QString& kod, const QString& poradi) override
    {
        return QStringLiteral("úroveň %1 řádu %2").arg(kod, poradi);
    }
};

TEST_F(CodesTest, EnterpriseCodeListsComeFirstWhenTheContainerHasThem)
{
    auto lhc = Unit();
    auto* kontejner = new TCiselVardo();
    kontejner->SetName(QStringLiteral("CiselVardo"));
    lhc->SetNextElement(kontejner);
    // This local object is declared after the unit and so is destroyed before it. The container
    // holds its address, hence the reset to null at the end of the test.
    TOracleNaZkousku ora;
    kontejner->SetOraGMB(&ora);
    TPorost* por = Stand(lhc.get());
    Set(por, "MAJ_KOD", QStringLiteral("7"));
    Set(por, "MAJ_DRUH", QStringLiteral("2"));
    Set(por, "OLH_98", QStringLiteral("4"));
    // The levels are separated by a dollar sign: 3, 14 and 2.
    Set(por, "ORG_UROVEN", QStringLiteral("3$14$2"));
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    Set(s, "KU_KOD", QStringLiteral("12345678"));
    // No owner is set on this parcel; its owner name is expected from the stand's code 7 and kind
    // 2.
    auto* jp = New<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"));
    EXPECT_EQ(Get(s, "NazevKatastru"), QStringLiteral("KU 12345678"));
    EXPECT_EQ(Get(por, "MAJ_NAZ"), QStringLiteral("majitel 7/2"));
    EXPECT_EQ(Get(jp, "MAJ_NAZ_JP"), QStringLiteral("majitel 7/2"));
    EXPECT_EQ(Get(por, "OLH_nazev"), QStringLiteral("OLH 4"));
    EXPECT_EQ(Get(por, "ORG_UROVEN1_nazev"), QStringLiteral("úroveň 3 řádu 1"));
    EXPECT_EQ(Get(por, "ORG_UROVEN2_nazev"), QStringLiteral("úroveň 14 řádu 2"));
    // The link is not asked for the third level; a fixed text comes back instead.
    EXPECT_EQ(Get(por, "ORG_UROVEN3_nazev"), QStringLiteral("ORG_UROVEN3 neumím"));
    QString id;
    ASSERT_TRUE(ProvedOperaci(*lhc->GetOddeleni(), QStringLiteral("Id_z_Orgur"), {}, &id));
    // The first level stands as it is and the next two are padded to three digits: 3, 014, 002.
    // The levels were set on the stand, yet the operation runs on the compartment.
    EXPECT_EQ(id, QStringLiteral("3014002"));
    lhc->PUVOD_DAT = QStringLiteral("LHP 160");
    ASSERT_TRUE(ProvedOperaci(*lhc->GetOddeleni(), QStringLiteral("Id_z_Orgur"), {}, &id));
    // With this data origin the identifier is the first level alone.
    EXPECT_EQ(id, QStringLiteral("3"));
    kontejner->SetOraGMB(nullptr);
}

// A member of the container set, its values written by name.
void Clen(TLesniMnozina* sada, const QString& klic, std::initializer_list<std::pair<const char*, const char*>> hodnoty)
{
    // The new member becomes the current one, which is how the lines below reach it.
    sada->SetNovyPrvek(klic);
    // A fatal check leaves only this helper, which must therefore return void; the calling test
    // carries on.
    ASSERT_TRUE(sada->AktualniPrvek()) << klic.toStdString();
    for (const auto& [jmeno, hodnota] : hodnoty)
        sada->AktualniPrvek()->SetPropertyAsString(QString::fromLatin1(jmeno), QString::fromUtf8(hodnota));
}

TEST_F(CodesTest, ContainerSetsComeBeforeTheTables)
{
    auto lhc = Unit();
    auto* kontejner = new TCiselVardo();
    kontejner->SetName(QStringLiteral("CiselVardo"));
    lhc->SetNextElement(kontejner);
    // The "N" written here is what later reads as False, against the default True for a code the
    // set lacks.
    Clen(kontejner->CisHs(), "21", {{"CISLO_HS", "21"}, {"NAZEV_HS", "Exponovaná"}, {"JdeDoSestavDTO", "N"}});
    Clen(kontejner->CisSCHUMN(), "1", {{"SCHU_KOD", "1"}, {"SCHU_NAZEV", "Rašeliniště"}});
    Clen(kontejner->katastryMN(), "12345678", {{"KOD", "12345678"}, {"POPIS", "Díl Zubří"}});
    Clen(kontejner->GetOLHMN(), "4", {{"KOD", "4"}, {"JMENO", "Ing. Novák"}});
    Clen(kontejner->OrgUr1MN(), "3", {{"KOD", "3"}, {"POPIS", "LS Sever"}});
    TPorost* por = Stand(lhc.get());
    Set(por, "OLH_98", QStringLiteral("4"));
    Set(por, "ORG_UROVEN", QStringLiteral("3$14$2"));
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    Set(s, "KU_KOD", QStringLiteral("12345678"));
    Set(s, "SCHU_KOD", QStringLiteral("1"));
    TEtaz* e = Storey(s, QStringLiteral("1"));
    Set(e, "HS", QStringLiteral("21"));
    // The manager 4 was written to OLH_98 only, yet OLH_99 gives the same name.
    const std::tuple<framework::TElement*, const char*, const char*> pripady[] = {
        {s, "NazevKatastru", "Díl Zubří"}, {s, "SCHU_Nazev", "Rašeliniště"}, {e, "HS_nazev", "Exponovaná"},
        {e, "HS_JdeDoSestavDTO", "False"}, {por, "OLH_nazev", "Ing. Novák"}, {por, "OLH_99", "Ing. Novák"},
        {por, "ORG_UROVEN1_nazev", "LS Sever"},
        // An empty level-2 set answers "*0"; level 3 then comes from the tables (none here).
        {por, "ORG_UROVEN2_nazev", "*0"}, {por, "ORG_UROVEN3_nazev", ""},
    };
    for (const auto& [prvek, vlastnost, ocekavany] : pripady)
        EXPECT_EQ(Get(prvek, vlastnost), QString::fromUtf8(ocekavany)) << vlastnost;
    // A code the sets do not hold.
    Set(e, "HS", QStringLiteral("99"));
    EXPECT_EQ(Get(e, "HS_nazev"), QStringLiteral("*"));
    EXPECT_EQ(Get(e, "HS_JdeDoSestavDTO"), QStringLiteral("True"));
}

TEST_F(CodesTest, ManagerOfAStandOutsideACompartmentHasEmptyKeys)
{
    auto* kontejner = new TCiselVardo();
    kontejner->SetName(QStringLiteral("CiselVardo"));
    // The stand has no compartment or unit above it, so the container is linked straight behind
    // the stand.
    TOwned<TPorost> por(new TPorostMoje());
    por->SetNextElement(kontejner);
    kontejner->majetky()->SetNovyPrvek(QStringLiteral("3"));
    Set(por.get(), "OLH_98", QStringLiteral("5"));
    // The owner set has members but names no manager for the stand: the stored code.
    EXPECT_EQ(Get(por.get(), "OLH_98"), QStringLiteral("5"));
}

TEST_F(CodesTest, ValuesBehindComputedPropertiesSurviveAModelFile)
{
    auto lhc = Unit();
    Set(lhc.get(), "KREB_KOD", QStringLiteral("K7"));
    TPorost* por = Stand(lhc.get());
    // The marker "@$&" between the two parts reads back as one blank, and the text ends up as a
    // single line.
    Set(por, "POR_TEXT_Vse", QStringLiteral("První řádek@$&druhý"));
    Set(por, "LES_OBL", QStringLiteral("16a"));
    Set(por, "LES_PODOBL", QStringLiteral("2"));
    Set(por, "OLH_LIC", QStringLiteral("L-1"));
    TPorostniSkupina* prvni = Group(por, QStringLiteral("1"), 2.5);
    Group(por, QStringLiteral("2"), 0.0); // an area of 0, not a new group's 1.0
    TEtaz* e = Storey(prvni, QStringLiteral("1"));
    TDrevina* d = Species(e, QStringLiteral("SM"), 100);
    Set(d, "IMISE", QStringLiteral("0/1"));
    Set(d, "GEN_KLAS", QStringLiteral("a"));
    Set(d, "BON_R", QStringLiteral("3"));
    {
        // The bark switch after nested over-bark computations is as it was.
        NastaveniModelu().ZasobyBezKury = true;
        {
            // The guard clears the switch for its scope. The inner guard must put back the value
            // it found, false, and not a fixed true; only the end of the outer one brings true
            // back.
            TSKurou vnejsi;
            { TSKurou vnitrni; }
            EXPECT_FALSE(NastaveniModelu().ZasobyBezKury);
        }
        EXPECT_TRUE(NastaveniModelu().ZasobyBezKury);
        // The settings are reached through a global function and outlive this test, so the switch
        // is put back for the tests that follow.
        NastaveniModelu().ZasobyBezKury = false;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hodnoty.vrd"));
    TOwned<framework::TSave> saver(new framework::TSave(path));
    saver->SetInput(lhc.get());
    saver->DoIt();
    ASSERT_EQ(saver->Error(), 0);
    TOwned<framework::TLoad> loader(new framework::TLoad(path));
    loader->DoIt();
    // The loaded tree is taken into an owning pointer, so it is freed at the end of the test.
    TOwned<framework::TElement> loaded(loader->Output());
    auto* unit = dynamic_cast<TLHC*>(loaded.get());
    ASSERT_TRUE(unit);
    TPorost* p = unit->AktualniPorostKdyzJe();
    ASSERT_TRUE(p);
    EXPECT_EQ(Get(unit, "KREB_KOD"), QStringLiteral("K7"));
    EXPECT_EQ(Get(p, "OLH_LIC"), QStringLiteral("L-1"));
    EXPECT_EQ(Get(p, "POR_TEXT_Vse"), QStringLiteral("První řádek druhý"));
    EXPECT_EQ(p->PorText()->Lines, (QStringList{"První řádek druhý"}));
    EXPECT_EQ(p->StoredLES_OBL, QStringLiteral("16a"));
    // The one-character input was padded on the left to two characters, and the file keeps that
    // blank.
    EXPECT_EQ(p->StoredLES_PODOBL, QStringLiteral(" 2"));
    TPorostniSkupinaMN* skupiny = p->GetPorostniSkupinaMN();
    ASSERT_EQ(skupiny->PocetPrvku(), 2);
    EXPECT_DOUBLE_EQ(dynamic_cast<TPorostniSkupina*>(skupiny->Element(0))->StoredPlocha, 2.5);
    // The zero must come back as zero, so an area of 0 cannot be treated as one that was not
    // stored.
    EXPECT_DOUBLE_EQ(dynamic_cast<TPorostniSkupina*>(skupiny->Element(1))->StoredPlocha, 0.0);
    TEtaz* etaz = dynamic_cast<TPorostniSkupina*>(skupiny->Element(0))->GetEtaz();
    ASSERT_TRUE(etaz);
    TDrevina* sm = etaz->GetDrevina();
    ASSERT_TRUE(sm);
    // The stored form has no slash: "0/1" is kept as "01", and the slash returns when the property
    // is read.
    EXPECT_EQ(sm->StoredIMISE, QStringLiteral("01"));
    EXPECT_EQ(Get(sm, "IMISE"), QStringLiteral("0/1"));
    EXPECT_EQ(Get(sm, "GEN_KLAS"), QStringLiteral("A"));
    EXPECT_EQ(sm->StoredBON_R, 3);
}

} // namespace
} // namespace forest
