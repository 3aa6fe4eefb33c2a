/*
 * Turns a computed stand into tab-separated text lines, each opened by a word that tells its kind.
 * The stand and species lines are first gathered as name and value pairs and then written by one
 * shared helper, while the class lines carry bare values in a fixed order. Nothing is calculated
 * here: the results must already be in the stand when it is passed in.
 */
#include "tools/pastovcalc/vypis.h"

#include "programs/pastov/core/texty.h"

#include <utility>
#include <vector>

namespace pastovcalc {
namespace {

using TSloupce = std::vector<std::pair<const char*, QString>>;

QString Logicka(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// Ends a line whose opening word the caller has already written; each pair brings its own leading
// tab, and an empty value still prints as "name=".
void VypisSloupce(const TSloupce& sloupce, QTextStream& out)
{
    for (const auto& [jmeno, hodnota] : sloupce)
        out << '\t' << jmeno << '=' << hodnota;
    out << '\n';
}

} // namespace

QString Cislo(double v)
{
    // The 'g' format drops trailing zeros, so 12.50 gives "12.5", and turns to an exponent from
    // 1e10 on, printed as "1e+10".
    return QString::number(v, 'g', 10);
}

void VypisPorost(const pastov::TManualy225& p, QTextStream& out, std::optional<double> zakm, std::optional<int> klic)
{
    out << "porost";
    // The order of the pairs is the order in the output. KODPOROSTU falls back to the key made by
    // Klic() when the stand has no code of its own.
    TSloupce porost{{"LHC_KOD", QString::number(p.Lhc)},
                  {"LHC_NAZ", p.NazevLhc},
                  {"ODD", QString::number(p.Odd)},
                  {"DIL", p.Dil},
                  {"POR", p.Por},
                  {"PSK", p.Psk},
                  {"ETAZ", p.Etaz},
                  {"PLOCHA", Cislo(p.Plocha)},
                  {"VEK", QString::number(p.Vek)},
                  {"POC_DREV", QString::number(p.Dreviny.size())},
                  {"POPIS", p.Oznaceni},
                  {"KOMENT", p.Komentar},
                  {"KODPOROSTU", p.KodPorostu.isEmpty() ? p.Klic() : p.KodPorostu},
                  {"DATUM", p.Datum},
                  {"VYPOCTENO", Logicka(p.VseVypocteno())},
                  {"SOUHRN", Logicka(p.Souhrn)}};
    // Presence is tested, not value, so a given 0 is printed too.
    if (zakm)
        porost.push_back({"ZAKM", Cislo(*zakm)});
    if (klic)
        porost.push_back({"KLIC", QString::number(*klic)});
    VypisSloupce(porost, out);
    for (const pastov::TManual225& d : p.Dreviny) {
        out << "drevina\t" << pastov::KodNaText(d.KodDreviny);
        TSloupce drevina{{"DR_VYP", pastov::KodNaText(d.KodPocDle)},
                      {"DR_TAB", pastov::KodNaText(d.KodTabZasDle)},
                      {"Pastov", QString::number(d.CisloKrivky)},
                      {"TLOUSTKA", Cislo(d.StredniTloustka)},
                      {"VYPOC_TL", Logicka(d.TloustkaOdvozena)},
                      {"VYSKA", Cislo(d.StredniVyska)},
                      {"VYPOCTENO", Logicka(d.Vypocteno)},
                      {"TAB_ZAS", Cislo(d.TabZasoba)},
                      {"TL_INTERVAL", QString::number(d.SirkaTlSt)},
                      {"POCET_TL", QString::number(d.Stupne.size())},
                      {"TL_MIN", Cislo(d.PrvniTlSt)}};
        // Here `zakm` serves only as a switch; its value is not used for the species, whose
        // summary is printed as it stands.
        if (zakm) {
            const pastov::TSouhrnDreviny& s = d.Souhrn;
            drevina.insert(drevina.end(), {{"DR_KOD", QString::number(s.DR_KOD)},
                                           {"DR_ZAST", Cislo(s.DR_ZAST)},
                                           {"DR_ZAKM", Cislo(s.DR_ZAKM)},
                                           {"DR_PLO", Cislo(s.DR_PLO)},
                                           {"DR_PLO_RED", Cislo(s.DR_PLO_RED)},
                                           {"DR_PLO_RHA", Cislo(s.DR_PLO_RHA)},
                                           {"DR_ZAS_CEL", Cislo(s.DR_ZAS_CEL)},
                                           {"ZHA", Cislo(s.ZHA)},
                                           {"JEHL", Logicka(s.JEHL)},
                                           {"DR_G", Cislo(s.DR_G)},
                                           {"GHA", Cislo(s.GHA)}});
        }
        VypisSloupce(drevina, out);
    }
    // Classes come in a second pass, after all species lines, so each repeats the species code to
    // show where it belongs.
    for (const pastov::TManual225& d : p.Dreviny)
        for (std::size_t k = 1; k < d.Stupne.size(); ++k) {
            // Element 0 is skipped though POCET_TL counts it: with a size of 5 at most four class
            // lines follow, and fewer where a class has no trees.
            const pastov::TTloustkovyStupen& s = d.Stupne[k];
            if (s.Cetnost > 0)
                out << "trida\t" << pastov::KodNaText(d.KodDreviny) << '\t' << Cislo(s.Tloustka) << '\t' << Cislo(s.Cetnost) << '\t'
                    << Cislo(s.ObjemJedn) << '\t' << Cislo(s.Objem) << '\n';
        }
}

} // namespace pastovcalc
