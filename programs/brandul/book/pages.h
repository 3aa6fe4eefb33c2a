#pragma once
// The management book drawn stand by stand: the page flow of a stand (page
// numbers, sides, suppressed pages, fit tests, continuation headers,
// footers, records pages), its stand header, the table heading, the
// stand-group and storey blocks and the table rows.
#include "programs/brandul/book/columns.h"
#include "programs/brandul/book/pagesides.h"

#include <QSize>
#include <QString>

#include <functional>

namespace platform::print {
class TCanvas;
}
namespace forest {
class TPorost;
}

namespace brandul::book {

// Where the pages go: a printer job or a preview's pictures, a page feed
// between pages either way.
struct TPlochaHK {
    platform::print::TCanvas* canvas = nullptr;
    QSize velikost;            // the surface size every position is based on
    bool naTiskarnu = false;   // printing
    std::function<void()> novaStranka; // the printer's page feed, or the preview's next picture
    bool listZacaty = false;   // the job's current sheet already carries a page
};

// The print options of the selection form.
struct TVolbyTiskuHK {
    TRozsahTisku rozsah;
    TJazyk jazyk = TJazyk::Cesky;
    QString font = QStringLiteral("Arial CE");
    int tlustaCara = 0;        // ETlSilCar; 0: 3 pixels (2 compressed)
    double horniOkraj = 0;     // EdOdsazOdZhora, in line heights
    bool zhustene = false;     // Ch_Zhustene
    bool evidenceGMB = false;  // RBLheDleGMB: a records page after every stand page
    bool evidenceObce = false; // RBLheDleObce: a blank records page after every stand page
    bool evidenceBezOznaceni = false; // Ch_VEvidDilPor: no designation on the GMB records page
    bool porostMistoDilce = false; // ChPorost1
    bool majitel = false;          // ChMajitel: the owner in the header
    bool druhMajetku = false;      // ChDruh_Maj: the owner kind before the owner
    bool olh = false;              // Ch_olh: the forest manager in place of level 2
    bool polesi = false;           // Ch_misto_Rev_polesi: "Polesí" in place of "Revír"
    bool plochaZalesneni = false;  // ChPlDrZal: the afforested species' area
    bool barvaDleKategorie = false; // Ch_PozDleKat1: the header's colour by the stand's main category
    bool bilePodFontem = true;      // Ch_BilePodFontem: texts on white
    bool vymera = false;            // Ch_Vymeru: the measure beside the area
    bool bezPlochyOddeleni = false; // Ch_plODD: no compartment area
    bool textMajitele = false;      // Ch_TextMajit: the owner's name and text in the full header
    bool nasobnost = false;         // ChNasobnost: urgency and multiplicity heads
    bool sousePlochaDreviny = false; // Ch_mistoSousiRedPlDreviny: species area in place of dead trees
    bool obnovaLesa = false;        // Ch_mistoZalesneniObnovaLesa1: "Obnova lesa" in place of afforestation
    bool nasobnostZasahu = false;   // CH_NasobZasah: intervention areas times their count
    bool terTyp = false;            // Ch_terTyp: terrain type and group in place of the cadastre
    bool stareOznaceni = false;     // Ch_StOzn: the old designation in the group description
    bool listVlastnictvi = false;   // Ch_TiskLV: the title-deed number of the group
    bool potencialniVlastnik = false; // Ch_tisknoutPOT_VLAST: the property code in the storey line
    bool jenPrvniSkupina = false;  // the screen preview: the stand's first group only
    bool nulaVImisich = false;     // Ch0VImisich: "0" where a species has no pollution zone
    bool verzeProMirtal = false;   // the unit's editions: the botanical, face and segment
    bool verzeProKravnik1 = false; // line, or the management type line, of a group
    TVolbySloupcu sloupce;
};

// Counts of what was drawn, for the benchmark's baseline.
struct TPocitadlaHK {
    long texty = 0;
    long cary = 0;
};

class TKnihaHK {
public:
    TKnihaHK(TPlochaHK plocha, TVolbyTiskuHK volby);
    ~TKnihaHK();

    // Draws one stand; `strana` is the running page number, `y` the
    // position left by the stand before (0: a fresh page). Answers whether
    // the stand was laid out (false: it lies after the to-page).
    bool TiskniPorostHK(forest::TPorost& porost, int& strana, int& y);
    // The title page, when the range asks for it (printing from page 0).
    void TiskniTitulniStranu(int strana);
    const TPocitadlaHK& Pocitadla() const { return pocitadla_; }
    // The number of pages drawn (not suppressed) so far.
    int NakreslenychStran() const { return nakresleno_; }

private:
    class TStav;
    TPlochaHK plocha_;
    TVolbyTiskuHK volby_;
    TPocitadlaHK pocitadla_;
    int nakresleno_ = 0;
    bool listZacaty_ = false; // a sheet of the job has been drawn on
};

} // namespace brandul::book
