/*
 * Turns the codes, ages and periods of a storey into the key, decade row and species slot under
 * which it is summed, and writes an entry's heading. The functions keep no state; the thinning
 * percentage goes from species group to thinning group before it asks the shared tables.
 */
#include "programs/sklavo/zaznam.h"

#include "programs/tezprocenta/procenta.h"

#include <algorithm>
#include <cmath>

namespace sklavo {

QString KlicZaznamu(const QString& kategorie, int hs, int obmyti, int obnDoba)
{
    // Category 31a, set 45, rotation 110 and period 30 give "31a  45 11030". The widths are
    // minimums: longer values push the rest to the right.
    return (QStringLiteral("%1").arg(kategorie, 3) + QString::asprintf("%4d %3d%2d", hs, obmyti, obnDoba)).left(20);
}

int PocatekObnovy(int obmyti, int obnDoba)
{
    // 110 and 30 give 94 / 10, cut to 9, hence 91.
    return int(std::trunc((obmyti - obnDoba / 2.0 - 1) / 10.0)) * 10 + 1;
}

int SkupinaDreviny(int drKod)
{
    const int k = std::clamp(drKod > 99 ? 98 : drKod, 0, 99);
    auto mezi = [k](int od, int po) { return k >= od && k <= po; };
    // Single codes come first and the ranges take what is left, so the final return is reached by
    // 86 to 92 alone. A code removed here without a new place would land in group 10.
    switch (k) {
    case 0: case 19: case 32: case 34: case 36: case 37: case 49: case 69: case 73: return 0;
    case 33: case 35: case 38: case 39: case 99: return 1;
    case 30: case 31: return 3;
    case 18: return 13;
    case 51: return 11;
    case 63: return 12;
    case 50: case 72: case 93: case 94: case 96: case 98: return 6;
    case 95: case 97: return 10;
    case 70: case 71: return 5;
    default: break;
    }
    if (mezi(1, 9))
        return 1;
    if (mezi(10, 17))
        return 4;
    if (mezi(20, 29))
        return 2;
    if (mezi(40, 48) || mezi(60, 62))
        return 5;
    if (mezi(52, 56) || mezi(74, 82))
        return 6;
    if (mezi(57, 59))
        return 7;
    if (mezi(64, 68))
        return 8;
    if (mezi(83, 85))
        return 9;
    return 10; // 86..92
}

int SkupinaProbirkySkupiny(int skupinaDrevin)
{
    // The position is the species group, so the order must follow SkupinaDreviny.
    static constexpr int kProbirky[kSkupinDrevin] = {0, 1, 3, 3, 1, 5, 4, 4, 4, 4, 4, 4, 5, 1, -1, -1};
    return skupinaDrevin >= 0 && skupinaDrevin < kSkupinDrevin ? kProbirky[skupinaDrevin] : -1;
}

bool JeJehlicnata(int skupinaDrevin)
{
    return (skupinaDrevin >= 1 && skupinaDrevin <= 4) || skupinaDrevin == 13 || skupinaDrevin == 14;
}

double ProcentoProbirkySkupiny(int skupinaDrevin, int vek, int zakm, int bonita)
{
    int skupina = SkupinaProbirkySkupiny(skupinaDrevin);
    // Site index 26 stays in group 1, 27 moves to 2. Groups 0 and −1 give 0 without asking the
    // tables.
    if (skupina == 1 && bonita > 26)
        skupina = 2;
    return skupina <= 0 ? 0 : tezprocenta::ProcentoProbirkyVeSkupine(skupina, vek, zakm);
}

// Ages 1 to 10 give 1 and 11 gives 2; age 0 is raised to 1, and ages above 300 stay in 30.
int DekadaVeku(int vek) { return std::clamp((vek + 9) / 10, 1, kPosledniDekada); }

QString TitulekSouboru(const TZaznamHS& z, bool nemecky)
{
    const QString kategorie = z.Kategorie.trimmed();
    if (kategorie.isEmpty())
        return {};
    if (kategorie == QLatin1String("Cel"))
        return nemecky ? QStringLiteral("      Gesamt") : QStringLiteral("      Celkem");
    // The summaries "1", "2" and "3" have no set or rotation to show, so the heading ends with the
    // category.
    if (kategorie.size() == 1)
        return QStringLiteral("Kategorie") + kategorie;
    if (nemecky)
        return QStringLiteral("Kategorie ") + z.Kategorie + QStringLiteral("  WK ") + z.Hs + QStringLiteral("  Umtrieb ")
               + QString::asprintf("%4d", z.Obmyti) + QStringLiteral("  Umtr.zeit") + QString::asprintf("%3d", z.ObnDoba)
               + QStringLiteral("  Umtr.zeitanfang") + QString::asprintf("%4d", z.PocatekObn);
    // The regeneration start is 0 until SectiZaznam has filled it, so headings belong after the
    // totals.
    return QStringLiteral("Kategorie ") + z.Kategorie + QStringLiteral("  Hosp. soubor") + z.Hs + QStringLiteral("  Obmýtí")
           + QString::asprintf("%4d", z.Obmyti) + QStringLiteral("  Obn. doba") + QString::asprintf("%3d", z.ObnDoba)
           + QStringLiteral("  Poč. obn.") + QString::asprintf("%4d", z.PocatekObn);
}

} // namespace sklavo
