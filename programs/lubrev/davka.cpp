/*
 * Runs the field notebook from the command line. The options and templates are checked first, then
 * the unit is opened and TCteniDat walks the compartments while THakyLubrev fills and counts the
 * rows. The Word document and the print are made only after the table is finished, since both work
 * from the table directory. Messages go to `err` and the LUBREV line alone to `out`. Finding
 * nothing still returns 0 with a count of 0; a missing template, a unit that does not open and a
 * failed document or print return 1.
 */
#include "programs/lubrev/davka.h"

#include "programs/ctenidat/cteni.h"
#include "programs/lubrev/dokument.h"
#include "programs/lubrev/tisk.h"
#include "programs/lubrev/zapisnik.h"

#include "forest/model/unittree.h"
#include "platform/cli/arguments.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>

namespace lubrev {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: lubrev --batch [--nastaveni ADRESÁŘ] [--oddeleni N,…] [--poskozeni N] [--word]\n"
    "                [--tisk SOUBOR.pdf] [ZDROJ]\n"
    "Venkovní zápisník vybraných oddělení do tabulky Lubrev.DB v adresáři Tabulky dat; vypíše\n"
    "LUBREV<TAB>počet řádků.\n"
    "  --nastaveni  adresář s vzv.ini a číselníky místo adresáře programu (i se šablonami LBform.docx\n"
    "               a lubrev.pts, jinak ty vedle programu)\n"
    "  --oddeleni   čísla oddělení oddělená čárkou (jinak všechna)\n"
    "  --poskozeni  nejvýše tolik druhů poškození u jedné dřeviny (2)\n"
    "  --word       též dokument Lubrev.docx ze šablony LBform.docx\n"
    "  --tisk       tisk zápisníku (sestava lubrev.pts) do PDF\n"
    "  ZDROJ        adresář dat (jinak vzv.ini [Database] Data)\n",
    0, 1};

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine prikaz(
        argumenty, {{"--batch"}, {"--nastaveni", true}, {"--oddeleni", true}, {"--poskozeni", true}, {"--word"}, {"--tisk", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    // toInt sets this to false for text that is no number; the compartment loop below uses it
    // again. For --poskozeni, 0 is accepted, while -1 parses but is refused by the range test.
    bool cislo = true;
    const int poskozeni = prikaz.Value("--poskozeni", QString::number(kVychoziPocetPoskozeni)).toInt(&cislo);
    if (!cislo || poskozeni < 0)
        return platform::cli::BadUse(QStringLiteral("Počet druhů poškození musí být celé číslo od 0."), kPouziti, err);
    QStringList oddeleni;
    if (prikaz.Has("--oddeleni")) {
        // Empty parts are skipped, so "12,,14" gives two compartments, but a part holding only a
        // blank is refused as no number. The number is only tested: the list keeps the trimmed
        // text.
        for (const QString& c : prikaz.Value("--oddeleni").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            c.trimmed().toInt(&cislo);
            if (!cislo)
                return platform::cli::BadUse(QStringLiteral("Číslo oddělení %1 není celé číslo.").arg(c), kPouziti, err);
            oddeleni << c.trimmed();
        }
    }

    const QString adresarProgramu = prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath());
    // A missing template is told before anything is written.
    QStringList sablony;
    if (prikaz.Has("--word"))
        sablony << QString::fromLatin1(kSablonaWordu);
    if (prikaz.Has("--tisk"))
        sablony << QString::fromLatin1(kSestava);
    if (const QString chybi = ctenidat::ChybejiciSablona(adresarProgramu, sablony); !chybi.isEmpty()) {
        err << chybi << '\n';
        return 1;
    }
    ctenidat::TAdresareCteni adresare;
    QString chyba;
    // Without ZDROJ, value(0) gives an empty string instead of failing. The call also fills
    // `adresare`, whose Tabulky is used from here on.
    const std::unique_ptr<forest::TLesniCelek> celek =
        ctenidat::OtevriCelek(adresarProgramu, prikaz.Positional().value(0), false, adresare, chyba);
    if (!celek) {
        err << chyba << '\n';
        return 1;
    }
    // The test is on the option, not on an empty list: "--oddeleni ," leaves the list empty and
    // ends below with a count of 0 instead of taking every compartment.
    if (!prikaz.Has("--oddeleni"))
        if (const QStringList* vse = celek->GetSeznamOddeleni())
            oddeleni = *vse;
    if (oddeleni.isEmpty()) {
        err << ZpravaBezOddeleni() << '\n';
        out << "LUBREV\t0\n";
        return 0;
    }
    ctenidat::TVysledkovaTabulka tabulka(adresare.Tabulky, QStringLiteral("Lubrev.DB"), PoleTabulky);
    THakyLubrev haky(tabulka.Tabulka(), *celek->LHC(), poskozeni);
    ctenidat::TCteniDat cteni;
    QStringList zpravy;
    cteni.ProjdiOddeleni(*celek, oddeleni, haky, zpravy);
    // These messages do not change the exit code.
    for (const QString& z : zpravy)
        err << z << '\n';
    // Nothing found: the old table stays, and no document or print is made
    // from it.
    if (haky.Radku() == 0) {
        err << ZpravaBezRadku() << '\n';
        out << "LUBREV\t0\n";
        return 0;
    }
    // Has to come before the document and the print, which read the finished table from
    // adresare.Tabulky.
    tabulka.Dokonci();
    if (prikaz.Has("--word")) {
        const QString sablona = ctenidat::CestaSablony(adresarProgramu, QString::fromLatin1(kSablonaWordu));
        // The empty progress struct has no Preruseno, so the writing cannot be interrupted here.
        // An empty table counts as a failure, like an error.
        if (const TVysledekDokumentu v = ZapisDoWordu(sablona, adresare.Tabulky, {}, chyba);
            v == TVysledekDokumentu::Chyba || v == TVysledekDokumentu::Prazdny) {
            err << chyba << '\n';
            return 1;
        }
    }
    // The print is run by the condition itself, and only when --tisk is given. If it fails, the
    // table and any document stay, but no LUBREV line is written.
    if (prikaz.Has("--tisk") && !TiskniZapisnik(adresarProgramu, adresare.Tabulky, prikaz.Value("--tisk"), chyba)) {
        err << chyba << '\n';
        return 1;
    }
    out << "LUBREV\t" << haky.Radku() << '\n';
    return 0;
}

} // namespace lubrev
