#include "programs/sorvek/calculation/model.h"

#include <algorithm>
#include <cmath>

namespace sorvek {
namespace {

// Rows S - v = -7 .. +7, columns w = 1 .. 14.
constexpr int kObnova[15][14] = {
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

struct TRadekProbirky {
    const char* skupina;
    int zakmeneni;
    int procenta[9]; // ages 20, 30, ..., 100
};

constexpr TRadekProbirky kProbirky[] = {
    {"smk", 7, {1, 1, 2, 2, 2, 2, 2, 2, 2}},         {"smk", 8, {2, 2, 3, 3, 2, 2, 2, 2, 2}},
    {"smk", 9, {7, 7, 4, 3, 3, 3, 3, 2, 2}},         {"smk", 10, {14, 14, 12, 11, 9, 8, 7, 6, 6}},
    {"sm", 7, {10, 4, 4, 4, 3, 2, 2, 2, 2}},         {"sm", 8, {29, 4, 4, 4, 4, 3, 3, 3, 2}},
    {"sm", 9, {38, 16, 7, 5, 4, 4, 3, 3, 3}},        {"sm", 10, {47, 24, 17, 12, 10, 8, 7, 6, 6}},
    {"bo", 7, {4, 4, 5, 5, 4, 3, 3, 3, 2}},          {"bo", 8, {6, 4, 6, 6, 5, 4, 3, 3, 3}},
    {"bo", 9, {14, 7, 7, 6, 6, 5, 4, 3, 3}},         {"bo", 10, {19, 15, 14, 12, 11, 10, 9, 8, 8}},
    {"bk", 7, {2, 2, 1, 2, 2, 2, 1, 1, 1}},          {"bk", 8, {10, 10, 4, 2, 2, 2, 2, 1, 1}},
    {"bk", 9, {16, 16, 13, 10, 6, 4, 2, 1, 1}},      {"bk", 10, {21, 21, 21, 18, 16, 13, 11, 10, 9}},
    {"db", 7, {3, 3, 3, 3, 3, 2, 2, 2, 2}},          {"db", 8, {8, 8, 3, 4, 3, 3, 2, 2, 2}},
    {"db", 9, {17, 17, 9, 3, 3, 3, 2, 2, 2}},        {"db", 10, {26, 26, 17, 12, 10, 8, 7, 6, 6}},
};

bool Mezi(int x, int od, int po) { return x >= od && x <= po; }

const char* SkupinaKodu(int c)
{
    if (c == 0 || c == 19 || c == 32 || c == 34 || c == 36 || c == 37 || c == 49 || c == 69 || c == 73)
        return "hol";
    if (Mezi(c, 1, 18) || c == 33 || c == 35 || c == 38 || c == 39 || c == 99)
        return "smk";
    if (Mezi(c, 20, 31))
        return "bo";
    if (Mezi(c, 50, 59) || Mezi(c, 64, 68) || c == 72 || Mezi(c, 74, 98))
        return "bk";
    if (Mezi(c, 40, 48) || Mezi(c, 60, 63) || c == 70 || c == 71)
        return "db";
    return "hol";
}

// The table value of a group at a stocking 6..10 and one of the ages 20..100.
int HodnotaProbirky(const QString& skupina, int zakmeneni, int vek)
{
    const int sloupec = std::clamp(vek / 10 - 2, 0, 8);
    for (const TRadekProbirky& r : kProbirky)
        if (skupina == QLatin1String(r.skupina) && r.zakmeneni == zakmeneni)
            return r.procenta[sloupec];
    return 0;
}

} // namespace

int StupenZVeku(int roky) { return roky <= 0 ? 0 : (roky + 9) / 10; }

double ProcentoObnovniTezby(int obmyti, int obnDoba, int stupen)
{
    if (obnDoba == 99)
        obnDoba = 2 * obmyti - 20;
    const int v = StupenZVeku(obmyti);
    const int w = StupenZVeku(std::min(obnDoba, 140));
    const int rozdil = stupen - v;
    if (Mezi(rozdil, -7, 7) && Mezi(w, 1, 14))
        return kObnova[rozdil + 7][w - 1];
    return stupen > v ? 100.0 : 0.0;
}

QString SkupinaProbirky(int kodDreviny, int bonitaA)
{
    QString skupina = QLatin1String(SkupinaKodu(kodDreviny));
    if (skupina == QLatin1String("smk") && bonitaA > 26)
        skupina = QStringLiteral("sm");
    return skupina;
}

double ProcentoProbirky(int kodDreviny, int vek, int zakmeneni, int bonitaA)
{
    vek = std::clamp(vek, 20, 100);
    zakmeneni = std::min(zakmeneni, 10);
    if (!Mezi(zakmeneni, 6, 10))
        return 0.0;
    const QString skupina = SkupinaProbirky(kodDreviny, bonitaA);
    const int k = StupenZVeku(vek) - 1;
    const double dolni = HodnotaProbirky(skupina, zakmeneni, 10 * k);
    const double horni = HodnotaProbirky(skupina, zakmeneni, std::min(10 * (k + 1), 100));
    return dolni + (horni - dolni) * (vek - 10 * k) / 10.0;
}

double ProcentoProbirkyPriPrumeru(int kodDreviny, int vek, double zakmeneni, int bonitaA)
{
    const int dolni = static_cast<int>(std::trunc(zakmeneni));
    const int horni = std::min(dolni + 1, 10);
    const double qd = ProcentoProbirky(kodDreviny, vek, dolni, bonitaA);
    const double qh = ProcentoProbirky(kodDreviny, vek, horni, bonitaA);
    if (dolni < horni)
        return qd + (qh - qd) * (zakmeneni - dolni) / (horni - dolni);
    return qh;
}

} // namespace sorvek
