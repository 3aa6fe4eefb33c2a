/*
 * Loads and stores the set of enabled checks as a binary record, and remembers in vzv.ini which
 * record file is the current one. CestaNastaveni and UlozNastaveniCesty read and write the same
 * ini key, so a path saved by one is what the other answers next time. UlozNastaveni writes the
 * record before the path.
 */
#include "programs/galvet/kontroly/nastaveni.h"

#include "platform/fs/atomicfile.h"
#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFile>

namespace galvet {

namespace {

const QString kSekce = QStringLiteral("DATABASE");
const QString kKlic = QStringLiteral("Soubor_Nastaveni_Kontrol");

QString VzvIni(const QString& adresarNastaveni)
{
    return QDir(adresarNastaveni).filePath(QStringLiteral("vzv.ini"));
}

} // namespace

EnabledChecks CtiNastaveni(const QString& cesta)
{
    QFile f(platform::MapPath(cesta));
    if (!f.open(QIODevice::ReadOnly))
        return EnabledChecks::Vychozi();
    // At most one record is read, so bytes after it are ignored.
    return EnabledChecks::ZeZaznamu(f.read(kDelkaMnoziny)).value_or(EnabledChecks::Vychozi());
}

QString CestaNastaveni(const QString& adresarNastaveni, const QString& adresarProgramu)
{
    return platform::IniFile(VzvIni(adresarNastaveni))
        .ReadString(kSekce, kKlic, platform::IncludeTrailingSeparator(adresarProgramu) + QStringLiteral("galvet.vbk"));
}

QString DoplnSouborNastaveni(const QString& zvoleno)
{
    const QString velka = zvoleno.toUpper();
    // The first ".VBK" must also be the ending: "x.vbk" has it at 1 = 5 - 4 and is kept, while
    // "a.vbk.vbk" has it at 1, not 5, and is treated as a directory.
    const qsizetype kde = velka.indexOf(QLatin1String(".VBK"));
    if (kde >= 0 && kde == velka.size() - 4)
        return zvoleno;
    // The file goes into the chosen directory with the separator its path
    // uses ("\\" for a Windows path, "/" for one of this file system).
    return platform::IncludeTrailingSeparator(zvoleno) + QStringLiteral("Galvet.VBK");
}

void UlozNastaveniCesty(const QString& adresarNastaveni, const QString& cesta)
{
    platform::IniFile(VzvIni(adresarNastaveni)).WriteString(kSekce, kKlic, cesta);
}

QString UlozNastaveni(const EnabledChecks& mnozina, TStavNastaveni& stav, const QString& adresarNastaveni)
{
    // If this write throws, vzv.ini still names the previous file.
    platform::WriteFileAtomically(platform::MapPath(stav.Cesta), mnozina.Zaznam());
    UlozNastaveniCesty(adresarNastaveni, stav.Cesta);
    stav.Zmeneno = false;
    return QStringLiteral("Uloženo do souboru \"%1\"").arg(stav.Cesta);
}

} // namespace galvet
