// The printed reports of the list entries: the report of each list table
// through its template in the program's directory (by the report language),
// and the area reports declared in code; all into a PDF.
#include "programs/sorvek/lists/reportdata.h"
#include "programs/sorvek/lists/reports.h"
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/reports.h"

#include "platform/print/report/report.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace sorvek {

namespace {

using TFiltr = std::function<bool(const TDataSestavy&, const QVariantList&)>;

// Rows of the afforestation kinds `druhy` (storey and species rows alike).
TFiltr Druhy(std::initializer_list<int> druhy)
{
    // Copied into a vector that the returned filter holds by value: the filter outlives this call,
    // and the initializer list's own storage does not.
    const std::vector<int> d(druhy);
    return [d](const TDataSestavy& data, const QVariantList& r) {
        const QVariant zp = data.Hodnota(r, QStringLiteral("Zp_zal"));
        return zp.isValid() && std::find(d.begin(), d.end(), zp.toInt()) != d.end();
    };
}

// One printable list. Jmeno is the key callers ask by; SablonaDe is taken when JazykSestav is 1
// and SablonaCs for any other value.
struct TSeznam {
    const char* Jmeno;
    const char* Tabulka;
    const char* SablonaCs;
    const char* SablonaDe;
    const char* Nadpis; // the template's parameter line; nullptr for none
    TFiltr Filtr;
};

// Built on the first call and kept for the life of the program, so the pointers NajdiSeznam hands
// out stay valid. Several entries share TBHolina.DB, and "holiny" and "vylepseni" share a Czech
// template too; their filter and heading tell them apart.
const std::vector<TSeznam>& Seznamy()
{
    static const std::vector<TSeznam> s = {
        {"meldr", "TBMelDr1.DB", "meldr", "meldrz_d", nullptr, {}},
        {"duvto", "TBDuvTO.DB", "duvtez", "duvtez_d", nullptr, {}},
        {"duvto-n", "TBDuvTO_N.DB", "duvtez_N.pts", "duvtez_N.pts", nullptr, {}},
        {"zalesneni", "TBHolina.DB", "vsezales", "vsezal_d", "Plánované zalesnění", {}},
        {"holiny", "TBHolina.DB", "vsezal12", "holina_d", "Zalesnění holin", Druhy({1, 4})},
        {"vylepseni", "TBHolina.DB", "vsezal12", "vylep_d", "Plánované vylepšení", Druhy({2})},
        {"ztezby", "TBHolina.DB", "vsezales", "ztezb_d", "Zalesnění z umístěné těžby", Druhy({3, 5})},
        {"podrevinach", "TBZalDre.DB", "drevzal", "drzal_d", nullptr, {}},
        {"genkl", "TBGenKl.DB", "genkl", "GenKl.pts", nullptr, {}},
        {"vychova", "TABVYCHO.DB", "stabvych.pts", "stvych_d.pts", nullptr, {}}};
    return s;
}

// The match is exact, case included. A null result is no error yet: SestavSestavu then tries the
// area reports.
const TSeznam* NajdiSeznam(const QString& jmeno)
{
    for (const TSeznam& s : Seznamy())
        if (jmeno == QLatin1String(s.Jmeno))
            return &s;
    return nullptr;
}

// The directories of a template: the list with unplaced felling keeps its
// own beside the program's directory, found there first.
QStringList AdresareSablony(const TSeznam& s, const TParametrySestav& p)
{
    // With the program in /opt/sorvek/bin the first directory is /opt/sorvek/SestM; cleanPath
    // resolves the "..".
    if (QLatin1String(s.Jmeno) == QLatin1String("duvto-n"))
        return {QDir::cleanPath(QDir(p.AdresarProgramu).filePath(QStringLiteral("../SestM"))), p.AdresarProgramu};
    return {p.AdresarProgramu};
}

using TUkaz = std::function<void(platform::print::TReport&)>;

// Hands the report over its rows to `ukaz`; a template that reads fields
// the table lacks asks for a new calculation.
bool Ukaz(platform::print::TReport& r, TDataSestavy& data, const TUkaz& ukaz, QString& chyba)
{
    // The report must have its template or layout by now, since its fields are compared with the
    // table's columns. This also has to precede the move of the rows below.
    if (const QStringList chybi = ChybejiciPole(r, data); !chybi.isEmpty()) {
        chyba = QString::fromUtf8(kNovePolozky);
        return false;
    }
    // The rows are moved out, so `data` is spent after this. The source lives only in this call,
    // which is why the report is detached from it before returning; `ukaz` must finish its work
    // with the report before it returns.
    platform::print::TRowSource zdroj(data.Pole, std::move(data.Radky));
    r.SetDataSource(&zdroj);
    ukaz(r);
    r.SetDataSource(nullptr);
    // True means that the report was handed over, not that `ukaz` succeeded; the caller has to
    // track that itself.
    return true;
}

// Works in the order computed, template, table, so a table that was not computed is reported
// before a template that cannot be loaded. `ukaz` runs only when all three steps and the field
// check have passed.
bool SestavSeznamTabulky(const TSeznam& s, const TParametrySestav& p, const TUkaz& ukaz, QString& chyba)
{
    TOtevrenyCelek vypocteny;
    const bool vychova = QLatin1String(s.Jmeno) == QLatin1String("vychova");
    const bool spocteno = vychova ? SpoctenoProCelek(p, QStringLiteral("VYCH"), QLatin1String(s.Tabulka), true, &vypocteny)
                                  : QFileInfo::exists(QDir(p.AdresarTabulek).filePath(QLatin1String(s.Tabulka)));
    if (!spocteno) {
        chyba = kNespocteno;
        return false;
    }
    platform::print::TReport r;
    const QString sablona = QLatin1String(p.JazykSestav == 1 ? s.SablonaDe : s.SablonaCs);
    try {
        NactiSablonu(r, AdresareSablony(s, p), sablona);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
        return false;
    }
    if (s.Nadpis)
        r.Parameters = QStringList{QString::fromUtf8(s.Nadpis)};
    // The name and period come from Sorvek.ini, as stored by the calculation: Od 2020 and Do 2029
    // print as "2020-2029".
    if (vychova)
        r.Parameters = QStringList{vypocteny.Nazev, vypocteny.Od + QLatin1Char('-') + vypocteny.Do};
    TDataSestavy data;
    try {
        data = NactiTabulku(p.AdresarTabulek, QLatin1String(s.Tabulka), s.Filtr);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(QLatin1String(s.Tabulka), QString::fromUtf8(e.what()));
        return false;
    }
    // The same ordering as the "Po dřevinách" tab of the grid form.
    if (QLatin1String(s.Jmeno) == QLatin1String("podrevinach"))
        SeradPodleKodu(data);
    return Ukaz(r, data, ukaz, chyba);
}

// An area report has no template file; Sestav declares its layout in code, and its flag is the
// Vymery parameter.
struct TPlochy {
    const char* Jmeno;
    const char* Tabulka;
    void (*Sestav)(platform::print::TReport&, bool);
};

const TPlochy kPlochy[] = {{"plochy-l", "TABPLOCH.DB", SestavLevouStranu},
                           {"plochy-p", "TABPLOCH.DB", SestavPravouStranu},
                           {"plochy-s", "TABPLOSU.DB", SestavSumar},
                           {"verze-a", "TABPLOCHA.DB", SestavVerziA}};

// Prints an area report for the open unit. All four share the PlT keys, and apart from version A
// the file looked for is TABPLOCH.DB, even for "plochy-s", whose rows come from TABPLOSU.DB.
bool SestavPlochy(const TPlochy& s, const TParametrySestav& p, const TUkaz& ukaz, QString& chyba)
{
    // Version A compares the open unit's values as they are, the others trimmed.
    const bool verzeA = QLatin1String(s.Jmeno) == QLatin1String("verze-a");
    TOtevrenyCelek vypocteny;
    if (!SpoctenoProCelek(p, QStringLiteral("PlT"), verzeA ? QStringLiteral("TABPLOCHA.DB") : QStringLiteral("TABPLOCH.DB"), !verzeA,
                          &vypocteny)) {
        chyba = kNespocteno;
        return false;
    }
    platform::print::TReport r;
    s.Sestav(r, p.Vymery);
    r.Parameters = QStringList{vypocteny.Kod, vypocteny.Nazev, vypocteny.Od + QLatin1Char('-') + vypocteny.Do};
    TDataSestavy data;
    try {
        // The data are read whole and the table let go before the report is laid out.
        data = NactiTabulku(p.AdresarTabulek, QLatin1String(s.Tabulka));
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(QLatin1String(s.Tabulka), QString::fromUtf8(e.what()));
        return false;
    }
    // Uses the same flag as the layout call above; the two must agree, or the rows would not
    // belong to the variant laid out.
    VyberVariantu(data, p.Vymery);
    return Ukaz(r, data, ukaz, chyba);
}

} // namespace

QStringList SestavySeznamu()
{
    QStringList v;
    for (const TSeznam& s : Seznamy())
        v << QLatin1String(s.Jmeno);
    return v;
}

// FormularSestavy also uses this list to recognise an area report, so a new row in kPlochy changes
// its answer too.
QStringList SestavyPloch()
{
    QStringList v;
    for (const TPlochy& s : kPlochy)
        v << QLatin1String(s.Jmeno);
    return v;
}

// Finds the report by name, lists before area reports, so a name used in both tables would reach
// the list. On false `chyba` holds the reason and `ukaz` has not been called.
bool SestavSestavu(const QString& sestava, const TParametrySestav& p, const TUkaz& ukaz, QString& chyba)
{
    chyba.clear();
    if (const TSeznam* s = NajdiSeznam(sestava))
        return SestavSeznamTabulky(*s, p, ukaz, chyba);
    for (const TPlochy& s : kPlochy)
        if (sestava == QLatin1String(s.Jmeno))
            return SestavPlochy(s, p, ukaz, chyba);
    chyba = QStringLiteral("Neznámá sestava %1.").arg(sestava);
    return false;
}

bool TiskniSeznam(const QString& sestava, const QString& pdf, const TParametrySestav& p, QString& chyba)
{
    // Kept apart from the result of SestavSestavu, which is true once the report was handed over,
    // even if writing the PDF failed. The handler fills the caller's `chyba`, and nothing after it
    // overwrites the text.
    bool zapsano = true;
    const bool sestaveno = SestavSestavu(
        sestava, p,
        [&](platform::print::TReport& r) {
            try {
                r.SaveToPdf(pdf);
            } catch (const std::exception& e) {
                chyba = QStringLiteral("Sestavu nelze zapsat do %1: %2").arg(QDir::toNativeSeparators(pdf), QString::fromUtf8(e.what()));
                zapsano = false;
            }
        },
        chyba);
    return sestaveno && zapsano;
}

TFormularSestavy FormularSestavy(const QString& sestava)
{
    if (sestava == QLatin1String("vychova"))
        return {QStringLiteral("FTVychov"), QStringLiteral("FTVychov")};
    // Tested before the general area check, because SestavyPloch contains "verze-a" as well and
    // would give it FPloRep1.
    if (sestava == QLatin1String("verze-a"))
        return {QStringLiteral("FPloRep2"), QStringLiteral("PLochová tabulka")};
    if (SestavyPloch().contains(sestava))
        return {QStringLiteral("FPloRep1"), QStringLiteral("PLochová tabulka")};
    // Every remaining name ends here, the other lists and unknown names alike.
    return {QStringLiteral("FMelDrev"), QStringLiteral("Zastoupení melioračních dřevin")};
}

} // namespace sorvek
