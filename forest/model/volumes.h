#pragma once
// Volume equations, yield-table stocks and site classes of species rows:
// the volume of a tree by the code-list equation, the volume of the mean
// stem and the yield-table stock per hectare of the 13 yield-table groups,
// the yield-table basal area, the stock of oak coppice and the validity of
// an absolute site index.
#include <QString>

namespace forest {

// The volume of a tree in m³ by the code-list equation, from the species'
// numeric code (the species table's NKOD), the diameter d (cm) and the
// height h (m); 0 when d or h is below 7.
double ObjemStromuDleCiselniku(qint32 ciselnyKod, double d, double h);

// The volume of the mean stem (V), its merchantable part (Vh) and the
// yield-table stock per hectare (Z) and its merchantable part (Zh).
struct TObjemyAZasoba {
    double V = 0;
    double Vh = 0;
    double Z = 0;
    double Zh = 0;
};
TObjemyAZasoba ObjemyAZasobaRT(const QString& drevina, double d, double h);
// The same volume routine under the name the unit object calls it by.
inline TObjemyAZasoba ObjemyDreviny(const QString& drevina, double d, double h) { return ObjemyAZasobaRT(drevina, d, h); }

// Basal area per hectare of the yield table: 0 when Vh is 0.0001 or less,
// otherwise Z / V × d² / 40000 × 3.14159.
double TabulkovaKruhovaZakladna(const QString& drevina, double h, double d);

// Stock of oak coppice per hectare (m³) by age and height.
qint32 ZasobaNizkehoLesaDubu(qint32 vek, qint32 vyska);

// Whether an absolute site index is valid for a yield-table group 0-14:
// even, and within the group's range (only 0 for groups 13 and 14).
bool BON_AvPoradku(qint32 bonA, int skupina);

void InstallVolumes();

} // namespace forest
