#include "forest/codelists/popisykatastru.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/zaznamy.h"
#include "platform/db/types.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

namespace forest {

bool DoplnPopisyKatastru(TCiselVardo& kontejner, const QString& adresarProgramu)
{
    TKodPopisMN* katastry = kontejner.katastryMN();
    if (!katastry)
        return true;
    const QString soubor =
        platform::ResolveInDir(platform::ResolveInDir(adresarProgramu, QStringLiteral("ciselnik")), QStringLiteral("KatasCel.DB"));
    platform::db::TTable tabulka;
    tabulka.SetTableName(soubor);
    tabulka.SetReadOnly(true);
    try {
        tabulka.Open();
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Warn(QStringLiteral("Tabulku katastrů \"%1\" nelze otevřít: %2").arg(soubor, e.Message()));
        return false;
    }
    for (int i = 0; i < katastry->GetCount(); ++i) {
        auto* radek = dynamic_cast<TKodPopis*>(katastry->GetElement(i));
        if (!radek)
            continue;
        tabulka.FindNearest({radek->Kod});
        const bool nalezen = !tabulka.Eof() && tabulka.FieldByName(QStringLiteral("Kod")).AsString().trimmed() == radek->Kod.trimmed();
        radek->Popis = nalezen ? tabulka.FieldByName(QStringLiteral("POPIS")).AsString().trimmed() : QStringLiteral("Není v seznamu.");
    }
    tabulka.Close();
    return true;
}

} // namespace forest
