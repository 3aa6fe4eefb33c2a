#pragma once
// The text helpers of Pastov: numbers typed with "." or ",", the three-letter
// codes, the stand designation and its key.
#include <QString>

namespace pastov {

// The number of a text typed with "." or "," as the decimal mark; `vychozi`
// when it is none.
double TextNaCislo(const QString& text, double vychozi);

// The first three characters padded with blanks; and back, blanks and
// control characters trimmed.
QString TextNaKod(const QString& text);
QString KodNaText(const QString& kod);

// The part of a NAME=VALUE line before "=", trimmed.
QString JmenoPolozky(const QString& radek);

struct TOznaceni {
    int Lhc = 0;
    int Odd = 0;
    QString Dil, Por, Psk, Etaz;
};

// The parts of a stand designation as written in the field ("412c10").
TOznaceni RozlozOznaceni(const QString& text);

// LHC and ODD when above 0, then DIL, POR, PSK and ETAZ, blanks removed.
QString KlicPorostu(int lhc, int odd, const QString& dil, const QString& por, const QString& psk, const QString& etaz);

} // namespace pastov
