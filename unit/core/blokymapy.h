#pragma once
// Which block of the map data holds each compartment and each stand group:
// built from the GIS area tables P0110.DBF under the unit's map directory
// and kept as model files in the auxiliary data directory (OddBlMap.VRD and
// OddSkBlMapBRENK.VRD), each read back while it is newer than every area
// table it was built from.
#include <QString>
#include <QStringList>

namespace framework {
class TStringListElement;
}

namespace forest {

class TLHC;
class TOddDilPorSkABlokMapyMN;

struct TMistaMapy {
    QString AdresarMapy;   // the unit's map directory; empty: no blocks
    QString AdresarPomDat; // the auxiliary data directory; empty: no cache
    QString TypMapy;       // the kind of map data ("VARDO", "BRENK"); blanks and case ignored
};

// The P0110.DBF files of the map directory's tree (any letter case), sorted.
QStringList TabulkyPloch(const QString& adresarMapy);
// The block directory of an area table: two levels above the file.
QString AdresarBloku(const QString& tabulkaPloch);

// The compartment-to-block list, lines compartment=block directory (the
// compartment padded to 3 characters), sorted: read from OddBlMap.VRD or
// built, and held by the unit header as the string-list element
// "OddeleniABlokMapy_elem". A compartment in two blocks is reported.
QStringList OddeleniABlokMapy(TLHC& lhc, const TMistaMapy& mista);
QStringList VytvorOddeleniABlokMapy(TLHC& lhc, const TMistaMapy& mista);
// The same list as the string-list element the header holds.
framework::TStringListElement* OddeleniABlokMapyPrvek(TLHC& lhc, const TMistaMapy& mista);
// The block of a compartment; empty when it is in none.
QString BlokMapyOddeleni(const QStringList& oddeleniABlokMapy, qint32 cislo);

// The stand-to-block set "OddDilPorSkABlokMapy", a child of the unit header:
// read from OddSkBlMap.VRD (map kind VARDO, written by no program) or
// OddSkBlMapBRENK.VRD (BRENK), else built through the work table OddBlMap.DB,
// merged and saved to OddSkBlMapBRENK.VRD.
TOddDilPorSkABlokMapyMN* OddDilPorSkABlokMapy(TLHC& lhc, const TMistaMapy& mista);
TOddDilPorSkABlokMapyMN* VytvorOddDilPorSkABlokMapy(TLHC& lhc, const TMistaMapy& mista);
// Names every member "OddSkBlMap " + ODD in 4 digits + DIL + POR + PSK and
// folds a compartment whose members all lie in one block into its first
// member with DIL, POR and PSK "*".
void SlucOddDilPorSkABlokMapy(TOddDilPorSkABlokMapyMN& mnozina);

} // namespace forest
