#pragma once
// The records pages that follow the stand pages of the management book:
// the enterprise's (GMB) ruled form with the stand's designation box, and
// the blank ruled page for municipal owners.
#include "programs/brandul/book/columns.h"
#include "programs/brandul/book/pages.h"

#include <QString>

namespace platform::print {
class TCanvas;
}

namespace brandul::book {

// What a records page is drawn with: the page's geometry and frame.
struct TStrankaEvidence {
    platform::print::TCanvas* canvas = nullptr;
    const TSloupceHK* sloupce = nullptr;
    bool prava = false;
    int T = 0;  // top of the usable page
    int B = 0;  // bottom
    int L = 0;  // line height
    QString font;
    bool zhustene = false;
    int radkyStatutu = 2;
    TPocitadlaHK* pocitadla = nullptr;
};

// The designation of the stand for the GMB box.
struct TOznaceniEvidence {
    int odd = 0;
    QString dil;
    QString por;
    bool bezOznaceni = false;     // Ch_VEvidDilPor
    bool dilecIPorost = false;    // ChiDiliPor
    bool porostMistoDilce = false; // ChPorost1
    bool oploceni = false;        // Ch_EvidOploc
};

void KresliEvidenciGMB(const TStrankaEvidence& s, const TOznaceniEvidence& o);
void KresliEvidenciObce(const TStrankaEvidence& s);

// The tops of the dotted writing rows of the GMB page: from T + 10L while
// a further line height fits above B.
std::vector<int> RadkyZapisuGMB(int T, int L, int B);

} // namespace brandul::book
