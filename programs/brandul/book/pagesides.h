#pragma once
// Which pages of the management book are drawn and on which side: the
// print mode, the only page, the from/to pages and the page list. Pages
// that are not drawn are laid out all the same, so that page numbers do
// not depend on which pages are printed.
#include <QString>
#include <QStringList>

#include <set>
#include <stdexcept>

namespace brandul::book {

// ComboBox1 "Způsob tisku  :", by item index.
enum class TRezimTisku {
    JednostrJakoLeve = 0, // "Jednostr-jako leve"
    JenLeve = 1,          // "Jen levé stránky"
    JenPrave = 2,         // "Jen pravé stránky"
    Oboustranne = 3,      // "Oboustranně"
    JednostrJakoPrave = 4 // "Jednostr-jako prave"
};

// The pages to print, as the form collects them; while the list is being
// built no page is drawn.
class TSeznamStranek {
public:
    bool JenVytvoritSeznam = false;
    int NaposledTistenaStrana = 0;
    void Pridej(int strana) { stranky_.insert(strana); }
    bool ObsahujeCislo(int strana) const { return stranky_.count(strana) > 0; }
    bool Prazdny() const { return stranky_.empty(); }

private:
    std::set<int> stranky_;
};

// What a printed range asks of the pages.
struct TRozsahTisku {
    TRezimTisku rezim = TRezimTisku::JednostrJakoLeve;
    int jenStrana = 0;   // 0: every page
    int odStranky = 0;   // 0: no lower bound
    int doStranky = 0;   // 0: no upper bound
    TSeznamStranek* seznam = nullptr;
};

struct TStrana {
    bool kreslit = false; // drawn (and fed when printing)
    bool prava = false;   // a right page: the mirrored geometry
};

// The side and drawing of page n as it is begun; a page drawn from the
// list becomes its last page drawn. A page before the from-page is laid
// out, numbered and not drawn.
TStrana UrciStranu(const TRozsahTisku& rozsah, int cislo);

// Whether the title page comes first: printing to the printer in the
// modes of both sides or right pages, from page 0, with no only page and
// no page list.
bool TitulniStranaNejdrive(const TRozsahTisku& rozsah, int cislo, bool naTiskarnu);
QString TextTitulniStrany(bool anglicky);

// A stand whose first page lies after the to-page is left out, and so is
// every later one (the walk of all data ends there); without a to-page
// every stand is printed.
bool ZaKoncemRozsahu(const TRozsahTisku& rozsah, int prvniStrana);

// Page numbers are integers. A number that would pass the first or the
// last of them ends the print with this error (its Czech message in UTF-8).
class ECislaStranDosla : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The number `o` pages after `strana` (before it for a negative `o`);
// throws ECislaStranDosla beyond the integers.
int PosunStrany(int strana, int o);

// The thick line width: 0 means 3 pixels, 2 in compressed print.
int SilaTlusteCary(int zadana, bool zhustene);

// The lines reserved for the special-statute names of a stand, from their
// short names: (length div 30) + 1 each; a total of 2 gives 3, otherwise
// Trunc(3 × total / 4) + 1; never fewer than 2.
int RadkyZvlastnichStatutu(const QStringList& kratkeNazvy);

// Whether a statute code is one the management book leaves out.
bool StatutVynechanyVKnize(int kod);

} // namespace brandul::book
