/*
 * Builds the item lists from INI sections on demand and hangs them on the unit header, which
 * serves as the cache: a list is looked up there by name before anything is read. The public
 * getters go through Standard or SeznamExportStandard, which choose the name, INI file and
 * section, and end in Seznam, which finds or makes the list. Two free functions derive the
 * exchange directory from the same INI path.
 */
#include "unit/core/seznamystandardu.h"

#include "forest/model/unittree.h"
#include "unit/core/unittools.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

namespace forest {

namespace {

bool JeParadox(const QString& jakBylNacten)
{
    return jakBylNacten == QLatin1String("Zevlo97-Paradox") || jakBylNacten == QLatin1String("Zevlo98-Paradox");
}

const QString kNevim = QStringLiteral("Nevím jak byl načten lesní celek.");

} // namespace

// The separator is part of the match: "C:/zevlo/GMB.INI" is recognised, a bare "GMB.INI" without a
// directory is not.
bool JeStandardGMB(const QString& adrStandardIniFile)
{
    QString cesta = adrStandardIniFile;
    cesta.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return cesta.contains(QLatin1String("\\GMB.INI"));
}

// "/data/601" gives "/data/601/PLAVA" and "D:\data\" gives "D:\data\PLAVA". A path with both
// separators, or with neither, is joined by "\".
QString AdresarPlavau(const QString& adresarStandardu, const QString& adrStandardIniFile)
{
    const QString jmeno = JeStandardGMB(adrStandardIniFile) ? QStringLiteral("PLAVAGMB") : QStringLiteral("PLAVA");
    const bool posix = adresarStandardu.contains(QLatin1Char('/')) && !adresarStandardu.contains(QLatin1Char('\\'));
    const QChar oddelovac = posix ? QLatin1Char('/') : QLatin1Char('\\');
    return adresarStandardu.endsWith(oddelovac) ? adresarStandardu + jmeno : adresarStandardu + oddelovac + jmeno;
}

// The unit header is held by reference and must outlive this object; the settings are the object's
// own.
TSeznamyStandarduFST::TSeznamyStandarduFST(TLHC& lhc, TNastaveniSeznamuFST nastaveni)
    : lhc_(lhc)
    , nastaveni_(std::move(nastaveni))
{
}

TLesniStringListElement* TSeznamyStandarduFST::Seznam(const QString& jmeno, const QString& soubor, const QString& sekce,
                                                      bool hlasit)
{
    // Made once per unit and kept.
    if (auto* hotovy = dynamic_cast<TLesniStringListElement*>(lhc_.FindElementByName(jmeno)))
        return hotovy;
    // Tested after the lookup, so a list already on the unit is returned however the unit was
    // loaded. The flag hlasit governs just the warning; the result is nullptr either way.
    if (!JeParadox(nastaveni_.JakBylNacten)) {
        if (hlasit)
            platform::Ui().Warn(kNevim);
        return nullptr;
    }
    TLesniStringListElement* seznam = VytvorSeznamZIni(soubor, sekce);
    // The name is what the lookup above goes by; without it each request would build and add
    // another list.
    seznam->SetName(jmeno);
    lhc_.SetNextElement(seznam);
    return seznam;
}

TLesniStringListElement* TSeznamyStandarduFST::SeznamExportStandard()
{
    const QString jmeno = QStringLiteral("SeznamExportStandard");
    // Seznam makes the same lookup, but doing it first spares a finished list the search for its
    // INI file. The source is thus settled when the list is made, and a UnivExp.ini added later
    // does not change it.
    if (auto* hotovy = dynamic_cast<TLesniStringListElement*>(lhc_.FindElementByName(jmeno)))
        return hotovy;
    QString soubor = QDir(nastaveni_.AdresarProgramu).filePath(QStringLiteral("UnivExp.ini"));
    if (!QFileInfo::exists(soubor)) {
        // GMB.INI is recognised in any letter case here; the path itself
        // keeps its letters, which a file system may tell apart.
        soubor = JeStandardGMB(nastaveni_.AdrStandardIniFile.toUpper())
                     ? nastaveni_.AdrStandardIniFile
                     : QDir(nastaveni_.PHSNazev).filePath(QStringLiteral("PHS.INI"));
    }
    return Seznam(jmeno, soubor, QStringLiteral("PolozkyStandardu_ExportDoStandardu"), true);
}

// For "PP" the list is named "SeznamStandardPP_FST" and read from the section
// "PolozkyStandarduPP_FST".
TLesniStringListElement* TSeznamyStandarduFST::Standard(const char* soubor, bool hlasit)
{
    const QString s = QLatin1String(soubor);
    return Seznam(QStringLiteral("SeznamStandard") + s + QStringLiteral("_FST"), nastaveni_.AdrStandardIniFile,
                  QStringLiteral("PolozkyStandardu") + s + QStringLiteral("_FST"), hlasit);
}

// PP, JP, OST and LHC warn the user when the unit was not loaded from a Paradox set; BZL, CPP, CPB
// and CPJ return nullptr silently, so callers must test the result.
TLesniStringListElement* TSeznamyStandarduFST::SeznamStandardPP_FST() { return Standard("PP", true); }
TLesniStringListElement* TSeznamyStandarduFST::SeznamStandardBZL_FST() { return Standard("BZL", false); }
TLesniStringListElement* TSeznamyStandarduFST::SeznamStandardJP_FST() { return Standard("JP", true); }
TLesniStringListElement* TSeznamyStandarduFST::SeznamStandardOST_FST() { return Standard("OST", true); }
TLesniStringListElement* TSeznamyStandarduFST::SeznamStandardLHC_FST() { return Standard("LHC", true); }
TLesniStringListElement* TSeznamyStandarduFST::SeznamStandardCPP_FST() { return Standard("CPP", false); }
TLesniStringListElement* TSeznamyStandarduFST::SeznamStandardCPB_FST() { return Standard("CPB", false); }
TLesniStringListElement* TSeznamyStandarduFST::SeznamStandardCPJ_FST() { return Standard("CPJ", false); }

} // namespace forest
