/*
 * Moves the notebook's stand to and from the database and keeps drzeni in step with it, so that
 * KlicZazn names the stand's row. Ulozeno turns true only after a store or load has succeeded.
 */
#include "programs/pastov/core/ukladani.h"

#include "platform/ui/interaction.h"

namespace pastov {

bool UlozPorostZapisniku(TDatabaze& db, TManualy225& porost, TDrzeniPorostu& drzeni, bool souhrn)
{
    const QString kod = porost.Klic();
    // Asked before anything is changed, so a refusal leaves porost and drzeni as they were.
    if (db.KontrolaDuplicity(kod, drzeni.KlicZazn))
        return false;
    porost.KodPorostu = kod;
    if (souhrn)
        porost.Souhrn = true;
    // The key returned for a new stand is kept, which makes the next store update that row.
    if (drzeni.KlicZazn == 0) {
        drzeni.KlicZazn = db.UlozNovyPorost(porost);
    } else if (!db.UlozPorost(porost, drzeni.KlicZazn)) {
        platform::Ui().Error(
            QStringLiteral("Porost s klíčem %1 v databázi není, nic nebylo uloženo.").arg(drzeni.KlicZazn));
        return false;
    }
    drzeni.Ulozeno = true;
    return true;
}

bool NactiPorostZapisniku(TDatabaze& db, int klic, TManualy225& porost, TDrzeniPorostu& drzeni)
{
    std::optional<TManualy225> nacteny = db.NactiPorost(klic);
    if (!nacteny)
        return false;
    porost = std::move(*nacteny);
    drzeni.KlicZazn = klic;
    drzeni.Ulozeno = true;
    return true;
}

void UvolniPorostZapisniku(TDatabaze& db, int klic, TDrzeniPorostu& drzeni)
{
    db.UvolniPorost(klic);
    if (klic == drzeni.KlicZazn) {
        drzeni.KlicZazn = 0;
        drzeni.Ulozeno = false;
    }
}

} // namespace pastov
