#pragma once
// The table stock of a species: the stock per hectare of a fully stocked
// stand of the same mean-stem diameter and height, from the volume equations
// of the species' table group.
#include <QString>

namespace tabzasoba {

struct TTabulkovaZasoba {
    double ZT = 0; // table stock, m3 per hectare
    double P = 0;  // stock per hectare from the height alone
    double V1 = 0; // volume of the mean stem, m3
    double V2 = 0; // reduced volume of the mean stem, m3
};

// `skupina` is the group code in lower case ("sm", "bk", ...); `d` the mean
// diameter in whole cm, `h` the mean height in whole m. Diameters or heights
// of 6 or less and unknown groups (also "ker") give four zeros.
TTabulkovaZasoba TabulkovaZasoba(const QString& skupina, int d, int h);

// Whether `skupina` is the code of a group of the table stock (in lower case).
bool JeSkupina(const QString& skupina);

// The volume of one stem (V1, m3) of the group at a real diameter (cm) and
// height (m), without the limits of the table stock; 0 for an unknown group.
double ObjemKmeneSkupiny(const QString& skupina, double d, double h);

} // namespace tabzasoba
