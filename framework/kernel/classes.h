#pragma once
// Class descriptions as elements, and the class registry. Every framework
// unit registers its element classes by name at start-up; model files, the
// command language, tool models and groupers create elements through the
// registry. The world shows the registry as its element "ObjectClasses".
#include "framework/kernel/entity.h"

namespace framework {

// One published property of a described class.
class TVardoClassProperty : public TNameElement {
    VARDO_CLASS(TVardoClassProperty, TNameElement)
public:
    const TPropInfo* Info() const { return info_; }
    void SetInfo(const TPropInfo* info) { info_ = info; }
    qint32 PropIndex() const { return propIndex_; }
    void SetPropIndex(qint32 index) { propIndex_ = index; }
    // The property's index in the described class as the model loader found it.
    int LoaderIndex() const { return loaderIndex_; }
    void SetLoaderIndex(int index) { loaderIndex_ = index; }
    bool LostProperty() const { return lost_; }
    void SetLostProperty(bool lost) { lost_ = lost; }
    TTypeKind RecordedKind() const { return recordedKind_; }
    void SetRecordedKind(TTypeKind kind) { recordedKind_ = kind; }
    // The recorded kind of a lost property, else the live property's kind.
    TTypeKind GetTypeKind() const;

private:
    const TPropInfo* info_ = nullptr;
    qint32 propIndex_ = 0;
    int loaderIndex_ = -1;
    bool lost_ = false;
    TTypeKind recordedKind_ = TTypeKind::tkUnknown;
};

// The description of one class; its elements, when listed, are one
// TVardoClassProperty per published property.
class TVardoClass : public TOwnerEntity {
    VARDO_CLASS(TVardoClass, TOwnerEntity)
public:
    TClassRef ElementClass() const { return class_; }
    void SetElementClass(TClassRef cls);
    virtual bool IsPropStored(int index);
    virtual void ListProperties();
    // The index of a property (case ignored), -1 when none.
    virtual int IndexOfProp(const QString& name);

    int PropCount() const { return int(props_.size()); }
    QString GetPropName(int index) const { return props_.at(size_t(index))->Name; }
    TTypeKind GetPropTypeKind(int index) const { return props_.at(size_t(index))->Kind; }
    const TPropInfo* GetPropInfo(int index) const { return props_.at(size_t(index)); }
    bool IsPropNotReadWrite(int index) const;
    TClassRef GetPropClass(int index) const;
    QString ElementClassName() const;
    QString AncestorClassName() const;

protected:
    const std::vector<const TPropInfo*>& PropList() const { return props_; }

private:
    TClassRef class_ = nullptr;
    std::vector<const TPropInfo*> props_;
};

// A description bound to one object: reads, writes and copies its values.
class TVardoInstance : public TVardoClass {
    VARDO_CLASS(TVardoInstance, TVardoClass)
public:
    TPersistent* Instance() const { return instance_; }
    void SetInstance(TPersistent* object);
    bool IsPropStored(int index) override;
    TPropValue GetPropValue(int index);
    void SetPropValue(int index, const TPropValue& value);
    void CopyPropValue(int index, TVardoInstance& target);
    // A new object of the bound class holding the stored values.
    TPersistent* CreateCopy();

private:
    TPersistent* instance_ = nullptr;
};

// A registry of descriptions, kept sorted by name (case ignored).
class TVardoClasses : public TOwnerEntity {
    VARDO_CLASS(TVardoClasses, TOwnerEntity)
public:
    ~TVardoClasses() override;

    // Bisection by name: found, or where to insert (-1: append).
    bool FindClassIndex(const QString& name, int& index, int& insertAt);
    virtual void AddClassDescription(TVardoClass* description);
    virtual TVardoClass* RegisterClassRef(TClassRef cls);
    virtual TVardoClass* FindClassDescription(const QString& name);
    virtual TClassRef FindClassRef(const QString& name);
    // Raises EClassNotFound "Vardo nenašel třídu " + name when not registered.
    virtual TClassRef GetClassRef(const QString& name);

    TVardoClass* Description(int index) { return static_cast<TVardoClass*>(GetElement(index)); }
    bool ShowProperties() const { return showProperties_; }
    void SetShowProperties(bool show) { showProperties_ = show; }
    bool SortByName() const { return true; }
    void SetSortByName(bool) {}
    TVardoClass* Recent() const { return recent_.Get(); }

private:
    void Place(TVardoClass* description);

    TWeakRef<TVardoClass> recent_;
    bool showProperties_ = false;
    qint32 nextNumber_ = 0;
};

// The global registry.
void RegisterElementClass(const TClassInfo& cls);
// The registry element, made from the registrations when there is none (the
// world that held it may have freed it); nullptr before any registration.
TVardoClasses* ObjectClasses();
TClassRef FindElementClass(const QString& name);
TClassRef GetElementClass(const QString& name);
// A new element of the class of that name (or "T" + name); shows
// "Neregistrovaný element: " + name and gives nullptr when neither is registered.
TElement* CreateElementByName(const QString& name);
// A new object of the same class with the stored property values.
TPersistent* CloneElement(TPersistent* source);

} // namespace framework
