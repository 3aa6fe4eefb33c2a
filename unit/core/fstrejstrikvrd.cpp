/*
 * Keeps lists of text lines, and the compartment index built from them, in VRD files. Both
 * directions share one format: writing pads compartment numbers to three characters and loading
 * trims them again, so the padding matters just for sorting. Loading first compares the file times
 * with the sources, then reads the compartment list and the three offset files. A false result
 * tells the caller to build the index anew and to ignore what `rejstrik` holds by then.
 */
#include "unit/core/fstrejstrikvrd.h"

#include "forest/base/souboryvrd.h"
#include "framework/kernel/persistent.h"
#include "framework/kernel/stringlist.h"
#include "platform/fs/paths.h"

#include <QDir>
#include <QFileInfo>

namespace forest {

namespace {

const char* const kSouboryRejstriku[3] = {"PPFST.VRD", "BZLFST.VRD", "JPFST.VRD"};

QString Cesta(const QString& adresar, const char* jmeno)
{
    return platform::ResolveInDir(adresar, QLatin1String(jmeno));
}

QString Oddeleni(int cislo) { return QString::number(cislo).rightJustified(3, QLatin1Char(' ')); }

} // namespace

QStringList NactiSeznamZVrd(const QString& soubor, bool& nalezen)
{
    nalezen = false;
    if (!QFileInfo::exists(soubor))
        return {};
    // The file may hold another kind of element or none; the cast then gives null and `nalezen`
    // stays false, which sets a failed read apart from a stored empty list.
    framework::TOwned<framework::TElement> koren(NactiSouborVrd(soubor, false));
    auto* seznam = dynamic_cast<framework::TStringListElement*>(koren.get());
    if (!seznam)
        return {};
    nalezen = true;
    return seznam->Values();
}

QStringList NactiSeznamHodnotZVrd(const QString& soubor, bool& nalezen)
{
    QStringList radky = NactiSeznamZVrd(soubor, nalezen);
    for (QString& radek : radky) {
        const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
        // With "7=120" the sign is at 1 and the line becomes "  7=120", which sorts before "
        // 12=90"; unpadded, "12" would come before "7".
        if (rovnitko > 0)
            radek = radek.left(rovnitko).rightJustified(3, QLatin1Char(' ')) + radek.mid(rovnitko);
    }
    radky.sort();
    return radky;
}

bool UlozSeznamDoVrd(const QStringList& seznam, const QString& soubor)
{
    framework::TOwned<framework::TStringListElement> prvek(new framework::TStringListElement());
    for (const QString& radek : seznam)
        prvek->SetNextValue(radek);
    return UlozSouborVrd(prvek.get(), soubor, 0);
}

bool JeNovejsiNez(const QString& cache, const QStringList& zdroje)
{
    const QFileInfo c(cache);
    if (!c.isFile())
        return false;
    for (const QString& zdroj : zdroje) {
        const QFileInfo z(zdroj);
        // Equal times count as outdated, since a source changed within the same clock step could
        // not be told apart.
        if (z.exists() && c.lastModified() <= z.lastModified())
            return false;
    }
    return true;
}

bool NactiRejstrikFSTZVrd(const QString& adresarPomDat, TRejstrikFST& rejstrik, const QStringList& zdroje)
{
    // Cleared before the first check, so entries of an earlier load do not mix with the new ones.
    rejstrik = {};
    if (adresarPomDat.isEmpty())
        return false;
    for (const char* soubor : {"OddSezn.VRD", kSouboryRejstriku[0], kSouboryRejstriku[1], kSouboryRejstriku[2]})
        if (!JeNovejsiNez(Cesta(adresarPomDat, soubor), zdroje))
            return false;
    bool nalezen = false;
    for (const QString& radek : NactiSeznamZVrd(Cesta(adresarPomDat, "OddSezn.VRD"), nalezen))
        rejstrik.Seznam << radek.trimmed().toInt();
    if (!nalezen)
        return false;
    for (int i = 0; i < 3; ++i) {
        const QStringList radky = NactiSeznamHodnotZVrd(Cesta(adresarPomDat, kSouboryRejstriku[i]), nalezen);
        if (!nalezen)
            return false;
        for (const QString& radek : radky) {
            const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
            // From "  7=120" key 7 gets offset 120; a line with no name before the sign is passed
            // over.
            if (rovnitko > 0)
                rejstrik.Soubory[i].insert(radek.left(rovnitko).trimmed().toInt(), radek.mid(rovnitko + 1).toLongLong());
        }
    }
    return true;
}

void UlozRejstrikFSTDoVrd(const QString& adresarPomDat, const TRejstrikFST& rejstrik)
{
    if (adresarPomDat.isEmpty())
        return;
    QDir().mkpath(adresarPomDat);
    QStringList seznam;
    for (int cislo : rejstrik.Seznam)
        seznam << Oddeleni(cislo);
    UlozSeznamDoVrd(seznam, Cesta(adresarPomDat, "OddSezn.VRD"));
    for (int i : {1, 2, 0}) { // BZL, JP, then PP
        QStringList radky;
        for (auto it = rejstrik.Soubory[i].cbegin(); it != rejstrik.Soubory[i].cend(); ++it)
            radky << Oddeleni(it.key()) + QLatin1Char('=') + QString::number(it.value());
        UlozSeznamDoVrd(radky, Cesta(adresarPomDat, kSouboryRejstriku[i]));
    }
}

} // namespace forest
