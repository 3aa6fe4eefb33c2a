#include "programs/sorvek/batch.h"

#include "programs/sorvek/calculation/driver.h"
#include "programs/sorvek/documents/spreadsheet.h"

#include "forest/model/registration.h"
#include "forest/model/settings.h"
#include "platform/cli/arguments.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sorvek {
namespace {

const platform::cli::TUsage kPouziti{
    "Použití: sorvek [--program ADRESAR] [DATA]\n"
    "        sorvek --batch DATA [--program ADRESAR] [--vypocet [--s-kurou] [--32e ano|ne] [--bez-xls] [--bez-rtf]]\n"
    "  --batch DATA   otevře jednotku v adresáři DATA bez okna\n"
    "  --program DIR  adresář programu (vzv.ini, Ciselnik, prumzakm)\n"
    "  --vypocet      spustí \"Výpočet pro všechny sestavy\"\n"
    "  --s-kurou      zásoby a těžby s kůrou\n"
    "  --32e ano|ne   induktivní etát u subkategorie 32e (jinak podle Sorvek.ini)\n"
    "  --bez-xls      bez souboru Tabulky.xlsx\n"
    "  --bez-rtf      bez dokumentů RTF\n"
    "Vypíše řádek NAZEV<TAB>řádků za každý zapsaný soubor, zprávy jako MSG: text na stderr.\n"
    "Návratový kód: 0 hotovo, 1 chyba, 2 chybné volání.\n",
    0, 1};

// The code-list directory: "Ciselnik" beside the program whatever its case,
// else vzv.ini [Database] "TCiselnik".
QString AdresarCiselniku(const QString& program)
{
    if (platform::ExistsInDir(program, QStringLiteral("Ciselnik")))
        return platform::ResolveInDir(program, QStringLiteral("Ciselnik"));
    platform::IniFile vzv(platform::ResolveInDir(program, QStringLiteral("vzv.ini")));
    QString cesta = vzv.ReadString(QStringLiteral("Database"), QStringLiteral("TCiselnik")).trimmed();
    if (cesta.startsWith(QLatin1String("PATH="), Qt::CaseInsensitive))
        cesta = cesta.mid(5);
    return cesta.isEmpty() ? QString() : platform::MapPath(cesta);
}

// The compartments "prumzakm/Sorvek-ladeni-seznam-odd.txt" of the program
// directory restricts the calculation to: one number a line, read trimmed,
// empty lines skipped. None when the file is missing.
QStringList SeznamOddeleni(const QString& program)
{
    const QString adresar = platform::ResolveInDir(program, QStringLiteral("prumzakm"));
    QFile soubor(platform::ResolveInDir(adresar, QStringLiteral("Sorvek-ladeni-seznam-odd.txt")));
    QStringList cisla;
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return cisla;
    for (const QByteArray& radek : soubor.readAll().split('\n'))
        if (const QString cislo = QString::fromLatin1(radek).trimmed(); !cislo.isEmpty())
            cisla << QString::number(cislo.toInt());
    return cisla;
}

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine cmd(argumenty, {{"--batch", true},
                                                      {"--program", true},
                                                      {"--vypocet"},
                                                      {"--s-kurou"},
                                                      {"--32e", true},
                                                      {"--bez-xls"},
                                                      {"--bez-rtf"}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(cmd, kPouziti, out, err))
        return *konec;
    const QString e32 = cmd.Value("--32e");
    if (cmd.Has("--32e") && e32 != QLatin1String("ano") && e32 != QLatin1String("ne"))
        return platform::cli::BadUse(QStringLiteral("Parametr --32e má hodnotu ano nebo ne."), kPouziti, err);
    if (!cmd.Has("--batch"))
        return platform::cli::BadUse(QStringLiteral("Okno programu zatím není k dispozici; použijte --batch."),
                                     kPouziti, err);
    const auto zprava = [&err](const QString& text) { err << "MSG: " << text << '\n' << Qt::flush; };
    const QString data = QDir::cleanPath(cmd.Value("--batch"));
    if (data.isEmpty()) {
        zprava(QStringLiteral("Nebyla vybrána žádná databáze."));
        return 1;
    }
    const QString program = cmd.Value("--program", QCoreApplication::applicationDirPath());
    const QString ciselnik = AdresarCiselniku(program);
    if (ciselnik.isEmpty() || !QFileInfo(ciselnik).isDir()) {
        zprava(QStringLiteral("Chybí adresář číselníků !  %1").arg(ciselnik));
        return 1;
    }
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char(','));
    forest::TNastaveniCelku nastaveniCelku;
    nastaveniCelku.AdresarNastaveni = program;
    nastaveniCelku.AdresarCiselniku = ciselnik;
    forest::TLesniCelek celek(nastaveniCelku);
    QString chyba;
    if (!celek.Otevri(data, chyba)) {
        zprava(chyba.isEmpty() ? QStringLiteral("Nebyla vybrána žádná databáze.") : chyba);
        return 1;
    }
    forest::NastaveniModelu().ZasobyBezKury = true;
    if (!cmd.Has("--vypocet"))
        return 0;

    // The work tables lie in Tabulky of the directory the unit was
    // recognised in, whatever its kind.
    TNastaveniVypoctu n;
    n.AdresarTabulek = QDir(data).filePath(QStringLiteral("Tabulky"));
    n.AdresarCiselniku = ciselnik;
    n.AdresarProgramu = program;
    platform::IniFile sorvekIni(QDir(n.AdresarTabulek).filePath(QStringLiteral("Sorvek.ini")));
    n.Induktivni32e = cmd.Has("--32e") ? e32 == QLatin1String("ano")
                                       : sorvekIni.ReadString(QStringLiteral("Vypoctene LHC"),
                                                              QStringLiteral("Etat_32e")) == QLatin1String("induktivni");
    platform::IniFile vzv(platform::ResolveInDir(program, QStringLiteral("vzv.ini")));
    n.JazykSestav = vzv.ReadString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk")).trimmed().toLower() ==
                            QLatin1String("nemecky")
                        ? 1
                        : 0;
    n.SKurou = cmd.Has("--s-kurou");
    n.DoExcelu = !cmd.Has("--bez-xls");
    n.SeznamOddeleniVypoctu = SeznamOddeleni(program);

    TUdalostiVypoctu u;
    u.Zprava = zprava;
    u.Zapsano = [&out](const QString& soubor, int radku) {
        out << soubor << '\t' << (radku >= 0 ? QString::number(radku) : QString()) << '\n' << Qt::flush;
    };
    TSesitTabulek sesit;
    TVypocet vypocet(n, u, nullptr, &sesit);
    if (!vypocet.VypocetVsechSestav(celek, chyba)) {
        if (!chyba.isEmpty())
            zprava(chyba);
        return 1;
    }
    return 0;
}

} // namespace sorvek
