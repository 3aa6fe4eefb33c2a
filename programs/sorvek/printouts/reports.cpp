/*
 * Fills report templates with data of the calculation and hands the laid-out report to a caller's
 * function. TitulniList and ZobrazTabulku6 follow the same path: computed check, template,
 * parameters, rows, Prepare, then `ukaz`. Radky reads the rows from a work table into memory, and
 * NactiSablonu looks for the template through a list of directories. TiskniSestavu takes a report
 * already laid out and paints it page by page within one job of TiskovaUloha.
 */
#include "programs/sorvek/printouts/reports.h"

#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/grid.h"
#include "programs/sorvek/printouts/printjob.h"

#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/print/report/report.h"
#include "platform/print/report/reporttemplate.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace sorvek {

using platform::print::TReport;

namespace {

// The records of a work table as rows: every field, the rows chosen.
std::unique_ptr<platform::print::TRowSource> Radky(const TSestavy& s, const QString& tabulka,
                                                   const std::function<bool(platform::db::TTable&)>& vzit)
{
    // The values are copied out, so the rows stay usable after this local table goes out of scope.
    platform::db::TTable t;
    OtevriPracovni(s, t, tabulka);
    QStringList pole;
    for (int i = 0; i < t.FieldCount(); ++i)
        pole << t.Fields(i).FieldName();
    std::vector<QVariantList> radky;
    for (; !t.Eof(); t.Next()) {
        if (!vzit(t))
            continue;
        QVariantList r;
        for (int i = 0; i < t.FieldCount(); ++i)
            r << t.Fields(i).Value();
        radky.push_back(r);
    }
    return std::make_unique<platform::print::TRowSource>(pole, std::move(radky));
}

// Format pads to ten characters and the trim takes the padding off again, so 1234 comes out as
// "1234".
QString Etat(qint32 hodnota) { return TKreslic::Format(hodnota, 10, 0).trimmed(); }

} // namespace

bool TitulniList(TSestavy& s, const std::function<void(TReport&)>& ukaz)
{
    if (!s.JeVypoctenaTabulka1()) {
        s.HlaseniNespocteno();
        return false;
    }
    TReport r;
    NactiSablonu(r, {s.AdresarProgramu}, s.Nemecky() ? QStringLiteral("ssorvek0_d.pts") : QStringLiteral("ssorvek0.pts"));
    // The maximum fellings of the unit held: binding again would drop what
    // the felling dialog entered and the calculation set.
    if (!s.Celek && s.PripojCelek)
        s.PripojCelek();
    // These stay 0, and are printed as 0, when no unit is held even after PripojCelek.
    qint32 etatTo = 0, etatTv = 0, etat = 0;
    if (s.Celek) {
        const forest::TLHC& lhc = *s.Celek->LHC();
        etatTo = lhc.ETAT_TO, etatTv = lhc.ETAT_TV, etat = lhc.ETAT;
    }
    // German is tested before JeOsnova, so a German title sheet has the same title and validity
    // caption whatever JeOsnova says.
    r.Parameters = {s.VypLHC_NAZ,
                    s.Platnost(),
                    Etat(etatTo),
                    Etat(etatTv),
                    Etat(etat),
                    s.Nemecky() ? QStringLiteral("FORSTEINRICHTUNGSPLAN")
                    : s.JeOsnova ? QStringLiteral("LESNÍ HOSPODÁŘSKÁ OSNOVA")
                                 : QStringLiteral("LESNÍ HOSPODÁŘSKÝ PLÁN"),
                    s.Nemecky() ? QStringLiteral("FEP-Gültigkeit:")
                    : s.JeOsnova ? QStringLiteral("Platnost LHO:")
                                 : QStringLiteral("Platnost LHP:"),
                    s.VypLES_URAD,
                    s.VypLES_OBL,
                    s.VypLES_URAD1,
                    s.VypLES_OBL1,
                    s.VypLES_URAD2};
    // Lets through just the records whose trimmed Kateg equals "Cel", upper and lower case
    // included.
    const auto zdroj = Radky(s, QStringLiteral("TABULKA1.DB"), [](platform::db::TTable& t) {
        return t.FieldByName(QStringLiteral("Kateg")).AsString().trimmed() == QLatin1String("Cel");
    });
    // The report gets a bare pointer, while `zdroj` keeps the rows alive to the end of the
    // function, through Prepare and `ukaz`. The report is local too, so `ukaz` must be finished
    // with it when it returns.
    r.SetDataSource(zdroj.get());
    r.Prepare();
    ukaz(r);
    return true;
}

bool ZobrazTabulku6(TSestavy& s, const std::function<void(TReport&)>& ukaz)
{
    if (!s.JeVypoctenaTabulka6()) {
        s.HlaseniNespocteno();
        return false;
    }
    TReport r;
    NactiSablonu(r, {s.AdresarProgramu}, s.Nemecky() ? QStringLiteral("ssorvek6_d.pts") : QStringLiteral("ssorvek6.pts"));
    r.Parameters = {s.VypLHC_NAZ, s.Platnost()};
    const auto zdroj = Radky(s, QStringLiteral("TABULKA6.DB"), [](platform::db::TTable&) { return true; });
    r.SetDataSource(zdroj.get());
    r.Prepare();
    ukaz(r);
    return true;
}

void TiskniSestavu(TSestavy& s, TReport& sestava)
{
    const auto orientace = sestava.Orientation == QPageLayout::Landscape ? platform::print::TPrinterOrientation::poLandscape
                                                                        : platform::print::TPrinterOrientation::poPortrait;
    TiskovaUloha(s, orientace, [&](platform::print::TCanvas& c) {
        for (int i = 0; i < int(sestava.Pages().size()); ++i) {
            // ZacniDokument has already opened the first page: a report of three pages calls
            // NovaStranka twice.
            if (i > 0)
                s.Cil().NovaStranka();
            sestava.PaintPage(i, c);
        }
    });
}

void NactiSablonu(TReport& r, const QStringList& adresare, const QString& jmeno)
{
    // Only a missing template sends the search on; a broken one is reported as it is.
    std::optional<platform::print::TPrintError> prvni;
    for (const QString& adresar : adresare + QStringList{QCoreApplication::applicationDirPath()}) {
        QString soubor;
        try {
            soubor = platform::print::FindReportTemplate(adresar, jmeno);
        } catch (const platform::print::TPrintError& e) {
            // The first failure is kept, so the error names the first directory searched and not
            // the last.
            if (!prvni)
                prvni = e;
            continue;
        }
        platform::print::LoadReportTemplate(r, soubor);
        return;
    }
    // Holds a value here: the list has at least the executable's directory, and a pass that gets
    // to the next one has gone through the catch above.
    throw *prvni;
}

} // namespace sorvek
