/*
 * Decides what kind of data a path stands for, from its text and from marker files in the
 * directory. One TRozpoznani passes by reference through StareZaznamy, Standard and Paradox, and
 * each hit overwrites Druh, so the order of the calls is the order of precedence. Standard and
 * Paradox return false for a failure that ends the recognition; finding nothing of their kind
 * returns true.
 */
#include "unit/core/recognition.h"

#include "unit/core/ulozenicelku.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "storage/fst/fstheader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace forest {

namespace {

// An empty text is refused, so "601.V", which has no part number, does not pass as a record file.
bool JenCislice(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

// Gathers digits from the whole text: "601/2" gives 6012, a text without digits 0. At most nine
// are kept, because 999999999 still fits a qint32.
qint32 CisliceNaCislo(const QString& s)
{
    QString cislice;
    for (QChar c : s)
        if (c.isDigit())
            cislice += c;
    return cislice.left(9).toInt();
}

// Old record files: LHC number + "." + part number + "V".
void StareZaznamy(TRozpoznani& r)
{
    // Sorted by name, so the first matching name decides which LHC number is kept.
    const QStringList soubory = QDir(r.Adresar).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QString prvni;
    for (const QString& jmeno : soubory) {
        const qsizetype tecka = jmeno.indexOf(QLatin1Char('.'));
        if (tecka < 0 || !jmeno.endsWith(QLatin1Char('V'), Qt::CaseInsensitive))
            continue;
        const QString lhc = jmeno.left(tecka);
        const QString cast = jmeno.mid(tecka + 1);
        // For "601.12V" lhc is "601" and cast is "12V", tested here without its last letter.
        if (!JenCislice(lhc) || !JenCislice(cast.left(cast.size() - 1)))
            continue;
        if (prvni.isEmpty()) {
            prvni = lhc;
            r.LHC_KOD = lhc.toInt();
        } else if (lhc != prvni) {
            r.Zpravy << QStringLiteral("V adresáři %1 jsou data lhc č.%2 i lhc č.%3. Načítám pouze lhc č.%2 .")
                            .arg(r.Adresar, prvni, lhc);
        }
        r.Druh = kZdrojLHP160;
    }
}

QString Soubor(const TRozpoznani& r, const char* jmeno) { return platform::ResolveInDir(r.Adresar, QLatin1String(jmeno)); }

bool Standard(TRozpoznani& r)
{
    if (!QFileInfo::exists(Soubor(r, "PP.FST")))
        return true;
    storage::THlavickaFST jp;
    QString chyba;
    // A JP.FST whose header cannot be read counts as one without the POR column, which means the
    // 1997 kind.
    const bool sPorostem = storage::NactiHlavickuFST(Soubor(r, "JP.FST"), jp, chyba) && jp.MaSloupec(QStringLiteral("POR"));
    if (sPorostem) {
        QFile katalog(Soubor(r, "KATALOG.FST"));
        if (!katalog.open(QIODevice::ReadOnly)) {
            r.Chyba = QStringLiteral("Soubor %1 nelze otevřít.").arg(katalog.fileName());
            return false;
        }
        // A first line "2000", its line end trimmed, gives kZdrojFST2000; any other, or an empty
        // file, gives kZdrojFST98.
        r.Druh = QString::fromLatin1(katalog.readLine()).trimmed() == QLatin1String("2000") ? kZdrojFST2000 : kZdrojFST98;
    } else {
        r.Druh = kZdrojFST97;
    }
    r.AdresarStandardu = r.Adresar;
    return true;
}

// The header table is opened as a table, read-only: the directory's name
// never becomes part of a statement.
bool Paradox(TRozpoznani& r)
{
    if (!QFileInfo::exists(Soubor(r, "OST_POZ.DB")))
        return true;
    try {
        platform::db::TTable lhc;
        lhc.SetDatabaseName(r.Adresar);
        lhc.SetTableName(QStringLiteral("LHC.DB"));
        lhc.SetReadOnly(true);
        lhc.Open();
        // Replaces a kind set by Standard but leaves AdresarStandardu, so a directory holding both
        // sets is reported as Paradox and still names its standard files.
        r.Druh = lhc.FindField(QStringLiteral("LHC_PN_PRO")) ? kZdrojParadox98 : kZdrojParadox97;
        lhc.First();
        if (!lhc.Eof())
            if (platform::db::TField* kod = lhc.FindField(QStringLiteral("LHC_KOD")))
                r.LHC_KOD = CisliceNaCislo(kod->AsString());
        lhc.Close();
    } catch (const platform::db::EDatabaseError& e) {
        r.Chyba = QStringLiteral("Tabulku LHC.DB v adresáři %1 nelze přečíst: %2").arg(r.Adresar, e.Message());
        return false;
    }
    return true;
}

} // namespace

TRozpoznani RozpoznejZdrojDat(const QString& adresar)
{
    TRozpoznani r;
    r.Adresar = adresar.trimmed();
    // The size test keeps a lone "/", the root directory, from becoming an empty path.
    if (r.Adresar.endsWith(QLatin1Char('\\')) || (r.Adresar.size() > 1 && r.Adresar.endsWith(QLatin1Char('/'))))
        r.Adresar.chop(1);
    if (r.Adresar == QLatin1String("ALIAS"))
        r.Druh = kZdrojOracleLHP;
    if (r.Adresar.contains(QLatin1String("GMB-Oracle")))
        r.Druh = kZdrojOracleGMB;
    // A whole save stopped between its two renames left the set beside.
    if (!r.Adresar.isEmpty())
        TUlozeniCelku::ObnovChybejiciCil(QDir::cleanPath(QFileInfo(r.Adresar).absoluteFilePath()));
    if (QFileInfo(r.Adresar).isDir()) {
        StareZaznamy(r);
        if (!Standard(r) || !Paradox(r)) {
            // An earlier check may already have set a kind, so it is taken back here; LHC_KOD,
            // Zpravy and AdresarStandardu keep what was found.
            r.Druh = kZdrojNerozpoznan;
            return r;
        }
    }
    return r;
}

} // namespace forest
