/*
 * Opens a unit for rule editing and fills one TCelekPHS step by step: the unit object, then its
 * PHS directory and rule container, then the rules and the description. Each step needs the one
 * before it, and a false return can leave the structure partly filled.
 */
#include "programs/jastrel/phs/celekphs.h"

#include "programs/jastrel/phs/textphs.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "platform/fs/paths.h"
#include "storage/paradox98/settings.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/recognition.h"

#include <QFileInfo>

namespace jastrel {

// These four are defaulted here because the header only forward-declares TLesniCelek, and
// unique_ptr needs the complete type to destroy it.
TCelekPHS::TCelekPHS() = default;
TCelekPHS::~TCelekPHS() = default;
TCelekPHS::TCelekPHS(TCelekPHS&&) noexcept = default;
TCelekPHS& TCelekPHS::operator=(TCelekPHS&&) noexcept = default;

bool OtevriCelekPHS(const QString& zdroj, const QString& nastaveni, const QString& ciselnik, TCelekPHS& c, QString& chyba)
{
    forest::RegisterForestEntityClasses();
    storage::NastaveniOvr98().JenProCteni = false; // the rule tables are written
    forest::TNastaveniCelku volby;
    volby.AdresarNastaveni = nastaveni;
    c.AdresarCiselniku =
        ciselnik.isEmpty() ? platform::ResolveInDir(platform::ProgramDir(), QStringLiteral("CISELNIK")) : ciselnik;
    volby.AdresarCiselniku = c.AdresarCiselniku;
    c.Celek = std::make_unique<forest::TLesniCelek>(volby);
    if (!c.Celek->Otevri(zdroj, chyba)) {
        // Only an unrecognised source gets this text; after other failures chyba stays as Otevri
        // left it.
        if (c.Celek->DruhZdrojeDat() == forest::kZdrojNerozpoznan)
            chyba = QStringLiteral("V adresáři %1 nejsou data LHP.").arg(zdroj);
        return false;
    }
    c.AdresarPHS = c.Celek->PHSNazev();
    // Kontejner is a plain pointer to an element found under Celek's LHC, so it is usable only
    // while Celek lives.
    c.Kontejner = c.Celek->LHC() ? c.Celek->LHC()->FindElementOfClass<forest::TCiselVardo>() : nullptr;
    if (c.AdresarPHS.isEmpty() || !c.Kontejner) {
        chyba = QStringLiteral("K datům v adresáři %1 chybí adresář PHS.").arg(zdroj);
        return false;
    }
    if (QFileInfo::exists(platform::ResolveInDir(c.AdresarPHS, QStringLiteral("HsPhs.Vrd"))))
        c.Kontejner->NactiPHS(c.AdresarPHS, true);
    c.Popis = NactiPopis(c.AdresarPHS).value_or(QStringList());
    return true;
}

} // namespace jastrel
