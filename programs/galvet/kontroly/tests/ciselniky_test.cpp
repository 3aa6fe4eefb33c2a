// The code-list and reference-table checks through the walk, over the
// sample code lists and a small management-set table.
#include "programs/galvet/kontroly/tests/pruchodtest.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/row/kolonkadotazu.h"

namespace galvet {
namespace {

using namespace forest;

// Fixture for the checks that need code lists. CelekSCiselniky supplies the unit, and the small
// static helpers add groups, storeys and category rows under the stand that Stand gives, so a case
// can state its data in a few lines.
class Ciselniky : public PruchodTest {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the one of the base class, so the base setup has to be called
        // by name. The code-list and row classes are registered once for the whole suite.
        PruchodTest::SetUpTestSuite();
        RegisterForestCodelistClasses();
        RegisterForestRowClasses();
    }

    // The unit with the sample code lists and a management-set table of
    // set 101 (rotation 100, regeneration period 20; no start column).
    framework::TOwned<TLHC> CelekSCiselniky()
    {
        auto lhc = Unit();
        auto* c = new tciselnik();
        lhc->SetNextElement(c);
        c->SetAdresarCiselniku(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"));
        // Made once for each fixture object and reused when a test builds more than one unit.
        if (!hs_) {
            vzorky::VytvorTabulku(tmp.filePath("TAB_HS.DB"), {"CISLO_HS:I", "OBMYTI:I", "OBN_DOBA:I"}, 1,
                                  {{"101", "100", "20"}});
            hs_ = vzorky::Tabulka(tmp.path(), "TAB_HS.DB");
        }
        // Only a plain pointer is handed over, so hs_ must hold the table for as long as a unit
        // uses it.
        c->PripojTabulku(TCis::Tb_HS, hs_.get());
        return lhc;
    }

    // The group is given as "1" but appears as " 1" in the expected rows.
    static TPorostniSkupina* Skup(TLHC& lhc, const char* psk = "1") { return Group(Stand(&lhc), psk, 1.0); }
    static TEtaz* Etaz(TLHC& lhc) { return Storey(Skup(lhc), " 1"); }
    static void Kategorie(TLHC& lhc, std::initializer_list<const char*> kody)
    {
        // The code goes both to New and to KATEGORIE, by which the walk makes the row current. The
        // order of the codes is the order of the rows and matters to code 120.
        for (const char* kod : kody)
            New<TKategorie1>(Stand(&lhc)->GetKategorie1MN(), kod)->KATEGORIE = kod;
    }

    framework::TOwned<TTabulka> hs_;
};

TEST_F(Ciselniky, Cases)
{
    // Each case has a name, the enabled codes, a function that builds the data, and the expected
    // rows. The parts of a row are compartment, subcompartment, stand, group, storey, code and
    // text; place parts deeper than the level of the finding stay empty.
    const TPripad pripady[] = {
        {"urgency of cleaning", {12},
         [](TLHC& l) {
             // The empty urgency and "1" pass; only the "7" of storey 2 gives a row.
             TPorostniSkupina* s = Skup(l);
             Storey(s, " 1")->PRO_NAL = "";
             Storey(s, " 2")->PRO_NAL = "7";
             Storey(s, " 3")->PRO_NAL = "1";
         },
         {R("12|a|1| 1| 2|12|Naléhavost prořezávky \"7\" neni v číselníku.")}},
        {"manager missing", {32}, [](TLHC&) {}, {R("12|a|1|||32|Číslo odb.les.hospodáře \"\" neni v číselníku.")}},
        {"immissions", {34},
         [](TLHC& l) {
             // Blanks around the slash make no difference: "0/1" and "0 / 1" both pass, and only
             // "9" is reported.
             TEtaz* e = Etaz(l);
             Set(Species(e, "SM"), "IMISE", "0/1");
             Set(Species(e, "BK"), "IMISE", "0 / 1");
             Set(Species(e, "JD"), "IMISE", "9");
         },
         {R("12|a|1| 1| 1|34|U dřeviny \"JD\" nejsou imise \"9\" v číselníku.")}},
        {"species code", {36},
         [](TLHC& l) {
             TEtaz* e = Etaz(l);
             Species(e, "SM");
             Species(e, "XY");
         },
         {R("12|a|1| 1| 1|36|Označení dřeviny \"XY\"není v číselníku.")}},
        {"category 10 first", {120}, [](TLHC& l) { Kategorie(l, {"10", "20b"}); },
         {R("12|a|1|||120|Kategorie 10 nesmí mít žádný překryv.")}},
        {"category 10 second", {120}, [](TLHC& l) { Kategorie(l, {"20b", "10"}); },
         {R("12|a|1|||120|Kategorie 10 nesmí mít žádný překryv."),
          R("12|a|1|||120|Kategorie 20b nesmí být nadřazená katgorii10")}},
        {"one category", {120}, [](TLHC& l) { Kategorie(l, {"20b"}); }, {}},
        {"no category", {7, 120}, [](TLHC&) {},
         {R("12|a|1|||120|Není vyplněna kategorie"), R("12|a|1|||7|Není vyplněna kategorie")}},
        {"category rows", {7}, [](TLHC& l) { Kategorie(l, {"10", "99"}); },
         {R("12|a|1|||7|Označení kategorie \"99\" neni v číselníku.")}},
        {"one organisational level", {40},
         [](TLHC& l) { New<TOrg_Uroven>(Stand(&l)->GetOrg_UrovenMN(), "1")->ORG_UROVEN = 1; },
         {R("12|a|1|||40|Neexistuje 2.organizační úroveň.")}},
        // (by the separate tables, the default switch; a stand they do not list is of category 10)
        {"categories against the stand table", {8}, [](TLHC& l) { Kategorie(l, {"21a", "32a"}); },
         {R("12|a|1|||8|Kategorie z tabulky PorKTG.DB (zevlo\\číselníky PHS\\ktg zvlst. a ochr prir\\kategorie):\"10\" "
            "se liší od kategorie v porostu \"21a/32a\"")}},
        {"category 10 as the table gives it", {8}, [](TLHC& l) { Kategorie(l, {"10"}); }, {}},
        {"special status against its table", {126},
         [](TLHC& l) { New<TZvlSt>(Stand(&l)->GetZvlStMN(), "6")->ZVL_STATUT = "6"; },
         {R("12|a|1|||126|Zvl.statut z tabulky PorZVLst.DB (zevlo\\číselníky PHS\\ktg zvlst. a ochr prir\\zvláštní "
            "statut):\"\" se liší od zvl.statutu v porostu \"6\"")}},
        {"no organisational level", {39}, [](TLHC&) {}, {R("12|a|1|||39|Neexistuje 1.organizační úroveň.")}},
        {"organisational level not in its table", {39},
         [](TLHC& l) { New<TOrg_Uroven>(Stand(&l)->GetOrg_UrovenMN(), "1")->ORG_UROVEN = 7; },
         {R("12|a|1|||39|Číslo 1.organizační úrovně \"7\" neni v číselníku.")}},
        {"forest types of non-forest land", {128},
         [](TLHC& l) {
             // The first row passes on both fields; the second fails on both and gives two
             // findings under the one code 128.
             auto* dobre = New<TBezlesi>(Stand(&l)->GetBezlesiMN(), "1");
             dobre->BZL = 1;
             Set(dobre, "LT", "1K2");
             Set(dobre, "SLT", "1K");
             auto* spatne = New<TBezlesi>(Stand(&l)->GetBezlesiMN(), "2");
             spatne->BZL = 2;
             Set(spatne, "LT", "12");
             Set(spatne, "SLT", "3");
         },
         {R("12|a|1|||128|U bezlesi 2  je chybně nebo chybí LT."),
          R("12|a|1|||128|U bezlesi 2  je chybně nebo chybí SLT.")}},
        {"office missing from its table", {25}, [](TLHC& l) { Set(Skup(l), "LES_URAD", "9999"); },
         {R("12|a|1| 1||25|Označení okresního úřadu \"9999\" není v číselníku.")}},
        {"office of extended powers", {105},
         [](TLHC& l) {
             // Two groups under one stand: 1000 passes, and only 3701 gives a row.
             Set(Skup(l, "1"), "LES_URAD", "3701");
             Set(Skup(l, "2"), "LES_URAD", "1000");
         },
         {R("12|a|1| 1||105|Označení obce s rozšířenou působností \"3701\" není v číselníku.")}},
        {"forest type group", {107},
         [](TLHC& l) {
             // 4K1 begins with 4K, but the stored group is 3K, so the two disagree.
             TPorostniSkupina* s = Skup(l);
             Set(s, "LT", "4K1");
             Set(s, "SLT", "3K");
         },
         {R("12|a|1| 1||107|Sopubor lesních typů \"3K\" se liší od lesního typu \"4K1\".")}},
        {"management set", {9, 41},
         [](TLHC& l) {
             // Storey 1 has a known set but rotation 90 against 100 in the table, which gives the
             // row of code 41; its regeneration period of 20 agrees. Storey 2 has set 102, which
             // the table lacks, so it gets the row of code 9 and none of 41.
             TPorostniSkupina* s = Skup(l);
             TEtaz* e = Storey(s, " 1");
             e->HS = 101;
             e->OBMYTI = 90;
             e->OBN_DOBA = 20;
             e->POC_OBNOVY = 5;
             Storey(s, " 2")->HS = 102;
         },
         {R("12|a|1| 1| 1|41|Hospodářský soubor \"101\" má v PHS obmýtí 100 ,ale v zápisníku je 90"),
          R("12|a|1| 1| 2|9|Hospodářský soubor \"102\" neni v číselníku.")}},
        {"set by the rules unchanged", {10}, [](TLHC& l) { Etaz(l)->HS = 101; }, {}},

    };
    OverPripady(pripady, [this] { return CelekSCiselniky(); });
}

// Rules of every family in the walk's order: subcompartment, stand, its
// category rows, the group, the storey, its species and afforestation rows.
TEST_F(Ciselniky, FamiliesInWalkOrder)
{
    // The sample place 12, a, 1 itself breaks codes 1 and 3, which want a capital letter for the
    // subcompartment and a small one for the stand.
    auto lhc = CelekSCiselniky();
    Kategorie(*lhc, {"99"});
    TPorostniSkupina* s = Skup(*lhc);
    s->PSK_TEXT = QString::fromUtf8("Další LT: 3K1");
    TEtaz* e = Storey(s, " 2");
    e->VEK = 25;
    e->ZAKM = 10;
    Species(e, "XY", 100);
    Planting(e, "QQ", 100, 0.1)->ZAL_DRUH = "2";
    // The enabled codes are listed by number, but the rows come in walk order: 135 of the group
    // precedes 56 of the storey, then come 36 of the species and 38 and 48 of the planting. The
    // row of 48 leaves the storey part empty and names the storey in its text.
    EXPECT_EQ(Text(Zkontroluj(*lhc, {1, 3, 7, 36, 38, 48, 56, 135})),
              Text({R("12|a||||1|Chybné označení dílce - Dílec musí být označen velkým písmenem."),
                    R("12|a|1|||3|Chybné označení porostu - Porost musí být označen malým písmenem."),
                    R("12|a|1|||7|Označení kategorie \"99\" neni v číselníku."),
                    R("12|a|1| 1||135| Další lesní typy nejsou v poznámce PSK_TEXT úplné."),
                    R("12|a|1| 1| 2|56|Věk etáže 25 neodpovídá označení skupiny."),
                    R("12|a|1| 1| 2|36|Označení dřeviny \"XY\"není v číselníku."),
                    R("12|a|1| 1| 2|38|Označení dřeviny zalesnění \"QQ\" není v číselníku."),
                    R("12|a|1| 1||48|V etáži \" 2 \" je podivný druh zalesnění 2.")}));
}

// The management set by a rule of the unit's management-set container (a
// storey over 10 years gets set 77) and the terrain group by its type: the
// differences are written and the stored values put back.
TEST_F(Ciselniky, ComputedValuesPutBack)
{
    auto lhc = CelekSCiselniky();
    auto* kontejner = new TCiselVardo();
    kontejner->SetName(QStringLiteral("CiselVardo"));
    lhc->SetNextElement(kontejner);
    // Age 20 meets VEK > 10, so set 77 is computed and differs from the stored 101; the storey of
    // age 5 doesn't meet it and gives no row.
    auto* pravidlo = New<TSpecPodHSPhs>(kontejner->SpecPodHSPhs(), "1");
    pravidlo->PodminHS = "VEK > 10";
    pravidlo->MinZastoupHS = "0";
    pravidlo->UrciHS = "77";
    TPorostniSkupina* s = Skup(*lhc);
    s->Terenni_skupina = "X";
    s->TER_TYP = "14";
    TEtaz* e = Storey(s, " 1");
    e->HS = 101;
    e->VEK = 20;
    TEtaz* mlada = Storey(s, " 2");
    mlada->HS = 101;
    mlada->VEK = 5;
    // 108 comes before 10 because the rules of the group run before those of its storeys.
    EXPECT_EQ(Text(Zkontroluj(*lhc, {10, 108})),
              Text({R("12|a|1| 1||108|V datech je terenni skupina \"X\" ale vypočtená je \"B\"."),
                    R("12|a|1| 1| 1|10|Hospodářský soubor zadaný \"101\" je různý od souboru vypočteného \"77\" dle PHS.")}));
    // The computed "B" and 77 must not stay behind in the data, since a check may only report a
    // difference.
    EXPECT_EQ(s->Terenni_skupina, QString("X"));
    EXPECT_EQ(e->HS, 101);
    EXPECT_EQ(mlada->HS, 101);
}

} // namespace
} // namespace galvet
