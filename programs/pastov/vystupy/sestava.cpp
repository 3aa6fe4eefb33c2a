/*
 * Turns a range of stands into a prepared report and lends it to a callback. The chosen template
 * serves twice, first as the layout for page numbering and then as the report itself.
 */
#include "programs/pastov/vystupy/sestava.h"

#include "programs/pastov/core/databaze.h"
#include "programs/pastov/core/poradi.h"
#include "programs/pastov/core/strankovani.h"

#include "platform/print/report/reporttemplate.h"

namespace pastov {

QString SablonaSestavy(bool sKomentarem)
{
    return sKomentarem ? QStringLiteral("pastovkom.pts") : QStringLiteral("pastovrep.pts");
}

QString PrecislujPodleSablony(TDatabaze& db, const QString& adresarSablon, bool sKomentarem, TRozvrhSestavy& rozvrh)
{
    const QString sablona = platform::print::FindReportTemplate(adresarSablon, SablonaSestavy(sKomentarem));
    CtiRozvrh(sablona, rozvrh);
    PrecislujStranky(db, rozvrh, sablona);
    return sablona;
}

void PripravSestavu(TDatabaze& db, const QString& adresarSablon, bool sKomentarem, int od, int do_,
                    TRozvrhSestavy& rozvrh, const std::function<void(platform::print::TReport&)>& pouzij)
{
    const QString sablona = PrecislujPodleSablony(db, adresarSablon, sKomentarem, rozvrh);
    platform::print::TReport sestava;
    platform::print::LoadReportTemplate(sestava, sablona);
    // Read only after the numbering above, so that the rows can carry the new page numbers.
    TRadkySestavy radky = RadkySestavy(db, od, do_);
    platform::print::TRowSource zdroj(radky.Sloupce, std::move(radky.Radky));
    // The report gets a pointer to a local source, so `pouzij` must finish with the report before
    // it returns.
    sestava.SetDataSource(&zdroj);
    sestava.Prepare();
    pouzij(sestava);
}

} // namespace pastov
