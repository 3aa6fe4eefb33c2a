/*
 * Compares the recorded area of stand groups and other land rows with their measured extent, with
 * the loaded area and with the P0110 figures, and looks for land kinds missing from their code
 * list. The area rules are templates over a TDruhPlochy constant, which supplies the element, the
 * report level and the texts, so one body serves four kinds of element. Each call reads the
 * figures into a TPlochy, which also fills the placeholders of the message. The code-list rules
 * instead walk a whole list of the current stand.
 */
#include "programs/galvet/kontroly/plochy.h"
#include "programs/galvet/kontroly/dosazeni.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace galvet {

namespace {

using forest::Realne;
using forest::Text;

// The texts of one kind of areal element; {C} is the row's number.
struct TDruhPlochy {
    // Picks the element of this kind from the current ones. The rules dereference the result at
    // once, so each instance may run only at a step where that element is set.
    forest::TLesniPlosnyPrvek* (*Prvek)(const TAktualni&);
    const char* Cislo; // the number property, nullptr for a stand group
    int Uroven;
    const char* Text68;
    const char* Text69;
    const char* Text98;
    // Decimals of {P0} in Text98 only: five for a stand group, three for the other kinds.
    int DesetinyPlochy0V98;
    const char* Text70;
    const char* Text71;
};

// Since a stand group has no number property, {C} would be replaced by an empty text; its messages
// therefore do not use it.
const TDruhPlochy kSkupina{
    [](const TAktualni& a) -> forest::TLesniPlosnyPrvek* { return a.Skupina; },
    nullptr,
    3,
    " Kvalita plochy je {KVAL_P} a plocha skupiny se nerovná výměře.",
    " Kvalita plochy je {KVAL_P} a PSK_P={P} se nerovná PSK_P0={P0}",
    " Plocha skupiny v LHP {P} se nerovná výměře {V} ani ploše {P0}.",
    5,
    "Není chyba, pouze námět k zamyšlení. Načtená plocha P0 skup. {P0} neodpovídá ploše v P0110  {PG}.",
    "Výměra skupiny {V} neodpovídá výměře v P0110  {VG}.",
};
const TDruhPlochy kBezlesi{
    [](const TAktualni& a) -> forest::TLesniPlosnyPrvek* { return a.Bezlesi; },
    "BZL",
    2,
    " Kvalita plochy u bezlesí {C} je {KVAL_P} a plocha skupiny se nerovná výměře.",
    " Kvalita plochy u bezlesí {C} je {KVAL_P} a BZL_P={P} se nerovná BZL_P0={P0}",
    " Plocha bezlesí {C} v LHP {P} se nerovná výmeře {V} ani ploše {P0}.",
    3,
    "Není chyba, pouze námět k zamyšlení. U bezlesí {C} načtená plocha {P0} neodpovídá ploše v P0110 {PG}.",
    "U bezlesí {C} katastr {KU_KOD} sk.parcel {SKUPPARC} výměra {V} neodpovídá výměře v P0110  {VG} .",
};
const TDruhPlochy kJinyPozemek{
    [](const TAktualni& a) -> forest::TLesniPlosnyPrvek* { return a.JinyPozemek; },
    "JP",
    2,
    " Kvalita plochy u jiného pozemku {C} je {KVAL_P} a plocha skupiny se nerovná výměře.",
    " Kvalita plochy u jiného pozemku {C} je {KVAL_P} a JP_P={P} se nerovná JP_P0={P0}",
    " Plocha jineho pozemku  {C} v LHP {P} se nerovná výmeře {V} ani ploše {P0}.",
    3,
    "Není chyba, pouze námět k zamyšlení. U jiného pozemku {C} načtená plocha {P0} neodpovídá ploše v P0110 {PG}.",
    "U jiného pozemku {C} katastr {KU_KOD} sk.parcel {SKUPPARC} výměra {V} neodpovídá výměře v P0110  {VG}.",
};
const TDruhPlochy kOstatni{
    [](const TAktualni& a) -> forest::TLesniPlosnyPrvek* { return a.Ostatni; },
    "OST",
    2,
    " Kvalita plochy u ostatní {C} je {KVAL_P} a plocha skupiny se nerovná výměře.",
    " Kvalita plochy u ostatní {C} je {KVAL_P} a OST_P={P} se nerovná OST_P0={P0}",
    " Plocha ostatniho pozemku {C} v LHP {P} se nerovná výmeře {V} ani ploše {P0}.",
    3,
    "Není chyba, pouze námět k zamyšlení. U ostatní {C} načtená plocha {P0} neodpovídá ploše v P0110 {PG}.",
    "U ostatní {C} výměra {V} neodpovídá výměře v P0110 {VG}.",
};

// The areas of the element and how its texts name them.
struct TPlochy {
    // Held by reference, because Text reads further properties when a message is built. The
    // element must outlive this object.
    forest::TLesniPlosnyPrvek& Prvek;
    double Plocha, Vymera, Plocha0, PlochaP0110, VymeraP0110;
    qint32 Kvalita;

    explicit TPlochy(forest::TLesniPlosnyPrvek& p)
        : Prvek(p), Plocha(Realne(p, "Plocha")), Vymera(Realne(p, "Vymera")), Plocha0(Realne(p, "Plocha0")),
          PlochaP0110(Realne(p, "PlochaDleP0110")), VymeraP0110(Realne(p, "VymeraDleP0110")),
          Kvalita(forest::Cislo(p, "KVAL_P"))
    {
    }

    // The same set of values is offered to every pattern, which uses those it names. The two
    // counts of decimals affect only {P0} and {PG}; the other figures are shown with three.
    QString Text(const TDruhPlochy& druh, const char* vzor, int desetinyPlochy0 = 3, int desetinyP0110 = 3) const
    {
        const auto f = [](double x, int d) { return platform::FormatFixed(x, d); };
        return Dosad(QString::fromUtf8(vzor), {{"C", druh.Cislo ? forest::Text(Prvek, druh.Cislo) : QString()},
                                               {"KVAL_P", QString::number(Kvalita)},
                                               {"P", f(Plocha, 3)},
                                               {"V", f(Vymera, 3)},
                                               {"P0", f(Plocha0, desetinyPlochy0)},
                                               {"PG", f(PlochaP0110, desetinyP0110)},
                                               {"VG", f(VymeraP0110, 3)},
                                               {"KU_KOD", forest::Text(Prvek, "KU_KOD")},
                                               {"SKUPPARC", forest::Text(Prvek, "SKUPPARC")}});
    }
};

bool Rovno2(double a, double b)
{
    return dialogs::EqualToDecimals(2, a, b);
}

// Rounds to hundredths, the precision at which Rovno2 compares: 1.234 becomes 1.23.
double R(double x)
{
    return dialogs::RoundToPower(-2, x);
}

// Codes 68, 69 and 98, each tested before it writes.
template <const TDruhPlochy& D>
void PlochaVymeraKvalita(const TKontext& k)
{
    const TPlochy p(*D.Prvek(k.Prvky));
    // Quality up to 1 is held against the extent and quality above 1 against the loaded area, so
    // an element gets at most one of codes 68 and 69.
    if (k.Povoleno(68) && p.Kvalita <= 1 && !Rovno2(p.Plocha, p.Vymera))
        k.Zapis(68, D.Uroven, p.Text(D, D.Text68));
    if (k.Povoleno(69) && p.Kvalita > 1 && !Rovno2(p.Plocha, R(p.Plocha0)))
        k.Zapis(69, D.Uroven, p.Text(D, D.Text69));
    // Independent of quality, and written only when the area matches neither figure. Area 1.25
    // with extent 1.20 and loaded area 1.30 at quality 1 gives both 68 and 98; with loaded area
    // 1.25 it gives 68 alone.
    if (k.Povoleno(98) && !Rovno2(p.Plocha, R(p.Vymera)) && !Rovno2(p.Plocha, R(p.Plocha0)))
        k.Zapis(98, D.Uroven, p.Text(D, D.Text98, D.DesetinyPlochy0V98));
}

// Delphi's Round into a 64-bit integer: halves to the even one.
qint64 Cele(double x)
{
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4) only under the default floating-point
    // rounding mode, which nearbyint follows.
    return qint64(std::nearbyint(x));
}

template <const TDruhPlochy& D>
void PlochaP0110(const TKontext& k)
{
    const TPlochy p(*D.Prvek(k.Prvky));
    // Both areas become whole ten-thousandths before they are subtracted, which keeps binary
    // fractions from blurring the limit. A difference of 51 passes: 1.2000 against 1.2051 is
    // accepted, 1.2052 is reported. The message shows four decimals to match.
    if (std::llabs(Cele(p.Plocha0 * 10000) - Cele(p.PlochaP0110 * 10000)) > 51)
        k.Zapis(70, D.Uroven, p.Text(D, D.Text70, 4, 4));
}

template <const TDruhPlochy& D>
void VymeraP0110(const TKontext& k)
{
    const TPlochy p(*D.Prvek(k.Prvky));
    // No tolerance here beyond the rounding to hundredths: 1.234 and 1.23 both give 123 and agree,
    // while 1.236 gives 124 and is reported.
    if (Cele(p.Vymera * 100) != Cele(p.VymeraP0110 * 100))
        k.Zapis(71, D.Uroven, p.Text(D, D.Text71));
}

// Codes 101, 102, 123: every row of a land kind of the stand whose kind is
// missing from its code list (the name the model gives then starts with "*").
template <class T, class S>
void ChybnaZkratka(const TKontext& k, S* (forest::TPorost::*seznam)(), int kod, const char* nazev, const char* cislo,
                   const char* text)
{
    // The list getter arrives as a member pointer, from which S is deduced; the row type T cannot
    // be deduced and must be named by the caller. Each faulty row gets its own record.
    for (T* radek : forest::Cleny<T>((k.Prvky.Porost->*seznam)()))
        if (Text(*radek, nazev).startsWith(QLatin1Char('*')))
            k.Zapis(kod, 2, QString::fromUtf8(text).arg(Text(*radek, cislo)));
}

void Porost101(const TKontext& k)
{
    ChybnaZkratka<forest::TBezlesi>(k, &forest::TPorost::GetBezlesiMN, 101, "BZL_DRUH_nazev", "BZL",
                                    "V bezlesí %1 chybná zkratka.");
}

void Porost102(const TKontext& k)
{
    ChybnaZkratka<forest::TJinyPozemek>(k, &forest::TPorost::GetJinyPozemekMN, 102, "JP_DRUH_nazev", "JP",
                                        "V jinem pozemku %1 chybná zkratka.");
}

void Porost123(const TKontext& k)
{
    ChybnaZkratka<forest::TOstatni>(k, &forest::TPorost::GetOstatniMN, 123, "OP_DRUH_nazev", "OST",
                                    "V ostatním pozemku %1 chybná zkratka.");
}

// The entries marked true run a function that serves codes 68, 69 and 98 together and asks
// Povoleno for each itself. Codes 69 and 98 therefore have no entries of their own in this table.
const TPravidlo kPravidla[] = {
    {TKrok::Porost, 101, Porost101},
    {TKrok::Porost, 102, Porost102},
    {TKrok::Porost, 123, Porost123},
    {TKrok::Skupina, 68, PlochaVymeraKvalita<kSkupina>, true},
    {TKrok::Skupina, 70, PlochaP0110<kSkupina>},
    {TKrok::Skupina, 71, VymeraP0110<kSkupina>},
    {TKrok::Bezlesi, 68, PlochaVymeraKvalita<kBezlesi>, true},
    {TKrok::Bezlesi, 70, PlochaP0110<kBezlesi>},
    {TKrok::Bezlesi, 71, VymeraP0110<kBezlesi>},
    {TKrok::JinyPozemek, 68, PlochaVymeraKvalita<kJinyPozemek>, true},
    {TKrok::JinyPozemek, 70, PlochaP0110<kJinyPozemek>},
    {TKrok::JinyPozemek, 71, VymeraP0110<kJinyPozemek>},
    {TKrok::Ostatni, 68, PlochaVymeraKvalita<kOstatni>, true},
    {TKrok::Ostatni, 70, PlochaP0110<kOstatni>},
    {TKrok::Ostatni, 71, VymeraP0110<kOstatni>},
};

} // namespace

std::span<const TPravidlo> PravidlaPloch()
{
    return kPravidla;
}

} // namespace galvet
