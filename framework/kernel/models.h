#pragma once
// Models: the system register, which describes element classes for the
// user interface in an inheritance tree that finds the most specific
// description of any class, and element and tool models, which describe
// elements and tools to be built (their class, property values and sub-models).
#include "framework/kernel/stringlist.h"

namespace framework {

// The items of an inheritance model; always named "ITEMS".
class TModelItems : public TEnvelopeEntity {
    VARDO_CLASS(TModelItems, TEnvelopeEntity)
public:
    QString GetName() override { return QStringLiteral("ITEMS"); }
};

// A model of one class; models of descendant classes sit below it.
class TInheritanceModel : public TOwnerEntity {
    VARDO_CLASS(TInheritanceModel, TOwnerEntity)
public:
    virtual TModelItems* GetItems();
    virtual bool GetNoItems();
    // Places a model in this model's subtree (see the source for the rule).
    virtual void SetNextItem(TInheritanceModel* model);
    virtual void SetElementClass(TClassRef cls);
    virtual void SetElementClassName(const QString& name);
    // The most specific model below this one that covers the class.
    virtual TInheritanceModel* FindModel(TClassRef cls);
    virtual TInheritanceModel* FindModelByName(const QString& name);
    // No class, or the class is this model's class or a descendant.
    virtual bool Covers(TClassRef cls);

    void AddItem(TInheritanceModel* model);
    TElement* GetItem(int index) { return GetItems()->GetElement(index); }
    TClassRef ElementClass() const { return class_; }
    QString GetElementClassName() const { return class_ ? class_->Name() : QString(); }

private:
    TClassRef class_ = nullptr;
    TWeakRef<TModelItems> items_;
};

// The root of an inheritance tree (it has no class). Failures are reported
// through Error: 0 none, 1 no model covers the class, 2 the class name is
// not registered, 3 there is no actual item.
class TInheritanceModelEntity : public TInheritanceModel {
    VARDO_CLASS(TInheritanceModelEntity, TInheritanceModel)
public:
    virtual QString GetActualClassName();
    virtual bool GetIsError() { return error_ > 0; }
    virtual void SetNewClassName(const QString& name);
    virtual void SetActualClassName(const QString& name);
    virtual void SetFindClassName(const QString& name);
    virtual void SetDeleteActualItem(qint32 ignored);
    // The class of new items unless ItemClassName set another.
    virtual TClassRef GetItemClass();

    TClassRef ItemClass() { return itemClass_ ? itemClass_ : GetItemClass(); }
    QString GetItemClassName() { return ItemClass()->Name(); }
    void SetItemClassName(const QString& name);
    TInheritanceModel* ActualItem() const { return actual_.Get(); }
    qint32 Error() const { return error_; }
    void SetError(qint32 error) { error_ = error; }

private:
    qint32 error_ = 0;
    TWeakRef<TInheritanceModel> actual_;
    TClassRef itemClass_ = nullptr;
};

class TRegisterPropertyModel : public TOwnerEntity {
    VARDO_CLASS(TRegisterPropertyModel, TOwnerEntity)
private:
    QString alias_;
    qint32 imageIndex_ = 0;
    QString editor_;
};

class TRegisterClassModel : public TInheritanceModel {
    VARDO_CLASS(TRegisterClassModel, TInheritanceModel)
public:
    TOwnerEntity* GetPropertyModels();
    TOwnerEntity* GetShell();
    QString Alias() const { return alias_; }
    QString Editor() const { return editor_; }
    QString Interpret() const { return interpret_; }

private:
    TOwnerEntity* Part(TWeakRef<TOwnerEntity>& field, const QString& name);

    QString alias_;
    qint32 imageIndex_ = 0;
    qint32 imageSelectedIndex_ = 0;
    QString editor_;
    QString interpret_;
    QString subClass_;
    TWeakRef<TOwnerEntity> propertyModels_;
    TWeakRef<TOwnerEntity> shell_;
};

class TRegisterClassModels : public TInheritanceModelEntity {
    VARDO_CLASS(TRegisterClassModels, TInheritanceModelEntity)
public:
    TClassRef GetItemClass() override { return &TRegisterClassModel::StaticClass(); }
    TRegisterClassModel* ActualClassModel() const { return dynamic_cast<TRegisterClassModel*>(ActualItem()); }
};

class TSystemRegister : public TOwnerEntity {
    VARDO_CLASS(TSystemRegister, TOwnerEntity)
public:
    TStringListElement* GetImages();
    TStringListElement* GetCursors();
    TRegisterClassModels* GetClassModels();

private:
    template <class T>
    T* Part(TWeakRef<T>& field, const QString& name);

    TWeakRef<TStringListElement> images_;
    TWeakRef<TStringListElement> cursors_;
    TWeakRef<TRegisterClassModels> classModels_;
};

// A property of an element model: name = property name, Value = its text.
class TPropertyModel : public TOwnerElement {
    VARDO_CLASS(TPropertyModel, TOwnerElement)
public:
    QString Value() const { return value_; }
    void SetValue(const QString& value) { value_ = value; }

private:
    QString alias_;
    QString value_;
};

class TElementModel : public TOwnerEntity {
    VARDO_CLASS(TElementModel, TOwnerEntity)
public:
    TOwnerEntity* GetModelElements();
    TOwnerEntity* GetModelProperties();
    TStringListElement* GetImages();
    bool GetNoModelElements() { return IsMissingOrEmpty(QStringLiteral("ELEMENTS")); }
    bool GetNoModelProperties() { return IsMissingOrEmpty(QStringLiteral("PROPERTIES")); }
    bool GetNoImages() { return IsMissingOrEmpty(QStringLiteral("IMAGES")); }
    void SetNewElementName(const QString& name);
    void SetNewPropertyName(const QString& name);
    void SetNewImage(const QString& text);
    TPropertyModel* GetLastPropertyModel();

    QString ElementClassName() const { return elementClassName_; }
    void SetElementClassName(const QString& name) { elementClassName_ = name; }
    QString AttachToPropertyName() const { return attachToPropertyName_; }
    void SetAttachToPropertyName(const QString& name) { attachToPropertyName_ = name; }

protected:
    TOwnerEntity* OwnerPart(const QString& name);
    bool IsMissingOrEmpty(const QString& name);
    TElement* LastOf(const QString& name);

private:
    qint32 imageIndex_ = 0;
    QString elementClassName_;
    QString comment_;
    QString alias_;
    QString attachToPropertyName_;
};

class TToolModel : public TElementModel {
    VARDO_CLASS(TToolModel, TElementModel)
public:
    TOwnerEntity* GetModelTools();
    bool GetNoModelTools() { return IsMissingOrEmpty(QStringLiteral("TOOLS")); }
    TToolModel* GetLastToolModel();
    void SetNewToolName(const QString& name);
    bool DynamicTool() const { return dynamicTool_; }
    void SetDynamicTool(bool dynamic) { dynamicTool_ = dynamic; }

private:
    bool dynamicTool_ = false;
};

// The root of a program's object model.
class TObjectModel : public TOwnerEntity {
    VARDO_CLASS(TObjectModel, TOwnerEntity)
};

} // namespace framework
