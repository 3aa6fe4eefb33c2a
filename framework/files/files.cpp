#include "framework/files/files.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"

namespace framework {

void RegisterFileClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterKernelClasses();
    for (const TClassInfo* cls :
         {&TFileElement::StaticClass(), &TDirectoryElement::StaticClass(), &TLogicalDriveElement::StaticClass(),
          &TLocalComputerElement::StaticClass(), &TTextFileElement::StaticClass(), &TFileModel::StaticClass(),
          &TFilePathModel::StaticClass(), &TFileBasedEntity::StaticClass(), &TSourceUnitElement::StaticClass(),
          &TSourceUnits::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace framework
