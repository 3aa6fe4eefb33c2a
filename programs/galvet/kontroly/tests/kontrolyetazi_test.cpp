// The storey checks through the walk.
#include "programs/galvet/kontroly/tests/pruchodtest.h"

namespace galvet {
namespace {

using namespace forest;

// Fixture that builds storeys with chosen age, stocking and planting in a group of 1 ha, unless a
// case gives another area. The area limits in the cases below are measured against that 1 ha.
class KontrolyEtazi : public PruchodTest {
protected:
    static TPorostniSkupina* Skup(TLHC& lhc, const char* psk = "1", double plocha = 1.0)
    {
        return Group(Stand(&lhc), psk, plocha);
    }
    // Age and stocking are parameters because most storey checks depend on them; felling and
    // thinning fields stay as Storey leaves them until a case sets them.
    static TEtaz* Etaz(TPorostniSkupina* s, const char* etaz, int vek, int zakm = 10)
    {
        TEtaz* e = Storey(s, etaz);
        e->VEK = vek;
        e->ZAKM = zakm;
        return e;
    }
    // A single beech planting with the full share of 100, so that a case varies just the kind of
    // afforestation and the area.
    static TZalesneni* Zalesneni(TEtaz* e, const char* druh, double plocha)
    {
        TZalesneni* z = Planting(e, "BK", 100, plocha);
        z->ZAL_DRUH = druh;
        return z;
    }
};

// Runs the walk over one small unit per case and compares the rows reported. Just the listed codes
// are on, so a unit may break other storey rules without this showing in the expected rows.
TEST_F(KontrolyEtazi, Cases)
{
    const TPripad pripady[] = {
        {"clearing in order", {42, 43, 44, 45, 46, 47, 48},
         [](TLHC& l) {
             // A clearing that satisfies the seven checks: age 0, designation 0, no species rows,
             // and 0.5 ha planted with kind 1 on 0.5 ha.
             TEtaz* e = Etaz(Skup(l), " 0", 0, 0);
             e->ETAZ_PP = 0.5;
             Zalesneni(e, "1", 0.5);
         },
         {}},
        {"clearing with faults", {42, 44, 46, 48},
         [](TLHC& l) {
             // The same clearing with one fault per check: designation 1 (44), a species row at
             // age 0 (42), 0.3 ha planted on 0.5 ha (46) and kind 2 (48).
             TEtaz* e = Etaz(Skup(l), " 1", 0, 0);
             e->ETAZ_PP = 0.5;
             Species(e, "SM", 100);
             Zalesneni(e, "2", 0.3);
         },
         {R("12|a|1| 1||42|V etáži \" 1 \" je věk roven 0 ale existují dřevinné řádky."),
          R("12|a|1| 1||44|V etáži \" 1 \" je věk roven 0 ale označení neodpovídá holině."),
          R("12|a|1| 1||46|V etáži \" 1 \" je plocha zalesnění různá od plochy holiny."),
          R("12|a|1| 1||48|Na holině \" 1 \" nesmí být druh zalesnění 2.")}},
        {"kind of afforestation by age", {48},
         [](TLHC& l) {
             // Kind 2 is accepted at age 20 and reported at 25. In an old storey with felling it
             // is kind 1 that is reported.
             TPorostniSkupina* s = Skup(l);
             Zalesneni(Etaz(s, " 2", 20), "2", 0.1);
             Zalesneni(Etaz(s, " 3", 25), "2", 0.1);
             TEtaz* tezba = Etaz(s, " 9", 90);
             tezba->TO_P = 0.5;
             Zalesneni(tezba, "1", 0.5);
         },
         {R("12|a|1| 1||48|V etáži \" 3 \" je podivný druh zalesnění 2."),
          R("12|a|1| 1||48|V etáži \" 9 \" je těžba a druh zalesnění 1.")}},
        {"felling against the group area", {50},
         [](TLHC& l) {
             // The group has 1.0 ha. An excess of 0.004 ha is passed over and one of 0.006 ha is
             // reported.
             TPorostniSkupina* s = Skup(l);
             Etaz(s, " 9", 90)->TO_P = 1.004;
             Etaz(s, "10", 100)->TO_P = 1.006;
         },
         {R("12|a|1| 1||50|V etáži \"10 \" je plocha těžby mýtní větší než plocha skupiny.")}},
        {"thinning against the group area", {51, 53},
         [](TLHC& l) {
             // Neither 0.6 ha in storey 5 exceeds the group, but their sum of 1.2 does (51), and
             // thinning alone covers less than the group (53). In storey 6 thinning has 1.2 ha by
             // itself, so both messages of 51 come, the sum being 1.2 with no felling added.
             TPorostniSkupina* s = Skup(l);
             TEtaz* e = Etaz(s, " 5", 50);
             e->TV_P = 0.6;
             e->TO_P = 0.6;
             Etaz(s, " 6", 60)->TV_P = 1.2;
         },
         {R("12|a|1| 1||51|V etáži \" 5 \" je plocha těžby předmýtní+obnovní 1,200 větší než plocha skupiny 1,000."),
          R("12|a|1| 1||53|V etáži \" 5 \" je plocha těžby předmýtní menší než plocha skupiny."),
          R("12|a|1| 1||51|V etáži \" 6 \" je plocha těžby předmýtní 1,200 větší než plocha skupiny 1,000."),
          R("12|a|1| 1||51|V etáži \" 6 \" je plocha těžby předmýtní+obnovní 1,200 větší než plocha skupiny 1,000.")}},
        {"urgency and number of thinnings", {62},
         [](TLHC& l) {
             // An area of 0.004 ha counts as 0, so storey 3 has a thinning without area; 0.005 ha
             // in storey 4 already counts. Storey 5 has the opposite gap, an urgency with no
             // number of thinnings.
             TPorostniSkupina* s = Skup(l);
             TEtaz* bezPlochy = Etaz(s, " 3", 30);
             bezPlochy->TV_POC = 1;
             bezPlochy->TV_P = 0.004;
             TEtaz* sPlochou = Etaz(s, " 4", 40);
             sPlochou->TV_POC = 1;
             sPlochou->TV_P = 0.005;
             Etaz(s, " 5", 50)->TV_NAL = "1";
         },
         {R("12|a|1| 1| 3|62|Naléhavost těžby výchovné je \"\" a plocha zásahu je 0."),
          R("12|a|1| 1| 5|62|Naléhavost těžby výchovné je \"1\" a pocet zásahů je \"0\".")}},
        {"no intervention", {138},
         [](TLHC& l) {
             // The storeys share stocking 9 and have nothing planned. Ages 3 and 90 are passed
             // over and age 4 is reported, so age decides here.
             TPorostniSkupina* s = Skup(l);
             Etaz(s, " 1", 3, 9);
             Etaz(s, " 9", 90, 9);
             Etaz(s, " 2", 4, 9);
         },
         {R("12|a|1| 1||138|V etáži \" 2 \" je věk=4 zakmenění=9 a není naplánován žádný zásah.")}},
        {"stocking of a single storey", {55, 129},
         [](TLHC& l) { Species(Etaz(Skup(l), " 5", 50, 6), "SM", 100); },
         {R("12|a|1| 1| 5|55| Zakmenění 6 je neobvyklé.")}},
        {"stocking over 13", {55, 129}, [](TLHC& l) { Species(Etaz(Skup(l), " 5", 50, 14), "SM", 100); },
         {R("12|a|1| 1| 5|55| Zakmenění 14 je neobvyklé."), R("12|a|1| 1| 5|129| Zakmenění 14 je neobvyklé.")}},
        {"species shares", {58},
         [](TLHC& l) {
             // 60 + 40 + 0 makes 100, so the sum is in order and just the species with share 0 is
             // reported.
             TEtaz* e = Etaz(Skup(l), " 5", 50);
             Species(e, "SM", 60);
             Species(e, "BK", 40);
             Species(e, "JD", 0);
         },
         {R("12|a|1| 1| 5|58|V etáži \" 5 \" u dřeviny \"JD\" je zastoupení rovno 0.")}},
        {"repeated species", {133, 100},
         [](TLHC& l) {
             // The second row is created as BK and only its stored code is changed to SM, which
             // leaves two rows of one species. The planting below is doubled in the same way.
             TEtaz* e = Etaz(Skup(l), " 5", 50);
             Species(e, "SM", 60);
             Species(e, "BK", 40)->StoredDR_ZKR = "SM";
             Zalesneni(e, "2", 0.1);
             Planting(e, "JD", 50, 0.1)->StoredZAL_DR = "BK";
         },
         {R("12|a|1| 1||100|V zalesnění se opakuje dřevina."), R("12|a|1| 1||133|V zastoupeni se opakuje dřevina.")}},
        {"multiple interventions", {67, 89, 93},
         [](TLHC& l) {
             // Two cleanings of urgency 2 together with a thinning. Check 67 fires twice, once for
             // the repeated cleaning and once for the thinning beside it; 89 objects to the number
             // 2 and 93 to both kinds in one storey.
             TEtaz* e = Etaz(Skup(l), " 2", 20);
             e->PRO_POC = 2;
             e->PRO_NAL = "2";
             e->PRO_P = 0.5;
             e->TV_POC = 1;
             e->TV_NAL = "1";
             e->TV_P = 0.5;
         },
         {R("12|a|1| 1| 2|67|Násobná prořezávka musí mít naléhavost 1"),
          R("12|a|1| 1| 2|67|Navržena proř. i TV. Proř. musí mít naléhavost 1"),
          R("12|a|1| 1| 2|89|Nasobnost prořezávky \"2\" je různá od 1."),
          R("12|a|1| 1| 2|93|V etáži se vyskytuje prořezávka i probírka.")}},
        {"felling fields without felling", {104},
         [](TLHC& l) {
             // The urgency is given without a felling species or area. A reason made of one blank
             // counts as empty, so the message names TO_NAL alone.
             TEtaz* e = Etaz(Skup(l), " 9", 90);
             e->StoredTO_NAL = "2";
             e->StoredTO_DUVOD = " ";
         },
         {R("12|a|1| 1||104| V etáži \" 9 \" je TO_NAL=\"2\" a není tam DR_TO ani TO_P.")}},
        {"partial areas of the group", {96},
         [](TLHC& l) {
             // The two areas are tested differently: the partial areas must add up to the group's
             // 1.0 ha, and 0.7 does not, while the actual area of a single storey must not exceed
             // it, and 1.2 does.
             TPorostniSkupina* s = Skup(l, "1", 1.0);
             TEtaz* e = Etaz(s, " 5", 50);
             e->ETAZ_PP = 0.7;
             e->ETAZ_PS = 1.2;
         },
         {R("12|a|1| 1||96|V porostní skupině  1  je součet parciálních ploch etáží(suma ETAZ_PP=0,700) různý od "
            "plochy skupiny(PSK_P=1,000)."),
          R("12|a|1| 1||96|V etáž  5  má plochu skutečnou ETAZ_PS=1,200 větší než plochu skupiny PSK_P=1,000).")}},
        {"summed stocking and urgent young storeys", {111, 114},
         [](TLHC& l) {
             // Stocking 8 + 5 gives 13 for the group, which is reported. The urgent cleaning at
             // age 20 and the urgent thinning at age 30 are two urgent interventions in one group,
             // which check 114 objects to.
             TPorostniSkupina* s = Skup(l);
             Etaz(s, " 2", 20, 8)->PRO_NAL = "1";
             Etaz(s, " 3", 30, 5)->TV_NAL = "1";
         },
         {R("12|a|1| 1||111|Suma zakmenění všech etáží ve skupině 13 je neobvyklé."),
          R("12|a|1| 1||114|V por. skupině je naléhavý zásah do 40 let a zároveň další naléhavé zásahy")}}, // (trailing blank cut by the table)
    };
    // The unit is passed as a function that makes one, so that a case need not start from the
    // faults built by the case before.
    OverPripady(pripady, [this] { return Unit(); });
}

} // namespace
} // namespace galvet
