#include "programs/quindar/map/draw/registration.h"

#include "programs/quindar/map/draw/bgifont.h"

#include "framework/kernel/classes.h"

namespace quindar::map {

void RegisterMapDrawClasses()
{
    for (const framework::TClassInfo* cls :
         {&TBGIBaseElement::StaticClass(), &TRectBGIElement::StaticClass(), &TBGIText::StaticClass(),
          &TTextStyle::StaticClass(), &TTextStyles::StaticClass(), &TBGIFont::StaticClass()})
        framework::RegisterElementClass(*cls);
}

} // namespace quindar::map
