#include "framework/recursors/recursors.h"

#include "framework/kernel/classes.h"
#include "framework/recursors/groupper.h"
#include "framework/recursors/recursor.h"
#include "framework/recursors/selectors.h"

namespace framework {

void RegisterRecursorClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterElementClass(TRecursorWithTools::StaticClass());
    RegisterElementClass(TAllSelector::StaticClass());
    RegisterElementClass(TFirstSelector::StaticClass());
    RegisterElementClass(TLevelSelector::StaticClass());
    RegisterElementClass(TAbsFirstSelector::StaticClass());
    RegisterElementClass(TGroupper::StaticClass());
    RegisterElementClass(TPropsAndClass::StaticClass());
}

} // namespace framework
