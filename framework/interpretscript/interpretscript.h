#pragma once
// Interpret scripts tell the universal interpreter which interpreter draws
// which element. A script is a tree per pass: class items bind an element
// class to an interpreter and hold the items of more special classes;
// instance items bind one particular element. The tree is built and queried
// through the script's published properties, each command leaving its
// outcome in Error (0 done, 1 not found, 2 unregistered class name, 3 no
// current item or one of the wrong kind, 4 no element, 5 no interpreter,
// 8 pass out of range).
#include "framework/interpret/interpret.h"

namespace framework {

class TISInstance : public TOwnerEntity {
    VARDO_CLASS(TISInstance, TOwnerEntity)
public:
    virtual TInterpret* GetInterpret() const { return interpret_; }
    // Frees the previous interpreter and keeps this one as its element.
    virtual void SetInterpret(TInterpret* interpret);
    virtual bool Matches(TElement* element);
    virtual bool MatchesClass(TClassRef cls);
    virtual TInterpret* InterpretFor(TElement* element);
    virtual void PrepareForDevice(TDevice* device);
    virtual void ReleaseDevice();
    virtual void UpdateName();

    TElement* ItemElement() const { return element_.Get(); }
    void SetItemElement(TElement* element);

protected:
    void BeforeDestruction() override;

private:
    TWeakRef<TElement> element_;
    TInterpret* interpret_ = nullptr;
};

// A plain list of items.
class TISInstances : public TOwnerEntity {
    VARDO_CLASS(TISInstances, TOwnerEntity)
};

class TISClass : public TISInstance {
    VARDO_CLASS(TISClass, TISInstance)
public:
    // The items, made on first use.
    virtual TISInstances* GetItems();
    virtual void AddInstance(TISInstance* item);
    virtual void AddClass(TISClass* item);
    virtual void SetNextClass(TISClass* item) { AddClass(item); }
    // A new class item for the element class with that interpreter (none
    // for an item that only groups others), added among this item's classes.
    TISClass* AddClassInterpret(TClassRef cls, TInterpret* interpret);

    bool Matches(TElement* element) override;
    bool MatchesClass(TClassRef cls) override;
    TInterpret* InterpretFor(TElement* element) override;
    void PrepareForDevice(TDevice* device) override;
    void ReleaseDevice() override;
    void UpdateName() override;

    TClassRef ElementClass() const { return elementClass_; }
    virtual void SetElementClass(TClassRef cls);
    QString GetElementClassName() const;
    // A class name that is not registered leaves no class.
    void SetElementClassName(const QString& name);
    void SetNextInstance(TISInstance* item) { AddInstance(item); }

    // The item of the most special class for C; this class when none.
    TISClass* FindClassNode(TClassRef cls);
    // The instance item of the element, searched through the classes it
    // belongs to; nullptr when none.
    TISInstance* FindItemFor(TElement* element);
    // Depth first, the item whose interpreter has this name (any letter case).
    TISInstance* FindByInterpretName(const QString& name);

protected:
    // The items made so far, or nullptr.
    virtual TISInstances* ExistingItems();

private:
    TISInstances* items_ = nullptr;
    TClassRef elementClass_ = nullptr;
};

class TInterpretScript : public TISClass, public TInterpretChooser {
    VARDO_CLASS(TInterpretScript, TISClass)
public:
    // The element class TElement (every element matches), the script its
    // own current item.
    TInterpretScript();

    TISInstances* GetItems() override;
    void UpdateName() override;
    // Always TElement, also when read from a model file.
    void SetElementClass(TClassRef) override { TISClass::SetElementClass(&TElement::StaticClass()); }

    qint32 GetPassesCount();
    void SetPassesCount(qint32 count);
    qint32 GetPass() const { return pass_; }
    void SetPass(qint32 pass);
    TISInstance* GetActualItem();
    void SetNewElement(TElement* element);
    void SetNewClassName(const QString& name);
    void SetFindElement(TElement* element);
    void SetFindClassName(const QString& name);
    void SetFindInterpretName(const QString& name);
    TElement* GetActualElement();
    void SetActualElement(TElement* element);
    QString GetActualClassName();
    void SetActualClassName(const QString& name);
    TInterpret* GetActualInterpret();
    void SetActualInterpret(TInterpret* interpret);
    QString GetActualInterpretName();
    void SetActualInterpretName(const QString& name);
    void SetDeleteActualItem(bool);
    bool GetIsError() const { return error_ > 0; }
    qint32 GetError() const { return error_; }
    void SetError(qint32 error) { error_ = error; }

    // What the universal interpreter asks.
    void PrepareChooserForDevice(TDevice* device) override { PrepareForDevice(device); }
    void ReleaseChooserDevice() override { ReleaseDevice(); }
    bool ChooserMatches(TElement* element) override { return Matches(element); }
    TInterpret* ChooseInterpret(TElement* element) override { return InterpretFor(element); }
    qint32 ChooserPassesCount() override { return GetPassesCount(); }
    void SelectChooserPass(qint32 pass) override { SetPass(pass); }
    qint32 ChooserError() override { return error_; }

protected:
    TISInstances* ExistingItems() override;

private:
    // The current item when it is not the script; nullptr (and Error 3) else.
    TISInstance* ActualOrError();
    // Takes the item out of every list that holds it.
    void Detach(TISInstance* item);

    qint32 error_ = 0;
    TWeakRef<TISInstance> actualItem_;
    qint32 pass_ = 0;
};

// Registers the interpret script classes (once).
void RegisterInterpretScriptClasses();

} // namespace framework
