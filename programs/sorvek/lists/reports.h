#pragma once
// The printed lists of the plan and the area-table reports, each entry of
// the "Sestava" menu as one function that prints the report to a PDF: the
// reports of the list tables through their templates, the area-table
// reports declared here. Every entry first checks that its table was
// computed for the open unit.
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::print {
class TReport;
}

namespace sorvek {

class TSestavy;

// The unit open now, as the program holds it.
struct TOtevrenyCelek {
    QString Kod, Nazev, Od, Do;
};

struct TParametrySestav {
    QString AdresarTabulek;  // the work tables and Sorvek.ini
    QString AdresarProgramu; // the report templates
    int JazykSestav = 0;     // 0 Czech, 1 German
    bool Vymery = true;      // the area reports: measured areas (výměry) or areas (plochy)
    TOtevrenyCelek Celek;
};

extern const char* const kNovePolozky;  // a list table of an older program

// The parameters of the reports for the unit open in the printouts'
// context; `vymery` chooses the area reports' figures.
TParametrySestav ParametrySestav(const TSestavy& s, bool vymery);

// The report names of the list entries: "meldr", "duvto", "duvto-n",
// "zalesneni", "holiny", "vylepseni", "ztezby", "podrevinach", "genkl",
// "vychova".
QStringList SestavySeznamu();
// The area reports: "plochy-l", "plochy-p", "plochy-s", "verze-a".
QStringList SestavyPloch();

// Prints the report `sestava` of either kind into `pdf` (written beside and
// renamed). False with the Czech message in `chyba` when the table is not
// computed for the open unit, lacks fields, the template is missing or the
// file cannot be written.
bool TiskniSeznam(const QString& sestava, const QString& pdf, const TParametrySestav& p, QString& chyba);
// The same report handed, over its rows, to `ukaz` (a preview or a print).
bool SestavSestavu(const QString& sestava, const TParametrySestav& p, const std::function<void(platform::print::TReport&)>& ukaz,
                   QString& chyba);
// The form whose report `sestava` is, by its instance name and caption:
// "FMelDrev" for the lists, "FTVychov" for the thinning list, "FPloRep1"
// for the area pages and the summary, "FPloRep2" for version A.
struct TFormularSestavy {
    QString Jmeno, Titulek;
};
TFormularSestavy FormularSestavy(const QString& sestava);

// Whether the tables of `prefix` ("PlT", "VYCH") in Sorvek.ini name the
// open unit and `soubor` exists; `orezat` compares the open unit's values
// trimmed. The values read go to `vypocteny`.
bool SpoctenoProCelek(const TParametrySestav& p, const QString& prefix, const QString& soubor, bool orezat,
                      TOtevrenyCelek* vypocteny = nullptr);

// The area reports as declared, over rows given to them (for previews).
void SestavLevouStranu(platform::print::TReport& r, bool vymery);
void SestavPravouStranu(platform::print::TReport& r, bool vymery);
void SestavSumar(platform::print::TReport& r, bool vymery);
void SestavVerziA(platform::print::TReport& r, bool vymery);

} // namespace sorvek
