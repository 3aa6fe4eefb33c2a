/*
 * Builds the GIS side of the register tree: a block register makes one object register per letter
 * on demand, and that register makes its own attribute table on first request. An owner takes its
 * name from the first GIS object put into it, which therefore needs its properties attached
 * beforehand. RegisterGisClasses() makes these classes and the record classes known to the
 * framework.
 */
#include "script/gis/brenkregisters.h"

#include "script/gis/brenkprops.h"

#include "framework/kernel/classcast.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/spatial/spatial.h"
#include "script/props/properties.h"

#include <charconv>

namespace script::gis {

using namespace framework;

VARDO_DESCRIBE(TBrenkObjectOwner) {}
VARDO_DESCRIBE(TBrenkObjectRegister) {}
VARDO_DESCRIBE(TBrenkBlockRegister) {}

void TBrenkObjectOwner::SetNextElement(TElement* element)
{
    inherited::SetNextElement(element);
    auto* space = ClassCast<TSpaceEntity>(element);
    auto* props = space ? ClassCast<TBrenkProps>(space->GetProperties()) : nullptr;
    // A name already set is kept, so later objects do not rename the owner.
    if (!props || !OwnName().isEmpty())
        return;
    // Written in place: every object read makes one owner.
    char text[32];
    // The longest name is 1 letter, 11 characters of number, a colon and 6 of kind: 19 of the 32
    // bytes. No terminator is written, so the length is passed on below.
    char* end = text;
    *end++ = props->GetObjectType();
    end = std::to_chars(end, text + sizeof text, props->Cislo).ptr;
    *end++ = ':';
    end = std::to_chars(end, text + sizeof text, props->Druh).ptr;
    SetName(QString::fromLatin1(text, end - text));
}

TBrenkDBFTable* TBrenkObjectRegister::GetTable()
{
    if (!table_) {
        table_ = new TBrenkDBFTable;
        table_->SetReadOnly(true);
    }
    return table_;
}

void TBrenkObjectRegister::BeforeDestruction()
{
    TBrenkDBFTable* table = table_;
    table_ = nullptr;
    Free(table);
    inherited::BeforeDestruction();
}

TObjectRegister* TBrenkBlockRegister::GetObjectRegister(const QString& letter)
{
    // An element of that name which is no TObjectRegister casts to null, and a new register is
    // added.
    if (auto* found = ClassCast<TObjectRegister>(FindElementByName(letter)))
        return found;
    auto* reg = new TBrenkObjectRegister;
    reg->SetName(letter);
    SetNextElement(reg);
    return reg;
}

void RegisterGisClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the calls, so a nested call returns at once.
    done = true;
    RegisterRegisterClasses();
    script::RegisterPropertyClasses();
    for (const TClassInfo* cls :
         {&TBrenkProps::StaticClass(), &TBrenkPointProps::StaticClass(), &TBrenkLineProps::StaticClass(),
          &TBrenkAreaProps::StaticClass(), &TBrenkTextProps::StaticClass(), &TBrenkObjectOwner::StaticClass(),
          &TBrenkObjectRegister::StaticClass(), &TBrenkBlockRegister::StaticClass(),
          &TMovedItemContainer::StaticClass(), &TSourTarNames::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace script::gis
