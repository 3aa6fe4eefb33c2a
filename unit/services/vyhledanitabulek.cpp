/*
 * Has the user pick a directory through the caller's chooser, joins it with the table's fixed file
 * name and remembers the full path in an ini file. A THledanaTabulka carries all that differs
 * between the two tables, so both run through VyhledejTabulku. The ini file is settled once per
 * search: the start is read from it before the chooser runs, and the result is written back to the
 * same file.
 */
#include "unit/services/vyhledanitabulek.h"

#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

namespace forest {

namespace {

const QString kSekce = QStringLiteral("DATABASE");
const QString kKorenC = QStringLiteral("C:\\");

// The directory part of a stored path (before its last separator), when
// that directory exists; "C:\" otherwise.
QString ZacatekHledani(const QString& ulozena)
{
    // "C:\" has its separator at index 2 and is cut to "C:"; "navrat.DBF" gives -1 and so no
    // directory. The mapped path serves only the check, the stored spelling is returned.
    const qsizetype konec = std::max(ulozena.lastIndexOf(QLatin1Char('\\')), ulozena.lastIndexOf(QLatin1Char('/')));
    const QString adresar = konec > 0 ? ulozena.left(konec) : QString();
    return !adresar.isEmpty() && QFileInfo(platform::MapPath(adresar)).isDir() ? adresar : kKorenC;
}

} // namespace

const THledanaTabulka& TabulkaNavratu()
{
    static const THledanaTabulka t{QString::fromUtf8("Vyhledej databázi návraty ."), QStringLiteral("Navrat.DBF"),
                                   QStringLiteral("NAVRAT"), QStringLiteral("navrat.DBF"), true};
    return t;
}

const THledanaTabulka& TabulkaPrekryvuParcel()
{
    static const THledanaTabulka t{QString::fromUtf8("Vyhledej databázi prekryvu parcel ."), QStringLiteral("P0333.DBF"),
                                   QStringLiteral("PrekryvParcel"), QStringLiteral("P0333.DBF"), false};
    return t;
}

QString SouborNastaveniHledani(const THledanaTabulka& tabulka, const QString& adresarProgramu)
{
    if (tabulka.NejdrivWzv) {
        const QString wzv = platform::MapPath(QStringLiteral("C:\\wzv\\vzv.ini"));
        if (QFileInfo(wzv).isFile())
            return wzv;
    }
    return QDir(adresarProgramu).filePath(QStringLiteral("vzv.ini"));
}

QString VyhledejTabulku(const THledanaTabulka& tabulka, const QString& adresarProgramu, const TVyberAdresare& vyber)
{
    platform::IniFile nastaveni(SouborNastaveniHledani(tabulka, adresarProgramu));
    const QString start = ZacatekHledani(nastaveni.ReadString(kSekce, tabulka.Klic, kKorenC));
    // A chooser without a target counts as a cancel, since calling an empty std::function throws.
    const QString adresar = vyber ? vyber(start, tabulka.Titulek, tabulka.Maska) : QString();
    if (adresar.isEmpty())
        return {};
    const QString cesta = QDir(platform::MapPath(adresar)).filePath(tabulka.Soubor);
    try {
        nastaveni.WriteString(kSekce, tabulka.Klic, cesta);
    } catch (const std::exception& e) {
        // The choice holds for this time even when it cannot be remembered.
        platform::Ui().Warn(QString::fromUtf8(e.what()));
    }
    return cesta;
}

} // namespace forest
