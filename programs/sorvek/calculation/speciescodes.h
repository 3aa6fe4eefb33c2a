#pragma once
// The species code list as the calculation reads it once: by abbreviation
// the numeric code, the plan's species group and the Czech name; by numeric
// code the abbreviation.
#include "programs/sorvek/calculation/driver.h"

#include <QHash>
#include <QString>

#include <array>

namespace sorvek {

struct TVypocet::TCiselnik {
    struct TDruh {
        int NKod = -1, Slhp = 0;
        QString Popis;
    };
    QHash<QString, TDruh> PodleZkratky; // upper-case abbreviation
    std::array<QString, 100> Zkratky;   // the Czech abbreviation by numeric code
};

} // namespace sorvek
