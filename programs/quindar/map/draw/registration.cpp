#include "programs/quindar/map/draw/registration.h"

#include "programs/quindar/map/draw/bgifont.h"
#include "programs/quindar/map/draw/pointsymbols.h"

#include "framework/kernel/classes.h"

namespace quindar::map {

void RegisterMapDrawClasses()
{
    for (const framework::TClassInfo* cls :
         {&TBGIBaseElement::StaticClass(), &TRectBGIElement::StaticClass(), &TBGIText::StaticClass(),
          &TTextStyle::StaticClass(), &TTextStyles::StaticClass(), &TBGIFont::StaticClass(),
          &TBGIFontFile::StaticClass(), &TBGISymbol::StaticClass(), &TBrenKSymbols::StaticClass()})
        framework::RegisterElementClass(*cls);
}

} // namespace quindar::map
