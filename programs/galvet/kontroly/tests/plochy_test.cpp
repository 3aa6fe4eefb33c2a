// The area checks of stand groups and land rows through the walk.
#include "programs/galvet/kontroly/gis.h"
#include "programs/galvet/kontroly/tests/pripady.h"

namespace galvet {
namespace {

using namespace forest;

// Builds stand groups and land rows with chosen areas for the case tables below. An expected row
// gives ODD, DIL, Por, Skup, ETAZ, CisKont and Poznamka in that order, so "12|a|1|||68|" with an
// empty Skup belongs to a land row, while "12|a|1| 1||68|" belongs to group 1.
class Plochy : public PripadyPruchodu {
protected:
    // Areas of an areal element: plan, official, GIS, quality.
    static void Nastav(TLesniPlosnyPrvek* p, double plocha, double vymera, double plocha0, int kvalita = 1)
    {
        p->StoredPlocha = plocha;
        p->Vymera = vymera;
        p->Plocha0 = plocha0;
        p->KVAL_P = kvalita;
    }
    // Quality defaults to 1, so a case that names none is held to the rule of code 68, plan area
    // against official area.
    static TPorostniSkupina* Skup(TLHC& l, double plocha, double vymera, double plocha0, int kvalita = 1)
    {
        TPorostniSkupina* s = Group(Stand(&l), "1", plocha);
        Nastav(s, plocha, vymera, plocha0, kvalita);
        return s;
    }
    // The number also goes into the property named by `vlastnost`, so 5 with "BZL" is what a note
    // prints as "bezlesí 5".
    template <class T>
    static T* Radek(TLesniMnozina* seznam, int cislo, const char* vlastnost)
    {
        auto* r = New<T>(seznam, QString::number(cislo));
        Set(r, vlastnost, QString::number(cislo));
        return r;
    }

    // No GIS table: the P0110 walk reports the compartment missing.
    TBehGIS gis{tmp.path()};
};

TEST_F(Plochy, AreasByQuality)
{
    // Areas are compared after rounding to two decimals: 2.341 and 2.3449 both give 2.34 and pass,
    // 2.33 does not. With quality 2 the GIS area takes the place of the official one, so 1.2349
    // passes against 1.23 and 1.25 is reported.
    Over({
        {"quality 1, equal at 2 decimals", {68}, [](TLHC& l) { Skup(l, 2.341, 2.3449, 2.341); }, {}},
        {"quality 1, official area differs", {68}, [](TLHC& l) { Skup(l, 2.341, 2.33, 2.341); },
         {"12|a|1| 1||68| Kvalita plochy je 1 a plocha skupiny se nerovná výměře."}},
        {"quality 2, GIS area rounded", {69}, [](TLHC& l) { Skup(l, 1.23, 1.23, 1.2349, 2); }, {}},
        {"quality 2, GIS area differs", {69}, [](TLHC& l) { Skup(l, 1.23, 1.23, 1.25, 2); },
         {"12|a|1| 1||69| Kvalita plochy je 2 a PSK_P=1,230 se nerovná PSK_P0=1,250"}},
        {"plan area neither official nor GIS", {98}, [](TLHC& l) { Skup(l, 1, 1.5, 1.4); },
         {"12|a|1| 1||98| Plocha skupiny v LHP 1,000 se nerovná výměře 1,500 ani ploše 1,40000."}},
        {"plan area the official one", {98}, [](TLHC& l) { Skup(l, 1.5, 1.5, 1.4); }, {}},
        {"the three codes of one rule in order", {68, 69, 98},
         [](TLHC& l) {
             // The group breaks 68 and 98 (1 against 1.5 and 1.4), the land row 69 and 98 (1
             // against 2 and 3, quality 3). The group is built first, yet the walk reports the
             // land row before it.
             Skup(l, 1, 1.5, 1.4);
             auto* b = Radek<TBezlesi>(Stand(&l)->GetBezlesiMN(), 5, "BZL");
             Nastav(b, 1, 2, 3, 3);
         },
         {"12|a|1|||69| Kvalita plochy u bezlesí 5 je 3 a BZL_P=1,000 se nerovná BZL_P0=3,000",
          "12|a|1|||98| Plocha bezlesí 5 v LHP 1,000 se nerovná výmeře 2,000 ani ploše 3,000.",
          "12|a|1| 1||68| Kvalita plochy je 1 a plocha skupiny se nerovná výměře.",
          "12|a|1| 1||98| Plocha skupiny v LHP 1,000 se nerovná výměře 1,500 ani ploše 1,40000."}},
        {"land rows", {68},
         [](TLHC& l) {
             // Both rows have equal plan and GIS areas, so only the official area of 2 can cause
             // the finding.
             TPorost* p = Stand(&l);
             Nastav(Radek<TOstatni>(p->GetOstatniMN(), 7, "OST"), 1, 2, 1);
             Nastav(Radek<TJinyPozemek>(p->GetJinyPozemekMN(), 2, "JP"), 1, 2, 1);
         },
         {"12|a|1|||68| Kvalita plochy u ostatní 7 je 1 a plocha skupiny se nerovná výměře.",
          "12|a|1|||68| Kvalita plochy u jiného pozemku 2 je 1 a plocha skupiny se nerovná výměře."}},
    });
}

TEST_F(Plochy, AreasAgainstTheSumsOfP0110)
{
    // Code 72 comes along with 70 and 71 although no case lists it, so every case here starts with
    // the row about the missing compartment.
    Over({
        {"51 m² apart", {70},
         [](TLHC& l) {
             // The sum from P0110 is set by hand. A gap of 0.0051 ha is 51 m² and still passes;
             // the next case has 0.0052 and is reported, which pins the limit between them.
             TPorostniSkupina* s = Skup(l, 1, 1, 1.0);
             s->PlochaDleP0110 = 1.0051;
             s->KontrolaP0110 = 1;
         },
         {"12|||||72|Oddělení \"12\" neni v P0110."}},
        {"52 m² apart", {70},
         [](TLHC& l) {
             TPorostniSkupina* s = Skup(l, 1, 1, 1.0);
             s->PlochaDleP0110 = 1.0052;
             s->KontrolaP0110 = 1;
         },
         {"12|||||72|Oddělení \"12\" neni v P0110.",
          "12|a|1| 1||70|Není chyba, pouze námět k zamyšlení. Načtená plocha P0 skup. 1,0000 neodpovídá ploše v P0110  1,0052."}},
        {"no rows in P0110", {71},
         [](TLHC& l) {
             // KontrolaP0110 is not set here, so the group gets its own row of code 72. The rows
             // of code 71 set the official area (1.2, 0.5, 0.25), not the plan area of 1, against
             // zero.
             Skup(l, 1, 1.2, 1);
             auto* o = Radek<TOstatni>(Stand(&l)->GetOstatniMN(), 7, "OST");
             Nastav(o, 1, 0.5, 1);
             auto* b = Radek<TBezlesi>(Stand(&l)->GetBezlesiMN(), 5, "BZL");
             Nastav(b, 1, 0.25, 1);
             b->SKUPPARC = "12";
         },
         {"12|||||72|Oddělení \"12\" neni v P0110.",
          "12|a|1|||72| Ostatní 7 není v P0110.",
          "12|a|1|||71|U ostatní 7 výměra 0,500 neodpovídá výměře v P0110 0,000.",
          "12|a|1|||72|Bezlesí 5 katastr 0 sk.parcel 12 není v P0110.",
          "12|a|1|||71|U bezlesí 5 katastr 0 sk.parcel 12 výměra 0,250 neodpovídá výměře v P0110  0,000 .",
          "12|a|1| 1||72|Skupina není v P0110.",
          "12|a|1| 1||71|Výměra skupiny 1,200 neodpovídá výměře v P0110  0,000."}},
    });
}

} // namespace
} // namespace galvet
