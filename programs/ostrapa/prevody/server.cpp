/*
 * Points a transfer at the server databases by storing closures in its TPrevod, one that opens the
 * unit to read and one that makes the target to write. Nothing connects until a closure runs. The
 * target closure connects, begins the save under the unit's own pair and returns one object
 * holding both connection and save, which then takes compartments through UlozOddeleni and is
 * completed by Dokonci. A closure that fails fills the TVysledek and returns null. Emptying the
 * tables is no closure: it connects and runs at once.
 */
#include "programs/ostrapa/prevody/server.h"

#include "forest/model/registration.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/text/numbers.h"
#include "tools/lhcinfo/serveroptions.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/zdrojserver.h"
#include "storage/oracle/gmbstrom.h"
#include "storage/oracle/lhpdatabaze.h"
#include "forest/model/unittree.h"

namespace ostrapa {

namespace {

// A whole save into a server schema, rolled back unless it completes.
template <class TUlozeni>
class TServerJakoCil final : public TCilPrevodu {
public:
    // The connection is moved into db_ first, so the store is built on *db_ and not on the
    // parameter, which is null by then.
    TServerJakoCil(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
        : db_(std::move(db)), ulozeni_(*db_, par)
    {
    }
    // Zacni takes different arguments in the two stores, so it is called on the concrete type,
    // before the target is handed on as a TCilPrevodu.
    TUlozeni& Ulozeni() { return ulozeni_; }
    bool UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba) override { return ulozeni_.UlozOddeleni(oddeleni, chyba); }
    bool Dokonci(QString& chyba) override { return ulozeni_.Dokonci(chyba); }

private:
    // Must stay declared before ulozeni_: members are built in this order and destroyed in
    // reverse, so the connection outlives the store that was given a reference to it.
    std::unique_ptr<platform::db::TServerDatabase> db_;
    TUlozeni ulozeni_;
};

// The store refuses a pair it holds with the advice of lhcinfo's own
// option. Ostrapa has no overwrite (its transfers refuse a pair the
// database holds), so the advice is replaced by what does work: the unit
// deleted first (lhp), resp. replaced by lhcinfo from a set of the unit (gmb).
QString RadaKUlozene(const QString& chyba, bool gmb, const storage::TParLHC& par)
{
    // Has to match the ending of the store's message character for character; with any other
    // ending the message is passed on unchanged.
    const QString radaLhcinfo = QStringLiteral("; --prepis jej nahradí.");
    if (!chyba.endsWith(radaLhcinfo))
        return chyba;
    // Drops the ending together with its semicolon, since both new texts start with their own: "X;
    // --prepis jej nahradí." leaves "X".
    const QString odmitnuti = chyba.chopped(radaLhcinfo.size());
    if (gmb)
        return odmitnuti + QStringLiteral("; Ostrapa uloženou LHC nepřepíše. Nahradí ji příkaz lhcinfo --uloz-gmb GMB --prepis SADA "
                                          "se sadou Zevlo této LHC (např. z ostrapa --batch plava2000 PLAVA SADA).");
    return odmitnuti + QStringLiteral("; Ostrapa uloženou LHC nepřepíše. Odstraňte ji nejprve příkazem lhcinfo --lhp LHP smaz %1 "
                                      "a převod spusťte znovu.")
                           .arg(par.Text());
}

} // namespace

void NastavCilServer(TPrevod& p, bool gmb)
{
    // Captures only `gmb`, by value, because the closure runs after this function has returned;
    // the directory is read from the transfer passed in at that time.
    p.CilServer = [gmb](const TPrevod& prevod, forest::TLesniCelek& celek, TVysledek& v) -> std::unique_ptr<TCilPrevodu> {
        QString chyba;
        auto db = lhcinfo::Pripoj(prevod.AdresarProgramu, gmb ? QStringLiteral("GMB") : QStringLiteral("LHP"),
                                  gmb ? storage::TSchema::Gmb : storage::TSchema::Lhp, chyba);
        if (!db) {
            v = Neuspech(kSelhalo, (gmb ? QStringLiteral("V datbázi GMB nebudou tabulky otevřeny.\n")
                                        : QStringLiteral("V databázi LHC nebudou tabulky otevřeny.\n")) +
                                       chyba);
            return nullptr;
        }
        // Needs a unit whose LHC is present; its code and ID become the pair the save is stored
        // under.
        forest::TLHC& lhc = *celek.LHC();
        const storage::TParLHC par{lhc.LHC_KOD, lhc.LHC_KOD_ID};
        bool zacato = false;
        std::unique_ptr<TCilPrevodu> cil;
        if (gmb) {
            auto c = std::make_unique<TServerJakoCil<storage::TUlozeniGMB>>(std::move(db), par);
            zacato = c->Ulozeni().Zacni(lhc, false, chyba);
            cil = std::move(c);
        } else {
            auto c = std::make_unique<TServerJakoCil<storage::TUlozeniLHP>>(std::move(db), par);
            zacato = c->Ulozeni().Zacni(lhc, false, std::nullopt, chyba);
            cil = std::move(c);
        }
        // Returning here destroys `cil`, the store first and its connection after it, so a refused
        // pair leaves no connection open.
        if (!zacato) {
            v = Neuspech(kSpatnyVstup, RadaKUlozene(chyba, gmb, par));
            return nullptr;
        }
        return cil;
    };
}

void NastavZdrojRZM(TPrevod& p, qint32 kod, qint32 id)
{
    p.Zdroj = QStringLiteral("ALIAS");
    p.KlicZdroje.clear(); // no directory to remember
    // The directories are copied now, so both must be set in `p` before this call; a later change
    // in `p` does not reach the closure.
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
        // The connection is given up to the source and can't be used here afterwards. A failure to
        // open ends with kBezCelku, a failure to connect with kSelhalo.
        if (!celek->OtevriZeServeru(forest::kZdrojOracleLHP, forest::VytvorZdrojLHP(std::move(db), storage::TParLHC{kod, id}), chyba)) {
            v = Neuspech(kBezCelku, chyba);
            return nullptr;
        }
        return celek;
    };
}

TVysledek VyprazdniRzm(const QString& adresarProgramu)
{
    QString chyba;
    auto db = lhcinfo::Pripoj(adresarProgramu, QStringLiteral("LHP"), storage::TSchema::Lhp, chyba);
    if (!db)
        return Neuspech(kSelhalo, QStringLiteral("V databázi LHC nebudou tabulky otevřeny.\n") + chyba);
    // Works on the connection by reference, so `db` has to live until the function returns.
    storage::TLhpDatabaze lhp(*db);
    if (!lhp.VyprazdniTabulky(chyba))
        return Neuspech(kSelhalo, chyba);
    return {};
}

} // namespace ostrapa
