/*
 * Turns the growth table's per-hectare increments into totals for a species row and publishes both
 * through the property table. Every read looks the table up again, so a changed age, share or
 * stocking shows at once. InstallPrirustky connects the functions to properties that TDrevina must
 * already declare, since installing under an undeclared name throws.
 */
#include "forest/model/prirustky.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/pristup.h"
#include "forest/codelists/rustovetabulky.h"
#include "forest/model/lookups.h"
#include "forest/model/propertytable.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/stockentry.h"
#include "platform/ui/interaction.h"

namespace forest {
namespace {

// The per-hectare values of the growth table for the row; zeros without a
// code list.
TPrirustky ZTabulky(TDrevina& d)
{
    tciselnik* ciselnik = CiselnikPrvku(&d);
    TEtaz* etaz = d.OwnerEtaz();
    if (!ciselnik)
        return {};
    // A row outside a storey is looked up with age 0 and rotation 0.
    return HodnotyZRustovychTabulek(ciselnik->Tabulka(TCis::Tb_RustTab), d.GetDR_ZKR(), etaz ? etaz->VEK : 0,
                                    etaz ? etaz->OBMYTI : 0, d.BON_A, NastaveniModelu().ZasobyBezKury);
}

qint32 BeznyPrirSkut(TDrevina& d)
{
    // A row without stored stock has no current increment; the two mean increments below have no
    // such condition.
    if (d.StoredDR_ZAS_CEL <= 0)
        return 0;
    return Zaokrouhli(ZTabulky(d).BeznyPrirustek * RedukovanaPlocha(d));
}

qint32 PMPSkut(TDrevina& d) { return Zaokrouhli(ZTabulky(d).PrumernyVObmyti * RedukovanaPlocha(d)); }
qint32 CPPSkut(TDrevina& d) { return Zaokrouhli(ZTabulky(d).CelkovyPrumerny * RedukovanaPlocha(d)); }

qint32 DR_CBP(TDrevina& d)
{
    // An entered value of 1 or more wins; 0 or less falls back to the table.
    const qint32 cbp = d.StoredDR_CBP >= 1 ? d.StoredDR_CBP : BeznyPrirSkut(d);
    if (cbp <= 999)
        return cbp;
    // Reading the property can therefore show a message; the stored value stays as entered.
    platform::Ui().Inform(QStringLiteral("Ve dřevině ") + Text(d, "CeleOznaceni") + QStringLiteral(" příliš velký CBP."));
    return 999;
}

} // namespace

double RedukovanaPlocha(TDrevina& d)
{
    TEtaz* etaz = d.OwnerEtaz();
    // Stocking 8, partial area 2.5 and share 60 give 0.8 × 2.5 × 0.6 = 1.2.
    return etaz ? etaz->ZAKM / 10.0 * etaz->ETAZ_PP * d.ZAST / 100.0 : 0;
}

void InstallPrirustky()
{
    InstallReader<TDrevina>("RedukovanaPlocha", RedukovanaPlocha);
    InstallReader<TDrevina>("BeznyPrirTab", [](TDrevina& d) { return ZTabulky(d).BeznyPrirustek; });
    InstallReader<TDrevina>("PMPTab", [](TDrevina& d) { return ZTabulky(d).PrumernyVObmyti; });
    InstallReader<TDrevina>("CPPTab", [](TDrevina& d) { return ZTabulky(d).CelkovyPrumerny; });
    InstallReader<TDrevina>("BeznyPrirSkut", BeznyPrirSkut);
    InstallReader<TDrevina>("PMPSkut", PMPSkut);
    InstallReader<TDrevina>("DR_PMP", PMPSkut);
    InstallReader<TDrevina>("CPPSkut", CPPSkut);
    InstallReader<TDrevina>("DR_CPP", CPPSkut);
    InstallReader<TDrevina>("DR_CBP", DR_CBP);
    // Stored unclamped, because the limit of 999 is applied on reading; writing 0 returns the
    // property to the computed increment.
    InstallWriter<TDrevina, qint32>("DR_CBP", [](TDrevina& d, qint32 cbp) { d.StoredDR_CBP = cbp; });
}

} // namespace forest
