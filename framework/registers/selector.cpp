/*
 * Turns a block name, type and number into a registered object, each lookup in DoIt feeding the
 * next.
 */
#include "framework/registers/registers.h"

#include "framework/kernel/world.h"

namespace framework {

VARDO_DESCRIBE(TRegisterObjectSelector)
{
    c.String("BlockName", &Self::BlockName);
    c.Integer("ObjectNo", &Self::ObjectNo);
    c.String("ObjectType", &Self::ObjectType);
}

void TRegisterObjectSelector::DoIt()
{
    inherited::DoIt();
    TVardoClasses* registry = ObjectClasses();
    auto* world = registry ? dynamic_cast<TWorld*>(registry->FindOwnerByClass(&TWorld::StaticClass())) : nullptr;
    TEntity* model = world ? world->GetObjectModel() : nullptr;
    auto* reg = model ? model->FindElementOfClass<TRegister>() : nullptr;
    TBlockRegister* block = reg ? reg->FindBlock(BlockName) : nullptr;
    // A failed lookup or an empty type returns before SetOutput is reached.
    if (!block || ObjectType.isEmpty())
        return;
    // Only the type's first letter counts: Plocha reads as P.
    SetOutput(block->GetObject(ObjectType.left(1), ObjectNo));
}

} // namespace framework
