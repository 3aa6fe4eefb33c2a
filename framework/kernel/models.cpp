#include "framework/kernel/models.h"

#include "framework/kernel/classes.h"

namespace framework {
namespace {

// a is b or descends from it; false when either is missing.
bool Descends(TClassRef a, TClassRef b) { return a && b && a->InheritsFrom(b); }

} // namespace

VARDO_DESCRIBE(TModelItems) {}

VARDO_DESCRIBE(TInheritanceModel)
{
    c.Object("Items", &Self::GetItems).NotStored();
    c.Boolean("NoItems", &Self::GetNoItems).NotStored();
    c.Action("NextItem", &Self::SetNextItem);
    c.String("ElementClassName", &Self::GetElementClassName, &Self::SetElementClassName);
}

VARDO_DESCRIBE(TInheritanceModelEntity)
{
    c.String("ItemClassName", &Self::GetItemClassName, &Self::SetItemClassName);
    c.Object("ActualItem", &Self::ActualItem).NotStored();
    c.Action("NewClassName", &Self::SetNewClassName);
    c.Action("FindClassName", &Self::SetFindClassName);
    c.Action("DeleteActualItem", &Self::SetDeleteActualItem);
    c.String("ActualClassName", &Self::GetActualClassName, &Self::SetActualClassName).NotStored();
    c.Boolean("IsError", &Self::GetIsError).NotStored();
    c.Integer("Error", &Self::error_).NotStored();
}

VARDO_DESCRIBE(TRegisterPropertyModel)
{
    c.String("Alias", &Self::alias_);
    c.Integer("ImageIndex", &Self::imageIndex_);
    c.String("Editor", &Self::editor_);
}

VARDO_DESCRIBE(TRegisterClassModel)
{
    c.String("Alias", &Self::alias_);
    c.Integer("ImageIndex", &Self::imageIndex_);
    c.Integer("ImageSelectedIndex", &Self::imageSelectedIndex_);
    c.String("Editor", &Self::editor_);
    c.String("Interpret", &Self::interpret_);
    c.String("SubClass", &Self::subClass_);
    c.Object("PropertyModels", &Self::GetPropertyModels).NotStored();
    c.Object("Shell", &Self::GetShell).NotStored();
}

VARDO_DESCRIBE(TRegisterClassModels) { c.Object("ActualClassModel", &Self::ActualClassModel).NotStored(); }

VARDO_DESCRIBE(TSystemRegister)
{
    c.Object("Images", &Self::GetImages).NotStored();
    c.Object("Cursors", &Self::GetCursors).NotStored();
    c.Object("ClassModels", &Self::GetClassModels).NotStored();
}

VARDO_DESCRIBE(TPropertyModel)
{
    c.String("Alias", &Self::alias_);
    c.String("Value", &Self::value_);
}

VARDO_DESCRIBE(TElementModel)
{
    c.String("ElementClassName", &Self::elementClassName_);
    c.String("AttachToPropertyName", &Self::attachToPropertyName_);
    c.String("Alias", &Self::alias_);
    c.String("Comment", &Self::comment_);
    c.Integer("ImageIndex", &Self::imageIndex_);
    c.Object("ModelProperties", &Self::GetModelProperties).NotStored();
    c.Object("ModelElements", &Self::GetModelElements).NotStored();
    c.Object("Images", &Self::GetImages).NotStored();
    c.Boolean("NoModelProperties", &Self::GetNoModelProperties).NotStored();
    c.Boolean("NoModelElements", &Self::GetNoModelElements).NotStored();
    c.Boolean("NoImages", &Self::GetNoImages).NotStored();
    c.Object("LastPropertyModel", &Self::GetLastPropertyModel).NotStored();
    c.Action("NewPropertyName", &Self::SetNewPropertyName);
    c.Action("NewElementName", &Self::SetNewElementName);
    c.Action("NewImage", &Self::SetNewImage);
}

VARDO_DESCRIBE(TToolModel)
{
    c.Boolean("DynamicTool", &Self::dynamicTool_);
    c.Object("ModelTools", &Self::GetModelTools).NotStored();
    c.Boolean("NoModelTools", &Self::GetNoModelTools).NotStored();
    c.Object("LastToolModel", &Self::GetLastToolModel).NotStored();
    c.Action("NewToolName", &Self::SetNewToolName);
}

VARDO_DESCRIBE(TObjectModel) {}

// Inheritance models.

TModelItems* TInheritanceModel::GetItems()
{
    if (TModelItems* items = items_.Get())
        return items;
    auto* items = FindElementOfClass<TModelItems>();
    if (!items) {
        items = new TModelItems;
        SetNextElement(items);
    }
    items_ = items;
    return items;
}

bool TInheritanceModel::GetNoItems() { return GetItems()->IsEmpty(); }

void TInheritanceModel::AddItem(TInheritanceModel* model) { GetItems()->SetNextElement(model); }

// Models of descendant classes of the new model move below it; the new
// model goes below the nearest model of one of its ancestor classes, or
// here when there is none.
void TInheritanceModel::SetNextItem(TInheritanceModel* model)
{
    if (!model)
        return;
    TModelItems* items = GetItems();
    for (int i = items->GetCount() - 1; i >= 0; --i) {
        if (i >= items->GetCount())
            continue;
        auto* m = dynamic_cast<TInheritanceModel*>(items->GetElement(i));
        if (!m || m == model)
            continue;
        if (Descends(m->ElementClass(), model->ElementClass())) {
            items->SetElementToRemove(m);
            model->AddItem(m);
        } else if (Descends(model->ElementClass(), m->ElementClass())) {
            m->SetNextItem(model);
        }
    }
    if (model->HasNoOwner())
        AddItem(model);
}

void TInheritanceModel::SetElementClass(TClassRef cls)
{
    class_ = cls;
    if (cls)
        SetName(cls->Name());
}

void TInheritanceModel::SetElementClassName(const QString& name) { SetElementClass(FindElementClass(name)); }

TInheritanceModel* TInheritanceModel::FindModel(TClassRef cls)
{
    if (cls != class_ && !GetNoItems()) {
        TModelItems* items = GetItems();
        for (int i = 0; i < items->GetCount(); ++i) {
            auto* m = dynamic_cast<TInheritanceModel*>(items->GetElement(i));
            if (m && m->Covers(cls))
                return m->FindModel(cls);
        }
    }
    return class_ ? this : nullptr;
}

TInheritanceModel* TInheritanceModel::FindModelByName(const QString& name) { return FindModel(FindElementClass(name)); }

bool TInheritanceModel::Covers(TClassRef cls) { return !class_ || Descends(cls, class_); }

// The tree's root entity.

TClassRef TInheritanceModelEntity::GetItemClass() { return &TInheritanceModel::StaticClass(); }

void TInheritanceModelEntity::SetItemClassName(const QString& name)
{
    const TClassRef cls = FindElementClass(name);
    itemClass_ = Descends(cls, &TInheritanceModel::StaticClass()) ? cls : &TInheritanceModel::StaticClass();
}

void TInheritanceModelEntity::SetNewClassName(const QString& name)
{
    actual_ = {};
    error_ = 0;
    if (name.isEmpty())
        return;
    const TClassRef cls = FindElementClass(name);
    if (!cls) {
        error_ = 2;
        return;
    }
    auto* item = dynamic_cast<TInheritanceModel*>(ItemClass()->Create());
    if (!item)
        return;
    item->SetElementClass(cls);
    actual_ = item;
    SetNextItem(item);
}

void TInheritanceModelEntity::SetFindClassName(const QString& name)
{
    error_ = 0;
    const TClassRef cls = FindElementClass(name);
    if (!cls) {
        error_ = 2;
        actual_ = {};
        return;
    }
    TInheritanceModel* found = FindModel(cls);
    if (found) {
        actual_ = found;
    } else {
        error_ = 1;
        actual_ = {};
    }
}

QString TInheritanceModelEntity::GetActualClassName()
{
    if (TInheritanceModel* actual = actual_.Get())
        return actual->GetElementClassName();
    error_ = 3;
    return QStringLiteral("NIL");
}

void TInheritanceModelEntity::SetActualClassName(const QString& name)
{
    error_ = 0;
    if (TInheritanceModel* actual = actual_.Get()) {
        Free(actual);
        SetNewClassName(name);
    } else {
        error_ = 3;
    }
}

void TInheritanceModelEntity::SetDeleteActualItem(qint32)
{
    if (TInheritanceModel* actual = actual_.Get()) {
        Free(actual);
        actual_ = {};
        error_ = 3;
    }
}

// The system register.

TOwnerEntity* TRegisterClassModel::Part(TWeakRef<TOwnerEntity>& field, const QString& name)
{
    if (TOwnerEntity* part = field.Get())
        return part;
    auto* part = new TOwnerEntity;
    part->SetName(name);
    SetNextElement(part);
    field = part;
    return part;
}

TOwnerEntity* TRegisterClassModel::GetPropertyModels() { return Part(propertyModels_, QStringLiteral("PROPERTY MODELS")); }
TOwnerEntity* TRegisterClassModel::GetShell() { return Part(shell_, QStringLiteral("SHELL")); }

template <class T>
T* TSystemRegister::Part(TWeakRef<T>& field, const QString& name)
{
    if (T* part = field.Get())
        return part;
    auto* part = dynamic_cast<T*>(FindOrCreateElement(&T::StaticClass(), name));
    field = part;
    return part;
}

TStringListElement* TSystemRegister::GetImages() { return Part(images_, QStringLiteral("IMAGES")); }
TStringListElement* TSystemRegister::GetCursors() { return Part(cursors_, QStringLiteral("CURSORS")); }
TRegisterClassModels* TSystemRegister::GetClassModels() { return Part(classModels_, QStringLiteral("CLASS MODELS")); }

// Element and tool models.

TOwnerEntity* TElementModel::OwnerPart(const QString& name)
{
    return dynamic_cast<TOwnerEntity*>(FindOrCreateElement(&TOwnerEntity::StaticClass(), name));
}

TOwnerEntity* TElementModel::GetModelElements() { return OwnerPart(QStringLiteral("ELEMENTS")); }
TOwnerEntity* TElementModel::GetModelProperties() { return OwnerPart(QStringLiteral("PROPERTIES")); }

TStringListElement* TElementModel::GetImages()
{
    return dynamic_cast<TStringListElement*>(FindOrCreateElement(&TStringListElement::StaticClass(), QStringLiteral("IMAGES")));
}

bool TElementModel::IsMissingOrEmpty(const QString& name)
{
    TElement* part = FindElementByName(name);
    return !part || part->IsEmpty();
}

TElement* TElementModel::LastOf(const QString& name)
{
    auto* part = dynamic_cast<TEntity*>(FindElementByName(name));
    return part && !part->IsEmpty() ? part->GetElement(part->GetLastIndex()) : nullptr;
}

void TElementModel::SetNewElementName(const QString& name)
{
    if (TOwnerEntity* elements = GetModelElements()) {
        auto* model = new TElementModel;
        model->SetName(name);
        elements->SetNextElement(model);
    }
}

void TElementModel::SetNewPropertyName(const QString& name)
{
    if (TOwnerEntity* properties = GetModelProperties()) {
        auto* model = new TPropertyModel;
        model->SetName(name);
        properties->SetNextElement(model);
    }
}

void TElementModel::SetNewImage(const QString& text)
{
    if (TStringListElement* images = GetImages())
        images->SetNextValue(text);
}

TPropertyModel* TElementModel::GetLastPropertyModel() { return dynamic_cast<TPropertyModel*>(LastOf(QStringLiteral("PROPERTIES"))); }

TOwnerEntity* TToolModel::GetModelTools() { return OwnerPart(QStringLiteral("TOOLS")); }

TToolModel* TToolModel::GetLastToolModel() { return dynamic_cast<TToolModel*>(LastOf(QStringLiteral("TOOLS"))); }

void TToolModel::SetNewToolName(const QString& name)
{
    if (TOwnerEntity* tools = GetModelTools()) {
        auto* model = new TToolModel;
        model->SetName(name);
        tools->SetNextElement(model);
    }
}

} // namespace framework
