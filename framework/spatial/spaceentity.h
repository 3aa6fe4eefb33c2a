#pragma once
// Spatial entities: the map objects of the framework. Every one is a
// rectangle entity, so it knows its bounding rectangle, and may carry a
// properties element that supplies its attribute values (its number in the
// spatial registers, its group, attribute data). Points, texts and strings
// of entities live here; polylines and areas in polyelements.h.
#include "framework/geometry/rectentity.h"

namespace framework {

class TSpaceEntity;

// The properties element of a spatial entity. It finds the entity's object
// number and block through the registers that hold the entity (an object
// owner inside an object register inside a block register; looked up by
// class name, so that the registers may live in a module above this one)
// and offers the hooks through which descendants attach attribute data.
class TSpaceEntityProps : public TOwnerEntity {
    VARDO_CLASS(TSpaceEntityProps, TOwnerEntity)
public:
    TSpaceEntity* SpaceEntity() const { return entity_.Get(); }
    void SetSpaceEntity(TSpaceEntity* entity) { entity_ = entity; }

    virtual qint32 GetSpaceID() { return -1; }
    virtual TEntity* GetObjectRegister();
    virtual TEntity* GetBlockRegister();
    virtual TSpaceEntityProps* GetSharedProps();
    // The object number: the position of the entity's owner in its register.
    virtual qint32 GetOrigNo();
    virtual QString GetBlockName();
    virtual bool HasAttribute(const QString&) { return false; }
    virtual QString GetAttribute(const QString&) { return {}; }
    virtual void SetAttribute(const QString&, const QString&) {}
    virtual bool HasAttributeData() { return false; }
    // A new object of the same class with the values of the properties that
    // the descendants publish.
    virtual TSpaceEntityProps* CreateCopy();

    bool HasProperty(const QString& name) override;
    QString GetPropertyAsString(const QString& name) override;
    void SetPropertyAsString(const QString& name, const QString& text) override;

    bool IsDone = false;

private:
    TEntity* ObjectOwner();
    TWeakRef<TSpaceEntity> entity_;
};

class TSpaceEntity : public TRectEntity {
    VARDO_CLASS(TSpaceEntity, TRectEntity)
public:
    ~TSpaceEntity() override;

    TElement* GetProperties() const { return properties_; }
    // Frees the held properties and takes these; properties of the spatial
    // kind learn their entity.
    void SetProperties(TElement* properties);
    virtual qint32 GetSpaceID();
    virtual void SetSpaceID(qint32 id);
    virtual qint32 GetGroup();
    // The reference point lies nearer to P than |tolerance|.
    virtual bool ContainsPoint(TCoordinate* p, double tolerance);

    // The element ID doubles as the done flag.
    bool GetIsDone() { return ID() != -1; }
    void SetIsDone(bool done) { SetID(done ? 0 : -1); }
    double Angle = 0;

    bool HasProperty(const QString& name) override;
    QString GetPropertyAsString(const QString& name) override;
    void SetPropertyAsString(const QString& name, const QString& text) override;
    // The rectangle entity's assignment; properties of the spatial kind are copied.
    void Assign(TPersistent* source);
    // A spatial entity is its own envelope.
    TElement* CreateEnvelope() override { return this; }

protected:
    void BeforeDestruction() override;
    bool OwnsProperty(const QString& name);

private:
    TElement* properties_ = nullptr;
};

// A collection of spatial entities; names it does not publish go to a
// TDynamicProperties element, created by class name when first needed.
class TSpaceEntityString : public TSpaceEntity {
    VARDO_CLASS(TSpaceEntityString, TSpaceEntity)
public:
    void SetPropertyAsString(const QString& name, const QString& text) override;
    // Code 57 appends the message's Data.
    void HandleMessage(TVardoMessage*& message, bool& handled) override;
};

class TPointString : public TSpaceEntityString {
    VARDO_CLASS(TPointString, TSpaceEntityString)
};
class TTextString : public TSpaceEntityString {
    VARDO_CLASS(TTextString, TSpaceEntityString)
};
class TPolyLineString : public TSpaceEntityString {
    VARDO_CLASS(TPolyLineString, TSpaceEntityString)
};
class TAreaString : public TSpaceEntityString {
    VARDO_CLASS(TAreaString, TSpaceEntityString)
};

class TPointElement : public TSpaceEntity {
    VARDO_CLASS(TPointElement, TSpaceEntity)
};

class TTextElement : public TSpaceEntity {
    VARDO_CLASS(TTextElement, TSpaceEntity)
public:
    QString Text;
};

} // namespace framework
