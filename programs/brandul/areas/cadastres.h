#pragma once
// The area tables by cadastral area: the land of a set of compartments by
// cadastral area, grouped by the office of the cadastral area, with a
// total after each office and a grand total; one table splits the land by
// kind (stand land, non-forest land, forest land, other land, PUPFL,
// remaining land), the other splits PUPFL by the potential-owner category
// of the parcels.
#include <QString>

#include <functional>

namespace platform::print {
class TCanvas;
}
namespace platform::office {
class TRtfDocument;
}

namespace brandul::areas {

class TKatastr;
class TSumarLHC;

// A work-table record of the table by kinds of land: one per cadastre row
// and per total.
struct TZaznamPoKatastrech {
    QString Les_URAD; // the office; "Celkem " in an office total, "Celkem :" in the grand total
    QString KATASTR;  // the cadastre; "za les.úrad" in an office total, empty in the grand total
    double POR_PUD = 0, Bezlesi = 0, les_Poz = 0, Jin_Poz = 0, PUPFL = 0, Ostat = 0;
};

struct TPlochaKatastru {
    platform::print::TCanvas* canvas = nullptr;
    int W = 0, H = 0;
    bool naTiskarnu = false;
    int vyskaObrazovky = 0;             // the preview's page height
    std::function<void()> novaStranka;  // the printer's page feed
    platform::office::TRtfDocument* rtf = nullptr;                 // receives one line per cadastre row
    std::function<void(const TZaznamPoKatastrech&)> zaznam;         // receives the work-table records
    // The names of a cadastre and of its office.
    std::function<QString(const TKatastr&)> nazevKatastru;
    std::function<QString(const TKatastr&)> nazevOkresu;
    QString font = QStringLiteral("Arial CE");
};

// `jazyk` 0 Czech, 2 English; any other value draws no heading texts and
// no total labels. The cadastres of the sums are put in order first.
void KresliTabulkuPoKatastrech(TSumarLHC& sumar, const TPlochaKatastru& plocha, int jazyk);
// Czech only; draws on the canvas only.
void KresliTabulkuKategoriiParcel(TSumarLHC& sumar, const TPlochaKatastru& plocha);

} // namespace brandul::areas
