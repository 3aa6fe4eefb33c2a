#pragma once
// One species row of the unit as the felling outlook reads it: the values
// of its stand, stand group and storey beside its own (volumes under bark).
#include <QString>

namespace fendrik {

struct TVstupDreviny {
    QString Kat;         // category of the stand; beginning with "2": protective forest
    int ZonaKod = 0;     // 0, 2, 6, 10 or 11 (protected zones)
    int Hs = 0;          // management set of the storey
    int Obmyti = 0;      // rotation, years
    int ObnDoba = 0;     // regeneration period, years
    double PlochaEt = 0; // storey area, ha
    double ToPlocha = 0; // area of regeneration felling of the storey, ha
    int Zakm = 0;        // stocking, tenths
    int Vek = 0;         // age of the storey
    QString DrevZkr;     // species abbreviation, trimmed
    int DrevKod = 0;     // species code; below 40 a conifer
    int Zast = 0;        // share, %
    int Bonita = 0;      // site index BON_A
    double Zasoba = 0;   // DR_ZAS_CEL, m3
    double DrTo = 0;     // DR_TO, m3
    double DrTv = 0;     // DR_TV, m3
};

// Why a species row is left out of the outlook.
enum class TVylouceni { Zadne, Ochranny, Zona };

} // namespace fendrik
