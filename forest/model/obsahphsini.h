#pragma once
// The print settings of the management book, section [Hosp_Kniha] of the
// unit's PHS.ini (obsahphsini.cpp).
#include "forest/base/obecnylesniprvek.h"

namespace forest {

class TObsahPhsIni : public TObecnyLesniPrvek {
    VARDO_CLASS(TObsahPhsIni, TObecnyLesniPrvek)
public:
    qint32 Strana1 = 0;
    qint32 Strana_Pozadovana_k_tisku = 0;
    qint32 PenWidth3 = 0;
    bool TisknoutMajitele = true;
    bool TisknoutNasobnost = true;
    bool mistoDilcePorost = false;
    bool dilecIPorost = true;
    bool tiskniEvidenciGMB = false;
    bool tiskniEvidenciObce = false;
    // Page mode: 0 one-sided as left pages, 1 left pages only, 2 right pages
    // only, 3 both sides, 4 one-sided as right pages.
    qint32 levaPrava = 4;
    bool tisknoutDruh_maj = true;
    bool tisknoutOdb_hosp = true;
    bool tisknoutPlDrZal = true;
    bool Zhustene = true;
    bool mistoRelSchw = true;
    bool vymeru = false;
    bool nasobneZasahy = true;
    bool t0vimisich = true;
    bool AniDilecAniPorost = true;
    // The heading language (JazykZNazvu), not published.
    qint32 Jazyk = 0;
};

// The settings read from the INI file; a missing file or key gives its
// default, a number the digits of its text (0 without digits or when they
// do not fit an integer). Two page modes set to "ANO" are reported (the
// later one wins).
TObsahPhsIni* NactiObsahPhsIni(const QString& soubor);

// A flag of the settings: true when the text begins with "A" or "T".
bool PriznakZIni(const QString& text);

} // namespace forest
