#include "dialogs/rows/registration.h"

#include "dialogs/rows/lhevidence.h"
#include "dialogs/rows/oddblok.h"
#include "dialogs/rows/rozhodnuti.h"
#include "forest/base/registrace.h"
#include "framework/kernel/classes.h"

namespace dialogs {

void RegisterRowClasses()
{
    static const bool registered = [] {
        forest::RegisterForestBaseClasses();
        for (const framework::TClassInfo* cls :
             {&TRadekRozhodnuti::StaticClass(), &TRadekRozhodnutiMN::StaticClass(), &TRadekLHEvidence::StaticClass(),
              &TRadekLHEvidenceMN::StaticClass(), &TMesicKurovce::StaticClass(), &TMesicKurovceMN::StaticClass(),
              &TOddDilPorSkABlokMapy::StaticClass(), &TOddDilPorSkABlokMapyMN::StaticClass()})
            framework::RegisterElementClass(*cls);
        return true;
    }();
    (void)registered;
}

} // namespace dialogs
