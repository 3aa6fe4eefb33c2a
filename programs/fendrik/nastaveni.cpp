/*
 * Works out the directories of a run from the program directory, its vzv.ini and an optional
 * source. NactiNastaveni fills the structure step by step and stops at the first failure, so after
 * false it may be partly filled.
 */
#include "programs/fendrik/nastaveni.h"

#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace fendrik {

QString AdresarCiselnikuV(const QString& adresar)
{
    // The spellings are tried one by one because they are different directories on a
    // case-sensitive file system.
    for (const char* jmeno : {"CISELNIK", "Ciselnik"})
        if (QFileInfo(QDir(adresar).filePath(QLatin1String(jmeno))).isDir())
            return QDir(adresar).filePath(QLatin1String(jmeno));
    return QDir(adresar).filePath(QStringLiteral("ciselnik"));
}

bool NactiNastaveni(const QString& adresarProgramu, const QString& zdroj, TAdresare& adresare, QString& chyba)
{
    const platform::IniFile ini(QDir(adresarProgramu).filePath(QStringLiteral("vzv.ini")));
    adresare.Program = adresarProgramu;
    adresare.Data = zdroj.isEmpty() ? platform::DataPathSetting(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Data")))
                                    : zdroj;
    if (adresare.Data.isEmpty()) {
        chyba = QStringLiteral("V souboru vzv.ini chybí [Database] Data.");
        return false;
    }
    // Only the path is formed here; UlozSesity creates the directory when it writes.
    adresare.Tabulky = QDir(adresare.Data).filePath(QStringLiteral("Tabulky"));
    adresare.CiselnikCelku = AdresarCiselnikuV(adresarProgramu);
    // The program's own code lists win; TCiselnik is read only when they are not there.
    // CiselnikCelku keeps its path either way.
    if (QFileInfo(adresare.CiselnikCelku).isDir())
        adresare.Ciselnik = adresare.CiselnikCelku;
    else
        adresare.Ciselnik = platform::DataPathSetting(ini.ReadString(QStringLiteral("Database"), QStringLiteral("TCiselnik")));
    if (adresare.Ciselnik.isEmpty()) {
        chyba = QStringLiteral("Chybí adresář číselníků !");
        return false;
    }
    if (!QFileInfo(adresare.Data).isDir()) {
        chyba = QStringLiteral("Nenalezena cesta k datům !");
        return false;
    }
    return true;
}

} // namespace fendrik
