#pragma once
// Small Pastov.KRI and Pastov.HMO files written by the tests, in the files'
// layouts: two species, "sm " with two curves of two segments and "bk " with
// one curve of a single segment whose ends are equal.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <initializer_list>

namespace pastovtest {

inline void Pridej16(QByteArray& z, int v)
{
    z.append(char(v & 0xff));
    z.append(char((v >> 8) & 0xff));
}

inline QByteArray Kri(int cislo, int od, int po, int vyska, int prirust)
{
    QByteArray z;
    Pridej16(z, cislo);
    z.append(char(od));
    z.append(char(po));
    Pridej16(z, vyska);
    z.append(char(prirust));
    return z;
}

inline QByteArray Polozka(const char* kod, int prvni, int pocet, int delka)
{
    QByteArray z(kod, 3);
    Pridej16(z, prvni);
    Pridej16(z, pocet);
    return z.leftJustified(delka, '\0');
}

inline QByteArray Hlavicka(int polozek, int delka)
{
    return QByteArray(1, char(polozek)).leftJustified(delka, '\0');
}

// A 24-byte record: its number, the first value and the increments (the
// last one given fills the rest).
inline QByteArray Hmo(int cislo, int prvni, std::initializer_list<int> prirustky)
{
    QByteArray z;
    Pridej16(z, cislo);
    z.append(char(prvni));
    int posledni = 0;
    for (int p : prirustky)
        z.append(char(posledni = p));
    while (z.size() < 24)
        z.append(char(posledni));
    return z;
}

inline QByteArray KriSoubor()
{
    return Hlavicka(2, 7) + Polozka("sm ", 3, 4, 7) + Polozka("bk ", 7, 1, 7) +
           // curve 10.00: 100 dm at 10 cm, 120 at 20, 140 at 30
           Kri(1000, 10, 20, 100, 20) + Kri(1000, 20, 30, 120, 20) +
           // curve 20.00: 150 dm at 10 cm, 180 at 20, 210 at 30
           Kri(2000, 10, 20, 150, 30) + Kri(2000, 20, 30, 180, 30) +
           // a segment with equal ends
           Kri(3000, 20, 20, 200, 10);
}

inline QByteArray HmoSoubor()
{
    return Hlavicka(2, 24) + Polozka("sm ", 3, 2, 24) + Polozka("bk ", 6, 1, 24) +
           Hmo(0, 10, {5}) +                // sm diameters 10, 15, ..., 115
           Hmo(1000, 10, {5, 5, 0, 5}) +    // 0.10 m3 at 10 cm, by basal area from 20 to 25 cm
           Hmo(2000, 10, {20}) +            // steep: negative far below 10 cm
           Hmo(0, 0, {10}) +                // bk diameters 0, 10, 20, ...
           Hmo(3000, 5, {0, 10});           // by basal area from a diameter 0
}

inline void Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly))
        f.write(obsah);
}

inline void ZapisKrivky(const QString& adresar, const QByteArray& kri = KriSoubor(), const QByteArray& hmo = HmoSoubor())
{
    Zapis(QDir(adresar).filePath(QStringLiteral("Pastov.KRI")), kri);
    Zapis(QDir(adresar).filePath(QStringLiteral("Pastov.HMO")), hmo);
}

} // namespace pastovtest
