/*
 * Lists, loads and saves the compartments of an open unit, of which one is held at a time. Loading
 * brings the new compartment into the unit's set beside the held one and releases the held one
 * only after success, so a failed load leaves the user where they were. Exceptions thrown while
 * loading or saving become messages for the caller.
 */
#include "unit/ui/oddelenicelku.h"

#include "forest/model/editor.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "framework/kernel/errors.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/jednotlive.h"
#include "storage/paradox98/ovr98.h"

namespace forest::ui {

QStringList TOddeleniCelku::SeznamOddeleni()
{
    QStringList cisla;
    storage::TOvr98* ovr = celek_.GetOvr98();
    TLHC* lhc = celek_.LHC();
    if (!ovr || !lhc)
        return cisla;
    platform::db::TTable& t = ovr->Tabulka(QStringLiteral("ODDELENI.DB"));
    const int pozice = t.RecNo(); // the sequential reading goes on where it stood
    for (t.First(); !t.Eof(); t.Next()) {
        platform::db::TField* odd = t.FindField(QStringLiteral("ODD"));
        platform::db::TField* vazba = t.FindField(QStringLiteral("VAZBA"));
        // Rows without a number are left out, as are rows linked to another LHC. With an RId of 0
        // or no VAZBA column the link cannot be checked, and every numbered row is listed.
        if (odd && !odd->IsNull() && (lhc->RId() == 0 || !vazba || vazba->AsInteger() == lhc->RId()))
            cisla << odd->AsString().trimmed();
    }
    if (pozice > 0)
        t.SetRecNo(pozice);
    return cisla;
}

TOddeleni* TOddeleniCelku::AktualniOddeleni()
{
    TLHC* lhc = celek_.LHC();
    return lhc ? dynamic_cast<TOddeleni*>(lhc->GetOddeleniMN()->AktualniPrvek()) : nullptr;
}

TOddeleni* TOddeleniCelku::NactiMisto(const QString& cislo, QStringList& zpravy)
{
    TLHC* lhc = celek_.LHC();
    storage::TOvr98* ovr = celek_.GetOvr98();
    if (!lhc || !ovr)
        return nullptr;
    TLesniMnozina* mnozina = lhc->GetOddeleniMN();
    TOddeleni* drzene = AktualniOddeleni();
    const bool jenJeden = mnozina->NechavatJenJedenPrvek();
    mnozina->SetNechavatJenJedenPrvek(false); // the held one goes only once the new one is in
    TOddeleni* nove = nullptr;
    try {
        nove = storage::NactiOddeleniCislo_DB98(cislo, *lhc, *ovr, bezBarev_, zpravy);
    } catch (const std::exception& e) {
        zpravy << QStringLiteral("Oddělení %1 nelze načíst: %2").arg(cislo, framework::MessageOf(e));
        nove = nullptr;
    }
    if (nove && ZmenyDleMajitele)
        PouzijTransforDleMajitele(*nove, *ZmenyDleMajitele);
    if (nove && drzene)
        mnozina->FreeElement(drzene);
    // Set on both paths: after a failure the held compartment is current again even if the attempt
    // had moved the position. The set's former mode returns only after that.
    mnozina->SetAktualniPrvek(nove ? nove : drzene);
    mnozina->SetNechavatJenJedenPrvek(jenJeden);
    return nove;
}

bool TOddeleniCelku::UlozOddeleni(TOddeleni& oddeleni, QString& chyba)
{
    storage::TOvr98* ovr = celek_.GetOvr98();
    if (!ovr) {
        chyba = QStringLiteral("Data lesního celku nejsou otevřena.");
        return false;
    }
    try {
        return storage::UlozOddeleniSeSmazanymi(oddeleni, *ovr, bezBarev_, chyba);
    } catch (const std::exception& e) {
        chyba = framework::MessageOf(e);
        return false;
    }
}

} // namespace forest::ui
