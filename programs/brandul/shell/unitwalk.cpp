/*
 * Lists the compartment numbers of an open unit and loads compartments, one by number or all in
 * turn. The list from ODDELENI.DB is the measure for the walk: a number the loader passes over is
 * reported and handed on as nullptr. Both ways of loading first free members that would clash and
 * show the loader's messages as warnings.
 */
#include "programs/brandul/shell/unitwalk.h"

#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/ovr98.h"
#include "unit/core/lesnicelek.h"

namespace brandul {

QStringList CislaOddeleni(forest::TLesniCelek& celek)
{
    QStringList cisla;
    storage::TOvr98* ovr = celek.GetOvr98();
    forest::TLHC* lhc = celek.LHC();
    if (!ovr || !lhc)
        return cisla;
    auto& tabulka = ovr->Tabulka(QStringLiteral("ODDELENI.DB"));
    // A unit whose RId is 0 takes all rows; otherwise a row counts only if its VAZBA equals the
    // RId.
    for (tabulka.First(); !tabulka.Eof(); tabulka.Next())
        if (lhc->RId() == 0 || tabulka.FieldByName(QStringLiteral("VAZBA")).AsInteger() == lhc->RId())
            cisla << tabulka.FieldByName(QStringLiteral("ODD")).AsString().trimmed();
    return cisla;
}

forest::TOddeleni* NactiAktualniOddeleni(forest::TLesniCelek& celek, const QString& cislo)
{
    // Loaded afresh: the drawings change the loaded tree, and the unit's
    // set refuses a second member of the number.
    if (forest::TLHC* lhc = celek.LHC())
        for (auto* odd : Prvky<forest::TOddeleni>(lhc->GetOddeleniMN()))
            if (QString::number(odd->ODD) == cislo.trimmed())
                framework::Free(odd);
    QStringList zpravy;
    forest::TOddeleni* odd = celek.NactiOddeleniCislo(cislo, zpravy);
    for (const QString& z : zpravy)
        platform::Ui().Warn(z, QStringLiteral("Brandul"));
    if (odd)
        celek.LHC()->GetOddeleniMN()->SetAktualniPrvek(odd);
    return odd;
}

void ProjdiOddeleni(forest::TLesniCelek& celek, const QString& hlaseni,
                    const std::function<void(forest::TOddeleni*, bool)>& kazde)
{
    const QStringList cisla = CislaOddeleni(celek);
    auto ukaz = [](QStringList& zpravy) {
        for (const QString& z : zpravy)
            platform::Ui().Warn(z, QStringLiteral("Brandul"));
        zpravy.clear();
    };
    auto chybi = [&](const QString& cislo, bool dalsi) {
        platform::Ui().Warn(hlaseni + cislo + QStringLiteral(" není v databázi."), QStringLiteral("Brandul"));
        kazde(nullptr, dalsi);
    };
    // Loaded afresh: the unit's set refuses a second member of a number
    // loaded before.
    if (forest::TLHC* lhc = celek.LHC())
        for (auto* drive : Prvky<forest::TOddeleni>(lhc->GetOddeleniMN()))
            framework::Free(drive);
    int i = 0;
    QStringList zpravy;
    // An empty list starts no walk, so the callback is never called.
    forest::TOddeleni* odd = cisla.isEmpty() ? nullptr : celek.ZacniProchazeni(zpravy);
    for (; odd; odd = celek.NactiDalsiOddeleni(zpravy)) {
        ukaz(zpravy);
        // The numbers the walk passed did not load.
        const QString cislo = QString::number(odd->ODD);
        // With numbers 1, 2, 3 and a loader that yields 1 and 3, the 3 arrives while i is 1:
        // number 2 is reported with more to follow, then 3 is handed over as the last.
        while (i < cisla.size() && cisla[i] != cislo) {
            chybi(cisla[i], i + 1 < cisla.size());
            ++i;
        }
        if (i == cisla.size())
            break;
        ++i;
        kazde(odd, i < cisla.size());
    }
    // The call that ended the loop may have left messages not shown yet. They come before the
    // numbers after the last loaded compartment are reported.
    ukaz(zpravy);
    for (; i < cisla.size(); ++i)
        chybi(cisla[i], i + 1 < cisla.size());
}

// "12,5" fails the first reading and gives 12.5 after the replacement; "1.234,5" ends with two
// points and gives 0.
double CisloTeckouNeboCarkou(const QString& text)
{
    bool ok = false;
    double x = text.trimmed().toDouble(&ok);
    if (!ok)
        x = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? x : 0;
}

} // namespace brandul
