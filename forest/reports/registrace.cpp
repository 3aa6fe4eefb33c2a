/*
 * Registers the row and set classes of the reports with the framework's class registry, after the
 * forest entity classes. The work on the report classes is done once per process, however often
 * the function is called. It has to run before anything creates one of these classes by name.
 */
#include "forest/reports/registrace.h"

#include "forest/reports/ochrana.h"
#include "forest/reports/parcely.h"
#include "forest/reports/souhrny.h"
#include "forest/reports/ukoly.h"
#include "forest/reports/uznane.h"
#include "forest/model/registration.h"
#include "framework/kernel/classes.h"

namespace forest {

void RegisterForestReportClasses()
{
    // Stands outside the guarded block, so it is called on each pass, and the entity classes are
    // in place before the report classes are added.
    RegisterForestEntityClasses();
    // A local static is initialised on the first pass through this line, and C++ makes other
    // threads wait until that is done. If a registration throws, the static stays uninitialised
    // and the next call runs the whole list again from the start.
    static const bool hotovo = [] {
        // The list holds pointers because an initializer list cannot hold references. A new report
        // needs its row class here as well as its set class, and so does a helper such as
        // TDilPorPSK with TDilPorPskMN.
        for (const framework::TClassInfo* trida : {
                 &TSestavaMN::StaticClass(),
                 &TSeznEtazi::StaticClass(),
                 &TViceEtazStup1::StaticClass(),
                 &TSeznDrevinHmotn::StaticClass(),
                 &TZpusobZjZasob::StaticClass(),
                 &THoliny_vxyz::StaticClass(),
                 &TMytEtZakm6::StaticClass(),
                 &TVelkeTezby::StaticClass(),
                 &TDuvodyTezbyVsechny::StaticClass(),
                 &TDuvodyTezbyPod80let::StaticClass(),
                 &TDuvodyTezbyVetsi1Ha::StaticClass(),
                 &TEtazeDleKtgHS::StaticClass(),
                 &TProbirkyVEtazich::StaticClass(),
                 &TViceEtazStup1MN::StaticClass(),
                 &TSeznDrevinHmotnMN::StaticClass(),
                 &TZpusobZjZasobMN::StaticClass(),
                 &THoliny_vxyzMN::StaticClass(),
                 &TMytEtZakm6MN::StaticClass(),
                 &TVelkeTezbyMN::StaticClass(),
                 &TDuvodyTezbyMN::StaticClass(),
                 &TDuvodyTezbyVsechnyMN::StaticClass(),
                 &TDuvodyTezbyPod80letMN::StaticClass(),
                 &TDuvodyTezbyVetsi1HaMN::StaticClass(),
                 &TEtazeDleKtgHSMN::StaticClass(),
                 &TProbirkyVEtazichMN::StaticClass(),
                 &TUkoly::StaticClass(),
                 &TUkolyMN::StaticClass(),
                 &TUkolyTezbyMN::StaticClass(),
                 &TUkolyTVMN::StaticClass(),
                 &TUkolyTVDo40MN::StaticClass(),
                 &TUkolyTVNad40MN::StaticClass(),
                 &TUkolyProrezMN::StaticClass(),
                 &TKubikyTezbyDleDrevin::StaticClass(),
                 &TKubikyTezbyDleDrevinMN::StaticClass(),
                 &TOddeleniPoOrgUrovnich::StaticClass(),
                 &TPorostyPoKategoriich::StaticClass(),
                 &TPrirustyPoHS_ZvlSt_Ktg::StaticClass(),
                 &TPlochyLesnichTypu::StaticClass(),
                 &TOddeleniPoOrgUrovnichMN::StaticClass(),
                 &TPorostyPoKategoriichMN::StaticClass(),
                 &TPrirustyPoHS_ZvlSt_KtgMN::StaticClass(),
                 &TPlochyLesnichTypuMN::StaticClass(),
                 &TPlochyOchrPrir::StaticClass(),
                 &TDilPorPSK::StaticClass(),
                 &TDilPorPskMN::StaticClass(),
                 &TSkupinyOchrPrir::StaticClass(),
                 &TPlochyOchrPrirMN::StaticClass(),
                 &TSkupinyOchrPrirMN::StaticClass(),
                 &TUznanePorosty::StaticClass(),
                 &TUznanePorostyMN::StaticClass(),
                 &TParcelyDlePorSkupin::StaticClass(),
                 &TParcelyDlePorSkupinMN::StaticClass(),
             })
            framework::RegisterElementClass(*trida);
        // The value carries no information; it just gives the static something to be initialised
        // with.
        return true;
    }();
    (void)hotovo;
}

} // namespace forest
