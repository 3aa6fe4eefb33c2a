#include "framework/kernel/kernel.h"

#include "framework/kernel/world.h"

namespace framework {

void RegisterKernelClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const TClassInfo* cls : {
             // elements and entities
             &TElement::StaticClass(), &TNameElement::StaticClass(), &TOwnerElement::StaticClass(),
             &TEntity::StaticClass(), &TNameEntity::StaticClass(), &TOwnerEntity::StaticClass(),
             &TEnvelopeEntity::StaticClass(), &TVardoMessage::StaticClass(),
             // class descriptions
             &TVardoClass::StaticClass(), &TVardoClassProperty::StaticClass(),
             // typed values and string lists
             &TTypeElement::StaticClass(), &TBooleanElement::StaticClass(), &TCharElement::StaticClass(),
             &TByteElement::StaticClass(), &TFloatElement::StaticClass(), &TIntegerListElement::StaticClass(),
             &TStringElement::StaticClass(), &TIntegerElement::StaticClass(), &TPointerElement::StaticClass(),
             &TStringListElement::StaticClass(), &TPathElement::StaticClass(), &TPropertyList::StaticClass(),
             // world, register and models
             &TSystemRegister::StaticClass(), &TRegisterClassModel::StaticClass(),
             &TRegisterClassModels::StaticClass(), &TRegisterPropertyModel::StaticClass(),
             &TPropertyModel::StaticClass(), &TElementModel::StaticClass(), &TToolModel::StaticClass(),
             &TObjectModel::StaticClass(), &TWorld::StaticClass(),
             // tools and technologies
             &TProgressMessage::StaticClass(), &TToolProperties::StaticClass(), &TTool::StaticClass(),
             &TResultTool::StaticClass(), &TBooleanTool::StaticClass(), &TTechnology::StaticClass(),
             &TSeqTechnology::StaticClass(), &TSelectTechnology::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace framework
