/*
 * Turns the report switches of the command line into checked settings and runs the reports they
 * ask for on an opened unit. The constructor keeps the first fault it finds, and the caller reads
 * it through Chyba() before running anything. For the computed reports, ZacniVypocty hands out the
 * report sets before the unit is walked, the caller fills them during the walk, and Proved takes
 * them back to write tables and workbooks. The other reports need no such preparation. Results go
 * to out, failures to err, and one failure makes the answer 1 without stopping the remaining items
 * of its list.
 */
#include "tools/lhcinfo/reportoptions.h"

#include "forest/reports/registrace.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/sestavyexcel.h"
#include "unit/reports/dotace.h"
#include "unit/reports/planpece.h"
#include "unit/reports/uznaneexcel.h"
#include "unit/reports/vypocty.h"

#include <QFileInfo>

namespace lhcinfo {

TVolbySestav::TVolbySestav(const platform::cli::TCommandLine& prikaz)
    : vypocty_(prikaz.Has("--vypocty")), excel_(prikaz.Has("--excel")), sablony_(prikaz.Value("--sablony", QString())),
      uznane_(prikaz.ValueGroup("--uznane")), dotace_(prikaz.Value("--dotace", QString())),
      parcely_(prikaz.Value("--parcely", QString()))
{
    // The value is compared as text, so "2" gives 2 while "02", "4" or an empty value gives -1 and
    // a message. Zero is left to mean that the option was not given.
    if (prikaz.Has("--plan-pece")) {
        const QString druh = prikaz.Value("--plan-pece");
        planPece_ = druh == QLatin1String("1") ? 1 : druh == QLatin1String("2") ? 2 : druh == QLatin1String("3") ? 3 : -1;
        if (planPece_ < 0)
            chyba_ = QStringLiteral("Parametr --plan-pece potřebuje hodnotu 1, 2 nebo 3.");
    }
    if (chyba_.isEmpty() && excel_ && !vypocty_)
        chyba_ = QStringLiteral("Parametr --excel patří k --vypocty.");
    // isNull tells an absent option from one given with an empty value. Each check runs only while
    // chyba_ is empty, so the first message is never overwritten.
    if (chyba_.isEmpty() && !sablony_.isNull() && !vypocty_ && uznane_.isEmpty() && planPece_ == 0 && dotace_.isNull())
        chyba_ = QStringLiteral("Parametr --sablony patří k --vypocty, --uznane nebo --plan-pece.");
    // Starts true so that a missing --dotace passes the test below; only a given value that is not
    // a whole number, such as "x", turns it false.
    bool roky = true;
    if (chyba_.isEmpty() && !dotace_.isNull())
        dotace_.toInt(&roky);
    if (chyba_.isEmpty() && (!roky || (!parcely_.isNull() && dotace_.isNull())))
        chyba_ = QStringLiteral("Parametr --dotace potřebuje počet roků; --parcely patří k --dotace.");
    bool kraj = false;
    // The comma expression converts the region first, because its success flag has to be set
    // before it is tested. The group is indexed only when it is not empty.
    if (chyba_.isEmpty() && !uznane_.isEmpty() &&
        (uznane_[0].toInt(&kraj), !kraj || (uznane_[1] != QLatin1String("AB") && uznane_[1] != QLatin1String("C"))))
        chyba_ = QStringLiteral("Parametr --uznane potřebuje hodnoty KRAJ AB|C FILTR.");
}

namespace {

// The workbooks made: a line per saved one, the failures on stderr.
int VypisSesity(const std::vector<forest::TVysledekSestavy>& vysledky, QTextStream& out, QTextStream& err)
{
    int kod = 0;
    for (const forest::TVysledekSestavy& v : vysledky) {
        if (!v.Chyba.isEmpty()) {
            err << v.Chyba << '\n';
            kod = 1;
            continue;
        }
        out << QFileInfo(v.Soubor).fileName() << "\tok\n";
    }
    return kod;
}

} // namespace

std::unique_ptr<forest::TSestavyCelku> TVolbySestav::ZacniVypocty(forest::TLesniCelek& celek) const
{
    if (!vypocty_)
        return nullptr;
    forest::RegisterForestReportClasses();
    auto sestavy = std::make_unique<forest::TSestavyCelku>(celek);
    if (!sestavy->ZeSadyParadox())
        return nullptr;
    // The sets are emptied before the computation is switched on, so the caller's walk fills them
    // from a clean start.
    sestavy->ZrusSestavy();
    sestavy->ZapniVypocet();
    return sestavy;
}

int TVolbySestav::Proved(forest::TLesniCelek& celek, forest::TSestavyCelku* naplnene, QTextStream& out,
                         QTextStream& err) const
{
    if (!Zadany())
        return 0;
    // Needed here as well, since ZacniVypocty returns before its own registration when --vypocty
    // is not given.
    forest::RegisterForestReportClasses();
    forest::TExcelVystup excel;
    // No window: the messages go to stderr.
    excel.Hlaseni = [&err](const QString& z) { err << z << '\n'; };
    const QString sablony = sablony_.isNull() ? forest::VychoziAdresarSablon() : sablony_;
    // From here on the answers are joined by maximum, so a later success cannot hide an earlier 1.
    int kod = vypocty_ ? Vypocty(celek, naplnene, excel, sablony, out, err) : 0;
    if (!uznane_.isEmpty()) {
        forest::TSestavyCelku sestavy(celek);
        QStringList zpravy;
        if (!forest::SestavUznanePorosty(celek, sestavy, uznane_[1] == QLatin1String("AB"), zpravy)) {
            err << "Uznané porosty se sestavují jen z adresáře tabulek Paradox.\n";
            return 1;
        }
        for (const QString& z : zpravy)
            err << z << '\n';
        // Both filters work on the sets already built, so they have to come before the printing
        // that reads them.
        forest::OmezUznanePorostyNaKraj(sestavy, uznane_[0].toInt());
        forest::OmezUznanePorostyNaDrevinu(sestavy, uznane_[2]);
        kod = std::max(kod, VypisSesity(forest::TiskUznanychPorostu(celek, sestavy, excel, sablony), out, err));
    }
    if (!dotace_.isNull())
        kod = std::max(kod, VypisSesity(forest::DotaceDleNarizeni(celek, excel, sablony, dotace_.toInt(), parcely_), out, err));
    if (planPece_ > 0)
        kod = std::max(kod, VypisSesity({forest::PlanPece(celek, excel, sablony, planPece_)}, out, err));
    return kod;
}

int TVolbySestav::Vypocty(forest::TLesniCelek& celek, forest::TSestavyCelku* naplnene, forest::TExcelVystup& excel,
                          const QString& sablony, QTextStream& out, QTextStream& err) const
{
    if (!naplnene) {
        err << "Sestavy se počítají jen z adresáře tabulek Paradox.\n";
        return 1;
    }
    forest::TSestavyCelku& sestavy = *naplnene;
    // Closes the walk the caller made over the compartments; the tables and the workbooks below
    // are both made from the finished sets.
    sestavy.UkonciPruchod();
    int kod = 0;
    for (const forest::TZapsanaTabulka& t : sestavy.UlozSestavyDoTabulek()) {
        if (!t.Chyba.isEmpty()) {
            err << t.Chyba << '\n';
            kod = 1;
            continue;
        }
        out << t.Soubor << '\t' << t.Radku << '\n';
    }
    if (!excel_)
        return kod;
    // The workbooks are attempted even when a table failed, and that failure still decides the
    // answer.
    return std::max(kod, VypisSesity(forest::SestavyDoExcelu(celek, sestavy, excel, sablony), out, err));
}

} // namespace lhcinfo
