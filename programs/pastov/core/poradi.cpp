/*
 * Selects and sorts the stands for the reports, then joins each one with its summary rows into a
 * flat table of values. The second function takes both the selection and the order from the first
 * and narrows them to a key range. Both move the cursors of the tables held by the database
 * object, so a caller cannot count on its own position there.
 */
#include "programs/pastov/core/poradi.h"

#include "programs/pastov/core/databaze.h"

#include "platform/db/table.h"

#include <algorithm>
#include <tuple>

namespace pastov {
namespace {

const char* const kSloupcePorostu[] = {"KLIC", "LHC_KOD", "LHC_NAZ", "ODD", "DIL", "POR", "PSK", "ETAZ", "VEK", "POPIS"};
// KLIC has to stay first: its column is named separately as KLIC_1, so the names are taken from
// index 1 while the values are taken from index 0. Names and values line up only as long as both
// follow this order.
const char* const kSloupceSouhrnu[] = {"KLIC",     "PLOCHA",   "ZAKM",       "DR_ZKR",   "DR_KOD",   "DR_ZAKM",
                                       "DR_PLO",   "DR_PLO_RED", "DR_PLO_RHA", "DR_ZAST",  "JEHL",     "VYSKA",
                                       "TLOUSTKA", "GHA",      "ZTJ",        "ZTL",      "ZT",       "ZHA",
                                       "ZHA_JEHL", "ZHA_LIST", "DR_ZAS_J",   "DR_ZAS_L", "DR_ZAS_CEL"};

} // namespace

std::vector<TPoradiPorostu> PorostyVPoradi(TDatabaze& db, bool jenSouhrnne)
{
    platform::db::TTable& por = db.Tabulka(ETabulkaDb::Por);
    std::vector<TPoradiPorostu> porosty;
    for (por.First(); !por.Eof(); por.Next()) {
        auto pole = [&por](const char* jmeno) -> platform::db::TField& { return por.FieldByName(QLatin1String(jmeno)); };
        if (!pole("USED").AsBoolean() || !pole("VYPOCTENO").AsBoolean() || (jenSouhrnne && !pole("SOUHRN").AsBoolean()))
            continue;
        // The values are in the order of the fields of TPoradiPorostu, as aggregate initialisation
        // needs.
        porosty.push_back({int(pole("KLIC").AsInteger()), int(pole("LHC_KOD").AsInteger()), int(pole("ODD").AsInteger()),
                           pole("DIL").AsString(), pole("POR").AsString(), pole("PSK").AsString(),
                           pole("ETAZ").AsString()});
    }
    // The text parts compare by character code, so "10" comes before "2". The key comes last and
    // decides between stands with the same designation.
    std::stable_sort(porosty.begin(), porosty.end(), [](const TPoradiPorostu& a, const TPoradiPorostu& b) {
        return std::tie(a.Lhc, a.Odd, a.Dil, a.Por, a.Psk, a.Etaz, a.Klic)
               < std::tie(b.Lhc, b.Odd, b.Dil, b.Por, b.Psk, b.Etaz, b.Klic);
    });
    return porosty;
}

TRadkySestavy RadkySestavy(TDatabaze& db, int od, int do_)
{
    TRadkySestavy r;
    for (const char* s : kSloupcePorostu)
        r.Sloupce << QLatin1String(s);
    // The summary row's key beside the stand's, as a join names it.
    r.Sloupce << QStringLiteral("KLIC_1");
    for (std::size_t i = 1; i < std::size(kSloupceSouhrnu); ++i)
        r.Sloupce << QLatin1String(kSloupceSouhrnu[i]);
    r.Sloupce << QStringLiteral("KOMENT") << QStringLiteral("STRANKA");

    platform::db::TTable& por = db.Tabulka(ETabulkaDb::Por);
    platform::db::TTable& ses = db.Tabulka(ETabulkaDb::Ses);
    for (const TPoradiPorostu& p : PorostyVPoradi(db, true)) {
        if (p.Klic < od || p.Klic > do_)
            continue;
        por.FindKey({p.Klic});
        QVariantList porost;
        for (const char* s : kSloupcePorostu)
            porost << por.FieldByName(QLatin1String(s)).Value();
        const QVariant koment = por.FieldByName(QStringLiteral("KOMENT")).Value();
        std::vector<QVariantList> radky;
        // The range limits the loop to the summary rows of this stand; a stand without them adds
        // no row to the report.
        ses.SetRange({p.Klic}, {p.Klic});
        for (ses.First(); !ses.Eof(); ses.Next()) {
            QVariantList radek = porost;
            for (const char* s : kSloupceSouhrnu)
                radek << ses.FieldByName(QLatin1String(s)).Value();
            radek << koment << ses.FieldByName(QStringLiteral("STRANKA")).Value();
            radky.push_back(std::move(radek));
        }
        // The position in the column list is also the position in a row: ten stand columns, then
        // KLIC_1 at 10, which puts DR_KOD at 14. Rows with equal species numbers keep their table
        // order.
        const int kod = r.Sloupce.indexOf(QStringLiteral("DR_KOD"));
        std::stable_sort(radky.begin(), radky.end(),
                         [kod](const QVariantList& a, const QVariantList& b) { return a[kod].toInt() < b[kod].toInt(); });
        r.Radky.insert(r.Radky.end(), radky.begin(), radky.end());
    }
    // The table outlives this call, so the range of the last stand would otherwise stay set on it.
    ses.CancelRange();
    return r;
}

} // namespace pastov
