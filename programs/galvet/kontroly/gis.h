#pragma once
// The checks against the GIS area tables: the P0110 walk of a compartment
// (its rows matched with subcompartments, stands, stand groups and land
// rows, owners, cadastral areas, parcel groups, qualities and areas
// compared, the areas summed for the area checks), the elements that no
// P0110 row matched, and the felling areas of P0135 against the storeys'
// felling areas (codes 72 to 81, 103, 115, 119, 132, 134).
#include "programs/galvet/kontroly/pravidla.h"

#include <QString>

namespace galvet {

std::span<const TPravidlo> PravidlaGIS();

// How a run has fared with one area table so far.
struct THledaniZaBeh {
    // The user gave up on the table itself (it cannot be opened, lacks a
    // column, no directory was chosen): the run's later compartments are
    // not searched in it again, so it is asked about once per run.
    bool Vzdano = false;
    // The user declined another table for a compartment this one lacks:
    // the later compartments it lacks are not asked about.
    bool BezOtazkyNaOddeleni = false;
};

// The GIS side of one check run, kept by the run while it walks: where the
// reader finds vzv.ini (its stored directory of the tables, [DATABASE]
// BRENK) and the two first-search markers, with which the reader may ask
// for the directory only at the start of a run. Without a run the walk uses
// a default one (vzv.ini beside the program).
class TBehGIS {
public:
    explicit TBehGIS(QString adresarNastaveni);
    ~TBehGIS();
    TBehGIS(const TBehGIS&) = delete;
    TBehGIS& operator=(const TBehGIS&) = delete;

    QString AdresarNastaveni;
    bool PrvniHledaniP0110 = true;
    bool PrvniHledaniP0135 = true;
    THledaniZaBeh P0110;
    THledaniZaBeh P0135;

private:
    TBehGIS* predchozi_;
};

// The GIS reader of one compartment's walk: created at its start, freed at
// its end; the GIS rules use it meanwhile.
class TCteckaGIS {
public:
    TCteckaGIS();
    ~TCteckaGIS();
    TCteckaGIS(const TCteckaGIS&) = delete;
    TCteckaGIS& operator=(const TCteckaGIS&) = delete;
};

// The directory of the GIS tables: `adresarBrenku` when given, else that of
// the path stored in vzv.ini [DATABASE] BRENK of `adresarNastaveni`
// (default "C:\").
QString AdresarGIS(const QString& adresarNastaveni, const QString& adresarBrenku);
// Whether a directory of the GIS tables is given: `adresarBrenku`, or a
// path stored in vzv.ini [DATABASE] BRENK (a missing or empty one is none).
bool JeZnamAdresarGIS(const QString& adresarNastaveni, const QString& adresarBrenku);

} // namespace galvet
