// Whether a table was computed for the open unit, by the keys of Sorvek.ini.
#include "programs/sorvek/lists/reports.h"
#include "programs/sorvek/printouts/context.h"

#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace sorvek {

// Ukaz decodes this with fromUtf8, so the literal has to stay UTF-8.
const char* const kNovePolozky = "Sestava vyžaduje nové položky. \r\nJe nutno znovu provést výpočet.";

TParametrySestav ParametrySestav(const TSestavy& s, bool vymery)
{
    TParametrySestav p;
    p.AdresarTabulek = s.AdresarTabulek;
    p.AdresarProgramu = s.AdresarProgramu;
    p.JazykSestav = s.JazykSestav;
    p.Vymery = vymery;
    // The braces fill the unit by position, and with four strings a swapped pair would still
    // compile.
    p.Celek = {s.LhcKod, s.LhcNazev, s.LhcOd, s.LhcDo};
    return p;
}

bool SpoctenoProCelek(const TParametrySestav& p, const QString& prefix, const QString& soubor, bool orezat,
                      TOtevrenyCelek* vypocteny)
{
    TOtevrenyCelek v;
    const QString ini = QDir(p.AdresarTabulek).filePath(QStringLiteral("Sorvek.ini"));
    if (QFileInfo::exists(ini)) {
        platform::IniFile f(ini);
        const QString sekce = QStringLiteral("Vypoctene LHC");
        v.Kod = f.ReadString(sekce, prefix + QStringLiteral("_LHC_KOD"));
        v.Nazev = f.ReadString(sekce, prefix + QStringLiteral("_LHC_NAZ"));
        v.Od = f.ReadString(sekce, prefix + QStringLiteral("_LHC_OD"));
        v.Do = f.ReadString(sekce, prefix + QStringLiteral("_LHC_DO"));
    }
    // Handed over before any test, so a caller gets the stored values even when the answer is
    // false; without Sorvek.ini they are empty.
    if (vypocteny)
        *vypocteny = v;
    if (!QFileInfo::exists(platform::ResolveInDir(p.AdresarTabulek, soubor)))
        return false;
    // Trimming touches the open unit's side only: with orezat "12 " matches a stored "12", while a
    // stored "12 " is compared with its blank and does not match.
    const auto t = [orezat](const QString& s) { return orezat ? s.trimmed() : s; };
    const TOtevrenyCelek& c = p.Celek;
    return t(c.Kod) == v.Kod && t(c.Nazev) == v.Nazev && t(c.Od) == v.Od && t(c.Do) == v.Do;
}

} // namespace sorvek
