/*
 * Looks up felling percentages in two constant tables. Regeneration felling is read directly from
 * a cell chosen by the distance of the age degree from the rotation and by the regeneration
 * period. Thinning first reduces the species code and site index to a group, then interpolates
 * linearly by age between two columns of that group. The functions keep no state.
 */
#include "programs/tezprocenta/procenta.h"

#include <algorithm>

namespace tezprocenta {

namespace {

// Rows: age degree − rotation in decades + 10, 3..17; columns: regeneration
// period in decades, 1..14.
constexpr int kObnovni[15][14] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 7, 7},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 8, 9, 8, 8},
    {0, 0, 0, 0, 0, 0, 2, 6, 10, 11, 10, 10, 9, 9},
    {0, 0, 0, 0, 2, 8, 13, 13, 13, 12, 11, 11, 10, 10},
    {0, 0, 4, 12, 18, 18, 17, 15, 14, 13, 13, 12, 11, 11},
    {12, 25, 30, 29, 25, 22, 20, 18, 17, 15, 14, 13, 13, 12},
    {86, 67, 50, 40, 33, 29, 25, 22, 20, 18, 17, 15, 14, 13},
    {100, 100, 88, 67, 50, 40, 33, 29, 25, 22, 20, 18, 17, 15},
    {100, 100, 100, 100, 88, 67, 50, 40, 33, 29, 25, 22, 20, 18},
    {100, 100, 100, 100, 100, 100, 88, 67, 50, 40, 33, 29, 25, 22},
    {100, 100, 100, 100, 100, 100, 100, 100, 88, 67, 50, 40, 33, 29},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 88, 67, 50, 40},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 88, 67},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
};

// Thinning percentages by group 1..5, stocking 7..10 and age column
// 10, 20, ..., 110 years (the 110-year column is 0 everywhere).
constexpr int kProbirka[5][4][11] = {
    {{1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 0},
     {2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 0},
     {7, 7, 7, 4, 3, 3, 3, 3, 2, 2, 0},
     {14, 14, 14, 12, 11, 9, 8, 7, 6, 6, 0}},
    {{10, 10, 4, 4, 4, 3, 2, 2, 2, 2, 0},
     {29, 29, 4, 4, 4, 4, 3, 3, 3, 2, 0},
     {38, 38, 16, 7, 5, 4, 4, 3, 3, 3, 0},
     {47, 47, 24, 17, 12, 10, 8, 7, 6, 6, 0}},
    {{4, 4, 4, 5, 5, 4, 3, 3, 3, 2, 0},
     {6, 6, 4, 6, 6, 5, 4, 3, 3, 3, 0},
     {14, 14, 7, 7, 6, 6, 5, 4, 3, 3, 0},
     {19, 19, 15, 14, 12, 11, 10, 9, 8, 8, 0}},
    {{2, 2, 2, 1, 2, 2, 2, 1, 1, 1, 0},
     {10, 10, 10, 4, 2, 2, 2, 2, 1, 1, 0},
     {16, 16, 16, 13, 10, 6, 4, 2, 1, 1, 0},
     {21, 21, 21, 21, 18, 16, 13, 11, 10, 9, 0}},
    {{3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 0},
     {8, 8, 8, 3, 4, 3, 3, 2, 2, 2, 0},
     {17, 17, 17, 9, 3, 3, 3, 2, 2, 2, 0},
     {26, 26, 26, 17, 12, 10, 8, 7, 6, 6, 0}},
};

bool Mezi(int x, int od, int po) { return x >= od && x <= po; }

// The switch takes single codes that the ranges below do not cover. Code 49, for example, would
// otherwise end at the final return and get group 5 instead of 0.
int SkupinaKodu(int s)
{
    switch (s) {
    case 0: case 19: case 32: case 34: case 36: case 37: case 49: case 69: case 73:
        return 0;
    case 33: case 35: case 38: case 39: case 99:
        return 1;
    case 70: case 71:
        return 5;
    case 72:
        return 4;
    default:
        break;
    }
    if (Mezi(s, 1, 18))
        return 1;
    if (Mezi(s, 20, 31))
        return 3;
    if (Mezi(s, 50, 59) || Mezi(s, 64, 68) || Mezi(s, 74, 98))
        return 4;
    return 5; // 40-48, 60-63
}

// The table value of a thinning group at a stocking and an age column
// (10, 20, ..., 110); 0 for stocking 6 and group 0.
int Probirka(int skupina, int zakm, int vekSloupce)
{
    // Besides giving 0, this guards the indexing below: group and stocking are reduced by 1 and 7,
    // so group -1 or stocking 6 would point before the table.
    if (skupina <= 0 || zakm < 7)
        return 0;
    const int sloupec = std::clamp(vekSloupce / 10, 1, 11) - 1;
    return kProbirka[skupina - 1][zakm - 7][sloupec];
}

} // namespace

int VekovyStupenVeku(int vek) { return vek <= 0 ? 0 : (vek - 1) / 10 + 1; }

double ProcentoObnovniTezby(int obmyti, int obnDoba, int vekovyStupen)
{
    // Rounds up to whole decades, so a rotation of 105 years counts as 11.
    const int u = (obmyti + 9) / 10;
    // The replacement comes before the cap, since it can exceed it: a rotation of 100 gives 180
    // years, then 140.
    if (obnDoba == 99)
        obnDoba = 2 * obmyti - 20;
    obnDoba = std::min(obnDoba, 140);
    const int w = (obnDoba + 9) / 10;
    // The offset of 10 puts a stand in the rotation's own degree at r = 10. With rotation 100,
    // period 30 and degree 10, u = 10 and w = 3, so the cell is row 7, column 2, which is 50
    // percent.
    const int r = vekovyStupen - u + 10;
    if (Mezi(r, 3, 17) && Mezi(w, 1, 14))
        return kObnovni[r - 3][w - 1];
    // Outside the table, including a period of 0 years, everything is felled once the degree has
    // passed the rotation and nothing before.
    return vekovyStupen > u ? 100 : 0;
}

int SkupinaProbirky(int drKod, int bonita)
{
    if (!Mezi(drKod, 0, 99))
        return -1;
    const int skupina = SkupinaKodu(drKod);
    // Site index 26 still stays in group 1; 27 moves it to 2.
    return skupina == 1 && bonita > 26 ? 2 : skupina;
}

double ProcentoProbirky(int drKod, int vek, int zakm, int bonita)
{
    if (!Mezi(drKod, 0, 99))
        return 0;
    return ProcentoProbirkyVeSkupine(SkupinaProbirky(drKod, bonita), vek, zakm);
}

double ProcentoProbirkyVeSkupine(int skupina, int vek, int zakm)
{
    // With ages held to 20..100, d below runs from 1 to 9 and the two columns read lie within 10
    // to 100 years.
    vek = std::clamp(vek, 20, 100);
    zakm = std::min(zakm, 10);
    if (!Mezi(zakm, 6, 10))
        return 0;
    const int d = VekovyStupenVeku(vek) - 1;
    const double a = Probirka(skupina, zakm, 10 * d);
    const double b = Probirka(skupina, zakm, 10 * (d + 1));
    // Age 45 gives d = 4, so the columns are 40 and 50. For group 1 at stocking 10 they hold 12
    // and 11, and the result is 12 - 1 * 5 / 10 = 11.5. A round age such as 50 falls at the end of
    // its interval and returns the column's own value.
    return a + (b - a) * (vek - 10 * d) / 10.0;
}

} // namespace tezprocenta
