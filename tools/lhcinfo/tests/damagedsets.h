#pragma once
// Damaged copies of the sample sets, as a fuzzer or an old program leaves
// them: a table rewritten through the dataset layer with all its rows, but
// with a column renamed, a column turned into text with a value that is no
// number, or without its primary index.
#include <QString>

namespace lhcinfo::testy {

struct TPoskozeni {
    QString Prejmenuj, Na;          // this column renamed so
    QString TextovySloupec;         // this column written as text ...
    QString TextPrvnihoRadku;       // ... its first row holding this
    bool BezKlice = false;          // written without the primary index
};

// Copies the files of the set in `zdroj` into `cil` (created).
void KopirujSadu(const QString& zdroj, const QString& cil);
// Rewrites `tabulka` ("DILEC.DB") of the set in `adresar` with the damage.
void Poskod(const QString& adresar, const QString& tabulka, const TPoskozeni& poskozeni);

// Overwrites, in the file's bytes, the leading float column (the link) of
// the last row of the keyed Paradox table `tabulka` with `hodnota`, as a
// damaged file may hold it (NaN, infinite: values the layer never
// writes). A value above every other keeps the key order.
void PrepisVazbuPoslednihoRadku(const QString& adresar, const QString& tabulka, double hodnota);

} // namespace lhcinfo::testy
