#include "forest/base/registrace.h"

#include "forest/base/vlastnosti.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"

namespace forest {

void RegisterForestBaseClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    framework::RegisterKernelClasses();
    for (const framework::TClassInfo* cls :
         {&TVlastnosti::StaticClass(), &TVlastnostiMN::StaticClass(), &TVlastnostiSloupcu::StaticClass(),
          &TVlastnostiSloupcuMN::StaticClass(), &TObecnyLesniPrvek::StaticClass(), &TLesniMnozina::StaticClass()})
        framework::RegisterElementClass(*cls);
}

} // namespace forest
