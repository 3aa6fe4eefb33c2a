#pragma once
// Notebook files built by the tests in the layouts of versions 1.0, 2.0 and
// 3.0.
#include "programs/pastov/core/real48.h"
#include "programs/pastov/tests/krivkysoubory.h"

#include <cstring>

namespace pastovtest {

inline QByteArray R48(double v)
{
    const pastov::TReal48 r = pastov::DoubleNaReal48(v);
    return QByteArray(reinterpret_cast<const char*>(r.data()), 6);
}

inline QByteArray F64(double v)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8); // the suite runs on little-endian machines
    return b;
}

inline QByteArray Kratky(const QByteArray& text, int max)
{
    return (QByteArray(1, char(text.size())) + text).leftJustified(max + 1, '\0');
}

inline QByteArray HlavickaZapisniku(int pocet, double verze, const QByteArray& oznaceni, const char* podpis = "PSV")
{
    QByteArray h;
    Pridej16(h, pocet);
    h += R48(0.75) + QByteArray(podpis, 3) + R48(verze) + Kratky("Lesy", 40) + Kratky(oznaceni, 20) + Kratky("1.5.1998", 20);
    return h.leftJustified(100, '\0');
}

// A version-3.0 species record with `m` class entries; class k has k trees.
inline QByteArray Drevina3(const char* kod, int sirka, int m)
{
    QByteArray z = QByteArray(kod, 3) + QByteArray("sm ") + R48(24.5) + QByteArray(1, 1) + R48(21) + QByteArray(1, 1) +
                   R48(410.5);
    Pridej16(z, 2534);
    z += QByteArray("sm ");
    Pridej16(z, sirka);
    Pridej16(z, m);
    for (int k = 0; k < m; ++k)
        z += F64(k == 0 ? 0 : 10 + (k - 1) * sirka) + F64(k) + F64(0.01 * k) + F64(0.01 * k * k);
    return z;
}

// A version-1.0 or 2.0 species record: class k has k trees.
inline QByteArray DrevinaStara(const char* kod, int delka)
{
    QByteArray z = QByteArray(kod, 3) + QByteArray("xx ") + R48(30) + QByteArray(1, 0) + R48(25) + QByteArray(1, 1) + R48(0);
    Pridej16(z, 3010);
    for (int k = 0; k < 22; ++k)
        z += R48(k);
    for (int k = 0; k < 22; ++k)
        z += R48(0.5);
    for (int k = 0; k < 22; ++k)
        z += R48(0.5 * k);
    return z.leftJustified(delka, '\0');
}

} // namespace pastovtest
