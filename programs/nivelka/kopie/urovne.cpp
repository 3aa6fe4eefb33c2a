/*
 * Keeps the rules and texts of each copied level in one constant table and derives messages from
 * it. A caller fetches a level's entry by its enumerator and passes it on to the two text
 * functions, which read the limits and words from the entry and branch on its level only where the
 * levels differ in kind. Nothing here looks into the data tables.
 */
#include "programs/nivelka/kopie/urovne.h"

#include <array>

namespace nivelka {

namespace {

const std::array<TUroven, 7>& Urovne()
{
    // The entries must stand in the order of TDruhUrovne, because Uroven uses the enumerator's
    // value as the index: Porost is 2 and has to be the third entry.
    static const std::array<TUroven, 7> urovne{{
        {TDruhUrovne::Oddeleni, QStringLiteral("ODDELENI.DB"), QStringLiteral("ODD"), 1, 3, true,
         QStringLiteral("Oddělení"), QStringLiteral("Oddělení se označuje maximáně třemi znaky."),
         QStringLiteral("Oddělení s tímto označením již existuje.")},
        {TDruhUrovne::Dilec, QStringLiteral("DILEC.DB"), QStringLiteral("DIL"), 1, 1, true, QStringLiteral("Dílec"),
         QStringLiteral("Dílec se označuje jedním znakem."), QStringLiteral("Dilec s tímto označením již existuje.")},
        {TDruhUrovne::Porost, QStringLiteral("POROST.DB"), QStringLiteral("POR"), 1, 1, true, QStringLiteral("Porost"),
         QStringLiteral("Porost se označuje jedním znakem."), QStringLiteral("Porost s tímto označením již existuje.")},
        {TDruhUrovne::Skupina, QStringLiteral("PS.DB"), QStringLiteral("PSK"), 1, 3, false, QStringLiteral("Skupina"),
         QStringLiteral("Skupina se označuje jedním až třemi znaky."),
         QStringLiteral("Skupina s tímto označením již existuje.")},
        {TDruhUrovne::Bezlesi, QStringLiteral("BEZLESI.DB"), QStringLiteral("BZL"), 1, 3, false,
         QStringLiteral("Bezlesi"), QStringLiteral("Bezlesi se označuje jedním až třemi znaky."),
         QStringLiteral("Bezlesi s tímto označením již existuje.")},
        {TDruhUrovne::JinyPozemek, QStringLiteral("JINE_POZ.DB"), QStringLiteral("JP"), 1, 3, false,
         QStringLiteral("Jiný pozemek"), QStringLiteral("Jiný pozemek se označuje jedním až třemi znaky."),
         QStringLiteral("Pozemek s tímto označením již existuje.")},
        {TDruhUrovne::Ostatni, QStringLiteral("OST_POZ.DB"), QStringLiteral("OST"), 1, 3, false,
         QStringLiteral("Ostatní"), QStringLiteral("Ostatni půda se označuje jedním až třemi znaky."),
         QStringLiteral("Ostatni půda s tímto označením již existuje.")},
    }};
    return urovne;
}

// With Odd "12", Dil "a", Por "1" and Psk " 1", a group gives "12a1", two blanks and " 1", while
// Ostatni gives "12 1". JinyPozemek leaves out the compartment, subcompartment and stand.
QString CestaTextem(TDruhUrovne druh, const TCesta& c)
{
    const QString dveMezery = QStringLiteral("  ");
    switch (druh) {
    case TDruhUrovne::Oddeleni: return c.Odd;
    case TDruhUrovne::Dilec: return c.Odd + c.Dil;
    case TDruhUrovne::Porost: return c.Odd + c.Dil + c.Por;
    case TDruhUrovne::Skupina:
    case TDruhUrovne::Bezlesi: return c.Odd + c.Dil + c.Por + dveMezery + c.Psk;
    case TDruhUrovne::JinyPozemek: return dveMezery + c.Psk;
    case TDruhUrovne::Ostatni: return c.Odd + c.Psk;
    }
    return {};
}

} // namespace

const TUroven& Uroven(TDruhUrovne druh) { return Urovne()[static_cast<size_t>(druh)]; }

QString TextKonfliktu(const TUroven& uroven, const TCesta& cesta)
{
    // Both texts go into one arg call, so a "%1" or "%2" inside a designation is not taken for a
    // placeholder.
    return QStringLiteral(" %1 \"%2\" již existuje.").arg(uroven.Slovo, CestaTextem(uroven.Druh, cesta));
}

QString KontrolaNovehoOznaceni(const TUroven& uroven, const QString& oznaceni)
{
    // The length counts blanks too: " 1" has two characters. Whether the target already holds the
    // designation is not checked here.
    if (oznaceni.size() < uroven.NejmeneZnaku || oznaceni.size() > uroven.NejviceZnaku)
        return uroven.ZpravaDelky;
    if (uroven.Druh == TDruhUrovne::Oddeleni) {
        // The compartment's designation column holds a number.
        bool cislo = false;
        // Trimmed for the test only, so " 12" passes as 12, while "1a" or three blanks have a good
        // length and still fail.
        oznaceni.trimmed().toInt(&cislo);
        if (!cislo)
            return QStringLiteral("Oddělení se označuje číslem.");
    }
    return {};
}

} // namespace nivelka
