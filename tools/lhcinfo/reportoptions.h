#pragma once
// The report options of lhcinfo, run after its usual summary:
//   --vypocty   the report computation: every report set over every
//               compartment, each written to its work table in
//               <ZDROJ>/vypocty; a line "<table>.db<TAB><rows>" per table
//               in the order written;
//   --excel     with --vypocty then the management-book workbooks from the
//               templates, a line "<name>.xlsx<TAB>ok" per saved workbook;
//   --sablony DIR  the templates' directory (default "sablony" beside the
//               program);
//   --uznane KRAJ AB|C FILTR  the recognised seed stands of the region (0:
//               all), of genetic classes A and B or C, of the species FILTR
//               ("*": all), into their four workbooks, a line
//               "<name>.xlsx<TAB>ok" per saved workbook;
//   --plan-pece 1|2|3  the care plan (thinnings; thinnings, fellings and
//               afforestation; by the decree), a line "<name>.xlsx<TAB>ok";
//   --dotace ROKY [--parcely FILE]  the subsidy workbooks with the ages
//               plus ROKY years and the parcels of the GIS table FILE, a
//               line "<name>.xlsx<TAB>ok" per saved workbook.
#include "platform/cli/arguments.h"

#include <QStringList>
#include <QTextStream>

#include <memory>

// The options lhcinfo's command line declares for the reports.
#define LHCINFO_SESTAVOVE_VOLBY                                                                                        \
    {"--vypocty"}, {"--excel"}, {"--sablony", true}, {"--uznane", true, 3}, {"--plan-pece", true}, {"--dotace", true}, \
        {"--parcely", true}

namespace forest {
class TExcelVystup;
class TLesniCelek;
class TSestavyCelku;
} // namespace forest

namespace lhcinfo {

class TVolbySestav {
public:
    // Reads the report options of lhcinfo's command line.
    explicit TVolbySestav(const platform::cli::TCommandLine& prikaz);
    bool Zadany() const { return vypocty_ || excel_ || !sablony_.isNull() || !uznane_.isEmpty() || planPece_ != 0 || !dotace_.isNull(); }
    // A fault of the options ("" when none).
    const QString& Chyba() const { return chyba_; }
    // With --vypocty on a Paradox set, the report sets ready to be filled
    // by the command's own walk (ZpracujOddeleniDoSestav as each compartment
    // loads), so that the unit is loaded once; otherwise null.
    std::unique_ptr<forest::TSestavyCelku> ZacniVypocty(forest::TLesniCelek& celek) const;
    // Runs the options on the opened unit: 0, or 1 when a table failed
    // (named on `err`). `naplnene`: the sets of ZacniVypocty after the walk.
    int Proved(forest::TLesniCelek& celek, forest::TSestavyCelku* naplnene, QTextStream& out, QTextStream& err) const;

private:
    // --vypocty [--excel].
    int Vypocty(forest::TLesniCelek& celek, forest::TSestavyCelku* naplnene, forest::TExcelVystup& excel,
                const QString& sablony, QTextStream& out, QTextStream& err) const;
    bool vypocty_ = false;
    bool excel_ = false;
    QString sablony_;
    QStringList uznane_;
    int planPece_ = 0;
    QString dotace_;
    QString parcely_;
    QString chyba_;
};

} // namespace lhcinfo
