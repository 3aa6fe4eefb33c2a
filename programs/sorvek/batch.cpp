#include "programs/sorvek/batch.h"

#include "programs/sorvek/calculation/driver.h"
#include "programs/sorvek/documents/spreadsheet.h"
#include "programs/sorvek/session.h"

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
    TRelace relace(cmd.Value("--program", QCoreApplication::applicationDirPath()));
    QString chyba;
    if (!relace.NajdiCiselnik(chyba) || !relace.Otevri(cmd.Value("--batch"), chyba)) {
        zprava(chyba);
        return 1;
    }
    if (!cmd.Has("--vypocet"))
        return 0;
    TVolby volby;
    volby.SKurou = cmd.Has("--s-kurou");
    volby.DoExcelu = !cmd.Has("--bez-xls");
    volby.DoRTF = !cmd.Has("--bez-rtf");
    if (cmd.Has("--32e"))
        volby.Induktivni32e = e32 == QLatin1String("ano") ? 1 : 0;
    const TNastaveniVypoctu n = relace.Nastaveni(volby);

    TUdalostiVypoctu u;
    u.Zprava = zprava;
    u.Zapsano = [&out](const QString& soubor, int radku) {
        out << soubor << '\t' << (radku >= 0 ? QString::number(radku) : QString()) << '\n' << Qt::flush;
    };
    TSesitTabulek sesit;
    TVypocet vypocet(n, u, nullptr, &sesit);
    if (!vypocet.VypocetVsechSestav(relace.Celek(), chyba)) {
        if (!chyba.isEmpty())
            zprava(chyba);
        return 1;
    }
    return 0;
}

} // namespace sorvek
