/*
 * Registers the geometry classes first, then the spatial ones built on them, by handing each
 * class's static description to RegisterElementClass.
 */
#include "framework/spatial/spatial.h"

#include "framework/kernel/classes.h"

namespace framework {

void RegisterSpatialClasses()
{
    RegisterGeometryClasses();
    // TSpaceRect is absent: it is abstract, so no object of it can be made.
    for (const TClassInfo* cls :
         {&TSpaceEntity::StaticClass(), &TPointElement::StaticClass(), &TPointString::StaticClass(),
          &TTextElement::StaticClass(), &TTextString::StaticClass(), &TPolyElement::StaticClass(),
          &TPolyLineElement::StaticClass(), &TPolyLineString::StaticClass(), &TAreaElement::StaticClass(),
          &TAreaString::StaticClass(), &TPolyLineAreaElement::StaticClass(), &TSpaceLineBegEndCell::StaticClass(),
          &THolesEntity::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace framework
