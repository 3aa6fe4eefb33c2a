#include "programs/ostrapa/prevody/server.h"

#include "forest/model/registration.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/text/numbers.h"
#include "tools/lhcinfo/serveroptions.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/zdrojserver.h"

namespace ostrapa {

void NastavZdrojRZM(TPrevod& p, qint32 kod, qint32 id)
{
    p.Zdroj = QStringLiteral("ALIAS");
    p.KlicZdroje.clear(); // no directory to remember
    const QString programu = p.AdresarProgramu;
    const QString ciselnik = p.AdresarCiselniku;
    p.Otevri = [programu, ciselnik, kod, id](TVysledek& v) -> std::unique_ptr<forest::TLesniCelek> {
        forest::RegisterForestEntityClasses();
        platform::SetDecimalSeparator(QLatin1Char('.'));
        QString chyba;
        auto db = lhcinfo::Pripoj(programu, QStringLiteral("LHP"), storage::TSchema::Lhp, chyba);
        if (!db) {
            v = Neuspech(kSelhalo, QStringLiteral("V databázi LHC nebudou tabulky otevřeny.\n") + chyba);
            return nullptr;
        }
        forest::TNastaveniCelku nastaveni;
        nastaveni.AdresarNastaveni = programu;
        nastaveni.AdresarCiselniku = ciselnik;
        auto celek = std::make_unique<forest::TLesniCelek>(nastaveni);
        if (!celek->OtevriZeServeru(forest::kZdrojOracleLHP, forest::VytvorZdrojLHP(std::move(db), storage::TParLHC{kod, id}), chyba)) {
            v = Neuspech(kBezCelku, chyba);
            return nullptr;
        }
        return celek;
    };
}

} // namespace ostrapa
