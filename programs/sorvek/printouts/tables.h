#pragma once
// The drawing routines of the canvas printouts: each draws its table on
// any canvas (printer, PDF page or screen image) at the canvas's own dpi,
// reading its work table anew.
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/grid.h"

#include <array>
#include <functional>

namespace sorvek {

class TSestavy;

// Table 1 on one landscape page; needs the category texts of `s`.
void KresliTabulku1(platform::print::TCanvas& platno, TSestavy& s, TTiskovaMrizka& m);

// Reads TABULKAE.DB into the cleared slots; a record after the seventh
// overwrites the last.
void CtiSlotyEtatu(TSestavy& s, TSlotyEtatu& sloty);
// The average stock of mature stands: slot 2's, else slot 6's, else 0.
double PrumernaZasobaMytnich(const TSlotyEtatu& sloty);
// Table 7 on one landscape page; the slots are cleared and read anew.
void KresliTabulku7(platform::print::TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, TSlotyEtatu& sloty);

// One portrait page of table 2: category 1 commercial, 2 protection,
// 3 special-purpose, 0 the total; `nazev` the page's caption.
void KresliTabulku2(platform::print::TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, int kategorie,
                    const QString& nazev);
// The page captions of table 2 by category 1, 2, 3, 0.
QString NazevStrankyTabulky2(const TSestavy& s, int kategorie);

// Table 3: pages 3a (pulka 0) and 3b (pulka 1), and 3c. `novaStranka`
// breaks the page when printing; without it the page is never broken.
// `detailni` chooses TABDETA3.DB over TABULKA3.DB.
void KresliTabulku3(platform::print::TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, bool detailni, int pulka,
                    const std::function<void()>& novaStranka);
void KresliTabulku3c(platform::print::TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, bool detailni,
                     const std::function<void()>& novaStranka);
// The rows table 3 draws: records after the first with an area.
int PocetRadkuTabulky3(TSestavy& s, bool detailni);

// Table 4, breaking the page (header repeated) when printing.
void KresliTabulku4(platform::print::TCanvas& platno, TSestavy& s, TTiskovaMrizka& m,
                    const std::function<void()>& novaStranka);
// Rows of table 4 that fit one page below the header.
int RadkuTabulky4NaStranku(const TTiskovaMrizka& m, int vyskaStranky);

// The values of table 5 by category 1..4 and form 1..4, and the selection
// system by category.
struct THodnoty5 {
    double Por_Plo = 0, Zas_Jehl = 0, Zas_List = 0, Zas_Cel = 0;
};
struct TData5 {
    std::array<std::array<THodnoty5, 5>, 5> Tvary{};
    std::array<THodnoty5, 5> Vyberne{};
};
// Table 5 on one page; the arrays are cleared and read anew. A record of
// an unknown category is skipped with a message naming it.
void KresliTabulku5(platform::print::TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, TData5& data);

} // namespace sorvek
