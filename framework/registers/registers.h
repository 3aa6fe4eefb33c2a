#pragma once
// The spatial registers: a TRegister in the object model holds named blocks
// (TBlockRegister); a block holds one TObjectRegister per object type letter
// ("B" points, "T" texts, "L" polylines, "P" areas, "X" anything else); an
// object register holds at position N the TObjectOwner of object number N
// (1 to 500000), which holds the entity or entities of that number.
#include "framework/kernel/tool.h"
#include "framework/spatial/spaceentity.h"

namespace framework {

inline constexpr qint32 kMaxObjectNumber = 500000;

class TObjectOwner : public TOwnerEntity {
    VARDO_CLASS(TObjectOwner, TOwnerEntity)
public:
    // An empty Name answers with the name of its first entity.
    QString GetPropertyAsString(const QString& name) override;
    // Code 57 appends the message's Data.
    void HandleMessage(TVardoMessage*& message, bool& handled) override;
};

class TObjectRegister : public TSpaceEntity {
    VARDO_CLASS(TObjectRegister, TSpaceEntity)
public:
    // The data set of the register's attributes; none here.
    virtual TPersistent* GetDBF() { return nullptr; }
    virtual TObjectOwner* CreateObjectOwner() { return new TObjectOwner; }

    // Appends the entity to the owner at N, making owners up to N first.
    void PutObject(qint32 n, TElement* entity);
    // Under the entity's SpaceID when it lies in 1 to 500000.
    void RegisterObject(TElement* entity);
    // The first entity of number N when it is a spatial entity.
    TSpaceEntity* GetObjectAt(qint32 n);
    void ClearObjectAt(qint32 n);
    // The name of the first block that holds the register.
    QString GetBlockName();
    void FreeAll() override;

protected:
    void BeforeDestruction() override;

private:
    // Frees the owners that only this register holds, each detached first,
    // so that a register of many numbers is freed in linear time.
    void FreeOwnOwners();
};

class TBlockRegister : public TSpaceEntity {
    VARDO_CLASS(TBlockRegister, TSpaceEntity)
public:
    // The type letter of an element's class.
    static QString LetterOf(TElement* element);

    virtual void AddObject(TElement* element);
    // Spatial entities only.
    virtual void AddSpaceEntity(TElement* element);
    // The register of the letter, made when missing.
    virtual TObjectRegister* GetObjectRegister(const QString& letter);
    virtual TSpaceEntity* GetObject(const QString& letter, qint32 n);
    virtual void ClearObject(const QString& letter, qint32 n);
};

class TRegister : public TSpaceEntity {
    VARDO_CLASS(TRegister, TSpaceEntity)
public:
    virtual TBlockRegister* FindBlock(const QString& name);
    // The block of that name, else a new one of the registered class
    // `className` named `name`; nullptr when that class makes no block (an
    // element it made is freed).
    virtual TBlockRegister* GetBlock(const QString& name, const QString& className);
};

// Outputs the registered object of BlockName, type and number from the
// first register of the world's object model.
class TRegisterObjectSelector : public TTool {
    VARDO_CLASS(TRegisterObjectSelector, TTool)
public:
    QString BlockName;
    qint32 ObjectNo = 0;
    QString ObjectType;
    void DoIt() override;
};

// Registers the register classes (once).
void RegisterRegisterClasses();

} // namespace framework
