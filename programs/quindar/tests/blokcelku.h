#pragma once
// The stand map DET.BLK of the sample unit 612403: areas of kind 110 whose
// attribute table P0110.DBF names their forest units. Compartment 1,
// subcompartment a: stand group 1a1 an area with an island, the island
// itself the group 1a3b, the group 1a2 a square; subcompartment b: the
// group 1b1 of two squares. The group 1a3 has no area. Every area is filled
// with a colour of its own (code 1, colour number `Barva`), every boundary
// line drawn black (colour number 13), so that the map shows them. The
// Quindar tests and the sample of the README use it.
#include "programs/quindar/gisimport/tests/blockwriter.h"

namespace quindarsample {

// One area of the block: its number, forest unit and square (GIS (Y, X)).
struct TPlochaBloku {
    qint32 Cislo;
    const char* Dilec;
    const char* Porost;
    const char* Skupina;
    double Y, X, Strana;
    qint32 Rodic = 0; // the area an island lies in
    qint16 Barva = 9; // the fill's colour number (9 green)
};

inline const std::vector<TPlochaBloku>& PlochyBloku()
{
    static const std::vector<TPlochaBloku> plochy = {
        {1, "a", "1", "1a1", 1000, 1000, 100, 0, 9},
        {2, "a", "3", "1a3b", 1040, 1040, 20, 1, 14},
        {3, "a", "2", "1a2", 1200, 1000, 100, 0, 10},
        {4, "b", "1", "1b1", 1400, 1000, 100, 0, 2},
        {5, "b", "1", "1b1", 1600, 1000, 50, 0, 2},
    };
    return plochy;
}

// Writes `dir`/DET.BLK of `plochy` (replacing one there); answers its path.
inline QString ZapisBlokCelku(const QString& dir, const std::vector<TPlochaBloku>& plochy = PlochyBloku())
{
    using platform::db::TFieldType;
    const QString cesta = dir + QStringLiteral("/DET.BLK");
    QDir(cesta).removeRecursively();
    blockwriter::TBlock b;
    std::vector<std::vector<QVariant>> radky;
    for (const TPlochaBloku& p : plochy) {
        b.lines.push_back(blockwriter::SquareLine(p.Cislo, p.Y, p.X, p.Strana, p.Cislo, p.Rodic));
        b.lines.back().barva = 13;
        blockwriter::TArea a;
        a.cislo = p.Cislo, a.druh = 110, a.lineNo = p.Cislo, a.paterNo = p.Rodic;
        a.barva = p.Barva, a.znacka = 1;
        a.reference = {p.Y + p.Strana / 10, p.X + p.Strana / 10};
        b.areas.push_back(a);
        radky.push_back({p.Cislo, "612403", "1", p.Dilec, p.Porost, p.Skupina});
    }
    b.info = "OPSANYOBDELNIKBLOKU=1000 1000 1700 1100\r\nCODEPAGE=1250\r\n";
    b.Write(cesta);
    blockwriter::WriteTable(cesta, QStringLiteral("P0110.DBF"),
                            {{QStringLiteral("CISLO"), TFieldType::ftInteger},
                             {QStringLiteral("LHC"), TFieldType::ftString, 6},
                             {QStringLiteral("ODDELENI"), TFieldType::ftString, 3},
                             {QStringLiteral("DILEC"), TFieldType::ftString, 1},
                             {QStringLiteral("POROST"), TFieldType::ftString, 1},
                             {QStringLiteral("SKUPINA"), TFieldType::ftString, 4}},
                            radky);
    return cesta;
}

} // namespace quindarsample
