/*
 * Does its work in the initialiser of a local static, which C++ runs once even when several
 * threads call at the same time; a later call finds it done and returns.
 */
#include "forest/records/registration.h"

#include "forest/records/lhevidence.h"
#include "forest/records/oddblok.h"
#include "forest/records/rozhodnuti.h"
#include "forest/base/registrace.h"
#include "framework/kernel/classes.h"

namespace forest {

void RegisterRowClasses()
{
    static const bool registered = [] {
        // The base classes go first, since the row classes are built on them.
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

} // namespace forest
