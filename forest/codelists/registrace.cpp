#include "forest/codelists/registrace.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/databaseclass.h"

#include "forest/base/registrace.h"
#include "framework/kernel/classes.h"

namespace forest {

void RegisterForestCodelistClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterForestBaseClasses();
    // The unit's and the rules' code-list records that model files hold.
    // TKodPopis, TOrgUr, TCisSCHU, TTypRozhodnuti, TMZDHospSoub, their sets
    // and TCiselVardo are made only in code.
    for (const framework::TClassInfo* cls : {
             &tciselnik::StaticClass(),
             &TDatabaseClass::StaticClass(),
             &Tmajetky::StaticClass(),
             &TmajetkyMN::StaticClass(),
             &TMajPoPorostech::StaticClass(),
             &TMajPoPorostechMN::StaticClass(),
             &TTransforDleMajiteleMN::StaticClass(),
             &TTransforDleMajitele::StaticClass(),
             &TVybTextMN::StaticClass(),
             &TVybText::StaticClass(),
             &TPoznNmdDto::StaticClass(),
             &TOLH::StaticClass(),
             &TOLHMN::StaticClass(),
             &THospSoubPhsMN::StaticClass(),
             &THospSoubPhs::StaticClass(),
             &TLesTypPhsMN::StaticClass(),
             &TLesTypPhs::StaticClass(),
             &TDrKtgPhsMN::StaticClass(),
             &TDrKtgPhs::StaticClass(),
             &TSpecPodHSPhsMN::StaticClass(),
             &TSpecPodHSPhs::StaticClass(),
             &TProbirkaPhsMN::StaticClass(),
             &TProbirkaPhs::StaticClass(),
             &TCisHsMN::StaticClass(),
             &TCisHs::StaticClass(),
         })
        framework::RegisterElementClass(*cls);
}

} // namespace forest
