#pragma once
// Properties as objects: TProperty stands for one published property of
// one object, TInstanceProperties walks and edits all published properties
// of any object (the property editor uses it), TDynamicProperties is a bag
// of named values that answers property access by name for names a class
// does not publish.
#include "framework/kernel/stringlist.h"

namespace script {

class TProperty : public framework::TNameElement {
    VARDO_CLASS(TProperty, TNameElement)
public:
    void SetInstance(framework::TPersistent* object) { instance_ = object; }
    framework::TPersistent* Instance() const { return instance_.Get(); }
    const framework::TPropInfo* Info() const;
    qint32 PropIndex = -1;
    bool GetIsStored() const;
    qint32 GetTypeKind() const;
    QString GetPropString() const;
    void SetPropString(const QString& text);
    qint32 GetPropLongInt() const;

private:
    framework::TWeakRef<framework::TPersistent> instance_;
};

class TInstanceProperties : public framework::TPropertyList {
    VARDO_CLASS(TInstanceProperties, TPropertyList)
public:
    ~TInstanceProperties() override;
    framework::TPersistent* GetInstance() const { return instance_.Get(); }
    void SetInstance(framework::TPersistent* object);
    QString GetInstClassName() const;
    qint32 GetPropCount() const { return instance_.Get() ? propCount_ : 0; }
    QString GetPropName() const;
    void SetPropName(const QString& name);
    qint32 GetPropIndex() const;
    void SetPropIndex(qint32 index);
    TProperty* GetActualProperty() const { return actual_.Get(); }
    QString GetPropString() const;
    void SetPropString(const QString& text);
    qint32 GetPropKind() const;
    void SetIsList(bool on);

    QString GetPropertyAsString(const QString& name) override;
    void SetPropertyAsString(const QString& name, const QString& text) override;

private:
    void DropActual();
    framework::TWeakRef<framework::TPersistent> instance_;
    qint32 propCount_ = 0;
    framework::TWeakRef<TProperty> actual_;
};

class TProperties : public framework::TOwnerEntity {
    VARDO_CLASS(TProperties, TOwnerEntity)
};

class TDynamicProperties : public TProperties {
    VARDO_CLASS(TDynamicProperties, TProperties)
public:
    bool HasProperty(const QString& name) override;
    QString GetPropertyAsString(const QString& name) override;
    void SetPropertyAsString(const QString& name, const QString& text) override;
    qint32 GetPropertyAsInteger(const QString& name) override;
    void SetPropertyAsInteger(const QString& name, qint32 value) override;
    bool GetPropertyAsBoolean(const QString& name) override;
    void SetPropertyAsBoolean(const QString& name, bool value) override;

private:
    framework::TTypeElement* Value(const QString& name);
};

void RegisterPropertyClasses();

} // namespace script
