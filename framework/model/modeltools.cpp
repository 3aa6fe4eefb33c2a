#include "framework/model/modeltools.h"

#include "framework/kernel/classes.h"
#include "framework/model/componentstream.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"

namespace framework {

void RegisterModelClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterElementClass(TLoader::StaticClass());
    RegisterElementClass(TLoad::StaticClass());
    RegisterElementClass(TSaver::StaticClass());
    RegisterElementClass(TSave::StaticClass());
}

} // namespace framework
