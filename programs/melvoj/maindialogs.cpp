// The code-list menu "Číselníky PHS" and "Co je nového": each item opens its
// dialog over the unit's management-set directory; the code-list lock of the
// settings makes the tables read-only. Items whose dialogs are not built say
// so.
#include "programs/melvoj/dialogs/dialogy.h"
#include "programs/melvoj/f_main.h"
#include "programs/melvoj/unitsession.h"

#include "forest/base/obecnylesniprvek.h"
#include "forest/model/settings.h"
#include "forest/unit/lesnicelek.h"
#include "platform/ui/interaction.h"

namespace melvoj {

namespace {

// The value of a property of the current element of a level; invalid
// without one, so the dialog does not position.
QVariant CurrentValue(forest::TObecnyLesniPrvek* e, const char* property)
{
    if (!e)
        return {};
    bool ok = false;
    const int value = e->GetPropertyAsString(QLatin1String(property)).trimmed().toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

} // namespace

void TMainForm::CodeListMenuChosen(const QString& item)
{
    if (!session_) {
        platform::Ui().Warn(QStringLiteral("Není otevřen žádný lesní celek."));
        return;
    }
    const TCiselnikyPHS phs{session_->Unit().PHSNazev(), settings_.ZablokovatZmenyVPHS};
    if (phs.Adresar.isEmpty()) {
        platform::Ui().Warn(QStringLiteral("Lesní celek nemá adresář hospodářských souborů PHS."));
        return;
    }
    if (item == QStringLiteral("Číselník majetků")) {
        ZobrazMajetky(this, phs, CurrentValue(CurrentAt(TLevel::Stand), "MAJ_KOD"));
    } else if (item == QStringLiteral("Číselník OLH")) {
        ZobrazOLH(this, phs);
    } else if (item == QStringLiteral("Číselník katastrů")) {
        ZobrazKatastry(this, phs, CurrentValue(CurrentAt(TLevel::StandGroup), "KU_KOD"));
    } else if (item == QStringLiteral("Číselník správ a revírů")) {
        ZobrazOrgUr(this, phs);
    } else if (item == QStringLiteral("Probírky")) {
        forest::TNastaveniModelu& model = forest::NastaveniModelu();
        TVolbyProbirek volby{model.ProbirkyZTabulky, model.ZasetrovatHodnotnePrimesy};
        if (ZobrazProbirky(this, phs, volby)) {
            model.ProbirkyZTabulky = volby.ZTabulky;
            model.ZasetrovatHodnotnePrimesy = volby.SetritPrimesi;
        }
    } else {
        ShowNotYetAvailable();
    }
}

void TMainForm::ShowReleaseNotes() { ZobrazCoJeNoveho(this); }

} // namespace melvoj
