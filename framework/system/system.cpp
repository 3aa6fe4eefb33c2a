/*
 * Puts the INI-file tool, the time element and the memory element into the class registry after
 * the kernel classes, on the first call only.
 */
#include "framework/system/system.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"

namespace framework {

void RegisterSystemClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterKernelClasses();
    for (const TClassInfo* cls :
         {&TIniFileTool::StaticClass(), &TTimeElement::StaticClass(), &TMemoryElement::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace framework
