/*
 * Finds the height curve that fits a mean stem and works out stem volumes from that curve's
 * records. NajdiKrivku first picks a curve number from the segments in Pastov.KRI, then fetches
 * the diameter and volume records for that number from Pastov.HMO; ObjemKmene later needs just
 * those two records and no file. Curve number 0 means that no curve was found. Diameters or
 * heights outside the curves do not fail but set flags, which VarovaniKrivky turns into text,
 * while unreadable files throw std::runtime_error.
 */
#include "programs/pastov/core/krivky.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <stdexcept>

namespace pastov {
namespace {

// A file of fixed-length records, read by record number.
class TSouborZaznamu {
public:
    TSouborZaznamu(const QString& cesta, int delka) : file_(cesta), delka_(delka)
    {
        if (!file_.open(QIODevice::ReadOnly))
            Chyba(QStringLiteral("nelze otevřít"));
    }

    // Numbers count from 0, and the caller gets a whole record or an exception, so the field
    // readers need no length checks. With records of 8 bytes a file of 100 bytes offers records 0
    // to 11; the 4 bytes left over are out of range.
    QByteArray Zaznam(qint64 cislo)
    {
        if (cislo < 0 || (cislo + 1) * delka_ > file_.size())
            Chyba(QStringLiteral("záznam %1 leží mimo soubor").arg(cislo));
        QByteArray z;
        if (!file_.seek(cislo * delka_) || (z = file_.read(delka_)).size() != delka_)
            Chyba(QStringLiteral("záznam %1 nelze přečíst").arg(cislo));
        return z;
    }

    [[noreturn]] void Chyba(const QString& co) const
    {
        throw std::runtime_error(
            QStringLiteral("Soubor %1: %2.").arg(QDir::toNativeSeparators(file_.fileName()), co).toStdString());
    }

private:
    QFile file_;
    int delka_;
};

int Bajt(const QByteArray& z, int i)
{
    // Plain char may be signed: without the cast a byte of 200 would read as -56.
    return static_cast<std::uint8_t>(z[i]);
}

// A signed little-endian 16-bit field.
int Cislo16(const QByteArray& z, int i)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Bajt(z, i) | (Bajt(z, i + 1) << 8)));
}

TZaznamHmo DoBufferu(const QByteArray& z)
{
    TZaznamHmo b{};
    for (int i = 0; i < kDelkaHmo; ++i)
        b[i] = static_cast<std::uint8_t>(z[i]);
    return b;
}

QByteArray KodTriZnaky(const QString& kod)
{
    // Padding and cutting to three characters makes the code comparable byte for byte with the
    // file's entries: SM becomes "sm" plus one space.
    return kod.trimmed().toLower().leftJustified(3, QLatin1Char(' '), true).toLatin1();
}

// The species entry of `kod` among the entries after the header: its start
// record and its count; false when the file has none.
bool NajdiPolozku(TSouborZaznamu& soubor, const QByteArray& kod, int& prvni, int& pocet)
{
    // Byte 0 of the header record is the number of entries, which follow as records 1 to that
    // number. The outputs stay untouched when nothing matches.
    const int polozek = Bajt(soubor.Zaznam(0), 0);
    for (int e = 1; e <= polozek; ++e) {
        const QByteArray z = soubor.Zaznam(e);
        if (z.left(3) == kod) {
            prvni = Cislo16(z, 3);
            pocet = Cislo16(z, 5);
            return true;
        }
    }
    return false;
}

// The height curve nearest to `h` (dm) at diameter `d` (clamped here to the
// family's ends) in Pastov.KRI.
void HledejVKri(TSouborZaznamu& kri, const QByteArray& kod, double& d, double h, TKrivka& krivka)
{
    int prvni = 0;
    int pocet = 0;
    if (!NajdiPolozku(kri, kod, prvni, pocet) || pocet <= 0)
        return;
    // The family's range comes from its first and last records alone, so the segments must be
    // stored with the lowest diameter first and the highest last.
    const int dolni = Bajt(kri.Zaznam(prvni), 2);
    const int horni = Bajt(kri.Zaznam(qint64(prvni) + pocet - 1), 3);
    if (d < dolni) {
        d = dolni;
        krivka.MezTl = Pod;
    } else if (d > horni) {
        d = horni;
        krivka.MezTl = Nad;
    }
    double nejlepsi = 1e20;
    double rozpeti = 0;
    bool predchozi = false;
    double hPredchozi = 0;
    for (int r = 0; r < pocet; ++r) {
        const QByteArray z = kri.Zaznam(qint64(prvni) + r);
        const int od = Bajt(z, 2);
        const int po = Bajt(z, 3);
        if (d < od || d > po)
            continue;
        // A segment with equal ends has the height of its lower end.
        const double hs = Cislo16(z, 4) + (po > od ? Bajt(z, 6) * (d - od) / (po - od) : 0.0);
        if (predchozi)
            rozpeti = std::max(rozpeti, std::fabs(hs - hPredchozi));
        predchozi = true;
        hPredchozi = hs;
        // The difference keeps its sign for the flag below; on a tie the earlier segment stays
        // chosen.
        if (std::fabs(hs - h) < std::fabs(nejlepsi)) {
            nejlepsi = hs - h;
            krivka.Cislo = Cislo16(z, 0);
        }
    }
    // A height counts as outside when it lies farther from the nearest curve than the widest gap
    // between neighbouring ones. With curves at 100 and 120 dm, 135 is accepted, but 145 is 25
    // away and gives Nad.
    if (krivka.Cislo != 0 && std::fabs(nejlepsi) > rozpeti)
        krivka.MezVysky = nejlepsi > 0 ? Pod : Nad;
}

// The diameter record and the volume record of the curve in Pastov.HMO.
void HledejVHmo(TSouborZaznamu& hmo, const QByteArray& kod, TKrivka& krivka)
{
    int s = 0;
    int m = 0;
    if (NajdiPolozku(hmo, kod, s, m)) {
        krivka.D = DoBufferu(hmo.Zaznam(s));
        // The count covers the volume records only; the diameter record stands before them, hence
        // the loop from 1 to m inclusive.
        for (int r = 1; r <= m; ++r) {
            const QByteArray z = hmo.Zaznam(qint64(s) + r);
            if (Cislo16(z, 0) == krivka.Cislo) {
                krivka.V = DoBufferu(z);
                return;
            }
        }
    }
    // A curve without a volume record is reported as not found, though the range flags set earlier
    // remain.
    krivka.Cislo = 0;
    krivka.V = {};
}

} // namespace

TKrivka NajdiKrivku(const QString& adresar, const QString& kod, double tloustka, double vyska)
{
    TKrivka krivka;
    const QByteArray kod3 = KodTriZnaky(kod);
    TSouborZaznamu kri(QDir(adresar).filePath(QStringLiteral("Pastov.KRI")), kDelkaKri);
    double d = tloustka;
    // The height is passed in decimetres, the unit of the curves. Clamping alters only the local
    // d; the caller learns of it through MezTl.
    HledejVKri(kri, kod3, d, vyska * 10, krivka);
    TSouborZaznamu hmo(QDir(adresar).filePath(QStringLiteral("Pastov.HMO")), kDelkaHmo);
    if (krivka.Cislo != 0)
        HledejVHmo(hmo, kod3, krivka);
    return krivka;
}

double ObjemKmene(const TZaznamHmo& dz, const TZaznamHmo& vz, double x)
{
    constexpr int kBodu = 21;
    double d[kBodu + 1];
    double v[kBodu + 1];
    d[0] = dz[2];
    v[0] = vz[2];
    // Both records hold a start value in byte 2 and increments from byte 3 on, summed here into 22
    // points. A zero volume increment marks a missing value: volume 100 at diameter 20 becomes 121
    // at 22.
    for (int i = 1; i <= kBodu; ++i) {
        d[i] = d[i - 1] + dz[i + 2];
        if (vz[i + 2] != 0)
            v[i] = v[i - 1] + vz[i + 2];
        else // continued by basal area; from a diameter 0 the volume stays
            v[i] = d[i - 1] > 0 ? v[i - 1] * (d[i] / d[i - 1]) * (d[i] / d[i - 1]) : v[i - 1];
    }
    double objem = 0;
    int i = 1;
    // More than 2 below the first point, a missing first increment gives a flat line instead of
    // the basal area estimate.
    if (d[0] - 2 > x) {
        v[1] = v[0] + vz[3]; // below the first point: the straight first segment
    } else {
        while (i <= kBodu && x > d[i])
            ++i;
    }
    // Beyond the last point the volume stays at its last value. Elsewhere it is linear, also
    // backwards below the first point: points 10 and 12 with volumes 5 and 9 give -1 at 7, which
    // ends as 0.
    if (i > kBodu)
        objem = v[kBodu];
    else if (d[i] != d[i - 1])
        objem = v[i - 1] + (x - d[i - 1]) * (v[i] - v[i - 1]) / (d[i] - d[i - 1]);
    // A negative volume (far below the first point) counts as none.
    return std::max(0.0, objem / 100);
}

QStringList VarovaniKrivky(const TKrivka& krivka)
{
    QStringList radky;
    if (krivka.MezTl == Nad)
        radky << QStringLiteral("Tloustka středniho kmene je vetší") << QStringLiteral("než horní mez grafikonu Pastov !")
              << QStringLiteral("Použije se horní mez.");
    else if (krivka.MezTl == Pod)
        radky << QStringLiteral("Tloustka středniho kmene je menší") << QStringLiteral("než dolní mez grafikonu Pastov !")
              << QStringLiteral("Použije se dolní mez.");
    // The blank line separates the two warnings and appears only when both are present; a stem
    // inside both ranges yields an empty list.
    if (krivka.MezTl != Uvnitr && krivka.MezVysky != Uvnitr)
        radky << QString();
    if (krivka.MezVysky == Nad)
        radky << QStringLiteral("Výška středniho kmene je nad") << QStringLiteral("horní hranicí grafikonu Pastov !")
              << QStringLiteral("Použije se horní křivka.");
    else if (krivka.MezVysky == Pod)
        radky << QStringLiteral("Výška středniho kmene je pod") << QStringLiteral("spodní hranicí grafikonu Pastov !")
              << QStringLiteral("Použije se dolní křivka.");
    return radky;
}

} // namespace pastov
