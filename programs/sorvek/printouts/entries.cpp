/*
 * Runs the printing of the tables and keeps the list by which a printout is started by name. A
 * table's function first asks the context whether the table was computed, then wraps a drawing
 * function in one or more print jobs with a fixed page orientation. The batch printing and the
 * named list are built on these same functions. The returned bool speaks of the calculation, not
 * of the outcome of the printing.
 */
#include "programs/sorvek/printouts/entries.h"

#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/printjob.h"
#include "programs/sorvek/printouts/reports.h"
#include "programs/sorvek/printouts/tables.h"

namespace sorvek {

using platform::print::TCanvas;
using platform::print::TPrinterOrientation;

namespace {

constexpr TPrinterOrientation kNaSirku = TPrinterOrientation::poLandscape;
constexpr TPrinterOrientation kNaVysku = TPrinterOrientation::poPortrait;

// Passes the result of the check through and adds the message on failure, so callers can test and
// report in one condition.
bool Spocteno(TSestavy& s, bool spocteno)
{
    if (!spocteno)
        s.HlaseniNespocteno();
    return spocteno;
}

} // namespace

bool TiskTabulky1(TSestavy& s)
{
    if (!Spocteno(s, s.JeVypoctenaTabulka1()))
        return false;
    TTiskovaMrizka m;
    TiskovaUloha(s, kNaSirku, [&](TCanvas& c) { KresliTabulku1(c, s, m); });
    return true;
}

bool TiskTabulky2(TSestavy& s)
{
    if (!Spocteno(s, s.JeVypoctenaTabulka2()))
        return false;
    TTiskovaMrizka m;
    // Category 0 is the total and therefore comes last; each category is a job of its own.
    for (const int kategorie : {1, 2, 3, 0})
        TiskovaUloha(s, kNaVysku,
                     [&](TCanvas& c) { KresliTabulku2(c, s, m, kategorie, NazevStrankyTabulky2(s, kategorie)); });
    return true;
}

bool TiskTabulky3(TSestavy& s, bool detailni)
{
    if (!Spocteno(s, s.JeVypoctenaTabulka3()))
        return false;
    // Asked once, ahead of all three jobs. A busy printer still gives true, since false is kept
    // for a missing calculation.
    if (TiskarnaZaneprazdnena(s))
        return true;
    TTiskovaMrizka m;
    // Looks up the target when it is called, so a page break goes to whatever target the context
    // has at that moment.
    const auto nova = [&s] { s.Cil().NovaStranka(); };
    for (int pulka = 0; pulka <= 1; ++pulka)
        TiskovaUloha(s, kNaVysku, [&](TCanvas& c) { KresliTabulku3(c, s, m, detailni, pulka, nova); }, true);
    TiskovaUloha(s, kNaVysku, [&](TCanvas& c) { KresliTabulku3c(c, s, m, detailni, nova); }, true);
    return true;
}

bool TiskTabulky4(TSestavy& s)
{
    if (!Spocteno(s, s.JeVypoctenaTabulka4()))
        return false;
    TTiskovaMrizka m;
    TiskovaUloha(s, kNaVysku, [&](TCanvas& c) { KresliTabulku4(c, s, m, [&s] { s.Cil().NovaStranka(); }); });
    return true;
}

bool TiskTabulky5(TSestavy& s)
{
    if (!Spocteno(s, s.JeVypoctenaTabulka5()))
        return false;
    TTiskovaMrizka m;
    TData5 data;
    TiskovaUloha(s, kNaVysku, [&](TCanvas& c) { KresliTabulku5(c, s, m, data); });
    return true;
}

bool TiskTabulky7(TSestavy& s)
{
    // Table 7 has no check of its own here and relies on that of table 1.
    if (!Spocteno(s, s.JeVypoctenaTabulka1()))
        return false;
    TTiskovaMrizka m;
    TiskovaUloha(s, kNaSirku, [&](TCanvas& c) { KresliTabulku7(c, s, m, s.SlotyEtatu); });
    return true;
}

bool HromadnyTisk(TSestavy& s, bool detailni)
{
    // The call stands to the left of && in these lines, so a failure does not stop the rest: if
    // table 2 is not computed, tables 3, 4, 5 and 7 are still tried and the result is false.
    bool vse = TiskTabulky1(s);
    vse = TiskTabulky2(s) && vse;
    vse = TiskTabulky3(s, detailni) && vse;
    vse = TiskTabulky4(s) && vse;
    vse = TiskTabulky5(s) && vse;
    return TiskTabulky7(s) && vse;
}

std::vector<TTiskSestavy>& TiskoveSestavy()
{
    // Built on the first call and then kept, so entries added later remain for the whole run. The
    // generic lambdas let one callback accept whatever report type it is given.
    static std::vector<TTiskSestavy> sestavy = {
        {QStringLiteral("0"), [](TSestavy& s) { return TitulniList(s, [&s](auto& r) { TiskniSestavu(s, r); }); }},
        {QStringLiteral("1"), TiskTabulky1},
        {QStringLiteral("2"), TiskTabulky2},
        {QStringLiteral("3"), [](TSestavy& s) { return TiskTabulky3(s, false); }},
        {QStringLiteral("3p"), [](TSestavy& s) { return TiskTabulky3(s, true); }},
        {QStringLiteral("4"), TiskTabulky4},
        {QStringLiteral("5"), TiskTabulky5},
        {QStringLiteral("6"), [](TSestavy& s) { return ZobrazTabulku6(s, [&s](auto& r) { TiskniSestavu(s, r); }); }},
        {QStringLiteral("7"), TiskTabulky7},
        {QStringLiteral("hromadne"), [](TSestavy& s) { return HromadnyTisk(s, false); }},
        {QStringLiteral("hromadne-p"), [](TSestavy& s) { return HromadnyTisk(s, true); }},
    };
    return sestavy;
}

void PridejTiskovouSestavu(const QString& nazev, std::function<bool(TSestavy&)> tiskni)
{
    // Growing the vector may move its elements, so a pointer obtained earlier from
    // NajdiTiskovouSestavu must not be used after this.
    TiskoveSestavy().push_back({nazev, std::move(tiskni)});
}

// Case is ignored, so "3P" finds "3p". The first match wins, hence an added entry cannot replace
// an existing one of the same name; an unknown name gives null.
const TTiskSestavy* NajdiTiskovouSestavu(const QString& nazev)
{
    for (const TTiskSestavy& t : TiskoveSestavy())
        if (t.Nazev.compare(nazev, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

} // namespace sorvek
