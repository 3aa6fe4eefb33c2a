/*
 * Runs one command on the stands' tables without a window and reports the result as tab-separated
 * lines and an exit code. SpustDavku checks the command line against kPrikazy, and Proved then
 * starts the program object and branches on the command's name. Commands on an existing stand pass
 * its key through Klic first. The notebook file is parsed by NactiSouborZapisniku into the grids
 * of the open notebook, which a separate step computes and stores. Errors go to the error stream
 * as text, results to the output stream.
 */
#include "programs/davudere/davka.h"

#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/core/vystupy.h"
#include "programs/davudere/tisk.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/db/table.h"
#include "platform/print/report/report.h"
#include "platform/text/numbers.h"

#include <QCoreApplication>
#include <QFile>

namespace davudere {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: davudere [--nastaveni ADRESÁŘ] [--data ADRESÁŘ] --batch PŘÍKAZ …\n"
    "Relaskopický zápisník Davudere bez okna; výstup řádky název<TAB>hodnota, desetinná tečka.\n"
    "  novy LHC_KOD ODD DIL POR PSK ETAZ PLOCHA VEK [LHC_NAZ]   nový porost; vypíše KLIC\n"
    "  zapisnik KLIC SOUBOR   zápisník porostu ze souboru, vypočítá a uloží; vypíše řádky RelSest\n"
    "  vypocet KLIC           znovu vypočítá a uloží uložený zápisník; vypíše řádky RelSest\n"
    "  zrus KLIC              zruší porost\n"
    "  export                 uložení dat do excelu (RelasNNN.xlsx v adresáři dat); vypíše soubory\n"
    "  tisk KLIC|vse OUT.pdf  tisková sestava porostu nebo všech porostů do PDF\n"
    "  --nastaveni  adresář s Davudere.ini, Rel_drev.DB, Rel_Koef.DB a šablonami místo adresáře programu\n"
    "  --data       adresář dat, jako by byl vybrán při startu (prázdný dostane novou sadu; neúplný\n"
    "               nebo s jinými tabulkami se odmítne)\n"
    "Soubor zápisníku (UTF-8, údaje oddělené tabulátorem): koef TEXT; dreviny KÓD…;\n"
    "stanovisko ČÍSLO SVAH POČET… (za každé stanoviště v pořadí); vyska ČÍSLO KÓD D H.\n",
    1, 11};

// Nejmene and Nejvice count the arguments after the command's name, both bounds included.
struct TPrikaz {
    const char* Jmeno;
    int Nejmene;
    int Nejvice;
};
// Proved indexes its arguments by these bounds without checking again, so the two must change
// together. A name added here without its own branch in Proved would run on to the end and
// recompute and store the stand given as its first argument.
const TPrikaz kPrikazy[] = {{"novy", 8, 9}, {"zapisnik", 2, 2}, {"vypocet", 1, 1}, {"zrus", 1, 1},
                            {"export", 0, 0}, {"tisk", 2, 2}};

// A null field gives empty text, so a result line shows "NAME=" with nothing behind it. Floats are
// written with up to 15 significant digits and a point, whatever the decimal separator is set to.
QString Hodnota(const platform::db::TField& f)
{
    if (f.IsNull())
        return {};
    switch (f.DataType()) {
    case platform::db::TFieldType::ftBoolean:
        return f.AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
    case platform::db::TFieldType::ftFloat:
        return platform::FormatGeneral(f.AsFloat(), 15, QLatin1Char('.'));
    default:
        return f.AsString();
    }
}

// RelSest's rows of the key in POR_V_ZAP order.
void VypisVysledky(TDavudere& program, int klic, QTextStream& out)
{
    platform::db::TTable& sest = program.Tabulky.RelSest();
    sest.SetRange({klic}, {klic});
    // The rows are collected first because the range follows the key, not POR_V_ZAP. The stable
    // sort keeps table order among rows of equal position.
    std::vector<std::pair<int, QString>> radky;
    for (sest.First(); !sest.Eof(); sest.Next()) {
        QString radek = QStringLiteral("druh\t") + sest.FieldByName(QStringLiteral("DR_ZKR")).AsString();
        for (int i = 0; i < sest.FieldCount(); ++i) {
            const platform::db::TField& f = sest.Fields(i);
            if (f.FieldName() == QLatin1String("KLIC") || f.FieldName() == QLatin1String("DR_ZKR"))
                continue;
            radek += QLatin1Char('\t') + f.FieldName() + QLatin1Char('=') + Hodnota(f);
        }
        radky.emplace_back(int(sest.FieldByName(QStringLiteral("POR_V_ZAP")).AsInteger()), radek);
    }
    // The table object is shared through program.Tabulky; a range left on would hide the other
    // stands' rows from its next user.
    sest.CancelRange();
    std::stable_sort(radky.begin(), radky.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [pozice, radek] : radky)
        out << radek << '\n';
}

// Returns the checked key, or 0 with chyba filled in. Zero is free to mean failure because keys
// below 1 are refused: "0", "-3" and "12a" all end at the first test.
int Klic(const QString& text, TDavudere& program, QString& chyba)
{
    bool ok = false;
    const int klic = text.toInt(&ok);
    if (!ok || klic < 1) {
        chyba = QStringLiteral("Klíč porostu musí být celé číslo od 1: %1").arg(text);
        return 0;
    }
    platform::db::TTable& por = program.Tabulky.RelPor();
    // A row whose USED is false counts as missing. FindKey has to come first, since it places the
    // table on the row whose USED is then read.
    if (!por.FindKey({klic}) || !por.FieldByName(QStringLiteral("USED")).AsBoolean()) {
        chyba = QStringLiteral("Porost s klíčem %1 v tabulce RelPor není.").arg(klic);
        return 0;
    }
    return klic;
}

} // namespace

namespace {
int Proved(const platform::cli::TCommandLine& prikaz, QTextStream& out, QTextStream& err);
}

// The whole file is parsed before the notebook is touched, so a malformed line leaves the grids as
// they were. A height for an unknown point or species is found only later, when the grids are
// already overwritten; the caller must then drop the notebook without storing it.
bool NactiSouborZapisniku(const QString& soubor, TZapisnik& zapisnik, QString& chyba)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        chyba = QStringLiteral("Soubor %1 nelze přečíst.").arg(soubor);
        return false;
    }
    QStringList dreviny;
    std::vector<QStringList> stanoviska, vysky;
    QString koef;
    int cisloRadku = 0;
    for (const QString& radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Counted before blank lines are skipped, so that the number in a message matches the line
        // in the file.
        ++cisloRadku;
        QString r = radek;
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
        if (r.trimmed().isEmpty())
            continue;
        QStringList pole = r.split(QLatin1Char('\t'));
        const QString druh = pole.takeFirst().trimmed();
        // Returns false so that a branch can fill in the message and leave in one statement.
        auto spatne = [&](const QString& co) {
            chyba = QStringLiteral("Soubor %1, řádek %2: %3").arg(soubor).arg(cisloRadku).arg(co);
            return false;
        };
        if (druh == QLatin1String("koef")) {
            // A repeated koef or dreviny line replaces the earlier one, while stanovisko and vyska
            // lines add up.
            koef = pole.value(0);
        } else if (druh == QLatin1String("dreviny")) {
            dreviny = pole;
        } else if (druh == QLatin1String("stanovisko")) {
            if (pole.size() < 2)
                return spatne(QStringLiteral("stanovisko potřebuje číslo a svah."));
            stanoviska.push_back(pole);
        } else if (druh == QLatin1String("vyska")) {
            if (pole.size() != 4)
                return spatne(QStringLiteral("vyska potřebuje číslo stanoviska, kód dřeviny, d a h."));
            vysky.push_back(pole);
        } else {
            return spatne(QStringLiteral("neznámý údaj „%1“.").arg(druh));
        }
    }
    zapisnik.Vynuluj();
    if (!koef.isNull())
        zapisnik.OprKoef = koef;
    TMrizka& km = zapisnik.ZaujKm;
    // Column 0 holds the point's number, column 1 the slope, and species start at column 2; row 0
    // is the header. Four species and three points give 6 columns and 4 rows; an empty notebook
    // still gets 5 by 2.
    km.NastavVelikost(std::max<int>(5, int(dreviny.size()) + 2), std::max<int>(2, int(stanoviska.size()) + 1));
    for (int j = 0; j < dreviny.size(); ++j)
        km.NastavBunku(j + 2, 0, dreviny[j].trimmed());
    // Default numbers, overwritten below by those from the file; they remain where the file has no
    // point for a row.
    for (int r = 1; r < km.Radku(); ++r)
        km.NastavBunku(0, r, QString::number(r));
    for (size_t s = 0; s < stanoviska.size(); ++s)
        for (int c = 0; c < stanoviska[s].size() && c < km.Sloupcu(); ++c)
            km.NastavBunku(c, int(s) + 1, stanoviska[s][c]);
    TMrizka& vt = zapisnik.VysTlou;
    // One label column plus a diameter and height pair for each counts column from 2 on: 6 counts
    // columns give 1 + 2 * 4 = 9.
    vt.NastavVelikost(2 * km.Sloupcu() - 3, km.Radku());
    for (int r = 1; r < km.Radku(); ++r)
        vt.NastavBunku(0, r, km.Bunka(0, r).trimmed());
    // Needs the header row filled in above, as counting stops at the first blank code.
    const int n = zapisnik.PocetDrevin();
    for (int j = 1; j <= n; ++j) {
        // Species 3 takes columns 5 (d) and 6 (h).
        vt.NastavBunku(2 * j - 1, 0, zapisnik.KodDreviny(j) + QStringLiteral(" (d)"));
        vt.NastavBunku(2 * j, 0, zapisnik.KodDreviny(j) + QStringLiteral(" (h)"));
    }
    for (const QStringList& v : vysky) {
        // Zero means not found, which works because row 0 and column 0 hold only labels. The first
        // match wins for duplicate labels, and a later line for the same pair overwrites the
        // earlier values.
        int radek = 0, sloupec = 0;
        for (int r = 1; r < vt.Radku() && !radek; ++r)
            radek = vt.Bunka(0, r) == v[0].trimmed() ? r : 0;
        for (int j = 1; j <= n && !sloupec; ++j)
            sloupec = zapisnik.KodDreviny(j) == v[1].trimmed() ? 2 * j - 1 : 0;
        if (!radek || !sloupec) {
            chyba = QStringLiteral("Soubor %1: výška na stanovisku %2 dřeviny %3, které v zápisníku nejsou.")
                        .arg(soubor, v[0], v[1]);
            return false;
        }
        vt.NastavBunku(sloupec, radek, v[2]);
        vt.NastavBunku(sloupec + 1, radek, v[3]);
    }
    // Labels are tidied before the computations run. Nothing is stored here; that is left to
    // VypocitejAUloz.
    zapisnik.UpravPopisky();
    zapisnik.Prepocti();
    zapisnik.VypoctiVysky();
    return true;
}

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine prikaz(argumenty, {{"--batch"}, {"--nastaveni", true}, {"--data", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    const QStringList& poz = prikaz.Positional();
    const TPrikaz* znamy = nullptr;
    for (const TPrikaz& p : kPrikazy)
        if (poz[0] == QLatin1String(p.Jmeno))
            znamy = &p;
    if (!znamy)
        return platform::cli::BadUse(QStringLiteral("Neznámý příkaz: %1").arg(poz[0]), kPouziti, err);
    // The command's own name is taken off the count: novy with 8 arguments has 9 positionals, and
    // 9 - 1 = 8 passes.
    if (poz.size() - 1 < znamy->Nejmene || poz.size() - 1 > znamy->Nejvice)
        return platform::cli::BadUse(QStringLiteral("Chybný počet údajů příkazu %1.").arg(poz[0]), kPouziti, err);

    // Numbers in and out with a decimal point.
    platform::SetDecimalSeparator(QLatin1Char('.'));
    try {
        return Proved(prikaz, out, err);
    } catch (const std::exception&) {
        // A table that cannot be read or written: its message, nothing more done.
        err << platform::cli::ErrorMessage(std::current_exception()) << '\n';
        return 1;
    }
}

namespace {

int Proved(const platform::cli::TCommandLine& prikaz, QTextStream& out, QTextStream& err)
{
    const QStringList& poz = prikaz.Positional();
    TDavudere program(prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath()));
    QString chyba;
    if (!program.Spust(nullptr, prikaz.Value("--data"), chyba)) {
        err << chyba << '\n';
        return 1;
    }
    const QString jmeno = poz[0];
    if (jmeno == QLatin1String("novy")) {
        // The row must exist before the notebook can open on it and take the header fields.
        // Closing then posts them. The optional LHC_NAZ is read with value(9), which gives empty
        // text when it was left out.
        const int klic = NovyPorost(program.Tabulky, program.Spojeni.Vychozi);
        program.Zapisnik.Otevri(klic);
        NastavHlavicku(program.Zapisnik,
                       {poz[1], poz[2], poz[3], poz[4], poz[5], poz[6], poz[7], poz[8], poz.value(9)});
        program.Zapisnik.ZavriBezOhledu();
        out << "KLIC\t" << klic << '\n';
        return 0;
    }
    if (jmeno == QLatin1String("export")) {
        const TVysledekExportu v = ExportToSpreadsheet(program.Tabulky, program.AdresarDat());
        for (const QString& s : v.Soubory)
            out << "soubor\t" << s << '\n';
        for (const QString& c : v.Chyby)
            err << c << '\n';
        // Files that were written are listed even when others failed; any error still makes the
        // exit code 1.
        return v.Chyby.isEmpty() ? 0 : 1;
    }
    if (jmeno == QLatin1String("tisk")) {
        const auto doPdf = [&poz](platform::print::TReport& r) { r.SaveToPdf(poz[2]); };
        if (poz[1] == QLatin1String("vse")) {
            PrintAllStands(program, false, doPdf);
        } else {
            const int klic = Klic(poz[1], program, chyba);
            if (!klic) {
                err << chyba << '\n';
                return 1;
            }
            PrintStand(program, false, klic, doPdf);
        }
        out << "pdf\t" << poz[2] << '\n';
        return 0;
    }
    const int klic = Klic(poz[1], program, chyba);
    if (!klic) {
        err << chyba << '\n';
        return 1;
    }
    // Done before the notebook is opened, so no header is held in edit state for the stand being
    // removed.
    if (jmeno == QLatin1String("zrus")) {
        ZrusPorost(program.Tabulky, klic);
        return 0;
    }
    program.Zapisnik.Otevri(klic);
    // For vypocet the first test fails and no file is read, so the stored notebook loaded by
    // Otevri is recomputed. When the file is refused, VypocitejAUloz is not reached and the stored
    // measurements and results stay.
    if (jmeno == QLatin1String("zapisnik") && !NactiSouborZapisniku(poz[2], program.Zapisnik, chyba)) {
        program.Zapisnik.ZavriBezOhledu();
        err << chyba << '\n';
        return 1;
    }
    program.Zapisnik.VypocitejAUloz();
    // Zavri would refuse while the changed flag is set; this closes regardless and posts the
    // header.
    program.Zapisnik.ZavriBezOhledu();
    VypisVysledky(program, klic, out);
    return 0;
}

} // namespace

} // namespace davudere
