#pragma once
// The column edges of a management-book page in device pixels, for one
// page side, language and set of print options. Every block of the page
// draws at these edges only.
#include <QSize>

#include <vector>

namespace brandul::book {

enum class TJazyk { Cesky = 0, Nemecky = 1, Anglicky = 2 };

// The options that move columns.
struct TVolbySloupcu {
    bool genPuvod = false;       // Ch_genPuvod: genetic origin columns
    bool probirkaPoHa = false;   // Ch_ProbirkuPoHA: thinning per ha column
    bool kvalitaDreva = false;   // CH_KvalDr: quality of wood instead of dead trees
    bool obmenaObnova = false;   // Ch_obmObn: rotation and regeneration period
    bool usek = false;           // Ch_Usek: section label
    bool evidOploceni = false;   // Ch_EvidOploc: fenced-plot records
    bool dilecIPorost = false;   // ChiDiliPor: subcompartment and stand in the designation box
    bool verzeProPark1 = false;  // the national-park edition of the unit
};

// The stand header frame.
struct TSloupceHlavicky {
    int e3 = 0;                  // inner edge: start of the description texts
    int e4 = 0, e5 = 0, e6 = 0, e7 = 0; // label columns 1 to 4
    int e8 = 0;                  // label column 5
    int e9 = 0;                  // label column 6
    int e10 = 0;                 // the right edge
    int e11 = 0;                 // page-number edge and right end of the text boxes
    int e12 = 0, e13 = 0;        // area box
    int e14 = 0, e15 = 0;        // designation box
};

// The description table, left to right; a column without width begins
// where the next one does.
struct TSloupceTabulky {
    int hs = 0, vek = 0, zakmeneni = 0, drevina = 0, podil = 0, tloustka = 0, vyska = 0, hmotnatost = 0;
    int absBon = 0, relBon = 0, rocnikyJehlic = 0, fenotyp = 0, genPuvod = 0, oblastPuvodu = 0, klon = 0;
    int druhPoskozeni = 0, procPoskozeni = 0, imise = 0, kvalita = 0, zasobaNaHa = 0, sousi = 0, zasobaCelkem = 0;
    int probNalehavost = 0, probPlocha = 0, probNaHa = 0, probObjem = 0;
    int obnPlocha = 0, obnObjem = 0, prorNalehavost = 0, prorPlocha = 0;
    int zalDruh = 0, zalDrevina = 0, zalPodil = 0, zalPlocha = 0;
    int pravy = 0;
};

struct TSloupceHK {
    int sirka = 0;  // the surface width less 2 pixels
    int vyska = 0;  // the surface height less 22 pixels
    int okraj = 0;  // left margin m
    TSloupceHlavicky hlavicka;
    TSloupceTabulky tabulka;
    std::vector<int> skupina; // group line: inner edge, 4.12 … 16.15, right edge
    std::vector<int> etaz;    // storey line
    std::vector<int> evidence; // records page: E0 (the inner edge) to E18
    // Records-page designation box: pairs of cell edges, two or three cells.
    std::vector<int> oznaceniEvidence;

    // X(c) and Y(c) of this surface.
    int X(double cm) const;
    int Y(double cm) const;
};

// The edges of a page of `plocha` (the surface size) on a right or left page.
TSloupceHK SpocitejSloupceHK(QSize plocha, bool pravaStrana, TJazyk jazyk, const TVolbySloupcu& volby);

} // namespace brandul::book
