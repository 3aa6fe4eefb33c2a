#pragma once
// The stand of Pastov in memory: its designation and the tally records of
// its species, in the order of the notebook.
#include <QString>

#include <vector>

namespace pastov {

// One diameter class; entry 0 of a class array holds the totals (frequency,
// mean volume of one tree, total volume).
struct TTloustkovyStupen {
    double Tloustka = 0; // mid-diameter, cm
    double Cetnost = 0;
    double ObjemJedn = 0; // volume of one tree, m3
    double Objem = 0;     // class volume, m3
};

// A measured tree of the height graph.
struct TTloustkaVyska {
    double Tloustka = 0; // cm
    double Vyska = 0;    // dm
};

// The results of the summary for one species (the columns of its summary
// row).
struct TSouhrnDreviny {
    double DR_PLO_RED = 0; // reduced area, ha
    double DR_ZAST = 0;    // share, per cent
    double DR_PLO = 0;     // actual area, ha
    double DR_PLO_RHA = 0; // reduced area per hectare of stand
    double ZAKM = 0;       // stocking of the stand
    double DR_ZAKM = 0;    // stocking of the species
    int DR_KOD = 0;        // species number
    double DR_ZAS_CEL = 0; // stock, m3
    double ZHA = 0;        // stock per hectare
    bool JEHL = false;     // conifer
    double DR_G = 0;       // basal area, m2
    double GHA = 0;        // basal area per hectare
    double ObjemJedn = 0;  // mean volume of one tree, m3
};

struct TManual225 {
    QString KodDreviny;   // DR_ZKR, upper case
    QString KodPocDle;    // DR_VYP, curve species
    QString KodTabZasDle; // DR_TAB, table species
    double StredniTloustka = 0;
    bool TloustkaOdvozena = false;
    double StredniVyska = 0;
    bool Vypocteno = false;
    double TabZasoba = 0;
    int CisloKrivky = 0;
    int SirkaTlSt = 4;
    int PocetZaznamu = 0; // class entries as read from a notebook file
    double PrvniTlSt = 10;
    double KruhovaTloustka = 0; // the last diameter derived from the basal area
    std::vector<TTloustkovyStupen> Stupne;
    std::vector<TTloustkaVyska> Vysky;
    TSouhrnDreviny Souhrn;
};

struct TManualy225 {
    QString NazevLhc;
    QString Oznaceni;
    QString Datum;
    QString Komentar;
    // The stand key text (KODPOROSTU) as stored: `Klic()` of the designation
    // when the notebook stores the stand, the designation text when the
    // caliper import does.
    QString KodPorostu;
    int Lhc = 0;
    int Odd = 0;
    QString Dil, Por, Psk, Etaz;
    double Plocha = 1.0;
    int Vek = 0;
    bool Souhrn = false;
    std::vector<TManual225> Dreviny;

    // The stand key text of the designation parts.
    QString Klic() const;
    // Every species computed (and at least one species).
    bool VseVypocteno() const;
};

// The number of diameter classes from 90 cm down: round((90 - first) /
// width) + 1, halves to even; 0 for a width below 1.
int PocetTlStupnu(int sirka, double prvni);

} // namespace pastov
