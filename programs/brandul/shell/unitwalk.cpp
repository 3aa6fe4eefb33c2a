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

double CisloTeckouNeboCarkou(const QString& text)
{
    bool ok = false;
    double x = text.trimmed().toDouble(&ok);
    if (!ok)
        x = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? x : 0;
}

} // namespace brandul
