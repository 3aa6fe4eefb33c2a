#pragma once
// The check boxes of the two check forms: code, design caption and control
// name of each of the 136 boxes (codes 1..138 without 61 and 99), and where
// each box lies.
#include <QString>

#include <span>

namespace galvet {

struct TPrepinac {
    int Kod;
    const char16_t* Titulek;
    const char* Jmeno;
    bool NaFormulariGMB; // codes 84..93 and 112 lie on TSPXKoGMB
};

std::span<const TPrepinac> Prepinace();
// The box of that code; nullptr for 61, 99 and codes outside 1..138.
const TPrepinac* NajdiPrepinac(int kod);

// The caption a box shows: the code, "." and the design caption.
QString CislovanyTitulek(const TPrepinac& p);
// The code of a caption: the text before the first ".", blanks removed ("0"
// when nothing remains), read as an integer (0 when it is no integer).
int KodZTitulku(const QString& titulek);

struct TPoloha {
    int Left, Top, Width, Height;
};
// TSPX_Kont: row (n-1) div 4 + 5, column (n-1) mod 4, 17 x 225.
TPoloha PolohaNaHlavnim(int kod);
// TSPXKoGMB: row (n-84) div 3 + 2, column (n-84) mod 3, 17 x 201.
TPoloha PolohaNaGMB(int kod);

} // namespace galvet
