// The species and damage checks through the walk.
#include "programs/galvet/kontroly/tests/pripady.h"

#include "forest/base/vlastnosti.h"
#include "forest/model/sets.h"

namespace galvet {
namespace {

using namespace forest;

// Smrk builds the smallest tree that the species checks can walk, and Zasoby writes volumes onto
// its row. Both return the row, so a case can nest them and then change only the fields its check
// reads.
class Dreviny : public PripadyPruchodu {
protected:
    // Group 1 of the area, storey 1 with the felling area, one spruce row.
    static TDrevina* Smrk(TLHC& lhc, double plochaSkupiny = 1, double TO_P = 0)
    {
        // The area goes to the group, not the storey: the checks multiply or divide by it, so a
        // total of 604 on an area of 2 recomputes to 302 per hectare.
        TEtaz* e = Storey(Group(Stand(&lhc), "1", plochaSkupiny), "1");
        // An area equal to the group's means the whole group is felled, which the checks judge by
        // other rules than a partial felling.
        e->TO_P = TO_P;
        TDrevina* d = Species(e, "SM", 100);
        d->BON_A = 20;
        // Thickness and height of 10 give a slenderness of 1, so only the cases that change them
        // come near the limit of 0.5.
        d->TLOUSTKA = 10;
        d->VYSKA = 10;
        return d;
    }
    // Stock per hectare and in total, the way it was entered, felling volumes.
    static TDrevina* Zasoby(TDrevina* d, int ha, int cel, const char* zpusob = "1", int tv = 0, int to = 0)
    {
        // The two stocks are set independently, so a case can make them contradict each other.
        d->StoredDR_ZAS_HA = ha;
        d->StoredDR_ZAS_CEL = cel;
        // The way of entry decides which stock is recomputed: the cases for code 94 pass "2" and
        // check the stock per hectare, those for 95 keep "1" and check the total.
        d->ZPZADZAS = zpusob;
        d->StoredDR_TV = tv;
        // Codes 113 and 121 weigh this against stock and felling area. With 200 per hectare, 260
        // felled on 1 ha exceeds 125 % (250), and 300 on 2 ha is 150, under 90 % (180). For 121,
        // half a hectare should yield 100: 90 is reported, 101 passes.
        d->StoredDR_TO = to;
        return d;
    }
};

TEST_F(Dreviny, Cases)
{
    // Each case gives a name, the codes to run, the change to the unit and the exact findings; an
    // empty list means the check must stay silent. The 95 cases with 1010 against 1000 differ by
    // 10 both times, yet only the one with 1 per hectare is reported.
    Over({
        {"negative thinning only", {65}, [](TLHC& l) { Zasoby(Smrk(l, 1), 100, 100, "1", -5); },
         {"12|a|1| 1| 1|65|U \"SM je objem TV  \"-5\" záporný."}},
        {"thinning over the stock", {65}, [](TLHC& l) { Zasoby(Smrk(l, 1), 50, 50, "1", 60); },
         {"12|a|1| 1| 1|65|U \"SM je objem TV  \"60\" a zásoba je \"50\"."}},
        {"felling over the stock", {66}, [](TLHC& l) { Zasoby(Smrk(l, 1), 50, 50, "1", 0, 60); },
         {"12|a|1| 1| 1|66|U \"SM je objem TO  \"60\" a zásoba je \"50\"."}},
        {"stock per hectare off by 2", {94}, [](TLHC& l) { Zasoby(Smrk(l, 2), 300, 604, "2"); },
         {"12|a|1| 1| 1|94| Hektarová zásoba u dřeviny SM je 300 ale vypočtená je 302"}},
        {"stock per hectare off by 1", {94}, [](TLHC& l) { Zasoby(Smrk(l, 2), 300, 602, "2"); }, {}},
        {"total stock against one per hectare", {95}, [](TLHC& l) { Zasoby(Smrk(l, 1010), 1, 1000); },
         {"12|a|1| 1| 1|95| Celková zásoba u dřeviny SM je 1000 ale vypočtená je 1010zp.z je 1  9901  10100"}},
        {"total stock against 250 per hectare", {95}, [](TLHC& l) { Zasoby(Smrk(l, 4.04), 250, 1000); }, {}},
        {"total stock off by 1", {95}, [](TLHC& l) { Zasoby(Smrk(l, 999), 1, 1000); }, {}},
        {"recomputed total of 0", {95}, [](TLHC& l) { Zasoby(Smrk(l, 0.0), 0, 1000); }, {}},
        {"odd site index", {109}, [](TLHC& l) { Smrk(l)->BON_A = 15; }, {"12|a|1| 1| 1|109|U \"SM je chybně bonita  \""}},
        {"valid site index", {109}, [](TLHC& l) { Smrk(l)->BON_A = 24; }, {}},
        {"slenderness 0.5", {110}, [](TLHC& l) { Smrk(l)->VYSKA = 5; },
         {"12|a|1| 1| 1|110|U \"SM\" je podivný štíhlostní koeficient."}},
        {"slenderness 0.51", {110},
         [](TLHC& l) {
             TDrevina* d = Smrk(l);
             // 0.51 needs a finer scale than the default thickness of 10: 51 / 100 lies just above
             // the reported 0.5.
             d->TLOUSTKA = 100;
             d->VYSKA = 51;
         },
         {}},
        {"whole group felled with the whole stock", {113}, [](TLHC& l) { Zasoby(Smrk(l, 2, 2), 200, 400, "1", 0, 400); },
         {}},
        {"whole group felled, part of the stock", {113}, [](TLHC& l) { Zasoby(Smrk(l, 2, 2), 200, 400, "1", 0, 300); },
         {"12|a|1| 1| 1|113|U dreviny SM jsou kubíky T0=300 různé od celé zásoby=400 i když je těžená celá plocha skupiny.",
          "12|a|1| 1| 1|113|U dreviny SM je těžená zásoba po hektaru menší než 90% zasoby po hekteru ve skupině."}},
        {"felled stock per hectare over 125 %", {113}, [](TLHC& l) { Zasoby(Smrk(l, 2, 1), 200, 400, "1", 0, 260); },
         {"12|a|1| 1| 1|113|U dreviny SM je těžená zásoba po hektaru větší než 125% zasoby po hektaru ve skupině."}},
        {"felling without stock per hectare", {113}, [](TLHC& l) { Zasoby(Smrk(l, 2, 0.5), 0, 0, "1", 0, 10); },
         {"12|a|1| 1| 1|113|U dreviny SM jsou kubíky T0=10 různé ale zásoba na 1ha =0"}},
        {"computed felling off", {121}, [](TLHC& l) { Zasoby(Smrk(l, 2, 0.5), 200, 400, "1", 0, 90); },
         {"12|a|1| 1| 1|121|U dreviny SM je těžená zásoba(90) různá od zásoby po hektaru krát plocha těžby(100)."}},
        {"computed felling within 1", {121}, [](TLHC& l) { Zasoby(Smrk(l, 2, 0.5), 200, 400, "1", 0, 101); }, {}},
        {"felling entered by hand", {121},
         [](TLHC& l) {
             // The same numbers as in the case "computed felling off", where 90 against 100 is
             // reported.
             TDrevina* d = Zasoby(Smrk(l, 2, 0.5), 200, 400, "1", 0, 90);
             d->VytvorVlastnosti();
             // The aqua colour on DR_TO marks the felling as entered by hand, and that alone
             // silences the finding.
             NastavBarvuVlastnosti(d, QStringLiteral("DR_TO"), clAqua);
         },
         {}},
        {"whole group felled, strict", {121}, [](TLHC& l) { Zasoby(Smrk(l, 2, 2), 200, 400, "1", 0, 300); },
         {"12|a|1| 1| 1|121|U dreviny SM jsou kubíky T0=300 různé od celé zásoby=400 i když je těžená celá plocha skupiny."}},
        {"damage other than 26", {88},
         [](TLHC& l) {
             TDrevina* d = Smrk(l);
             // 26 sits beside 27 in one row to show that the accepted damage is passed over while
             // the other is still reported.
             New<TPoskozeni>(d->PoskozeniMN(), "26")->POSKOZ_D = 26;
             New<TPoskozeni>(d->PoskozeniMN(), "27")->POSKOZ_D = 27;
         },
         {"12|a|1| 1| 1|88|U dřeviny \"SM\" je poškození \"27\" různé od 26."}},
        // A species row and its dead-standing part under one code: each
        // row is checked once, with its own damages.
        {"damages of two rows of one code", {88},
         [](TLHC& l) {
             TDrevina* zivy = Smrk(l);
             New<TPoskozeni>(zivy->PoskozeniMN(), "27")->POSKOZ_D = 27;
             TDrevinaMN* dreviny = zivy->OwnerEtaz()->GetDrevinaMN();
             dreviny->SetNovyPrvekVzdy(QStringLiteral("SM"));
             // Both rows carry the code SM, so the new one is taken by its position at the end of
             // the list.
             auto* souse = dynamic_cast<TDrevina*>(dreviny->Element(dreviny->GetCount() - 1));
             Set(souse, "DR_ZKR", QStringLiteral("SM"));
             souse->PROC_SOUS = 100;
             // A damage other than the first row's 27 tells the findings apart: reading the first
             // row twice would give 27 twice.
             New<TPoskozeni>(souse->PoskozeniMN(), "28")->POSKOZ_D = 28;
         },
         {"12|a|1| 1| 1|88|U dřeviny \"SM\" je poškození \"27\" různé od 26.",
          "12|a|1| 1| 1|88|U dřeviny \"SM\" je poškození \"28\" různé od 26."}},
    });
}

} // namespace
} // namespace galvet
