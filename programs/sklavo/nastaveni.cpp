/*
 * Reads vzv.ini of the program directory into TNastaveni and hands the table password to the
 * database session. Problems with the directories are gathered and returned together, so a user
 * sees them all in one go. The two public functions each open the file themselves and do not
 * depend on each other's order.
 */
#include "programs/sklavo/nastaveni.h"

#include "platform/db/session.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace sklavo {

namespace {

platform::IniFile Vzv(const QString& adresarProgramu)
{
    return platform::IniFile(platform::ResolveInDir(adresarProgramu, QStringLiteral("vzv.ini")));
}

} // namespace

bool NactiKonfiguraci(const QString& adresarProgramu, TNastaveni& n, QString& chyba)
{
    // The caller's settings are replaced even when the function then returns false; nothing of an
    // earlier load survives.
    n = TNastaveni();
    n.Program = adresarProgramu;
    n.Napoveda = QDir(adresarProgramu).filePath(QStringLiteral("Sklavo.html"));
    const platform::IniFile ini = Vzv(adresarProgramu);
    n.Data = platform::DataPathSetting(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Data")));
    QStringList zpravy;
    if (n.Data.isEmpty())
        zpravy << QStringLiteral("V souboru vzv.ini chybí [Database] Data.");
    // With an empty Data this path lies below the current directory, so a caller must not use the
    // settings after a false.
    n.Vystup = QDir(n.Data).filePath(QStringLiteral("Tabulky"));
    n.Ciselnik = platform::DataPathSetting(ini.ReadString(QStringLiteral("Database"), QStringLiteral("TCiselnik")));
    const QString vlastni = platform::ResolveInDir(adresarProgramu, QStringLiteral("Ciselnik"));
    if (QFileInfo(vlastni).isDir())
        n.Ciselnik = vlastni;
    if (n.Ciselnik.isEmpty())
        zpravy << QStringLiteral("Chybí adresář číselníků !");
    if (!n.Data.isEmpty() && !QFileInfo(n.Data).isDir())
        zpravy << QStringLiteral("Nenalezena cesta k datům !");
    n.Nemecky = ini.ReadString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk")).toLower().trimmed()
                == QLatin1String("nemecky");
    if (!n.Data.isEmpty()) {
        // cleanPath drops a trailing slash. Without it path() of "C:/lhc/data/" would be
        // "C:/lhc/data" and PHS would be looked for inside the data directory, not beside it.
        const QString rodic = QFileInfo(QDir::cleanPath(n.Data)).path();
        const QString phs = platform::ResolveInDir(platform::ResolveInDir(rodic, QStringLiteral("PHS")), QStringLiteral("PHS.INI"));
        if (QFileInfo::exists(phs))
            n.VerzeProKravnik = platform::IniFile(phs)
                                    .ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("VerzeProKravnik"))
                                    .toUpper()
                                    .trimmed()
                                == QLatin1String("ANO");
    }
    if (zpravy.isEmpty())
        return true;
    zpravy << QStringLiteral("Není nastavena cesta k datovým souborům !");
    chyba = zpravy.join(QLatin1Char('\n'));
    return false;
}

void ZaregistrujHeslo(const QString& adresarProgramu)
{
    const QString heslo = Vzv(adresarProgramu).ReadString(QStringLiteral("DATABASE"), QStringLiteral("HESLO"));
    if (!heslo.isEmpty())
        platform::db::TSession::Default().AddPassword(heslo);
}

} // namespace sklavo
