#include "forest/codelists/bonitar.h"

#include "dialogs/species/speciesgroups.h"

#include <climits>
#include <initializer_list>

namespace forest {

namespace {

// Relative site classes by row and by column (BON_A - 8) div 2 = 1..16.
constexpr quint8 kTabulkaA[42][16] = {
    {9, 9, 8, 7, 6, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 1
    {9, 9, 8, 7, 6, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 2
    {9, 9, 9, 7, 7, 6, 5, 4, 3, 3, 2, 1, 1, 1, 1, 1}, // 3
    {9, 9, 9, 8, 7, 6, 5, 5, 4, 3, 2, 1, 1, 1, 1, 1}, // 4
    {9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1}, // 5
    {9, 9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1}, // 6
    {9, 9, 9, 9, 9, 9, 8, 7, 5, 4, 3, 2, 1, 1, 1, 1}, // 7
    {9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 8
    {9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 9
    {9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 10
    {9, 9, 8, 7, 7, 6, 5, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 11
    {9, 9, 9, 8, 7, 6, 5, 4, 3, 1, 1, 1, 1, 1, 1, 1}, // 12
    {9, 9, 9, 9, 8, 7, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 13
    {9, 9, 9, 9, 8, 7, 6, 5, 4, 2, 1, 1, 1, 1, 1, 1}, // 14
    {9, 9, 9, 9, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 15
    {9, 9, 9, 9, 8, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 16
    {9, 9, 8, 7, 6, 6, 5, 4, 2, 1, 1, 1, 1, 1, 1, 1}, // 17
    {9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 18
    {9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 19
    {9, 9, 9, 9, 9, 9, 9, 9, 5, 5, 5, 5, 5, 5, 4, 3}, // 20
    {9, 9, 9, 8, 7, 6, 5, 4, 3, 1, 1, 1, 1, 1, 1, 1}, // 21
    {9, 9, 9, 8, 7, 6, 5, 4, 3, 1, 1, 1, 1, 1, 1, 1}, // 22
    {9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 23
    {9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 24
    {9, 9, 9, 8, 7, 6, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1}, // 25
    {9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1}, // 26
    {9, 9, 9, 9, 9, 7, 6, 6, 5, 3, 2, 1, 1, 1, 1, 1}, // 27
    {9, 8, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 28
    {9, 8, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 29
    {9, 8, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 30
    {9, 9, 8, 7, 6, 5, 5, 4, 2, 1, 1, 1, 1, 1, 1, 1}, // 31
    {9, 9, 8, 7, 7, 6, 5, 4, 2, 1, 1, 1, 1, 1, 1, 1}, // 32
    {9, 9, 9, 8, 7, 6, 5, 4, 3, 1, 1, 1, 1, 1, 1, 1}, // 33
    {9, 9, 9, 9, 8, 7, 6, 5, 3, 2, 1, 1, 1, 1, 1, 1}, // 34
    {3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1}, // 35
    {5, 5, 5, 5, 5, 5, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1}, // 36
    {3, 3, 3, 3, 3, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 37
    {9, 9, 9, 8, 7, 7, 6, 5, 1, 1, 1, 1, 1, 1, 1, 1}, // 38
    {9, 8, 8, 7, 6, 6, 5, 4, 1, 1, 1, 1, 1, 1, 1, 1}, // 39
    {9, 9, 9, 9, 9, 9, 9, 9, 8, 7, 6, 1, 1, 1, 1, 1}, // 40
    {9, 9, 8, 7, 6, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 41
    {9, 9, 8, 6, 5, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 42
};

constexpr quint8 kTabulkaB[25][16] = {
    {9, 9, 9, 7, 7, 6, 5, 4, 3, 3, 2, 1, 1, 1, 1, 1}, // 1
    {9, 9, 9, 8, 7, 6, 5, 5, 4, 3, 2, 1, 1, 1, 1, 1}, // 2
    {9, 9, 9, 8, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1}, // 3
    {9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 4
    {9, 9, 8, 7, 7, 6, 5, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 5
    {9, 9, 8, 8, 7, 6, 5, 4, 3, 1, 1, 1, 1, 1, 1, 1}, // 6
    {9, 9, 9, 9, 7, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 7
    {9, 9, 9, 9, 8, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 8
    {9, 9, 8, 7, 6, 6, 5, 4, 2, 1, 1, 1, 1, 1, 1, 1}, // 9
    {9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 10
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 3}, // 11
    {9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1}, // 12
    {9, 9, 9, 8, 7, 6, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1}, // 13
    {9, 8, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // 14
    {9, 9, 8, 7, 6, 5, 5, 4, 2, 1, 1, 1, 1, 1, 1, 1}, // 15
    {9, 9, 8, 7, 7, 6, 5, 4, 2, 1, 1, 1, 1, 1, 1, 1}, // 16
    {3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1}, // 17
    {5, 5, 5, 5, 5, 5, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1}, // 18
    {3, 3, 3, 3, 3, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 19
    {3, 3, 3, 3, 3, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 20
    {9, 9, 9, 8, 7, 7, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 21
    {9, 8, 8, 7, 6, 6, 5, 4, 1, 1, 1, 1, 1, 1, 1, 1}, // 22
    {9, 9, 9, 9, 9, 9, 9, 9, 8, 7, 6, 1, 1, 1, 1, 1}, // 23
    {9, 9, 8, 7, 6, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 24
    {9, 9, 8, 6, 5, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // 25
};

// The rows of a group by age: the first band whose upper age (included) is
// not below the age.
struct TPasmo {
    qint32 DoVeku;
    qint32 Radek;
};
constexpr qint32 kVse = INT_MAX;

using TPasma = std::initializer_list<TPasmo>;

// The spruce bands (up to 20, 40, ..., 120 years, older) from a first row.
qint32 RadekPasemSM(qint32 prvniRadek, qint32 vek)
{
    const qint32 pasmo = vek <= 20 ? 0 : vek > 120 ? 6 : (vek - 1) / 20;
    return prvniRadek + pasmo;
}

qint32 RadekPodleVeku(TPasma pasma, qint32 vek)
{
    for (const TPasmo& p : pasma)
        if (vek <= p.DoVeku)
            return p.Radek;
    return 0;
}

qint32 RadekA(int skupina, qint32 vek)
{
    switch (skupina) {
    case 0: return RadekPasemSM(1, vek);
    case 1: return RadekPasemSM(8, vek);
    case 2: return RadekPodleVeku({{50, 17}, {90, 18}, {kVse, 19}}, vek);
    case 3: return RadekPodleVeku({{50, 15}, {kVse, 16}}, vek);
    case 4: return RadekPasemSM(28, vek);
    case 5: return RadekPasemSM(21, vek);
    case 6: return 35;
    case 7: return 37;
    case 8: return 36;
    case 9: return 40;
    case 10: return RadekPodleVeku({{50, 41}, {kVse, 42}}, vek);
    case 11: return RadekPodleVeku({{50, 38}, {kVse, 39}}, vek);
    case 12: return 20;
    default: return 0;
    }
}

qint32 RadekB(int skupina, qint32 vek)
{
    switch (skupina) {
    case 0: return RadekPodleVeku({{60, 1}, {80, 2}, {kVse, 3}}, vek);
    case 1: return RadekPodleVeku({{60, 4}, {80, 5}, {kVse, 6}}, vek);
    case 2: return RadekPodleVeku({{50, 9}, {kVse, 10}}, vek);
    case 3: return RadekPodleVeku({{50, 7}, {kVse, 8}}, vek);
    case 4: return RadekPodleVeku({{60, 14}, {80, 15}, {kVse, 16}}, vek);
    case 5: return RadekPodleVeku({{80, 12}, {kVse, 13}}, vek);
    case 6: return 17;
    case 7: return 19;
    case 8: return 18;
    case 9: return 23;
    case 10: return RadekPodleVeku({{50, 24}, {kVse, 25}}, vek);
    case 11: return RadekPodleVeku({{50, 21}, {kVse, 22}}, vek);
    case 12: return 11;
    default: return 0;
    }
}

qint32 BonitaR(bool tabulkaB, const QString& drevina, qint32 vek, qint32 bonitaA)
{
    int skupina = dialogs::SkupinaRTDreviny(drevina);
    if (skupina >= 13)
        return 0;
    if (drevina.trimmed() == QLatin1String("OS"))
        skupina = 7;
    const qint32 sloupec = (bonitaA - 8) / 2;
    if (sloupec < 1 || sloupec > 16)
        return 0;
    const qint32 radek = RadekTabulkyBonit(tabulkaB, skupina, vek);
    if (radek < 1)
        return 0;
    return tabulkaB ? kTabulkaB[radek - 1][sloupec - 1] : kTabulkaA[radek - 1][sloupec - 1];
}

} // namespace

qint32 RadekTabulkyBonit(bool tabulkaB, int skupina, qint32 vek)
{
    return tabulkaB ? RadekB(skupina, vek) : RadekA(skupina, vek);
}

qint32 VypoctiBON_R(const QString& drevina, qint32 vek, qint32 bonitaA)
{
    return BonitaR(false, drevina, vek, bonitaA);
}

qint32 VypoctiBON_RDleVyhlOcen2008(const QString& drevina, qint32 vek, qint32 bonitaA)
{
    return BonitaR(true, drevina, vek, bonitaA);
}

} // namespace forest
